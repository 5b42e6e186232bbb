'use strict';
// What tests use to watch and steer the simulator: every request is buffered and recorded (raw body
// included) before any handler sees it, answers can be replaced per method and path, and the
// /__control endpoints read the record, add overrides and reset everything. Control requests
// themselves are never recorded.

const express = require('express');
const { parseNow } = require('./clock');

const MAX_BODY = 64 * 1024 * 1024;

/** Reads the whole request body into req.rawBody before the next handler runs. */
function captureBody(req, res, next) {
  const chunks = [];
  let size = 0;
  let failed = false;
  req.on('data', (chunk) => {
    size += chunk.length;
    if (size > MAX_BODY && !failed) {
      failed = true;
      res.status(413).json({ status: false, message: 'Request body too large', error: 'Request body too large' });
      return;
    }
    if (!failed) chunks.push(chunk);
  });
  req.on('end', () => {
    if (failed) return;
    req.rawBody = Buffer.concat(chunks);
    next();
  });
  req.on('error', (err) => { if (!failed) next(err); });
}

function headerParam(header, name) {
  const m = new RegExp(`;\\s*${name}\\*?=(?:"((?:[^"\\\\]|\\\\.)*)"|([^;]*))`, 'i').exec(header);
  if (!m) return null;
  const value = m[1] !== undefined ? m[1].replace(/\\(.)/g, '$1') : m[2].trim();
  const extended = /^utf-8''(.*)$/i.exec(value);
  return extended ? decodeURIComponent(extended[1]) : value;
}

/**
 * The parts of a multipart body in the order they were sent, as they appear on the wire: name,
 * file name (null for a text field), the part's own content type (null when it has none), size in
 * bytes and, for a text field, its value.
 */
function multipartParts(body, contentType) {
  const boundary = headerParam(contentType, 'boundary');
  if (!boundary) return [];
  const parts = [];
  const opening = Buffer.from(`--${boundary}`);
  const separator = Buffer.from(`\r\n--${boundary}`);
  let pos = body.indexOf(opening);
  if (pos === -1) return parts;
  pos += opening.length;
  while (pos < body.length) {
    if (body.subarray(pos, pos + 2).toString() === '--') break; // closing delimiter
    if (body[pos] === 13 && body[pos + 1] === 10) pos += 2;
    const end = body.indexOf(separator, pos);
    if (end === -1) break;
    const part = body.subarray(pos, end);
    const headerEnd = part.indexOf('\r\n\r\n');
    const headerText = headerEnd === -1 ? part.toString('utf8') : part.subarray(0, headerEnd).toString('utf8');
    const content = headerEnd === -1 ? Buffer.alloc(0) : part.subarray(headerEnd + 4);
    const headers = {};
    for (const line of headerText.split('\r\n')) {
      const i = line.indexOf(':');
      if (i > 0) headers[line.slice(0, i).trim().toLowerCase()] = line.slice(i + 1).trim();
    }
    const disposition = headers['content-disposition'] || '';
    const filename = headerParam(disposition, 'filename');
    const entry = { name: headerParam(disposition, 'name'), filename, contentType: headers['content-type'] ?? null,
      size: content.length };
    if (filename === null) entry.value = content.toString('utf8');
    parts.push(entry);
    pos = end + separator.length;
  }
  return parts;
}

function rawPathOf(req) {
  const url = req.originalUrl || req.url;
  const q = url.indexOf('?');
  return q === -1 ? url : url.slice(0, q);
}

function safeDecode(text) {
  try { return decodeURIComponent(text); } catch { return text; }
}

function createControl({ onReset, signIn, extensions, clock }) {
  let requests = [];
  let overrides = [];
  let nextRequestId = 1;
  let nextOverrideId = 1;

  function record(req, res, next) {
    const contentType = req.headers['content-type'] || '';
    const rawHeaders = [];
    for (let i = 0; i < req.rawHeaders.length; i += 2) rawHeaders.push([req.rawHeaders[i], req.rawHeaders[i + 1]]);
    const url = req.originalUrl || req.url;
    const entry = {
      id: nextRequestId++, time: clock.now().toISOString(), method: req.method, path: rawPathOf(req), url,
      query: Object.fromEntries(new URLSearchParams(url.includes('?') ? url.slice(url.indexOf('?') + 1) : '')),
      headers: req.headers, rawHeaders, body: req.rawBody.toString('base64'), bodySize: req.rawBody.length,
      parts: /^multipart\//i.test(contentType) ? multipartParts(req.rawBody, contentType) : null,
      remotePort: req.socket.remotePort, status: null,
    };
    requests.push(entry);
    res.on('finish', () => { entry.status = res.statusCode; });
    next();
  }

  function takeOverride(req) {
    const path = rawPathOf(req);
    const decoded = safeDecode(path);
    const found = overrides.find((o) => o.method === req.method && (o.path === path || o.path === decoded));
    if (!found) return undefined;
    if (found.times !== null) {
      found.times -= 1;
      if (found.times <= 0) overrides = overrides.filter((o) => o !== found);
    }
    return found;
  }

  function override(req, res, next) {
    const o = takeOverride(req);
    if (!o) return next();
    const act = () => {
      if (o.dropConnection) {
        req.socket.destroy();
        return;
      }
      if (!o.answers) return next();
      for (const [name, value] of Object.entries(o.headers || {})) res.setHeader(name, value);
      res.status(o.status);
      if (o.body === undefined || o.status === 204 || o.status === 304) return res.end();
      const text = o.rawBody && typeof o.body === 'string' ? o.body : JSON.stringify(o.body);
      res.setHeader('Content-Type', o.contentType);
      return res.end(text);
    };
    if (o.delayMs > 0) setTimeout(act, o.delayMs);
    else act();
    return undefined;
  }

  const router = express.Router();
  router.use((req, res, next) => {
    if (!req.rawBody.length) { req.body = {}; return next(); }
    try {
      req.body = JSON.parse(req.rawBody.toString('utf8'));
    } catch {
      return res.status(400).json({ error: 'control requests take a JSON body' });
    }
    return next();
  });

  router.get('/requests', (req, res) => {
    const { method, path } = req.query;
    res.json(requests.filter((r) => (!method || r.method === String(method).toUpperCase()) && (!path || r.path === path)));
  });

  // An optional {"now": "yyyy-MM-ddTHH:mm[:ss]"} moves the clock there (it runs on from it) before the data
  // is seeded again; without it the clock goes back to the one the simulator started with.
  router.post('/reset', (req, res) => {
    const wanted = req.body?.now;
    const now = wanted === undefined || wanted === null ? null : parseNow(wanted);
    if (wanted !== undefined && wanted !== null && !now) {
      return res.status(400).json({ error: '"now" must be a date and time such as 2026-12-17T23:30:00' });
    }
    clock.set(now);
    requests = [];
    overrides = [];
    onReset();
    return res.json({ ok: true, now: clock.now().toISOString() });
  });

  router.post('/override', (req, res) => {
    const b = req.body;
    if (!b || typeof b !== 'object' || typeof b.method !== 'string' || typeof b.path !== 'string' || !b.path.startsWith('/')) {
      return res.status(400).json({ error: 'an override needs "method" and a "path" starting with "/"' });
    }
    if (b.times !== undefined && (!Number.isInteger(b.times) || b.times < 1)) {
      return res.status(400).json({ error: '"times" must be a whole number of at least 1' });
    }
    if (b.status !== undefined && (!Number.isInteger(b.status) || b.status < 100 || b.status > 599)) {
      return res.status(400).json({ error: '"status" must be an HTTP status code' });
    }
    const entry = {
      id: nextOverrideId++, method: b.method.toUpperCase(), path: b.path,
      answers: b.status !== undefined || b.body !== undefined,
      status: b.status ?? 200, body: b.body, rawBody: b.rawBody === true,
      contentType: typeof b.contentType === 'string' ? b.contentType : 'application/json',
      headers: b.headers && typeof b.headers === 'object' ? b.headers : {},
      delayMs: Number.isFinite(b.delayMs) && b.delayMs > 0 ? b.delayMs : 0,
      dropConnection: b.dropConnection === true, times: b.times ?? null,
    };
    overrides.push(entry);
    return res.json({ ok: true, id: entry.id, pending: overrides.length });
  });

  // A signed-in session without the sign-in form, for test set-ups: answers the profile with a new token.
  router.post('/sign-in', (req, res) => {
    const profile = signIn(req.body?.email);
    if (!profile) return res.status(404).json({ error: 'no account with this e-mail' });
    return res.json(profile);
  });

  // Control endpoints that other parts of the simulator add (the live class server's rooms, for one).
  if (extensions) router.use(extensions);

  router.use((req, res) => res.status(404).json({ error: `no control endpoint ${req.method} ${req.path}` }));

  return { captureBody, record, override, router, multipartParts };
}

module.exports = { createControl, multipartParts };
