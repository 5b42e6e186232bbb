'use strict';
// The controls that break a live class on purpose, driven with the official Socket.IO client: a dropped
// connection, pings that stop and resume, refused connections and joins, a restart of the server, and a
// heartbeat shortened for a test. The simulator runs with a short heartbeat, so what the protocol has to
// notice happens in a fraction of a second; every wait is on an event, bounded.

const { test, before, after, beforeEach, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { createSimulator } = require('../lib/app');

const ONGOING = '3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b009';
const STUDENT = 'student@vesk.test';
const STUDENT_ID = '1043';
const TEACHER = 'teacher@vesk.test';
const TEACHER_ID = '17';
const PING_INTERVAL_MS = 100;
const PING_TIMEOUT_MS = 400;
const WAIT_MS = 3000;
/** The official client's own reconnection, quick and without randomness. */
const RECONNECTING = { reconnection: true, reconnectionDelay: 10, reconnectionDelayMax: 20, randomizationFactor: 0 };

let sim;
let base;
let open = [];

before(async () => {
  sim = createSimulator({ pingIntervalMs: PING_INTERVAL_MS, pingTimeoutMs: PING_TIMEOUT_MS });
  base = `http://127.0.0.1:${await sim.listen(0)}`;
});
after(() => sim.close());
beforeEach(() => fetch(`${base}/__control/reset`, { method: 'POST' }));
afterEach(() => { for (const s of open) s.close(); open = []; });

async function post(path, json = {}) {
  const res = await fetch(`${base}/__control${path}`, { method: 'POST', headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(json) });
  return { status: res.status, body: await res.json() };
}
const get = async (path) => (await fetch(`${base}/__control${path}`)).json();
const signIn = async (email) => (await post('/sign-in', { email })).body.token;

function bounded(promise, what) {
  let timer;
  const timeout = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`no ${what} within ${WAIT_MS} ms`)), WAIT_MS);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

/** The next `event` on an emitter whose first argument passes `match`. */
function next(emitter, event, match = () => true) {
  let listener;
  const seen = new Promise((resolve) => {
    listener = (payload) => { if (match(payload)) resolve(payload); };
    emitter.on(event, listener);
  });
  return bounded(seen, `"${event}"`).finally(() => emitter.off(event, listener));
}

function client(token, options = {}) {
  const socket = io(base, { transports: ['websocket'], forceNew: true, reconnection: false, auth: { secret_token: token },
    ...options });
  open.push(socket);
  return socket;
}

const connected = (socket) => bounded(new Promise((resolve, reject) => {
  socket.once('connect', resolve);
  socket.once('connect_error', reject);
}), 'connection');
const ack = (socket, event, payload) => socket.timeout(WAIT_MS).emitWithAck(event, payload);

/** What the desktop client does once connected: the preview, then the join. Answers the join's ack. */
async function enter(socket) {
  assert.equal((await ack(socket, 'join_room_preview', { roomId: ONGOING })).success, true);
  return ack(socket, 'join_room', { roomId: ONGOING, peerDetails: {} });
}

async function joined(email, options) {
  const token = await signIn(email);
  const socket = client(token, options);
  await connected(socket);
  const join = await enter(socket);
  assert.equal(join.success, true, join.errMsg);
  return { token, socket, self: join.selfDetails };
}

const peersNow = async () => (await get('/rooms')).rooms[0].peers.map((p) => [p.id, p.socketId, p.away]).sort();

test('an abrupt drop is one the client did not ask for, so it reconnects; after a clean one it does not', async () => {
  const teacher = await joined(TEACHER);
  const student = await joined(STUDENT, RECONNECTING);
  const gone = next(student.socket, 'disconnect');
  const back = next(student.socket, 'connect');
  const left = next(teacher.socket, 'peer_leave');
  assert.deepEqual((await post('/live/drop', { mode: 'abrupt', userId: STUDENT_ID })).body, { ok: true, dropped: 1 });
  assert.equal(await gone, 'transport close');
  assert.equal((await left).peerLeaved.socketId, student.self.socketId);
  await back;
  const arrived = next(teacher.socket, 'new_peer_joined');
  assert.equal((await enter(student.socket)).success, true);
  assert.equal((await arrived).peer.socketId, student.socket.id);

  const closed = next(student.socket, 'disconnect');
  await post('/live/drop', { mode: 'clean', socketId: student.socket.id });
  assert.equal(await closed, 'io server disconnect');
  assert.equal(student.socket.active, false, 'the server\'s own disconnect is not retried');
});

test('pings stopped and resumed before the client gives up: the connection stays up', async () => {
  const token = await signIn(STUDENT);
  const quiet = client(token);
  const other = client(token);
  await connected(quiet);
  await connected(other);
  const lost = [];
  quiet.on('disconnect', (reason) => lost.push(reason));
  let quietPings = 0;
  quiet.io.engine.on('ping', () => { quietPings += 1; });

  assert.deepEqual((await post('/live/silence', { socketId: quiet.id })).body, { ok: true, silenced: 1 });
  // A whole interval between two pings of the other connection, and none for the silenced one.
  await next(other.io.engine, 'ping');
  quietPings = 0;
  await next(other.io.engine, 'ping');
  assert.equal(quietPings, 0, 'no ping while silenced');

  const resumedPing = next(quiet.io.engine, 'ping');
  assert.deepEqual((await post('/live/unsilence', { userId: STUDENT_ID })).body, { ok: true, resumed: 1 });
  await resumedPing;
  // Longer than interval plus timeout: the client would have given up by now without pings.
  for (let i = 0; i < 6; i += 1) await next(quiet.io.engine, 'ping');
  assert.ok(quiet.connected);
  assert.deepEqual(lost, []);
  assert.deepEqual((await post('/live/unsilence', { socketId: quiet.id })).body, { ok: true, resumed: 0 },
    'only a silenced connection is resumed');
  assert.equal((await post('/live/unsilence', {})).status, 400);
});

test('refused connections: the connect step answers an error with the text, for one user, until stopped', async () => {
  const student = await signIn(STUDENT);
  const teacher = await signIn(TEACHER);
  const set = await post('/live/refuse', { mode: 'connect', userId: STUDENT_ID });
  assert.deepEqual(set.body, { ok: true, refusing: {
    connect: { message: 'The class server refused the connection', userId: STUDENT_ID, times: 0 }, join: null } });
  for (let i = 0; i < 2; i += 1) {
    await assert.rejects(connected(client(student)), { message: 'The class server refused the connection' });
  }
  await connected(client(teacher));
  assert.deepEqual((await post('/live/refuse', { mode: 'off' })).body,
    { ok: true, refusing: { connect: null, join: null } });
  await connected(client(student));

  await post('/live/refuse', { mode: 'connect', message: 'The class is full', times: 1 });
  await assert.rejects(connected(client(student)), { message: 'The class is full' });
  await connected(client(student));

  const attempts = (await get('/live/connections')).connections;
  assert.deepEqual(attempts.map((a) => [a.userId, a.error]), [
    [STUDENT_ID, 'The class server refused the connection'], [STUDENT_ID, 'The class server refused the connection'],
    [TEACHER_ID, null], [STUDENT_ID, null], [STUDENT_ID, 'The class is full'], [STUDENT_ID, null]]);
  assert.ok(attempts.every((a) => typeof a.socketId === 'string'));
  for (const bad of [{}, { mode: 'later' }, { mode: 'join', times: -1 }, { mode: 'join', message: '' }]) {
    assert.equal((await post('/live/refuse', bad)).status, 400, JSON.stringify(bad));
  }
});

test('a dropped client refused when it reconnects hears the text, and the official client stops trying', async () => {
  const student = await joined(STUDENT, RECONNECTING);
  await post('/live/refuse', { mode: 'connect', message: 'No rejoining this class' });
  const refused = next(student.socket, 'connect_error');
  await post('/live/drop', { mode: 'abrupt', socketId: student.socket.id });
  assert.equal((await refused).message, 'No rejoining this class');
  assert.equal(student.socket.active, false);
});

test('a refused join answers the text as "errMsg" and leaves the class as it was', async () => {
  await joined(TEACHER);
  const student = await joined(STUDENT);
  await post('/live/refuse', { mode: 'join', message: 'Rejoining is closed', userId: STUDENT_ID, times: 1 });
  // The student's connection after a drop: it connects and previews, then its join is refused.
  const again = client(student.token);
  await connected(again);
  assert.deepEqual(await enter(again),
    { success: false, errMsg: 'Rejoining is closed', selfDetails: null, leaderBoardData: [] });
  assert.deepEqual((await peersNow()).map(([id, socketId]) => [id, socketId]).filter(([id]) => id === STUDENT_ID),
    [[STUDENT_ID, student.socket.id]]);
  const later = await ack(again, 'join_room', { roomId: ONGOING, peerDetails: {} });
  assert.equal(later.success, true, 'refused once only');
});

test('a restart cuts every connection, closes the port a while and keeps the class and its running poll', async () => {
  const teacher = await joined(TEACHER, RECONNECTING);
  const student = await joined(STUDENT, RECONNECTING);
  const poll = await ack(teacher.socket, 'question_sent_to_server',
    { correctAnswers: ['A'], noOfOptions: 4, questionNo: 1, time: 60, questionId: '', type: 'mcq' });
  const cut = [teacher, student].map((p) => next(p.socket, 'disconnect'));
  const back = [teacher, student].map((p) => next(p.socket, 'connect'));
  const restarted = post('/live/restart', { downMs: 300 });
  assert.deepEqual(await Promise.all(cut), ['transport close', 'transport close']);
  await assert.rejects(fetch(`${base}/__control/rooms`), 'nothing listens meanwhile');
  assert.deepEqual((await restarted).body, { ok: true, disconnected: 2, away: 2 });

  const [room] = (await get('/rooms')).rooms;
  assert.deepEqual(room.peers.map((p) => [p.id, p.socketId, p.away]).sort(),
    [[STUDENT_ID, student.self.socketId, true], [TEACHER_ID, teacher.self.socketId, true]]);
  assert.equal(room.classStatus, 'ONGOING');
  assert.equal(room.poll.questionId, poll.questionId);
  assert.equal(room.poll.open, true);

  await Promise.all(back);
  const preview = await ack(teacher.socket, 'join_room_preview', { roomId: ONGOING });
  assert.deepEqual(preview.peers.map((p) => p.id).sort(), [STUDENT_ID, TEACHER_ID], 'who was in the class');
  assert.equal((await ack(teacher.socket, 'join_room', { roomId: ONGOING, peerDetails: {} })).success, true);
  const oldEntryLeft = next(teacher.socket, 'peer_leave', (p) => p.peerLeaved.id === STUDENT_ID);
  const arrived = next(teacher.socket, 'new_peer_joined');
  const asked = next(student.socket, 'question_sent_from_server');
  assert.equal((await enter(student.socket)).success, true);
  assert.equal((await oldEntryLeft).peerLeaved.socketId, student.self.socketId);
  assert.equal((await arrived).peer.socketId, student.socket.id);
  assert.equal((await asked).data.questionId, poll.questionId, 'the poll runs on');
  assert.deepEqual(await peersNow(),
    [[STUDENT_ID, student.socket.id, false], [TEACHER_ID, teacher.socket.id, false]]);
});

test('after a restart, a member who does not come back within a heartbeat leaves the class', async () => {
  const teacher = await joined(TEACHER, RECONNECTING);
  await joined(STUDENT);
  const back = next(teacher.socket, 'connect');
  assert.deepEqual((await post('/live/restart')).body, { ok: true, disconnected: 2, away: 2 });
  await back;
  const left = next(teacher.socket, 'peer_leave', (p) => p.peerLeaved.id === STUDENT_ID);
  assert.equal((await enter(teacher.socket)).success, true);
  await left;
  assert.deepEqual(await peersNow(), [[TEACHER_ID, teacher.socket.id, false]]);
  for (const bad of [{ downMs: -1 }, { downMs: 1.5 }, { downMs: 600000 }]) {
    assert.equal((await post('/live/restart', bad)).status, 400, JSON.stringify(bad));
  }
});

test('the heartbeat can be set for a test: new handshakes announce it, and a reset restores it', async () => {
  assert.deepEqual((await post('/live/engine', { pingInterval: 70, pingTimeout: 90 })).body,
    { pingInterval: 70, pingTimeout: 90, maxPayload: 25 * 1024 * 1024 });
  const socket = client(await signIn(STUDENT));
  const handshake = next(socket.io.engine, 'handshake');
  assert.deepEqual(await handshake.then(({ pingInterval, pingTimeout }) => ({ pingInterval, pingTimeout })),
    { pingInterval: 70, pingTimeout: 90 });
  for (const bad of [{}, { pingInterval: 0 }, { pingTimeout: 'soon' }, { pingInterval: 10.5 }]) {
    assert.equal((await post('/live/engine', bad)).status, 400, JSON.stringify(bad));
  }
  await post('/reset');
  assert.deepEqual(await get('/live/engine'),
    { pingInterval: PING_INTERVAL_MS, pingTimeout: PING_TIMEOUT_MS, maxPayload: 25 * 1024 * 1024 });
});
