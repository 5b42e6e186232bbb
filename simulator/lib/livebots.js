'use strict';
// Demo participants for the ongoing class (server.js --bots): its mentor and three students join the
// room, chat, ask questions, and the mentor runs a poll now and then that the students answer, so one
// real user sees a lively class. They act through the live class server's own actions, never over a
// socket. The mentor bot steps aside when the real mentor joins; a removed bot stays out.

const crypto = require('crypto');
const { students } = require('../fixtures/people');

const STUDENT_BOTS = [students.priya, students.rohan, students.sneha];

const STUDENT_LINES = [
  'Good evening sir!', 'Audio and video are clear.', 'Can you zoom in on the diagram a little?',
  'So the field lines form closed loops around the wire?', 'Got it, thank you.',
  'Is this derivation part of the board syllabus?', 'The right-hand rule finally makes sense.',
  'Could you repeat the last step once more?', 'This was asked in JEE Main 2023.',
];
const MENTOR_LINES = [
  'Keep your notebooks ready, we will solve two problems after this.',
  'Remember: the magnetic force is always perpendicular to the velocity.',
  'Write down the units every time, it saves marks.', 'Any doubts so far? Use the question tab.',
];
const QUESTIONS = [
  'Why does a charge at rest feel no magnetic force?', 'How do we decide the direction of the field inside a solenoid?',
  'Is the field of a circular loop uniform at its centre?', 'Why does the cyclotron frequency not depend on speed?',
];
const POLLS = [
  { text: 'A long straight wire carries current upward. The field at a point east of it points: A) north B) south C) east D) up',
    poll: { correctAnswers: ['A'], noOfOptions: 4, type: 'mcq' } },
  { text: 'True or false: the magnetic force on a moving charge does no work.',
    poll: { correctAnswers: ['true'], noOfOptions: 2, type: 'tf' } },
  { text: 'Which of these produce a magnetic field? A) a moving charge B) a charge at rest C) a current loop D) a bar magnet',
    poll: { correctAnswers: ['A', 'C', 'D'], noOfOptions: 4, type: 'poll' } },
  { text: 'A charge moves parallel to a uniform magnetic field. The force on it is: A) largest B) zero C) along the field D) against the field',
    poll: { correctAnswers: ['B'], noOfOptions: 4, type: 'mcq' } },
];
const POLL_SECONDS = 30;

const pick = (list) => list[Math.floor(Math.random() * list.length)];
const between = (low, high) => low + Math.random() * (high - low);

/** The participants of one class room and their timers. `pace` scales every delay (1 = real time). */
class BotClass {
  constructor(server, roomId, pace) {
    this.server = server;
    this.roomId = roomId;
    this.pace = pace;
    this.timers = new Set();
    this.stopped = false;
    this.lines = 0;
    this.polls = 0;
    const lecture = server.lecture(roomId);
    this.mentor = this.bot({ id: String(lecture.mentor.id), name: lecture.mentor.name, email: lecture.mentor.email, isTeacher: true });
    this.students = STUDENT_BOTS.map((s) => this.bot({ id: s.id, name: s.name, email: s.email, isTeacher: false }));
  }

  bot(user) {
    const self = this;
    const b = {
      user, member: null, gone: false,
      receive(event, payload) { if (!self.stopped && b.member) self.react(b, event, payload); },
      removed() { b.member = null; b.gone = true; },
    };
    return b;
  }

  later(seconds, fn) {
    if (this.stopped) return;
    const t = setTimeout(() => {
      this.timers.delete(t);
      if (this.stopped) return;
      try { fn(); } catch (err) { console.error(`live class bots: ${err.stack || err}`); }
    }, seconds * 1000 * this.pace);
    t.unref();
    this.timers.add(t);
  }

  start() {
    this.later(0.5, () => this.join(this.mentor));
    this.students.forEach((s, i) => this.later(1.5 + i * 1.5, () => this.join(s)));
    this.later(8, () => this.chatTick());
    this.later(25, () => this.questionTick());
    this.later(15, () => this.pollTick());
  }

  stop() {
    this.stopped = true;
    for (const t of this.timers) clearTimeout(t);
    this.timers.clear();
  }

  /** Joins unless the person is already there for real, or was removed. */
  join(b) {
    if (b.gone || b.member) return;
    const room = this.server.rooms.get(this.roomId);
    if (room && room.list((m) => m.user.id === b.user.id).length) return;
    const result = this.server.join(this.roomId, { key: `bot-${crypto.randomBytes(8).toString('hex')}`, user: b.user, bot: b });
    if (result.member) b.member = result.member;
  }

  present() {
    return this.students.filter((s) => s.member);
  }

  chatTick() {
    this.lines += 1;
    if (this.lines % 4 === 0 && this.mentor.member) this.server.chat(this.mentor.member, pick(MENTOR_LINES));
    else if (this.present().length) this.server.chat(pick(this.present()).member, pick(STUDENT_LINES));
    this.later(between(8, 16), () => this.chatTick());
  }

  questionTick() {
    if (this.present().length) this.server.question(pick(this.present()).member, pick(QUESTIONS));
    this.later(between(40, 70), () => this.questionTick());
  }

  /** The mentor bot runs a poll when no real teacher is in the room and none is running. */
  pollTick() {
    const room = this.server.rooms.get(this.roomId);
    const realTeacher = room && room.list((m) => m.user.isTeacher && !m.bot).length;
    if (this.mentor.member && room && !realTeacher && !(room.poll && room.poll.open)) {
      const { text, poll } = POLLS[this.polls % POLLS.length];
      this.polls += 1;
      this.server.chat(this.mentor.member, `Poll: ${text}`);
      this.server.startPoll(this.mentor.member, { ...poll, questionNo: 1, time: POLL_SECONDS, questionId: '' });
    }
    this.later(between(50, 70), () => this.pollTick());
  }

  react(b, event, payload) {
    if (event === 'question_sent_from_server' && !b.user.isTeacher) {
      // Students answer within the time, mostly right.
      const poll = payload.data;
      const delay = between(2, Math.max(2.5, Math.min(12, poll.time - 2)));
      this.later(delay, () => {
        if (!b.member) return;
        this.server.answer(b.member, { answers: this.answerFor(poll), noOfOptions: poll.noOfOptions, type: poll.type,
          questionId: poll.questionId, responseTimeInSeconds: Math.round(delay) });
      });
    } else if (event === 'question_msg_sent_from_server' && b === this.mentor && !this.isBot(payload.peerDetails.id)) {
      const first = String(payload.peerDetails.name).split(' ')[0];
      this.later(4, () => b.member && this.server.chat(b.member, `Good question, ${first}! I will take it up right after this example.`));
    }
  }

  isBot(id) {
    return [this.mentor, ...this.students].some((b) => b.member && b.user.id === id);
  }

  answerFor(poll) {
    if (Math.random() < 0.7) return [...poll.correctAnswers];
    const options = poll.type === 'tf' ? ['true', 'false'] : 'ABCDEFGHIJ'.slice(0, poll.noOfOptions).split('');
    const wrong = options.filter((o) => !poll.correctAnswers.includes(o));
    return [wrong.length ? pick(wrong) : pick(options)];
  }
}

/**
 * An entry of REALTIME after the live class server: when bots are on, fills every ongoing class and
 * does so again after each reset. `context.bots` is true, or {pace} to speed everything up in tests.
 */
function liveClassBots(io, context) {
  if (!context.bots || !context.liveClass) return;
  const pace = typeof context.bots === 'object' && context.bots.pace > 0 ? context.bots.pace : 1;
  let classes = [];
  const start = () => {
    const { store } = context;
    classes = store.liveClasses.filter((l) => store.classStatus(l) === 'ONGOING')
      .map((l) => new BotClass(context.liveClass, l.roomId, pace));
    for (const c of classes) c.start();
  };
  const stop = () => { for (const c of classes) c.stop(); classes = []; };
  start();
  context.onReset.push(() => { stop(); start(); });
  if (context.onClose) context.onClose.push(stop);
}

module.exports = { liveClassBots };
