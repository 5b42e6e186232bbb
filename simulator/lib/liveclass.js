'use strict';
// The live class server: one Socket.IO room per class (keyed by the class's room id) with presence,
// chat, student questions, timed polls with a live leaderboard, removing a student, ending the class,
// sharing PDF documents and the video stream's status. Everything it changes is kept in the store, so
// the class service's REST reads show it afterwards (class status, files, leaderboard, recording status).
//
// Each connection authenticates with {"secret_token": <session token>} in the handshake. Room members
// are either sockets or in-process bots (lib/livebots.js); both go through the same actions below. After
// a restart of the server, the members that had a connection stay listed as away until they join again.

const crypto = require('crypto');
const express = require('express');
const v = require('./views');
const { LIVE_PANEL_PAGE } = require('./livepanel');

/** Largest Socket.IO message (and binary attachment) the engine accepts; larger ones drop the connection. */
const MAX_SOCKET_MESSAGE = 25 * 1024 * 1024;
/** Largest document a teacher can share during a class, and how many in one upload. */
const MAX_SHARED_FILE = 20 * 1024 * 1024;
const MAX_SHARED_FILES = 10;
/** Longest chat message or question kept; longer ones are refused. */
const MAX_TEXT = 4000;
/** Longest poll, its largest single extension, and how late an answer may arrive after the deadline. */
const MAX_POLL_SECONDS = 600;
const MAX_POLL_EXTENSION = 300;
const ANSWER_GRACE_MS = 2000;
/** Longest a restart keeps the port closed. */
const MAX_RESTART_DOWN_MS = 60000;
/** A student who joins during a poll gets it when at least this many seconds are left. */
const LATE_POLL_MIN_SECONDS = 3;

/** What a refused connection or join says unless the control request gives its own text. */
const REFUSALS = {
  connect: 'The class server refused the connection',
  join: 'You cannot rejoin this class right now',
};

const LETTERS = 'ABCDEFGHIJ';
const POLL_TYPES = ['poll', 'mcq', 'tf'];

const isObject = (x) => x !== null && typeof x === 'object' && !Array.isArray(x) && !Buffer.isBuffer(x);
const isWhole = (x) => Number.isInteger(x);
const nonEmptyText = (x) => typeof x === 'string' && x.trim() !== '';

/** The payload and the acknowledgement callback of an incoming event, whatever the client sent. */
function splitArgs(args) {
  const ack = typeof args[args.length - 1] === 'function' ? args[args.length - 1] : null;
  const rest = ack ? args.slice(0, -1) : args;
  return { payload: rest[0], ack };
}

/** The options a poll offers: letters for "poll" and "mcq", true/false for "tf". */
function pollOptions(poll) {
  return poll.type === 'tf' ? ['true', 'false'] : LETTERS.slice(0, poll.noOfOptions).split('');
}

function sameChoices(a, b) {
  const x = [...new Set(a)].sort();
  const y = [...new Set(b)].sort();
  return x.length === y.length && x.every((e, i) => e === y[i]);
}

function peerRecord(user, socketId, lecture) {
  const teacher = user.isTeacher;
  return {
    id: user.id, email: user.email, name: user.name, socketId,
    isAudioBlocked: !teacher && Boolean(lecture?.muteAllStudents), isAudioEnabled: teacher,
    isScreenShareBlocked: !teacher, isScreenSharingEnabled: false, isTeacher: teacher,
    isVideoBlocked: !teacher && Boolean(lecture?.blockStudentsCamera), isVideoEnabled: teacher,
  };
}

const leaderboardLine = (b) => ({ combinedResponseTime: b.combinedResponseTime, correctAnswers: b.correctAnswers,
  peerDetails: { id: b.peerId, name: b.peerName, email: b.peerEmail } });

function sortLeaderboard(list) {
  list.sort((a, b) => b.correctAnswers - a.correctAnswers || a.combinedResponseTime - b.combinedResponseTime
    || a.peerName.localeCompare(b.peerName));
}

/** Checks a teacher's poll; answers the stored form without its server-given fields, or an error text. */
function readPoll(p) {
  if (!isObject(p)) return 'The poll must be an object';
  if (!POLL_TYPES.includes(p.type)) return 'The poll type must be "poll", "mcq" or "tf"';
  if (!isWhole(p.time) || p.time < 1 || p.time > MAX_POLL_SECONDS) return `The time must be 1 to ${MAX_POLL_SECONDS} seconds`;
  if (!isWhole(p.noOfOptions) || p.noOfOptions < 1 || (p.type !== 'tf' && p.noOfOptions > LETTERS.length)) {
    return `The number of options must be 1 to ${LETTERS.length}`;
  }
  if (!Array.isArray(p.correctAnswers) || !p.correctAnswers.length || !p.correctAnswers.every((a) => typeof a === 'string')) {
    return 'Choose at least one correct answer';
  }
  const options = pollOptions(p);
  if (!p.correctAnswers.every((a) => options.includes(a))) return `The correct answers must be among ${options.join(', ')}`;
  if (new Set(p.correctAnswers).size !== p.correctAnswers.length) return 'A correct answer is listed twice';
  if (p.type !== 'poll' && p.correctAnswers.length !== 1) return 'This kind of question has exactly one correct answer';
  return { correctAnswers: [...p.correctAnswers], noOfOptions: p.noOfOptions, type: p.type, time: p.time };
}

class Room {
  constructor(roomId) {
    this.roomId = roomId;
    this.members = new Map(); // socket id (or bot key) -> member
    this.watchers = new Map(); // socket id -> socket that previews the room without having joined it
    this.poll = null; // the latest poll of this class, open or closed
  }

  list(filter = () => true) {
    return [...this.members.values()].filter(filter);
  }
}

class LiveClassServer {
  constructor(io, store) {
    this.io = io;
    this.store = store;
    this.rooms = new Map();
    this.bots = null; // set by the bot module when bots are on
    this.withheld = new Map(); // event -> acknowledgements still to withhold (Infinity: until reset)
    this.heldBack = []; // the events received whose acknowledgement was withheld, oldest first
    this.refusals = { connect: null, join: null }; // mode -> {message, userId, left} while set
    this.connections = []; // every connection attempt since the last reset, oldest first
    this.silenced = new WeakSet(); // Engine.IO connections the server stopped pinging
    const { pingInterval, pingTimeout } = io.engine.opts;
    this.heartbeat = { pingInterval, pingTimeout }; // the settings the simulator started with
  }

  room(roomId) {
    let room = this.rooms.get(roomId);
    if (!room) {
      room = new Room(roomId);
      this.rooms.set(roomId, room);
    }
    return room;
  }

  lecture(roomId) {
    return this.store.lectureByRoomId(roomId);
  }

  // ---- delivery

  /** Sends one event to a member: over its socket, or to the bot that plays it. */
  deliver(member, event, payload) {
    if (member.socket) member.socket.emit(event, payload);
    else if (member.bot) member.bot.receive(event, payload);
  }

  send(members, event, payload) {
    for (const m of members) this.deliver(m, event, payload);
  }

  /** Presence changes go to the other members and to those looking at the room's preview. */
  announce(room, exceptKey, event, payload) {
    this.send(room.list((m) => m.key !== exceptKey), event, payload);
    for (const [id, socket] of room.watchers) if (id !== exceptKey) socket.emit(event, payload);
  }

  // ---- presence

  /** The room ids and peers of everyone joined, for the preview of a room. */
  preview(roomId) {
    if (typeof roomId !== 'string' || !this.lecture(roomId)) return null;
    const room = this.rooms.get(roomId);
    return room ? room.list().map((m) => m.peer) : [];
  }

  /**
   * Adds a person to a class room. `who` is {key, user, socket?, bot?}. Answers {member} or {error}.
   * A teacher joining a class that has not been started starts it.
   */
  join(roomId, who) {
    if (typeof roomId !== 'string' || roomId === '') return { error: 'A room id is required to join a class' };
    const lecture = this.lecture(roomId);
    if (!lecture) return { error: 'No class has this room id' };
    const status = this.store.classStatus(lecture);
    if (status === 'FINISHED') return { error: 'This class has already ended' };
    if (status === 'NOT_CONDUCTED') return { error: 'This class was not conducted' };
    if (status === 'SCHEDULED' || status === 'NOT_STARTED') {
      if (!who.user.isTeacher) return { error: 'This class has not started yet. Please wait for the teacher to start it' };
      const now = this.store.now().toISOString();
      lecture.status = 'ONGOING';
      lecture.startedAt = now;
      lecture.updatedAt = now;
    } else if (status !== 'ONGOING') {
      return { error: 'This class cannot be joined now' };
    }

    const room = this.room(roomId);
    const existing = room.members.get(who.key);
    if (existing) return { member: existing, room, lecture, again: true };

    // The same person joining again (a new window, a reconnect) replaces the older connection.
    for (const m of room.list((x) => x.user.id === who.user.id)) {
      this.remove(room, m);
      if (m.socket) m.socket.disconnect(true);
    }
    const member = { key: who.key, user: who.user, socket: who.socket ?? null, bot: who.bot ?? null, roomId,
      peer: peerRecord(who.user, who.key, lecture) };
    room.watchers.delete(who.key);
    room.members.set(who.key, member);
    this.announce(room, who.key, 'new_peer_joined', { peer: member.peer });
    return { member, room, lecture };
  }

  /** Takes a member out of its room and tells the others. */
  remove(room, member) {
    if (room.members.get(member.key) !== member) return;
    clearTimeout(member.awayTimer);
    room.members.delete(member.key);
    this.announce(room, member.key, 'peer_leave', { peerLeaved: member.peer });
    if (member.bot) member.bot.removed();
  }

  /** Whether a student leaving this class should be asked to rate its topic. */
  feedbackStatus(user, lecture) {
    const topicId = lecture ? String(lecture.detail.topicId ?? '') : '';
    if (!lecture || !/^\d+$/.test(topicId) || user.isTeacher) {
      return { success: true, isFeedback: true, feedBackTopicId: /^\d+$/.test(topicId) ? topicId : '0' };
    }
    // One rating per class: a rating of the topic given since this class began counts.
    const began = lecture.startedAt ?? this.store.lectureTimes(lecture).start.toISOString();
    const rated = this.store.ratings.some((r) => r.raterId === user.id && r.topicId === topicId && r.createdAt >= began);
    return { success: true, isFeedback: rated, feedBackTopicId: topicId };
  }

  // ---- chat and questions

  chat(member, msg) {
    if (!nonEmptyText(msg) || msg.length > MAX_TEXT) return;
    const room = this.rooms.get(member.roomId);
    this.send(room.list((m) => m !== member), 'chat_msg_from_server',
      { msg, peerDetails: { id: member.user.id, name: member.user.name } });
  }

  question(member, questionMsg) {
    if (!nonEmptyText(questionMsg) || questionMsg.length > MAX_TEXT) return;
    const room = this.rooms.get(member.roomId);
    this.send(room.list((m) => m !== member), 'question_msg_sent_from_server',
      { questionMsg, peerDetails: { id: member.user.id, name: member.user.name } });
  }

  // ---- polls

  /** A teacher starts a poll: answers {poll} (the stored poll) or {error}. */
  startPoll(member, payload) {
    if (!member.user.isTeacher) return { error: 'Only the teacher can start a poll' };
    const read = readPoll(payload);
    if (typeof read === 'string') return { error: read };
    const room = this.rooms.get(member.roomId);
    const lecture = this.lecture(member.roomId);
    if (!lecture) return { error: 'No class has this room id' };
    this.closePoll(room, { announce: false });

    lecture.questionLogCount += 1;
    const poll = { correctAnswers: read.correctAnswers, noOfOptions: read.noOfOptions, questionNo: lecture.questionLogCount,
      time: read.time, questionId: crypto.randomUUID(), type: read.type };
    const now = this.store.clock.ms();
    room.poll = { data: poll, options: pollOptions(poll), startedAt: now, deadline: now + poll.time * 1000,
      answers: new Map(), open: true, timer: null };
    this.schedulePollEnd(room);
    this.send(room.list((m) => !m.user.isTeacher), 'question_sent_from_server', { data: poll });
    return { poll };
  }

  schedulePollEnd(room) {
    const state = room.poll;
    clearTimeout(state.timer);
    state.timer = setTimeout(() => this.closePoll(room, { announce: true }), state.deadline - this.store.clock.ms());
    state.timer.unref();
  }

  /**
   * Ends the open poll, if any; when announced (its time is up), the room gets the results. Answers
   * already on their way are still counted for a moment after (see answer()).
   */
  closePoll(room, { announce }) {
    const state = room.poll;
    if (!state || !state.open) return;
    state.open = false;
    clearTimeout(state.timer);
    state.timer = null;
    if (announce) this.sendResults(room);
  }

  /** The share of the answering students that chose each option, in whole percent. */
  percentages(room) {
    const state = room.poll;
    if (!state) return [];
    const answers = [...state.answers.values()];
    return state.options.map((option) => {
      const chosen = answers.filter((a) => a.answers.includes(option)).length;
      return { value: answers.length ? Math.round((chosen * 100) / answers.length) : 0, key: option };
    });
  }

  sendResults(room) {
    const lecture = this.lecture(room.roomId);
    const everyone = room.list();
    this.send(everyone, 'leaderboard_average_answer_from_server', { averagePeersOption: this.percentages(room) });
    this.send(everyone, 'leaderboard_from_server', { leaderBoard: lecture ? lecture.leaderBoards.map(leaderboardLine) : [] });
  }

  /**
   * A student's answer to the latest poll: counted once, until shortly after the poll's time is up,
   * then everybody gets the results.
   */
  answer(member, payload) {
    if (member.user.isTeacher || !isObject(payload)) return false;
    const room = this.rooms.get(member.roomId);
    const state = room.poll;
    if (!state || payload.questionId !== state.data.questionId) return false;
    const now = this.store.clock.ms();
    if (now > state.deadline + ANSWER_GRACE_MS || state.answers.has(member.user.id)) return false;
    const { answers } = payload;
    if (!Array.isArray(answers) || !answers.length || !answers.every((a) => typeof a === 'string' && state.options.includes(a))) {
      return false;
    }
    if (new Set(answers).size !== answers.length || (state.data.type !== 'poll' && answers.length !== 1)) return false;

    const allowed = Math.ceil((state.deadline - state.startedAt) / 1000);
    const reported = Number(payload.responseTimeInSeconds);
    const measured = Math.round((now - state.startedAt) / 1000);
    const seconds = Math.min(allowed, Math.max(0, Number.isFinite(reported) ? Math.trunc(reported) : measured));
    const correct = sameChoices(answers, state.data.correctAnswers);
    state.answers.set(member.user.id, { answers, correct, seconds });

    const lecture = this.lecture(member.roomId);
    if (lecture) {
      const stamp = new Date(now).toISOString();
      let line = lecture.leaderBoards.find((b) => b.peerId === member.user.id);
      if (!line) {
        line = { id: this.store.nextId('leaderboard'), classRoomId: lecture.id, correctAnswers: 0, combinedResponseTime: 0,
          peerId: member.user.id, peerName: member.user.name, peerEmail: member.user.email, createdAt: stamp, updatedAt: stamp };
        lecture.leaderBoards.push(line);
      }
      line.correctAnswers += correct ? 1 : 0;
      line.combinedResponseTime += seconds;
      line.updatedAt = stamp;
      sortLeaderboard(lecture.leaderBoards);
    }
    this.sendResults(room);
    return true;
  }

  extendPoll(member, payload) {
    if (!member.user.isTeacher || !isObject(payload)) return;
    const { questionId, timeIncreaseBy } = payload;
    const room = this.rooms.get(member.roomId);
    const state = room.poll;
    if (!state || !state.open || questionId !== state.data.questionId) return;
    if (!isWhole(timeIncreaseBy) || timeIncreaseBy < 1 || timeIncreaseBy > MAX_POLL_EXTENSION) return;
    state.deadline += timeIncreaseBy * 1000;
    this.schedulePollEnd(room);
    this.send(room.list((m) => !m.user.isTeacher), 'poll_time_increase_from_server', { questionId, timeIncreaseBy });
  }

  /** The open poll as a student who joins now should see it: its time is what is left. */
  pollForLateJoiner(room) {
    const state = room.poll;
    if (!state || !state.open) return null;
    const left = Math.floor((state.deadline - this.store.clock.ms()) / 1000);
    return left >= LATE_POLL_MIN_SECONDS ? { ...state.data, time: left } : null;
  }

  // ---- teacher's controls

  kick(member, payload) {
    if (!member.user.isTeacher || !isObject(payload) || typeof payload.peerSocketId !== 'string') return;
    const room = this.rooms.get(member.roomId);
    const target = room.members.get(payload.peerSocketId);
    if (!target || target.user.isTeacher || String(payload.peerId ?? '') !== target.user.id) return;
    this.deliver(target, 'kick_out_from_class_from_server', { msg: 'The teacher has removed you from the class' });
    this.remove(room, target);
  }

  /** The teacher ends the class: everyone in the room is told and the class is finished for good. */
  endClass(member) {
    if (!member.user.isTeacher) return { error: 'Only the teacher can end the class' };
    const room = this.rooms.get(member.roomId);
    const lecture = this.lecture(member.roomId);
    if (lecture) {
      const now = this.store.now().toISOString();
      lecture.status = 'FINISHED';
      lecture.updatedAt = now;
      for (const r of lecture.recordings) {
        if (r.status !== 'Completed') Object.assign(r, { status: 'Completed', updatedAt: now });
      }
    }
    this.closePoll(room, { announce: false });
    return { finish: () => {
      const everyone = room.list();
      if (lecture && lecture.recordings.length) {
        this.send(everyone, 'tpstream_streaming_status_from_server', { msg: lecture.recordings[0].status });
      }
      this.send(everyone, 'END_MEET_FROM_SERVER', { msg: 'The class has ended' });
      // Everybody is leaving at once: only those still looking at the preview hear about each one.
      for (const m of everyone) {
        room.members.delete(m.key);
        if (m.bot) m.bot.removed();
        for (const socket of room.watchers.values()) socket.emit('peer_leave', { peerLeaved: m.peer });
      }
    } };
  }

  /** A teacher shares documents: stored like the class service's class file uploads. */
  shareFiles(member, payload, baseFor) {
    if (!member.user.isTeacher) return { error: 'Only the teacher can share files' };
    if (!isObject(payload)) return { error: 'The upload must be an object' };
    if (payload.roomId !== undefined && payload.roomId !== member.roomId) return { error: 'You can share files only in the class you are in' };
    const { files } = payload;
    if (!Array.isArray(files) || !files.length) return { error: 'Please select a file to share' };
    if (files.length > MAX_SHARED_FILES) return { error: `At most ${MAX_SHARED_FILES} files can be shared at once` };
    for (const f of files) {
      if (!isObject(f) || !nonEmptyText(f.name)) return { error: 'Every file needs a name' };
      if (!Buffer.isBuffer(f.data)) return { error: `${f.name}: the file contents must be sent as binary data` };
      if (f.data.length > MAX_SHARED_FILE) return { error: `${f.name} is larger than ${MAX_SHARED_FILE / (1024 * 1024)} MB` };
      const pdfByName = /\.pdf$/i.test(f.name) || f.mimetype === 'application/pdf';
      if (!pdfByName || f.data.subarray(0, 5).toString('latin1') !== '%PDF-') return { error: `${f.name} is not a PDF document` };
    }
    const lecture = this.lecture(member.roomId);
    if (!lecture) return { error: 'No class has this room id' };
    const ids = files.map((f) => this.store.addDocument({ kind: 'live', ownerId: lecture.id, name: f.name,
      contentType: 'application/pdf', buffer: Buffer.from(f.data) }).id);
    lecture.fileIds.push(...ids);
    lecture.updatedAt = this.store.now().toISOString();
    const answerFor = (base) => ({ success: true, data: { files: v.filesView(ids, { store: this.store, base, now: this.store.now() }) } });
    const room = this.rooms.get(member.roomId);
    for (const m of room.list((x) => x !== member && x.socket)) m.socket.emit('upload_file_from_server', answerFor(baseFor(m.socket)));
    return { answer: answerFor(baseFor(member.socket)) };
  }

  // ---- stream status

  /** Sets the class's stream (and its first recording's) status and tells everyone in the room. */
  setStreamStatus(roomId, status) {
    const lecture = this.lecture(roomId);
    if (!lecture) return { error: 'No class has this room id', status: 404 };
    if (!lecture.recordings.length) return { error: 'This class has no stream', status: 409 };
    const recording = lecture.recordings[0];
    if (recording.status !== status) Object.assign(recording, { status, updatedAt: this.store.now().toISOString() });
    const room = this.rooms.get(roomId);
    const members = room ? room.list() : [];
    this.send(members, 'tpstream_streaming_status_from_server', { msg: status });
    return { delivered: members.filter((m) => m.socket).length };
  }

  // ---- sockets

  /** The Socket.IO connect step: the session token must be known, and connecting must not be refused. */
  authenticate(socket, next) {
    const refuse = (message) => {
      this.logConnection(socket, message);
      next(new Error(message));
    };
    const auth = socket.handshake.auth;
    const token = isObject(auth) && typeof auth.secret_token === 'string' ? auth.secret_token : '';
    if (!token) return refuse('A session token is required');
    const user = this.store.userForToken(token);
    if (!user) return refuse('Invalid or expired session token');
    socket.data.user = { id: String(user.id), name: user.name, email: user.email, isTeacher: user.user_type === 1 };
    const refusal = this.takeRefusal('connect', socket.data.user);
    if (refusal) return refuse(refusal);
    this.logConnection(socket, null);
    return next();
  }

  logConnection(socket, error) {
    this.connections.push({ socketId: socket.id, userId: socket.data.user ? socket.data.user.id : null, error });
  }

  attach(socket) {
    const { user } = socket.data;
    const baseFor = (s) => `http://${s.handshake.headers.host || '127.0.0.1'}`;
    const memberOf = () => {
      const room = socket.data.roomId && this.rooms.get(socket.data.roomId);
      return room ? room.members.get(socket.id) : undefined;
    };
    // Every handler is guarded: a malformed payload must never take the server down.
    const on = (event, handler) => socket.on(event, (...args) => {
      const { payload, ack } = splitArgs(args);
      if (this.withholdAck(event, socket, payload)) return;
      try {
        handler(payload, ack || (() => {}));
      } catch (err) {
        console.error(`live class server: ${event} failed: ${err.stack || err}`);
      }
    });
    // Events that only make sense inside a room are dropped for sockets that have not joined one.
    const inRoom = (event, handler) => on(event, (payload, ack) => {
      const member = memberOf();
      if (member) handler(member, payload, ack);
      else ack({ success: false, errMsg: 'Join the class first' });
    });

    on('join_room_preview', (payload, ack) => {
      const roomId = isObject(payload) ? payload.roomId : undefined;
      const peers = this.preview(roomId);
      if (!peers) return ack({ success: false, errMsg: 'No class has this room id', peers: [] });
      this.stopWatching(socket);
      // A member asking again is already told about presence changes as a member.
      const room = this.room(roomId);
      if (!room.members.has(socket.id)) room.watchers.set(socket.id, socket);
      socket.data.previewRoomId = roomId;
      return ack({ success: true, peers });
    });

    on('join_room', (payload, ack) => {
      const roomId = isObject(payload) ? payload.roomId : undefined;
      const previous = memberOf();
      const refusal = this.takeRefusal('join', user);
      const result = refusal ? { error: refusal } : this.join(roomId, { key: socket.id, user, socket });
      if (result.error) return ack({ success: false, errMsg: result.error, selfDetails: null, leaderBoardData: [] });
      // Joining another class leaves the one this socket was in.
      if (previous && previous.roomId !== roomId) this.remove(this.rooms.get(previous.roomId), previous);
      if (socket.data.previewRoomId && socket.data.previewRoomId !== roomId) this.stopWatching(socket);
      socket.data.roomId = roomId;
      socket.data.classRoomId = roomId;
      ack({ success: true, errMsg: '', selfDetails: result.member.peer, leaderBoardData: this.percentages(result.room) });
      if (result.again) return undefined;
      if (user.isTeacher && result.lecture.recordings.length) {
        this.send(result.room.list(), 'tpstream_streaming_status_from_server', { msg: result.lecture.recordings[0].status });
      }
      const late = user.isTeacher ? null : this.pollForLateJoiner(result.room);
      if (late) socket.emit('question_sent_from_server', { data: late });
      return undefined;
    });

    on('leave_room', (payload, ack) => {
      const member = memberOf();
      if (member) this.remove(this.rooms.get(member.roomId), member);
      this.stopWatching(socket);
      socket.data.roomId = null;
      const classRoomId = socket.data.classRoomId ?? socket.data.previewRoomId;
      const status = this.feedbackStatus(user, classRoomId ? this.lecture(classRoomId) : undefined);
      // Only someone who was in the class is asked about it, not someone who only looked at its preview.
      if (!socket.data.classRoomId) status.isFeedback = true;
      ack({ feedBackStatus: status });
    });

    inRoom('chat_msg_to_server', (member, payload) => this.chat(member, isObject(payload) ? payload.msg : undefined));
    inRoom('question_msg_sent_to_server', (member, payload) =>
      this.question(member, isObject(payload) ? payload.questionMsg : undefined));

    inRoom('question_sent_to_server', (member, payload, ack) => {
      const result = this.startPoll(member, payload);
      ack(result.error ? { success: false, errMsg: result.error } : result.poll);
    });
    inRoom('answer_sent_to_server', (member, payload) => this.answer(member, payload));
    inRoom('poll_time_increase_to_server', (member, payload) => this.extendPoll(member, payload));
    inRoom('kick_out_from_class_to_server', (member, payload) => this.kick(member, payload));

    inRoom('END_MEET_TO_SERVER', (member, payload, ack) => {
      const result = this.endClass(member);
      if (result.error) return ack({ success: false, errMsg: result.error });
      ack({ success: true });
      return result.finish();
    });

    inRoom('upload_file_to_server', (member, payload, ack) => {
      const result = this.shareFiles(member, payload, baseFor);
      ack(result.error ? { success: false, errMsg: result.error, data: { files: [] } } : result.answer);
    });

    socket.on('disconnect', () => {
      const member = memberOf();
      if (member) this.remove(this.rooms.get(member.roomId), member);
      this.stopWatching(socket);
    });
  }

  stopWatching(socket) {
    const roomId = socket.data.previewRoomId;
    if (roomId) this.rooms.get(roomId)?.watchers.delete(socket.id);
  }

  // ---- control

  /** Sends any event with any payload to everyone in or previewing a room: lets tests send what a
   *  faulty server might. Returns how many sockets it reached. */
  emitRaw(roomId, event, payload) {
    const room = this.rooms.get(roomId);
    if (!room) return 0;
    const sockets = [...room.list().map((m) => m.socket).filter(Boolean), ...room.watchers.values()];
    for (const socket of sockets) socket.emit(event, payload);
    return sockets.length;
  }

  // ---- faults (control): ways to misbehave on the socket, for tests

  /**
   * The connected sockets `who` names: {"socketId"}, {"userId"} (every connection of that user) or
   * {"roomId"} (everyone in or previewing the room).
   */
  sockets(who) {
    if (!isObject(who)) return [];
    const all = [...this.io.of('/').sockets.values()];
    if (typeof who.socketId === 'string') return all.filter((s) => s.id === who.socketId);
    if (typeof who.userId === 'string' || isWhole(who.userId)) {
      return all.filter((s) => s.data.user && s.data.user.id === String(who.userId));
    }
    if (typeof who.roomId === 'string') {
      const room = this.rooms.get(who.roomId);
      if (!room) return [];
      return [...new Set([...room.list().map((m) => m.socket).filter(Boolean), ...room.watchers.values()])];
    }
    return [];
  }

  /**
   * Ends connections mid-class. "abrupt": the TCP connection is torn down with no goodbye (no Socket.IO
   * disconnect, no websocket close frame); "clean": the server's disconnect packet, then a normal close.
   * The rest of the room hears `peer_leave` either way.
   */
  drop(sockets, mode) {
    for (const socket of sockets) {
      if (mode === 'clean') socket.disconnect(true);
      else socket.conn.transport.socket.terminate();
    }
    return sockets.length;
  }

  /**
   * The server stops pinging these connections while their transport stays open, and stops expecting
   * their answers: only the client's own heartbeat check can notice.
   */
  silence(sockets) {
    for (const socket of sockets) {
      const { conn } = socket;
      clearTimeout(conn.pingIntervalTimer);
      clearTimeout(conn.pingTimeoutTimer);
      conn.pingIntervalTimer = null;
      conn.pingTimeoutTimer = null;
      conn.schedulePing = () => {};
      conn.resetPingTimeout = () => {};
      this.silenced.add(conn);
    }
    return sockets.length;
  }

  /**
   * Undoes silence(): the server pings those connections again, the first ping at once (so a client that
   * has not given up yet keeps the connection), then at the usual interval. Answers how many it resumed.
   */
  unsilence(sockets) {
    let resumed = 0;
    for (const { conn } of sockets) {
      if (!this.silenced.has(conn)) continue;
      this.silenced.delete(conn);
      delete conn.schedulePing;
      delete conn.resetPingTimeout;
      if (conn.readyState !== 'open') continue;
      conn.schedulePing();
      conn.hasRefreshedPingTimeout = false;
      conn.sendPacket('ping');
      conn.resetPingTimeout();
      resumed += 1;
    }
    return resumed;
  }

  /**
   * From now on connecting ("connect": the Socket.IO connect step answers an error with `message`) or
   * joining a class ("join": the "join_room" acknowledgement is refused with `message` as "errMsg") is
   * refused, for everyone or only the user `userId`, `times` times (0: until cleared).
   */
  refuse(mode, { message, userId, times }) {
    this.refusals[mode] = { message: message || REFUSALS[mode], userId: userId ?? null,
      left: times > 0 ? times : Infinity };
  }

  stopRefusing() {
    this.refusals = { connect: null, join: null };
  }

  /** The text to refuse `user` with in this mode, counting the refusal; null when it is not refused. */
  takeRefusal(mode, user) {
    const r = this.refusals[mode];
    if (!r || (r.userId !== null && r.userId !== user.id)) return null;
    r.left -= 1;
    if (r.left <= 0) this.refusals[mode] = null;
    return r.message;
  }

  refusalsView() {
    const view = (r) => r && { message: r.message, userId: r.userId, times: r.left === Infinity ? 0 : r.left };
    return { connect: view(this.refusals.connect), join: view(this.refusals.join) };
  }

  /** The heartbeat the next handshakes announce and the server keeps to from now on. */
  setHeartbeat({ pingInterval, pingTimeout }) {
    if (pingInterval !== undefined) this.io.engine.opts.pingInterval = pingInterval;
    if (pingTimeout !== undefined) this.io.engine.opts.pingTimeout = pingTimeout;
  }

  /**
   * Restarts the server as a process restart with a persistent store would: every connection is cut with
   * no goodbye and the port is closed for `downMs`. Kept: the rooms with their members (those who had a
   * connection become away entries: listed to previews, replaced when the same person joins again, and gone
   * with "peer_leave" if they do not within one heartbeat, ping interval plus timeout, of the server listening
   * again), bots, the running poll and its deadline, and everything in the store. Lost: the connections and
   * who was looking at a preview. Chat and questions are relayed, never stored, so there is none to keep.
   */
  async restart(relisten, { downMs, keep }) {
    const sockets = [...this.io.of('/').sockets.values()];
    const away = [];
    for (const room of this.rooms.values()) {
      room.watchers.clear();
      for (const member of room.list((m) => m.socket)) {
        member.socket = null;
        member.away = true;
        away.push([room, member]);
      }
    }
    // The connections' own disconnects must not take anyone out of a room now.
    for (const socket of sockets) {
      socket.data.roomId = null;
      socket.data.previewRoomId = null;
    }
    await relisten({ downMs, keep });
    const { pingInterval, pingTimeout } = this.io.engine.opts;
    for (const [room, member] of away) {
      if (room.members.get(member.key) !== member) continue;
      member.awayTimer = setTimeout(() => this.remove(room, member), pingInterval + pingTimeout);
      member.awayTimer.unref();
    }
    return { disconnected: sockets.length, away: away.length };
  }

  /**
   * Writes websocket frames as they are, bypassing both protocol layers: {"text": <frame>} or
   * {"binary": <base64>}. Lets tests send what does not decode or does not add up.
   */
  sendFrames(sockets, frames) {
    for (const socket of sockets) {
      const ws = socket.conn.transport.socket;
      for (const frame of frames) {
        if (typeof frame.text === 'string') ws.send(frame.text);
        else ws.send(Buffer.from(frame.binary, 'base64'), { binary: true });
      }
    }
    return sockets.length;
  }

  /** From now on the next `times` (0: every) `event` received is kept and never answered nor acted on. */
  withholdAcks(event, times) {
    this.withheld.set(event, times > 0 ? times : Infinity);
  }

  withholdAck(event, socket, payload) {
    const left = this.withheld.get(event);
    if (!left) return false;
    if (left !== Infinity) this.withheld.set(event, left - 1);
    this.heldBack.push({ event, socketId: socket.id, userId: socket.data.user ? socket.data.user.id : null,
      payload: payload === undefined ? null : payload });
    return true;
  }

  /** Who is where, for tests and for looking around. */
  snapshot() {
    const rooms = [];
    for (const room of this.rooms.values()) {
      if (!room.members.size && !room.watchers.size && !room.poll) continue;
      const lecture = this.lecture(room.roomId);
      const state = room.poll;
      rooms.push({
        roomId: room.roomId, classId: lecture?.id ?? null, classStatus: lecture ? this.store.classStatus(lecture) : null,
        streamStatus: lecture?.recordings[0]?.status ?? null,
        peers: room.list().map((m) => ({ ...m.peer, bot: Boolean(m.bot), away: Boolean(m.away) })),
        previewing: room.watchers.size,
        poll: state ? { ...state.data, open: state.open, answers: state.answers.size,
          secondsLeft: state.open ? Math.max(0, Math.ceil((state.deadline - this.store.clock.ms()) / 1000)) : 0 } : null,
      });
    }
    return rooms;
  }

  reset() {
    for (const room of this.rooms.values()) {
      if (room.poll) clearTimeout(room.poll.timer);
      for (const m of room.members.values()) clearTimeout(m.awayTimer);
    }
    this.rooms.clear();
    this.withheld.clear();
    this.heldBack = [];
    this.stopRefusing();
    this.connections = [];
    this.setHeartbeat(this.heartbeat);
    this.io.disconnectSockets(true);
  }
}

function controlRoutes(server, relisten) {
  const r = express.Router();
  r.get('/rooms', (req, res) => res.json({ rooms: server.snapshot() }));
  r.post('/stream-status', (req, res) => {
    const { roomId, status } = isObject(req.body) ? req.body : {};
    if (typeof roomId !== 'string' || !nonEmptyText(status)) {
      return res.status(400).json({ error: 'a stream status change needs "roomId" and a non-empty "status"' });
    }
    const result = server.setStreamStatus(roomId, status);
    if (result.error) return res.status(result.status).json({ error: result.error });
    return res.json({ ok: true, roomId, status, delivered: result.delivered });
  });
  r.post('/emit', (req, res) => {
    const { roomId, event, payload } = isObject(req.body) ? req.body : {};
    if (typeof roomId !== 'string' || !nonEmptyText(event)) {
      return res.status(400).json({ error: 'an emit needs "roomId" and a non-empty "event"' });
    }
    return res.json({ ok: true, delivered: server.emitRaw(roomId, event, payload) });
  });

  // Faults. Each names its sockets with "socketId", "userId" or "roomId" and answers how many it reached.
  const targetsOf = (req, res) => {
    if (!isObject(req.body) || !['socketId', 'userId', 'roomId'].some((k) => req.body[k] !== undefined)) {
      res.status(400).json({ error: 'name the connections with "socketId", "userId" or "roomId"' });
      return null;
    }
    return server.sockets(req.body);
  };
  r.post('/live/drop', (req, res) => {
    const mode = isObject(req.body) ? req.body.mode : undefined;
    if (mode !== 'abrupt' && mode !== 'clean') return res.status(400).json({ error: '"mode" must be "abrupt" or "clean"' });
    const sockets = targetsOf(req, res);
    return sockets && res.json({ ok: true, dropped: server.drop(sockets, mode) });
  });
  r.post('/live/silence', (req, res) => {
    const sockets = targetsOf(req, res);
    return sockets && res.json({ ok: true, silenced: server.silence(sockets) });
  });
  r.post('/live/unsilence', (req, res) => {
    const sockets = targetsOf(req, res);
    return sockets && res.json({ ok: true, resumed: server.unsilence(sockets) });
  });
  r.post('/live/frames', (req, res) => {
    const frames = isObject(req.body) ? req.body.frames : undefined;
    const valid = (f) => isObject(f) && (typeof f.text === 'string' || typeof f.binary === 'string');
    if (!Array.isArray(frames) || !frames.length || !frames.every(valid)) {
      return res.status(400).json({ error: '"frames" must be a list of {"text": ..} or {"binary": base64}' });
    }
    const sockets = targetsOf(req, res);
    return sockets && res.json({ ok: true, delivered: server.sendFrames(sockets, frames) });
  });
  r.post('/live/withhold-ack', (req, res) => {
    const { event, times = 0 } = isObject(req.body) ? req.body : {};
    if (!nonEmptyText(event) || !isWhole(times) || times < 0) {
      return res.status(400).json({ error: 'a withheld acknowledgement needs an "event" and whole "times"' });
    }
    server.withholdAcks(event, times);
    return res.json({ ok: true, event, times });
  });
  r.get('/live/withheld', (req, res) => res.json({ events: server.heldBack }));
  const engineView = () => {
    const { pingInterval, pingTimeout, maxHttpBufferSize } = server.io.engine.opts;
    return { pingInterval, pingTimeout, maxPayload: maxHttpBufferSize };
  };
  r.get('/live/engine', (req, res) => res.json(engineView()));
  r.post('/live/engine', (req, res) => {
    const { pingInterval, pingTimeout } = isObject(req.body) ? req.body : {};
    const valid = (ms) => ms === undefined || (isWhole(ms) && ms >= 1);
    if ((pingInterval === undefined && pingTimeout === undefined) || !valid(pingInterval) || !valid(pingTimeout)) {
      return res.status(400).json({ error: '"pingInterval" and "pingTimeout" must be whole milliseconds, at least 1' });
    }
    server.setHeartbeat({ pingInterval, pingTimeout });
    return res.json(engineView());
  });

  r.post('/live/refuse', (req, res) => {
    const { mode, message, userId, times = 0 } = isObject(req.body) ? req.body : {};
    if (!['connect', 'join', 'off'].includes(mode)) {
      return res.status(400).json({ error: '"mode" must be "connect", "join" or "off"' });
    }
    const validUser = userId === undefined || typeof userId === 'string' || isWhole(userId);
    if ((message !== undefined && !nonEmptyText(message)) || !validUser || !isWhole(times) || times < 0) {
      return res.status(400).json({ error: '"message" must be non-empty text, "userId" an id, "times" 0 or more' });
    }
    if (mode === 'off') server.stopRefusing();
    else server.refuse(mode, { message, userId: userId === undefined ? null : String(userId), times });
    return res.json({ ok: true, refusing: server.refusalsView() });
  });
  r.get('/live/connections', (req, res) => res.json({ connections: server.connections }));

  r.get('/live/panel', (req, res) => res.type('html').send(LIVE_PANEL_PAGE));
  r.post('/live/restart', async (req, res) => {
    const { downMs = 0 } = isObject(req.body) ? req.body : {};
    if (!isWhole(downMs) || downMs < 0 || downMs > MAX_RESTART_DOWN_MS) {
      return res.status(400).json({ error: `"downMs" must be whole milliseconds from 0 to ${MAX_RESTART_DOWN_MS}` });
    }
    // This answer's own connection is the only one that survives; it closes once answered.
    res.set('Connection', 'close');
    try {
      return res.json({ ok: true, ...(await server.restart(relisten, { downMs, keep: req.socket })) });
    } catch (err) {
      return res.status(500).json({ error: err.message });
    }
  });
  return r;
}

/** Registers the live class server on the Socket.IO server (an entry of REALTIME). */
function liveClassServer(io, context) {
  const server = new LiveClassServer(io, context.store);
  io.use((socket, next) => server.authenticate(socket, next));
  io.on('connection', (socket) => server.attach(socket));
  context.onReset.push(() => server.reset());
  if (context.control) context.control.use(controlRoutes(server, context.relisten));
  context.liveClass = server;
  return server;
}

module.exports = { liveClassServer, LiveClassServer, MAX_SOCKET_MESSAGE, MAX_SHARED_FILE, MAX_SHARED_FILES, MAX_TEXT,
  MAX_POLL_SECONDS };
