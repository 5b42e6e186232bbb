'use strict';
// Small helpers shared by the services: error answers, the class service's token check and the
// JSON body reader.

class HttpError extends Error {
  constructor(status, message, extra = {}) {
    super(message);
    this.status = status;
    this.extra = extra;
  }
}

const badRequest = (message) => new HttpError(400, message);
const notFound = (message) => new HttpError(404, message);

/** The class service's error body: the client shows its "error" text after a failed upload. */
function errorBody(message, extra = {}) {
  return { status: false, message, error: message, ...extra };
}

/** Reads a JSON body from the buffered raw body; other bodies leave req.body empty. */
function jsonBody(req, res, next) {
  req.body = {};
  if (!req.rawBody || !req.rawBody.length || !/^application\/(.+\+)?json/i.test(req.headers['content-type'] || '')) {
    return next();
  }
  try {
    req.body = JSON.parse(req.rawBody.toString('utf8'));
  } catch {
    return next(badRequest('The request body is not valid JSON'));
  }
  return next();
}

/** The class service's "Authorization: Token <session token>" check. */
function requireUser(store) {
  return (req, res, next) => {
    const header = req.headers.authorization;
    if (header === undefined) return next(new HttpError(401, 'Authorization header missing'));
    const m = /^Token (\S+)$/.exec(header);
    if (!m) return next(new HttpError(401, 'Authorization token missing or malformed'));
    const user = store.userForToken(m[1]);
    if (!user) return next(new HttpError(401, 'Invalid or expired session token'));
    req.user = user;
    return next();
  };
}

function requireTeacher(req, res, next) {
  if (req.user.user_type !== 1) return next(new HttpError(403, 'Only teachers can do this'));
  return next();
}

/** The address under which this request reached the simulator, for links in answers. */
function baseOf(req) {
  const host = req.headers.host || `127.0.0.1:${req.socket.localPort}`;
  return `http://${host}`;
}

function escapeHtml(text) {
  return String(text ?? '').replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c]));
}

/** An object body, or a 400. */
function objectBody(req) {
  if (!req.body || typeof req.body !== 'object' || Array.isArray(req.body)) throw badRequest('A JSON object body is required');
  return req.body;
}

module.exports = { HttpError, badRequest, notFound, errorBody, jsonBody, requireUser, requireTeacher, baseOf,
  escapeHtml, objectBody };
