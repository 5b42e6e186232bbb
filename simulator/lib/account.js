'use strict';
// The account service (the platform's older server): device sign-in, password recovery, the token
// check and the catalogue lists. Every call is a JSON POST carrying the application secret as
// "secret_key"; every answer it gets to process is status 201 with "status" saying how it went.
// Routing is strict, so "topics/" answers only with its closing slash.

const express = require('express');
const { catalogue } = require('./store');

const APPLICATION_SECRET = 'simdevSecretKeyForLocalUse2026ab';

function accountRouter(store) {
  const r = express.Router({ strict: true });
  const answer = (res, status, message, result) =>
    res.status(201).json({ status, response_message: message, result });

  // A wrong or missing secret is a processed request too: 201 with "status" false.
  const withSecret = (emptyResult, handler) => (req, res) => {
    const body = req.body && typeof req.body === 'object' && !Array.isArray(req.body) ? req.body : {};
    if (body.secret_key !== APPLICATION_SECRET) return answer(res, false, 'Invalid secret key', emptyResult);
    return handler(body, res);
  };

  r.post('/webservices/apis/login_app', withSecret(null, (body, res) => {
    const user = store.userByEmail(body.email);
    if (typeof body.email !== 'string' || typeof body.password !== 'string' || !body.email.trim() || !body.password) {
      return answer(res, false, 'Please enter your e-mail and password', null);
    }
    if (!user || user.password !== body.password) return answer(res, false, 'Invalid email or password', null);
    return answer(res, true, 'Login successful', store.profile(user, store.openSession(user)));
  }));

  r.post('/webservices/apis/forgot_app', withSecret(null, (body, res) => {
    const user = store.userByEmail(body.user_name);
    if (!user) return answer(res, false, 'No account is registered with this e-mail', null);
    return answer(res, true, 'Your password has been sent to your registered e-mail', null);
  }));

  r.post('/webservices/apis/login', withSecret(null, (body, res) => {
    const user = typeof body.token === 'string' ? store.userForToken(body.token) : undefined;
    if (!user) return answer(res, false, 'Token expired', null);
    return answer(res, true, 'Token is valid', store.profile(user, body.token));
  }));

  const item = ({ id, name }) => ({ id, name });

  r.post('/webservices/apis/subjects', withSecret([], (body, res) =>
    answer(res, true, 'Subjects found', catalogue.subjects.map(item))));

  r.post('/webservices/apis/chapters', withSecret([], (body, res) =>
    answer(res, true, 'Chapters found', catalogue.chapters.map(item))));

  r.post('/webservices/apis/topics/', withSecret([], (body, res) => {
    const topics = catalogue.topics.filter((t) => t.chapterId === String(body.chapter_id ?? ''));
    if (!topics.length) return answer(res, false, 'No topics found for this chapter', []);
    return answer(res, true, 'Topics found', topics.map(item));
  }));

  r.post('/webservices/apis/subject_wise_topics', withSecret([], (body, res) => {
    // Only physics has topics so far.
    if (String(body.subject_id ?? '') !== '1') return answer(res, false, 'No topics found for this subject', []);
    return answer(res, true, 'Topics found', catalogue.topics.map(item));
  }));

  r.post('/webservices/apis/all_topics', withSecret([], (body, res) =>
    answer(res, true, 'Topics found', catalogue.topics.map(item))));

  return r;
}

module.exports = { accountRouter, APPLICATION_SECRET };
