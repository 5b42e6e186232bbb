'use strict';
// Starts the simulator the way test fixtures do (port 0 and a port file) and checks the contract
// that the client's integration tests rely on: sign-in, the token check, multipart uploads that
// later reads show, documents, the video grant, overrides and the request record.

const { test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const SECRET = 'simdevSecretKeyForLocalUse2026ab';
const VIDEO_TOKEN = 'b0d530e523a65e90a09e2b709df7e97badb4bf51000c4dc370d60f0e04346184';

let child;
let base;

before(async () => {
  const portFile = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'vesk-sim-')), 'port');
  child = spawn(process.execPath, [path.join(__dirname, '..', 'server.js'), '--port', '0', '--port-file', portFile],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  // The server writes the port file before it prints that it is listening.
  await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      if (out.includes('listening on')) resolve();
    });
    child.once('exit', (code) => reject(new Error(`simulator exited with ${code}`)));
  });
  base = `http://127.0.0.1:${fs.readFileSync(portFile, 'utf8').trim()}`;
});

after(async () => {
  const exited = new Promise((resolve) => child.once('exit', resolve));
  child.kill('SIGTERM');
  await exited;
});

beforeEach(async () => {
  await fetch(`${base}/__control/reset`, { method: 'POST' });
});

async function call(method, urlPath, { token, json, form, headers = {} } = {}) {
  const init = { method, headers: { ...headers } };
  if (token !== undefined) init.headers.Authorization = token;
  if (json !== undefined) {
    init.headers['Content-Type'] = 'application/json';
    init.body = JSON.stringify(json);
  }
  if (form !== undefined) init.body = form;
  const res = await fetch(base + urlPath, init);
  const text = await res.text();
  let body;
  try { body = JSON.parse(text); } catch { body = undefined; }
  return { status: res.status, text, body };
}

const control = (name, json) => call('POST', `/__control/${name}`, { json });
const recorded = async () => (await call('GET', '/__control/requests')).body;

async function signIn(email, password) {
  const res = await call('POST', '/account/webservices/apis/login_app',
    { json: { secret_key: SECRET, email, password, device_os: 'windows' } });
  return res.body.result.token;
}

test('sign-in answers 201 with the profile and a new token on success, status false otherwise', async () => {
  const rows = [
    { email: 'student@vesk.test', password: 'student123', secret: SECRET, ok: true, userType: 0 },
    { email: 'teacher@vesk.test', password: 'teacher123', secret: SECRET, ok: true, userType: 1 },
    { email: 'student@vesk.test', password: 'wrong', secret: SECRET, ok: false },
    { email: 'student@vesk.test', password: 'student123', secret: 'notTheSecret', ok: false },
  ];
  for (const row of rows) {
    const res = await call('POST', '/account/webservices/apis/login_app',
      { json: { secret_key: row.secret, email: row.email, password: row.password } });
    assert.equal(res.status, 201, row.email);
    assert.equal(res.body.status, row.ok, `${row.email} / ${row.password}`);
    if (!row.ok) {
      assert.notEqual(res.body.response_message, '');
      continue;
    }
    assert.deepEqual(Object.keys(res.body.result), ['id', 'name', 'mobile', 'email', 'opting_classes',
      'present_class', 'token', 'status', 'paid_status', 'user_type']);
    assert.equal(res.body.result.user_type, row.userType);
    assert.match(res.body.result.token, /^[0-9a-f]{40}$/);
    const check = await call('POST', '/account/webservices/apis/login',
      { json: { secret_key: SECRET, token: res.body.result.token } });
    assert.equal(check.body.status, true);
  }
  assert.notEqual(await signIn('student@vesk.test', 'student123'), await signIn('student@vesk.test', 'student123'));
});

test('class service answers 401 without a known session token and 200 with one', async () => {
  const token = await signIn('student@vesk.test', 'student123');
  const rows = [
    { header: undefined, status: 401 },
    { header: '', status: 401 },
    { header: 'Token ', status: 401 },
    { header: 'Token 0123456789abcdef', status: 401 },
    { header: token, status: 401 }, // the token without its "Token " prefix
    { header: `Token ${token}`, status: 200 },
  ];
  for (const row of rows) {
    const res = await call('GET', '/schedule-live-class/get-all', { token: row.header });
    assert.equal(res.status, row.status, `Authorization ${JSON.stringify(row.header)}`);
    if (row.status === 401) assert.equal(typeof res.body.error, 'string');
  }
  const { body } = await call('GET', '/schedule-live-class/get-all', { token: `Token ${token}` });
  assert.deepEqual(Object.keys(body.data), ['Ongoing', 'Today', 'Week', 'Completed']);
  assert.ok(body.data.Ongoing.some((c) => c.classStatus === 'ONGOING'));
  assert.ok(body.data.Completed.length >= 3);
});

test('a reset can move the clock: late in the evening the later classes still fall on that day', async () => {
  const token = `Token ${await signIn('student@vesk.test', 'student123')}`;
  const moved = await control('reset', { now: '2026-12-31T23:45:00' });
  assert.equal(moved.status, 200);
  assert.equal(new Date(moved.body.now).getHours(), 23);
  const { body } = await call('GET', '/schedule-live-class/get-all', { token });
  assert.equal(body.data.Today.length, 2);
  for (const c of body.data.Today) assert.equal(c.scheduledDate, '2026-12-31T00:00:00.000Z');

  assert.equal((await control('reset', { now: 'late' })).status, 400);
  const back = await control('reset');
  assert.ok(Math.abs(new Date(back.body.now).getTime() - Date.now()) < 60000, 'a plain reset restores the clock');
});

test('an assignment upload is recorded part by part and shows in later reads with its files', async () => {
  const token = `Token ${await signIn('teacher@vesk.test', 'teacher123')}`;
  const pdf = Buffer.from('%PDF-1.4\n% uploaded by the test\n');
  const fields = [['subject', '{"value":"1","label":"PHYSICS"}'], ['topic', '{"value":"9","label":"GRAVITATION"}'],
    ['description', 'Orbits worksheet']];
  const form = new FormData();
  for (const [name, value] of fields) form.append(name, value);
  form.append('files', new Blob([pdf], { type: 'application/pdf' }), 'orbits 1.pdf');
  form.append('files', new Blob([pdf], { type: 'application/pdf' }), 'orbits 1.pdf');
  const res = await call('POST', '/assignment/upload-assignments', { token, form });
  assert.equal(res.status, 201, res.text);

  const [entry] = (await recorded()).filter((r) => r.path === '/assignment/upload-assignments');
  const file = { name: 'files', filename: 'orbits 1.pdf', contentType: 'application/pdf', size: pdf.length };
  assert.deepEqual(entry.parts, [
    ...fields.map(([name, value]) => ({ name, filename: null, contentType: null, size: value.length, value })),
    file, file,
  ]);

  const list = await call('GET', '/assignment/get-assignment-by-topic-id/9', { token });
  const created = list.body.data.find((a) => a.description === 'Orbits worksheet');
  assert.ok(created, 'the new assignment is listed under its topic');
  assert.equal(created.topicName, 'GRAVITATION');
  assert.equal(created.AssignmentFiles.length, 2);
  const open = await call('GET', `/generic/open-file?docId=${created.AssignmentFiles[0].id}&docType=assignment`, { token });
  assert.equal(open.body.status, true);
  const download = await fetch(open.body.data.getUrl);
  assert.deepEqual(Buffer.from(await download.arrayBuffer()), pdf);
});

test('documents are valid PDF files whose cross-reference offsets point at their objects', async () => {
  const token = `Token ${await signIn('student@vesk.test', 'student123')}`;
  const { body } = await call('GET', '/generic/get-all-timetable', { token });
  assert.ok(body.data.length >= 1);
  const bytes = Buffer.from(await (await fetch(body.data[0].url)).arrayBuffer());
  const text = bytes.toString('latin1');
  assert.ok(text.startsWith('%PDF-1.'));
  const startxref = Number(/startxref\n(\d+)\n%%EOF\n$/.exec(text)[1]);
  assert.equal(text.slice(startxref, startxref + 4), 'xref');
  const offsets = [...text.slice(startxref).matchAll(/^(\d{10}) 00000 n $/gm)].map((m) => Number(m[1]));
  assert.ok(offsets.length >= 5);
  offsets.forEach((offset, i) => assert.ok(text.startsWith(`${i + 1} 0 obj`, offset), `object ${i + 1}`));
});

test('the video service grants playback of known assets to its own token only', async () => {
  const annotations = [
    { type: 'static', text: 'student@vesk.test', opacity: 0.4, color: '#808080', size: 4, x: 40, y: 40 },
    { type: 'dynamic', text: '9876543210', opacity: 0.4, color: '#808080', size: 4, interval: 5000, skip: 2000 },
  ];
  const rows = [
    { org: 'vsk7dv', asset: 'Kx7PqR2mN4a', token: `Token ${VIDEO_TOKEN}`, status: 201 },
    { org: 'vsk7dv', asset: 'Kx7PqR2mN4a', token: 'Token 0000', status: 401 },
    { org: 'abc123', asset: 'Kx7PqR2mN4a', token: `Token ${VIDEO_TOKEN}`, status: 404 },
    { org: 'vsk7dv', asset: 'noSuchAsset', token: `Token ${VIDEO_TOKEN}`, status: 404 },
  ];
  for (const row of rows) {
    const res = await call('POST', `/video/api/v1/${row.org}/assets/${row.asset}/access_tokens/`,
      { token: row.token, json: { expires_after_first_usage: false, annotations } });
    assert.equal(res.status, row.status, JSON.stringify(row));
    if (row.status !== 201) continue;
    assert.equal(typeof res.body.code, 'string');
    const page = await fetch(res.body.playback_url);
    assert.equal(page.status, 200);
    const html = await page.text();
    assert.ok(html.includes('<canvas') && html.includes('student@vesk.test') && html.includes('9876543210'));
  }
});

test('the live class server answers the Socket.IO handshake on the same port', async () => {
  const res = await call('GET', '/socket.io/?EIO=4&transport=polling');
  assert.equal(res.status, 200);
  assert.match(res.text, /^0\{"sid":"[^"]+","upgrades":\["websocket"\]/);
});

test('overrides answer in the order they were added, then the normal answer returns', async () => {
  const token = `Token ${await signIn('student@vesk.test', 'student123')}`;
  const target = { method: 'GET', path: '/schedule-live-class/get-all', times: 1 };
  const rows = [
    { override: { status: 500, body: { error: 'boom' } }, status: 500, text: '{"error":"boom"}' },
    { override: { status: 204 }, status: 204, text: '' },
    { override: { status: 200, rawBody: true, body: '{"data":12.0}' }, status: 200, text: '{"data":12.0}' },
    { override: { status: 200, body: [1, 2] }, status: 200, text: '[1,2]' },
    { override: { dropConnection: true }, dropped: true },
  ];
  for (const row of rows) assert.equal((await control('override', { ...target, ...row.override })).status, 200);
  for (const row of rows) {
    if (row.dropped) {
      await assert.rejects(fetch(`${base}${target.path}`, { headers: { Authorization: token } }));
      continue;
    }
    const res = await call('GET', target.path, { token });
    assert.equal(res.status, row.status);
    assert.equal(res.text, row.text);
  }
  const normal = await call('GET', target.path, { token });
  assert.equal(normal.status, 200);
  assert.ok(Array.isArray(normal.body.data.Ongoing));
});

test('the record keeps every request but control ones, and reset clears it and restores the data', async () => {
  const token = `Token ${await signIn('teacher@vesk.test', 'teacher123')}`;
  const sent = '{"limit":10,"page":2,"search":""}';
  const page = await call('POST', '/student-feedback/get-all-student-feedback',
    { token, headers: { 'Content-Type': 'application/json' }, form: sent });
  assert.deepEqual([page.body.total, page.body.page, page.body.totalPages, page.body.data.length], [25, 2, 3, 10]);
  await call('GET', '/generic/open-file?docId=999999&docType=live', { token });

  const record = await recorded();
  assert.deepEqual(record.map((r) => r.path), ['/account/webservices/apis/login_app',
    '/student-feedback/get-all-student-feedback', '/generic/open-file']);
  const [, post, get] = record;
  assert.equal(post.method, 'POST');
  assert.equal(post.headers.authorization, token);
  assert.equal(Buffer.from(post.body, 'base64').toString('utf8'), sent);
  assert.equal(post.status, 200);
  assert.deepEqual(get.query, { docId: '999999', docType: 'live' });
  assert.equal(get.status, 404);

  const before = (await call('GET', '/generic/get-all-timetable', { token })).body.data;
  assert.equal((await call('DELETE', `/generic/delete-timetable/${before[0].id}`, { token })).status, 200);
  assert.equal((await call('GET', '/generic/get-all-timetable', { token })).body.data.length, before.length - 1);
  await control('reset', {});
  assert.deepEqual(await recorded(), []);
  const after = (await call('GET', '/generic/get-all-timetable', { token })).body.data;
  assert.deepEqual(after.map((t) => t.id), before.map((t) => t.id));
});
