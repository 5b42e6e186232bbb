'use strict';
// Drives the live class server with the official Socket.IO client, the way the desktop client talks to
// it: handshake with the session token, preview, join, chat, questions, a poll with its leaderboard,
// a shared PDF, removing a student, ending the class and the rating prompt on leaving. Every wait is
// on an event or an acknowledgement, bounded, so a missing event fails the test instead of hanging.

const { test, before, after, beforeEach, afterEach } = require('node:test');
const assert = require('node:assert/strict');
const { io } = require('socket.io-client');
const { createSimulator } = require('../lib/app');
const { MAX_SHARED_FILE } = require('../lib/liveclass');

const ONGOING = '3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b009'; // class 109, topic 34, going on, one poll already asked
const FINISHED = '3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b001';
const NOT_CONDUCTED = '3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b007';
const NOT_STARTED = '3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b010'; // should have started ten minutes ago
const LATER_TODAY = '3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b011';
const WAIT_MS = 3000;
const PEER_KEYS = ['id', 'email', 'name', 'socketId', 'isAudioBlocked', 'isAudioEnabled', 'isScreenShareBlocked',
  'isScreenSharingEnabled', 'isTeacher', 'isVideoBlocked', 'isVideoEnabled'];
const POLL_KEYS = ['correctAnswers', 'noOfOptions', 'questionNo', 'time', 'questionId', 'type'];

let sim;
let base;
let open = [];

before(async () => {
  sim = createSimulator();
  base = `http://127.0.0.1:${await sim.listen(0)}`;
});
after(() => sim.close());
beforeEach(() => fetch(`${base}/__control/reset`, { method: 'POST' }));
afterEach(() => { for (const s of open) s.close(); open = []; });

async function call(method, urlPath, { token, json } = {}) {
  const init = { method, headers: {} };
  if (token) init.headers.Authorization = `Token ${token}`;
  if (json !== undefined) {
    init.headers['Content-Type'] = 'application/json';
    init.body = JSON.stringify(json);
  }
  const res = await fetch(base + urlPath, init);
  return { status: res.status, body: await res.json() };
}

const signIn = async (email) => (await call('POST', '/__control/sign-in', { json: { email } })).body.token;
const classDetail = async (token, roomId) => (await call('GET', `/schedule-live-class/get-details/${roomId}`, { token })).body.data;

/** A socket set up as the desktop client sets it up; every event it receives is logged in `events`. */
function socketFor(auth) {
  const socket = io(base, { transports: ['websocket'], forceNew: true, reconnection: false, autoConnect: false, auth });
  socket.events = [];
  socket.onAny((event, payload) => socket.events.push([event, payload]));
  open.push(socket);
  return socket;
}

function bounded(promise, what, cleanup = () => {}) {
  let timer;
  const timeout = new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`no ${what} within ${WAIT_MS} ms`)), WAIT_MS); });
  return Promise.race([promise, timeout]).finally(() => { clearTimeout(timer); cleanup(); });
}

async function connect(token) {
  const socket = socketFor({ secret_token: token });
  const connected = new Promise((resolve, reject) => {
    socket.once('connect', resolve);
    socket.once('connect_error', reject);
  });
  socket.connect();
  await bounded(connected, 'connection');
  return socket;
}

/** The next `event` on the socket (the first whose payload passes `match`). */
function next(socket, event, match = () => true) {
  let listener;
  const seen = new Promise((resolve) => {
    listener = (payload) => { if (match(payload)) resolve(payload); };
    socket.on(event, listener);
  });
  return bounded(seen, `"${event}"`, () => socket.off(event, listener));
}

const ack = (socket, event, payload) => socket.timeout(WAIT_MS).emitWithAck(event, payload);

/**
 * Waits until the server has handled everything this socket sent before: the server works through a
 * socket's packets in order, so once a later acknowledgement is back, earlier events have been handled.
 */
const settled = (socket) => ack(socket, 'join_room_preview', { roomId: ONGOING });
const received = (socket, event) => socket.events.filter(([e]) => e === event).map(([, p]) => p);

async function joined(email, roomId = ONGOING) {
  const token = await signIn(email);
  const socket = await connect(token);
  const preview = await ack(socket, 'join_room_preview', { roomId });
  const join = await ack(socket, 'join_room', { roomId, peerDetails: { id: 'ignored', email } });
  assert.equal(join.success, true, join.errMsg);
  return { token, socket, preview, self: join.selfDetails, join };
}

function pdf(text) {
  return Buffer.from(`%PDF-1.4\n% ${text}\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n`);
}

test('the handshake needs a session token the platform issued', async () => {
  const token = await signIn('student@vesk.test');
  const rows = [
    { auth: undefined, refused: 'A session token is required' },
    { auth: {}, refused: 'A session token is required' },
    { auth: { secret_token: '' }, refused: 'A session token is required' },
    { auth: { secret_token: 42 }, refused: 'A session token is required' },
    { auth: { secret_token: `Token ${token}` }, refused: 'Invalid or expired session token' },
    { auth: { secret_token: '0123456789abcdef0123456789abcdef01234567' }, refused: 'Invalid or expired session token' },
    { auth: { secret_token: token } },
  ];
  for (const row of rows) {
    const socket = socketFor(row.auth);
    const outcome = new Promise((resolve) => {
      socket.once('connect', () => resolve('connected'));
      socket.once('connect_error', (err) => resolve(err.message));
    });
    socket.connect();
    assert.equal(await bounded(outcome, 'handshake outcome'), row.refused ?? 'connected', JSON.stringify(row.auth));
  }
});

test('a whole class: presence, chat, questions, a poll, a shared file, a removal, the end and the rating prompt', async () => {
  // The teacher arrives first; the stream status comes with the join.
  const teacherToken = await signIn('teacher@vesk.test');
  const teacher = await connect(teacherToken);
  assert.deepEqual(await ack(teacher, 'join_room_preview', { roomId: ONGOING }), { success: true, peers: [] });
  assert.equal((await ack(teacher, 'join_room_preview', { roomId: 'no-such-room' })).success, false);
  const status = next(teacher, 'tpstream_streaming_status_from_server');
  const teacherJoin = await ack(teacher, 'join_room', { roomId: ONGOING, peerDetails: {} });
  assert.deepEqual(Object.keys(teacherJoin), ['success', 'errMsg', 'selfDetails', 'leaderBoardData']);
  assert.deepEqual([teacherJoin.success, teacherJoin.errMsg, teacherJoin.leaderBoardData], [true, '', []]);
  const teacherPeer = teacherJoin.selfDetails;
  assert.deepEqual(Object.keys(teacherPeer), PEER_KEYS);
  assert.deepEqual([teacherPeer.id, teacherPeer.name, teacherPeer.socketId, teacherPeer.isTeacher],
    ['17', 'Rajesh Verma', teacher.id, true]);
  assert.deepEqual(await status, { msg: 'Streaming' });

  // The student's preview lists the teacher; the join is announced to the teacher.
  const studentToken = await signIn('student@vesk.test');
  let student = await connect(studentToken);
  assert.deepEqual(await ack(student, 'join_room_preview', { roomId: ONGOING }), { success: true, peers: [teacherPeer] });
  let arrived = next(teacher, 'new_peer_joined');
  const studentJoin = await ack(student, 'join_room', { roomId: ONGOING, peerDetails: { id: '1043' } });
  let studentPeer = studentJoin.selfDetails;
  assert.deepEqual([studentPeer.id, studentPeer.email, studentPeer.socketId, studentPeer.isTeacher],
    ['1043', 'student@vesk.test', student.id, false]);
  assert.deepEqual(await arrived, { peer: studentPeer });

  // Chat both ways, never echoed to the sender; a question reaches the teacher.
  let heard = next(teacher, 'chat_msg_from_server');
  student.emit('chat_msg_to_server', { msg: 'Good evening sir' });
  assert.deepEqual(await heard, { msg: 'Good evening sir', peerDetails: { id: '1043', name: 'Aarav Mehta' } });
  heard = next(student, 'chat_msg_from_server');
  teacher.emit('chat_msg_to_server', { msg: 'Welcome, Aarav' });
  assert.deepEqual(await heard, { msg: 'Welcome, Aarav', peerDetails: { id: '17', name: 'Rajesh Verma' } });
  heard = next(teacher, 'question_msg_sent_from_server');
  student.emit('question_msg_sent_to_server', { questionMsg: 'Why is the force perpendicular?' });
  assert.deepEqual(await heard, { questionMsg: 'Why is the force perpendicular?', peerDetails: { id: '1043', name: 'Aarav Mehta' } });
  await Promise.all([settled(teacher), settled(student)]);
  assert.deepEqual(received(teacher, 'chat_msg_from_server').map((p) => p.msg), ['Good evening sir']);
  assert.deepEqual(received(student, 'chat_msg_from_server').map((p) => p.msg), ['Welcome, Aarav']);
  assert.deepEqual(received(student, 'question_msg_sent_from_server'), []);

  // A poll: stored with an id and the next question number (the class had asked one), sent to the student.
  const asked = next(student, 'question_sent_from_server');
  const poll = await ack(teacher, 'question_sent_to_server',
    { correctAnswers: ['B'], noOfOptions: 4, questionNo: 1, time: 30, questionId: '', type: 'mcq' });
  assert.deepEqual(Object.keys(poll), POLL_KEYS);
  assert.match(poll.questionId, /\S/);
  assert.deepEqual({ ...poll, questionId: '' },
    { correctAnswers: ['B'], noOfOptions: 4, questionNo: 2, time: 30, questionId: '', type: 'mcq' });
  assert.deepEqual(await asked, { data: poll });

  const extended = next(student, 'poll_time_increase_from_server');
  teacher.emit('poll_time_increase_to_server', { questionId: poll.questionId, timeIncreaseBy: 10 });
  assert.deepEqual(await extended, { questionId: poll.questionId, timeIncreaseBy: 10 });

  // The answer brings the option shares and the class leaderboard (the seeded 1 right in 12 s, plus this one).
  const shares = [next(teacher, 'leaderboard_average_answer_from_server'), next(student, 'leaderboard_average_answer_from_server')];
  const boards = [next(teacher, 'leaderboard_from_server'), next(student, 'leaderboard_from_server')];
  student.emit('answer_sent_to_server', { answers: ['B'], noOfOptions: 4, type: 'mcq', questionId: poll.questionId,
    responseTimeInSeconds: 4 });
  const expectedShares = { averagePeersOption: [{ value: 0, key: 'A' }, { value: 100, key: 'B' }, { value: 0, key: 'C' },
    { value: 0, key: 'D' }] };
  for (const s of await Promise.all(shares)) assert.deepEqual(s, expectedShares);
  const expectedBoard = { leaderBoard: [{ combinedResponseTime: 16, correctAnswers: 2,
    peerDetails: { id: '1043', name: 'Aarav Mehta', email: 'student@vesk.test' } }] };
  for (const b of await Promise.all(boards)) assert.deepEqual(b, expectedBoard);
  // A second answer to the same poll is not counted.
  student.emit('answer_sent_to_server', { answers: ['A'], noOfOptions: 4, type: 'mcq', questionId: poll.questionId,
    responseTimeInSeconds: 6 });
  await settled(student);
  const lecture = (await call('GET', `/lecture/get-lecture-by-id/${ONGOING}`, { token: studentToken })).body.data;
  assert.equal(lecture.questionLogCount, 2);
  assert.deepEqual(lecture.liveClassRoom.LeaderBoards.map((b) => [b.peerId, b.correctAnswers, b.combinedResponseTime]),
    [['1043', 2, 16]]);

  // A shared PDF is acknowledged, reaches the student and is one of the class's files afterwards.
  const document = pdf('field lines worksheet');
  const shared = next(student, 'upload_file_from_server');
  const upload = await ack(teacher, 'upload_file_to_server', { roomType: 'active', roomId: ONGOING,
    files: [{ name: 'Field_Lines_Worksheet.pdf', mimetype: 'application/pdf', data: document }] });
  assert.equal(upload.success, true, upload.errMsg);
  const [file] = upload.data.files;
  assert.deepEqual(Object.keys(file), ['id', 'key', 'isDownloadable', 'isShareable', 'createdAt', 'updatedAt']);
  assert.match(file.key, /\/files\/live\/109\/\d+\/Field_Lines_Worksheet\.pdf$/);
  assert.deepEqual(await shared, upload);
  assert.ok((await classDetail(studentToken, ONGOING)).LiveClassRoomFiles.some((f) => f.id === file.id));
  const link = await call('GET', `/generic/open-file?docId=${file.id}&docType=live`, { token: studentToken });
  assert.deepEqual(Buffer.from(await (await fetch(link.body.data.getUrl)).arrayBuffer()), document);

  // The teacher removes the student, who leaves and is asked to rate the class's topic.
  const kicked = next(student, 'kick_out_from_class_from_server');
  const gone = next(teacher, 'peer_leave');
  teacher.emit('kick_out_from_class_to_server', { peerSocketId: studentPeer.socketId, peerId: studentPeer.id });
  await kicked;
  assert.deepEqual(await gone, { peerLeaved: studentPeer });
  assert.deepEqual(await ack(student, 'leave_room', ''),
    { feedBackStatus: { success: true, isFeedback: false, feedBackTopicId: '34' } });
  student.disconnect();

  // Once rated, the student comes back and is not asked again in this class.
  const rated = await call('POST', '/generic/create-feedback', { token: studentToken, json: { rating: 4, topicId: 34, feedback: '' } });
  assert.equal(rated.status, 200);
  student = await connect(studentToken);
  arrived = next(teacher, 'new_peer_joined');
  studentPeer = (await ack(student, 'join_room', { roomId: ONGOING, peerDetails: {} })).selfDetails;
  assert.deepEqual(await arrived, { peer: studentPeer });

  // The end of the class reaches everybody; the class is finished for the class service too.
  const ended = [next(student, 'END_MEET_FROM_SERVER'), next(teacher, 'END_MEET_FROM_SERVER')];
  assert.deepEqual(await ack(teacher, 'END_MEET_TO_SERVER', ''), { success: true });
  await Promise.all(ended);
  assert.deepEqual(await ack(student, 'leave_room', ''),
    { feedBackStatus: { success: true, isFeedback: true, feedBackTopicId: '34' } });
  assert.equal((await ack(teacher, 'leave_room', '')).feedBackStatus.isFeedback, true);
  const detail = await classDetail(teacherToken, ONGOING);
  assert.equal(detail.classStatus, 'FINISHED');
  assert.deepEqual(detail.LiveClassRoomRecordings.map((r) => r.status), ['Completed']);
  const groups = (await call('GET', '/schedule-live-class/get-all', { token: teacherToken })).body.data;
  assert.ok(groups.Completed.some((c) => c.roomId === ONGOING));
  assert.ok(!groups.Ongoing.some((c) => c.roomId === ONGOING));
  assert.equal((await ack(student, 'join_room', { roomId: ONGOING })).errMsg, 'This class has already ended');
});

test('joining is refused with a reason unless the class is going on; a teacher starts a class by joining it', async () => {
  const studentToken = await signIn('student@vesk.test');
  const teacherToken = await signIn('teacher@vesk.test');
  const student = await connect(studentToken);
  const teacher = await connect(teacherToken);
  const rows = [
    { socket: student, payload: { roomId: 'no-such-room' }, errMsg: 'No class has this room id' },
    { socket: student, payload: { roomId: FINISHED }, errMsg: 'This class has already ended' },
    { socket: teacher, payload: { roomId: NOT_CONDUCTED }, errMsg: 'This class was not conducted' },
    { socket: student, payload: { roomId: NOT_STARTED }, errMsg: 'This class has not started yet. Please wait for the teacher to start it' },
    { socket: student, payload: { roomId: LATER_TODAY }, errMsg: 'This class has not started yet. Please wait for the teacher to start it' },
    { socket: student, payload: {}, errMsg: 'A room id is required to join a class' },
    { socket: student, payload: '', errMsg: 'A room id is required to join a class' },
    { socket: student, payload: { roomId: 7 }, errMsg: 'A room id is required to join a class' },
  ];
  for (const row of rows) {
    assert.deepEqual(await ack(row.socket, 'join_room', row.payload),
      { success: false, errMsg: row.errMsg, selfDetails: null, leaderBoardData: [] }, JSON.stringify(row.payload));
  }
  // Someone who only looked at the preview, or was refused, is not asked for a rating on leaving.
  const looker = await connect(studentToken);
  await ack(looker, 'join_room_preview', { roomId: ONGOING });
  await ack(looker, 'join_room', { roomId: FINISHED });
  assert.deepEqual(await ack(looker, 'leave_room', ''),
    { feedBackStatus: { success: true, isFeedback: true, feedBackTopicId: '34' } });

  assert.equal((await classDetail(teacherToken, NOT_STARTED)).classStatus, 'NOT_STARTED');
  assert.equal((await ack(teacher, 'join_room', { roomId: NOT_STARTED })).success, true);
  assert.equal((await classDetail(teacherToken, NOT_STARTED)).classStatus, 'ONGOING');
  assert.equal((await ack(student, 'join_room', { roomId: NOT_STARTED })).success, true);
});

test('teacher-only actions and malformed payloads are refused without harm', async () => {
  const { socket: teacher, self: teacherPeer } = await joined('teacher@vesk.test');
  const { socket: student, token: studentToken } = await joined('student@vesk.test');
  const refusals = [
    { socket: student, event: 'question_sent_to_server', payload: { correctAnswers: ['A'], noOfOptions: 4, time: 30, type: 'mcq' } },
    { socket: teacher, event: 'question_sent_to_server', payload: { correctAnswers: ['E'], noOfOptions: 4, time: 30, type: 'mcq' } },
    { socket: teacher, event: 'question_sent_to_server', payload: { correctAnswers: ['A', 'B'], noOfOptions: 4, time: 30, type: 'mcq' } },
    { socket: teacher, event: 'question_sent_to_server', payload: { correctAnswers: [], noOfOptions: 4, time: 30, type: 'poll' } },
    { socket: teacher, event: 'question_sent_to_server', payload: { correctAnswers: ['A'], noOfOptions: 11, time: 30, type: 'poll' } },
    { socket: teacher, event: 'question_sent_to_server', payload: { correctAnswers: ['A'], noOfOptions: 4, time: 0, type: 'mcq' } },
    { socket: teacher, event: 'question_sent_to_server', payload: { correctAnswers: ['yes'], noOfOptions: 4, time: 30, type: 'tf' } },
    { socket: teacher, event: 'question_sent_to_server', payload: { correctAnswers: ['A'], noOfOptions: 4, time: 30, type: 'essay' } },
    { socket: teacher, event: 'question_sent_to_server', payload: 'A?' },
    { socket: student, event: 'END_MEET_TO_SERVER', payload: '' },
    { socket: student, event: 'upload_file_to_server', payload: { roomId: ONGOING, files: [{ name: 'a.pdf', data: pdf('a') }] } },
    { socket: teacher, event: 'upload_file_to_server', payload: { roomId: ONGOING, files: [] } },
    { socket: teacher, event: 'upload_file_to_server', payload: { roomId: FINISHED, files: [{ name: 'a.pdf', data: pdf('a') }] } },
    { socket: teacher, event: 'upload_file_to_server', payload: { roomId: ONGOING, files: [{ name: 'notes.txt', mimetype: 'text/plain', data: pdf('named as text') }] } },
    { socket: teacher, event: 'upload_file_to_server', payload: { roomId: ONGOING, files: [{ name: 'fake.pdf', mimetype: 'application/pdf', data: Buffer.from('not a pdf') }] } },
    { socket: teacher, event: 'upload_file_to_server', payload: { roomId: ONGOING, files: [{ name: 'b64.pdf', data: pdf('b').toString('base64') }] } },
    { socket: teacher, event: 'upload_file_to_server', payload: { roomId: ONGOING,
      files: [{ name: 'huge.pdf', mimetype: 'application/pdf', data: Buffer.concat([pdf('big'), Buffer.alloc(MAX_SHARED_FILE)]) }] } },
  ];
  for (const row of refusals) {
    const answer = await ack(row.socket, row.event, row.payload);
    assert.equal(answer.success, false, `${row.event} ${JSON.stringify(row.payload).slice(0, 120)}`);
    assert.match(answer.errMsg, /\S/);
  }
  const files = (await classDetail(studentToken, ONGOING)).LiveClassRoomFiles;
  assert.equal(files.length, 1, 'only the seeded file: no refused upload was stored');

  // Garbage to every event, with and without acknowledgements: ignored, and the server keeps answering.
  const events = ['join_room_preview', 'join_room', 'chat_msg_to_server', 'question_msg_sent_to_server', 'question_sent_to_server',
    'answer_sent_to_server', 'poll_time_increase_to_server', 'kick_out_from_class_to_server', 'upload_file_to_server'];
  for (const event of events) {
    for (const junk of [null, 42, 'x', [], {}, { roomId: {}, msg: 7, questionMsg: [], files: 'a', answers: 'A', peerSocketId: 1 }]) {
      student.emit(event, junk);
      teacher.emit(event, junk);
    }
  }
  student.emit('kick_out_from_class_to_server', { peerSocketId: teacherPeer.socketId, peerId: teacherPeer.id });
  teacher.emit('kick_out_from_class_to_server', { peerSocketId: teacherPeer.socketId, peerId: teacherPeer.id });
  await Promise.all([settled(student), settled(teacher)]);
  const { peers } = await ack(student, 'join_room_preview', { roomId: ONGOING });
  assert.deepEqual(peers.map((p) => p.id).sort(), ['1043', '17'], 'nobody was removed');
  assert.deepEqual(received(student, 'chat_msg_from_server'), []);
  assert.equal(received(student, 'question_sent_from_server').length, 0);
});

test('a dropped connection leaves the room, and joining again from a new connection replaces the old one', async () => {
  const { socket: teacher } = await joined('teacher@vesk.test');
  const first = await joined('student@vesk.test');
  let left = next(teacher, 'peer_leave');
  first.socket.disconnect();
  assert.deepEqual(await left, { peerLeaved: first.self });

  const second = await joined('student@vesk.test');
  const closed = new Promise((resolve) => second.socket.once('disconnect', resolve));
  left = next(teacher, 'peer_leave');
  const arrived = next(teacher, 'new_peer_joined');
  const third = await joined('student@vesk.test');
  assert.deepEqual(await left, { peerLeaved: second.self });
  assert.deepEqual(await arrived, { peer: third.self });
  await bounded(closed, 'disconnect of the older connection');
  const rooms = (await call('GET', '/__control/rooms')).body.rooms;
  const room = rooms.find((r) => r.roomId === ONGOING);
  assert.deepEqual(room.peers.map((p) => p.socketId).sort(), [teacher.id, third.socket.id].sort());
});

test('a late joiner gets the running poll with the time left; results go out when a poll ends unanswered', async () => {
  const { socket: teacher } = await joined('teacher@vesk.test');
  const poll = await ack(teacher, 'question_sent_to_server',
    { correctAnswers: ['true'], noOfOptions: 4, questionNo: 1, time: 20, questionId: '', type: 'tf' });
  const token = await signIn('student@vesk.test');
  const student = await connect(token);
  const asked = next(student, 'question_sent_from_server');
  await ack(student, 'join_room', { roomId: ONGOING });
  const late = (await asked).data;
  assert.equal(late.questionId, poll.questionId);
  assert.ok(late.time <= 20 && late.time >= 17, `time left ${late.time}`);

  // A one-second poll nobody answers: when it closes the room gets zero shares for both options.
  const short = await ack(teacher, 'question_sent_to_server',
    { correctAnswers: ['false'], noOfOptions: 4, questionNo: 1, time: 1, questionId: '', type: 'tf' });
  const shares = await next(teacher, 'leaderboard_average_answer_from_server');
  assert.deepEqual(shares, { averagePeersOption: [{ value: 0, key: 'true' }, { value: 0, key: 'false' }] });
  const rooms = (await call('GET', '/__control/rooms')).body.rooms;
  assert.deepEqual(rooms.find((r) => r.roomId === ONGOING).poll,
    { ...short, open: false, answers: 0, secondsLeft: 0 });
});

test('the stream status control changes the recording and tells the room; reset empties the rooms', async () => {
  const { socket: student, token } = await joined('student@vesk.test');
  const rows = [
    { json: { roomId: ONGOING, status: 'Stopped' }, status: 200 },
    { json: { roomId: ONGOING }, status: 400 },
    { json: { roomId: 'no-such-room', status: 'Streaming' }, status: 404 },
  ];
  for (const row of rows) {
    const heard = row.status === 200 ? next(student, 'tpstream_streaming_status_from_server') : null;
    const res = await call('POST', '/__control/stream-status', { json: row.json });
    assert.equal(res.status, row.status, JSON.stringify(row.json));
    if (heard) assert.deepEqual(await heard, { msg: row.json.status });
  }
  assert.equal((await classDetail(token, ONGOING)).LiveClassRoomRecordings[0].status, 'Stopped');

  const dropped = new Promise((resolve) => student.once('disconnect', resolve));
  await call('POST', '/__control/reset');
  await bounded(dropped, 'disconnect on reset');
  assert.deepEqual((await call('GET', '/__control/rooms')).body, { rooms: [] });
  assert.equal((await classDetail(token, ONGOING)).LiveClassRoomRecordings[0].status, 'Streaming');
});

test('with bots on, a student alone finds the mentor and classmates, their chat and a poll to answer', async () => {
  const lively = createSimulator({ bots: { pace: 0.02 } });
  const port = await lively.listen(0);
  try {
    const token = lively.store.openSession(lively.store.userByEmail('student@vesk.test'));
    const socket = io(`http://127.0.0.1:${port}`, { transports: ['websocket'], forceNew: true, reconnection: false,
      auth: { secret_token: token } });
    open.push(socket);
    const asked = next(socket, 'question_sent_from_server');
    const chatted = next(socket, 'chat_msg_from_server');
    await bounded(new Promise((resolve) => socket.once('connect', resolve)), 'connection');
    const join = await ack(socket, 'join_room', { roomId: ONGOING });
    assert.equal(join.success, true);
    assert.notEqual((await chatted).peerDetails.id, '1043');
    const { data: poll } = await asked;
    // The bots join within a fraction of a second, before their first poll.
    const { peers } = await ack(socket, 'join_room_preview', { roomId: ONGOING });
    assert.ok(peers.some((p) => p.isTeacher && p.id === '17'), 'the mentor is there');
    assert.equal(peers.filter((p) => !p.isTeacher && p.id !== '1043').length, 3, 'three classmates are there');
    // The seeded line of this student (1 right in 12 s) grows by this answer; a classmate has answered too.
    const board = next(socket, 'leaderboard_from_server', (p) => p.leaderBoard.some((l) => l.peerDetails.id === '1043'
      && l.combinedResponseTime === 15) && p.leaderBoard.some((l) => !['1043', '17'].includes(l.peerDetails.id)));
    socket.emit('answer_sent_to_server', { answers: [...poll.correctAnswers], noOfOptions: poll.noOfOptions, type: poll.type,
      questionId: poll.questionId, responseTimeInSeconds: 3 });
    const { leaderBoard } = await board;
    assert.equal(leaderBoard.find((l) => l.peerDetails.id === '1043').correctAnswers, 2);
  } finally {
    await lively.close();
  }
});

// ---- faults the control API can cause on the socket

const control = (urlPath, json) => call('POST', `/__control${urlPath}`, { json });
const disconnected = (socket) => bounded(new Promise((resolve) => socket.once('disconnect', resolve)), 'disconnect');

test('a connection dropped abruptly or cleanly mid-class leaves the room', async () => {
  const teacher = await joined('teacher@vesk.test');
  const rows = [
    { mode: 'abrupt', who: () => ({ userId: '1043' }), reason: 'transport close' },
    { mode: 'clean', who: (s) => ({ socketId: s.id }), reason: 'io server disconnect' },
  ];
  for (const row of rows) {
    const student = await joined('student@vesk.test');
    const left = next(teacher.socket, 'peer_leave');
    const gone = disconnected(student.socket);
    const answer = await control('/live/drop', { mode: row.mode, ...row.who(student.socket) });
    assert.deepEqual(answer.body, { ok: true, dropped: 1 }, row.mode);
    assert.equal(await gone, row.reason, row.mode);
    assert.equal((await left).peerLeaved.id, '1043', row.mode);
    assert.ok(teacher.socket.connected, `${row.mode}: only the named connection is dropped`);
  }
  assert.deepEqual((await control('/live/drop', { mode: 'clean', userId: '999999' })).body, { ok: true, dropped: 0 });
  for (const bad of [{ mode: 'gently', userId: '17' }, { mode: 'clean' }, { mode: 'abrupt', room: ONGOING }]) {
    assert.equal((await control('/live/drop', bad)).status, 400, JSON.stringify(bad));
  }
  assert.ok(teacher.socket.connected);
});

test('a silenced connection stays open but hears no ping, so the client gives up on its own', async () => {
  const quick = createSimulator({ pingIntervalMs: 200, pingTimeoutMs: 300 });
  const port = await quick.listen(0);
  try {
    const quickBase = `http://127.0.0.1:${port}`;
    const engine = await (await fetch(`${quickBase}/__control/live/engine`)).json();
    assert.deepEqual(engine, { pingInterval: 200, pingTimeout: 300, maxPayload: 25 * 1024 * 1024 });
    const token = quick.store.openSession(quick.store.userByEmail('student@vesk.test'));
    const connectTo = () => {
      const socket = io(quickBase, { transports: ['websocket'], forceNew: true, reconnection: false, auth: { secret_token: token } });
      open.push(socket);
      return bounded(new Promise((resolve) => socket.once('connect', () => resolve(socket))), 'connection');
    };
    const silent = await connectTo();
    const chatty = await connectTo();
    const pings = [];
    chatty.io.engine.on('ping', () => pings.push(Date.now()));
    const answer = await fetch(`${quickBase}/__control/live/silence`, { method: 'POST', headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ socketId: silent.id }) });
    assert.deepEqual(await answer.json(), { ok: true, silenced: 1 });
    const silentPings = [];
    silent.io.engine.on('ping', () => silentPings.push(Date.now()));
    assert.equal(await disconnected(silent), 'ping timeout');
    assert.deepEqual(silentPings, [], 'no ping after silencing');
    assert.ok(pings.length >= 1, 'the other connection is still pinged');
    assert.ok(chatty.connected);
  } finally {
    await quick.close();
  }
});

test('raw frames reach the named sockets exactly as given', async () => {
  const teacher = await joined('teacher@vesk.test');
  const student = await joined('student@vesk.test');
  // Well-formed frames written by hand: a text event, then a binary event and its attachment.
  const text = next(student.socket, 'raw_text');
  const bin = next(student.socket, 'raw_binary');
  const sent = await control('/live/frames', { userId: '1043', frames: [
    { text: '42["raw_text",{"n":1}]' },
    { text: '451-["raw_binary",{"_placeholder":true,"num":0}]' },
    { binary: Buffer.from([0, 1, 2, 255]).toString('base64') },
  ] });
  assert.deepEqual(sent.body, { ok: true, delivered: 1 });
  assert.deepEqual(await text, { n: 1 });
  assert.deepEqual([...(await bin)], [0, 1, 2, 255]);
  // A frame that does not decode reaches the client as it is: the official client gives up on it.
  const gone = disconnected(student.socket);
  await control('/live/frames', { roomId: ONGOING, frames: [{ text: '42["raw_text"' }] });
  assert.equal(await gone, 'parse error');
  assert.equal(received(teacher.socket, 'raw_text').length, 0, 'only the named sockets get frames');
  for (const bad of [{ userId: '17' }, { userId: '17', frames: [] }, { userId: '17', frames: [{ text: 4 }] }, { frames: [{ text: '3' }] }]) {
    assert.equal((await control('/live/frames', bad)).status, 400, JSON.stringify(bad));
  }
});

test('a withheld acknowledgement: the event is received and neither answered nor acted on', async () => {
  const teacher = await joined('teacher@vesk.test');
  const student = await joined('student@vesk.test');
  assert.deepEqual((await control('/live/withhold-ack', { event: 'END_MEET_TO_SERVER', times: 1 })).body,
    { ok: true, event: 'END_MEET_TO_SERVER', times: 1 });
  await assert.rejects(ack(teacher.socket, 'END_MEET_TO_SERVER', ''), /timed out/);
  assert.deepEqual((await call('GET', '/__control/live/withheld')).body,
    { events: [{ event: 'END_MEET_TO_SERVER', socketId: teacher.socket.id, userId: '17', payload: '' }] });
  const [room] = (await call('GET', '/__control/rooms')).body.rooms;
  assert.equal(room.classStatus, 'ONGOING', 'the class goes on');
  assert.deepEqual(received(student.socket, 'END_MEET_FROM_SERVER'), []);
  // Only once: the next one is answered and ends the class.
  const ended = next(student.socket, 'END_MEET_FROM_SERVER');
  assert.deepEqual(await ack(teacher.socket, 'END_MEET_TO_SERVER', ''), { success: true });
  await ended;
  assert.equal((await control('/live/withhold-ack', { event: '' })).status, 400);
  await call('POST', '/__control/reset');
  assert.deepEqual((await call('GET', '/__control/live/withheld')).body, { events: [] });
});
