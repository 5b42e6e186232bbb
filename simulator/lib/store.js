'use strict';
// The platform's data, held in memory. seed() builds it from the fixtures with dates relative to the
// moment it runs; reset() does the same again, so every test can start from the seeded state.
// Sign-in sessions and exam tokens are not data: they survive a reset.

const crypto = require('crypto');
const catalogue = require('../fixtures/catalogue');
const people = require('../fixtures/people');
const liveFixtures = require('../fixtures/liveclasses');
const soloFixtures = require('../fixtures/soloclasses');
const material = require('../fixtures/material');
const feedback = require('../fixtures/feedback');
const { documentPdf } = require('./pdf');
const { Clock } = require('./clock');
const { localDate, localTime, atLocal, addMinutes, addDays, startOfDay } = require('./time');

const ORGANISATION_CODE = 'vsk7dv';
const RTMP_URL = `rtmp://127.0.0.1:1935/live/${ORGANISATION_CODE}`;

const topicById = (id) => catalogue.topics.find((t) => t.id === String(id));
const chapterById = (id) => catalogue.chapters.find((c) => c.id === String(id));
const subjectById = (id) => catalogue.subjects.find((s) => s.id === String(id));

function streamKeyFor(tpStreamId) {
  return `${ORGANISATION_CODE}-${crypto.createHash('sha1').update(tpStreamId).digest('hex').slice(0, 20)}`;
}

/** A new video service asset id: eleven letters and digits. */
function newAssetId() {
  const alphabet = 'ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789';
  return Array.from(crypto.randomBytes(11), (b) => alphabet[b % alphabet.length]).join('');
}

/** A file name safe to put in a storage address: letters, digits, dot, dash and underscore. */
function storageName(name) {
  const cleaned = String(name || '').replace(/[^A-Za-z0-9._-]+/g, '_').replace(/^[._]+/, '');
  return cleaned || 'document.pdf';
}

const MINUTE = 60000;
const SECOND = 1000;
const floorTo = (d, unit) => Math.floor(d.getTime() / unit) * unit;
const ceilTo = (d, unit) => Math.ceil(d.getTime() / unit) * unit;

/**
 * Where the classes given in minutes from now start. Those still to come and those going on stay on
 * today's date whatever the hour: when less of the day is left (or has passed) than their offsets ask
 * for, the offsets shrink in proportion, so late in the evening the coming classes are a few minutes
 * apart and just after midnight the running ones started moments ago. Finished classes keep their
 * offset and may fall on yesterday. Starts are whole minutes (rounded down, so seeding twice within a minute
 * gives the same classes) where that keeps them apart and after now, else whole seconds. The fixtures list
 * the classes to come in the order they start.
 */
function todayPlacement(fixtures, now) {
  const dayStart = startOfDay(now).getTime();
  const dayEnd = addDays(startOfDay(now), 1).getTime();
  const relative = fixtures.filter((f) => f.fromNow !== undefined);
  const latest = Math.max(0, ...relative.map((f) => f.fromNow)) * MINUTE;
  const earliest = Math.max(0, ...relative.filter((f) => f.status !== 'FINISHED').map((f) => -f.fromNow)) * MINUTE;
  // A tenth more than the furthest offset, so the last class is not squeezed against midnight.
  const ahead = Math.min(1, (dayEnd - now.getTime()) / (latest * 1.1 || 1));
  const behind = Math.min(1, (now.getTime() - dayStart) / (earliest * 1.1 || 1));
  let lastComing = now.getTime(); // each class to come starts after now and after the one before it
  return (f) => {
    if (f.status === 'FINISHED') return new Date(floorTo(addMinutes(now, f.fromNow), MINUTE));
    if (f.fromNow >= 0) {
      const at = new Date(now.getTime() + f.fromNow * MINUTE * ahead);
      let start = floorTo(at, MINUTE);
      if (start <= lastComing) start = Math.max(ceilTo(at, SECOND), lastComing + SECOND);
      lastComing = Math.min(start, dayEnd - SECOND);
      return new Date(lastComing);
    }
    const at = new Date(now.getTime() + f.fromNow * MINUTE * behind);
    const minute = floorTo(at, MINUTE);
    return new Date(minute >= dayStart ? minute : Math.max(floorTo(at, SECOND), dayStart));
  };
}

const agendaText = (lines) => (Array.isArray(lines) ? lines.join('\r\n') : String(lines || ''));

class Store {
  constructor({ ingestDelayMs = 5000, clock = new Clock() } = {}) {
    this.ingestDelayMs = ingestDelayMs;
    this.clock = clock;
    this.sessions = new Map(); // session token -> user id
    this.examTokens = new Map(); // exam portal token -> user id
    this.seed();
  }

  reset() {
    this.seed();
  }

  /** The simulator's present moment. */
  now() {
    return this.clock.now();
  }

  seed(now = this.now()) {
    this.counters = { document: 900, lecture: 200, detail: 1200, recording: 800, leaderboard: 1500, solo: 320,
      assignment: 420, timetable: 520, rating: 640, suggestion: 760 };
    this.users = people.accounts.map((a) => ({ ...a }));
    this.documents = new Map(); // document id -> stored document, its bytes included
    const placeToday = todayPlacement(liveFixtures, now);
    this.liveClasses = liveFixtures.map((f) => this.seedLiveClass(f, now, placeToday));
    this.soloClasses = soloFixtures.map((f) => this.seedSoloClass(f, now));
    this.assignments = material.assignments.map((f) => this.seedAssignment(f, now));
    this.timetables = material.timetables.map((f) => {
      const at = this.daysAgo(now, f.daysAgo, '09:00');
      const doc = this.addDocument({ kind: 'timetable', ownerId: f.id, name: f.name, at,
        buffer: this.timetablePdf(f.title, now) });
      return { id: f.id, documentId: doc.id, createdAt: at.toISOString(), updatedAt: at.toISOString() };
    });
    this.ratings = feedback.ratings.map((f) => {
      const student = people.students[f.student];
      const at = this.daysAgo(now, f.daysAgo, '20:15').toISOString();
      return { id: f.id, rating: f.rating, topicId: f.topicId, raterId: student.id, raterName: student.name,
        feedback: f.feedback, createdAt: at, updatedAt: at };
    });
    this.suggestions = feedback.suggestions.map((f) => {
      const student = people.students[f.student];
      const at = this.daysAgo(now, f.daysAgo, '21:30').toISOString();
      return { id: f.id, studentName: student.name, studentEmail: student.email, feedback: f.feedback,
        createdAt: at, updatedAt: at };
    });
  }

  nextId(kind) {
    this.counters[kind] += 1;
    return this.counters[kind];
  }

  /** `time` on the day `days` before now; never later than now, so nothing seeded lies in the future. */
  daysAgo(now, days, time) {
    const at = atLocal(localDate(addDays(now, -days)), time);
    return at > now ? new Date(Math.max(startOfDay(now).getTime(), floorTo(now, MINUTE) - MINUTE)) : at;
  }

  // ---- users and sessions

  userByEmail(email) {
    const wanted = String(email || '').trim().toLowerCase();
    return this.users.find((u) => u.email.toLowerCase() === wanted);
  }

  userById(id) {
    return this.users.find((u) => u.id === id);
  }

  openSession(user) {
    const token = crypto.randomBytes(20).toString('hex');
    this.sessions.set(token, user.id);
    return token;
  }

  /** The signed-in user of a raw session token, or undefined. */
  userForToken(token) {
    const id = token ? this.sessions.get(token) : undefined;
    return id === undefined ? undefined : this.userById(id);
  }

  profile(user, token) {
    return { id: user.id, name: user.name, mobile: user.mobile, email: user.email,
      opting_classes: user.opting_classes, present_class: user.present_class, token,
      status: user.status, paid_status: user.paid_status, user_type: user.user_type };
  }

  issueExamToken(user) {
    const token = crypto.randomBytes(24).toString('base64url');
    this.examTokens.set(token, user.id);
    return token;
  }

  // ---- documents

  addDocument({ kind, ownerId, name, buffer, contentType = 'application/pdf', at = this.now() }) {
    const id = this.nextId('document');
    const stamp = at.toISOString();
    const doc = { id, kind, ownerId, name: storageName(name), contentType, buffer,
      path: `${kind}/${ownerId}/${id}/${storageName(name)}`, isDownloadable: true, isShareable: kind !== 'assignment',
      createdAt: stamp, updatedAt: stamp };
    this.documents.set(id, doc);
    return doc;
  }

  documentByPath(path) {
    for (const doc of this.documents.values()) if (doc.path === path) return doc;
    return undefined;
  }

  removeDocuments(ids) {
    for (const id of ids) this.documents.delete(id);
  }

  seedDocuments(kind, ownerId, files, at, context) {
    return files.map((f) => this.addDocument({ kind, ownerId, name: f.name, at,
      buffer: documentPdf(f.title, [...context, '', 'VESK Physics Classes - study material for enrolled students.']) }).id);
  }

  timetablePdf(title, now) {
    const monday = addDays(startOfDay(now), -((now.getDay() + 6) % 7));
    const days = ['Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
    const slots = ['16:00-17:30  Mechanics', '18:00-19:30  Electromagnetism', '16:30-18:00  Optics',
      '17:00-18:30  Heat & Thermodynamics', '18:00-19:30  Modern Physics', '10:00-12:00  Weekly test'];
    return documentPdf(title, [`Week starting ${localDate(monday)}`, '',
      ...days.map((d, i) => `${d.padEnd(10, ' ')}  ${slots[i]}`), '', 'Doubt sessions: Sunday 11:00-12:00']);
  }

  // ---- live classes

  seedLiveClass(f, now, placeToday) {
    const start = f.fromNow !== undefined ? placeToday(f) : atLocal(localDate(addDays(now, f.day)), f.time);
    const end = addMinutes(start, f.minutes);
    const created = addDays(start, -7);
    const finished = f.status === 'FINISHED';
    const lecture = {
      id: f.id, roomId: f.roomId, scheduledDate: localDate(start), startTime: localTime(start), endTime: localTime(end),
      mentor: { ...people.mentors[f.mentor] }, muteAllStudents: false, blockStudentsCamera: false,
      subjectId: f.subject, subjectName: subjectById(f.subject).name, status: f.status,
      classType: f.classType, classLevel: f.classLevel,
      createdAt: created.toISOString(), updatedAt: (finished ? end : created).toISOString(),
      detail: this.newDetail({ chapterId: f.chapterId, topicId: f.topicId, agenda: agendaText(f.agenda),
        description: f.description, lectureNo: f.lectureNo }, f.id, created),
      fileIds: [], recordings: [], leaderBoards: [], questionLogCount: f.questionLogCount,
    };
    const topic = lecture.detail.topicName.trim() || 'General discussion';
    lecture.fileIds = this.seedDocuments('live', f.id, f.files, created, [`Topic: ${topic}`,
      `Lecture ${f.lectureNo} - ${lecture.classLevel.replace(/_/g, ' ')}`, `Mentor: ${lecture.mentor.name}`]);
    const recordingStatus = finished ? 'Completed' : f.streaming ? 'Streaming' : 'Not Started';
    lecture.recordings = f.recordings.map((tpStreamId) => this.newLiveRecording(f.id, tpStreamId, recordingStatus, created));
    lecture.leaderBoards = f.leaderboard.map(([who, correct, seconds]) => {
      const s = people.students[who];
      return { id: this.nextId('leaderboard'), classRoomId: f.id, correctAnswers: correct, combinedResponseTime: seconds,
        peerId: s.id, peerName: s.name, peerEmail: s.email, createdAt: end.toISOString(), updatedAt: end.toISOString() };
    });
    return lecture;
  }

  newDetail({ chapterId = '', chapterName, topicId = '', topicName, agenda, description, lectureNo }, classRoomId, at) {
    const stamp = at.toISOString();
    return { id: this.nextId('detail'), chapterId, chapterName: chapterName ?? chapterById(chapterId)?.name ?? '',
      topicId, topicName: topicName ?? topicById(topicId)?.name ?? '', agenda, description, classRoomId,
      lectureNo, createdAt: stamp, updatedAt: stamp };
  }

  newLiveRecording(classId, tpStreamId, status, at) {
    const stamp = at.toISOString();
    return { id: this.nextId('recording'), key: `recordings/live/${classId}/${tpStreamId}.m3u8`, tpStreamId, status,
      createdAt: stamp, updatedAt: stamp, rtmp_url: RTMP_URL, stream_key: streamKeyFor(tpStreamId) };
  }

  lectureTimes(lecture) {
    const start = atLocal(lecture.scheduledDate, lecture.startTime);
    let end = atLocal(lecture.scheduledDate, lecture.endTime);
    if (end <= start) end = addDays(end, 1);
    return { start, end };
  }

  /** The status a class has now: a scheduled class that was never started changes with the clock. */
  classStatus(lecture, now = this.now()) {
    if (lecture.status !== 'SCHEDULED' && lecture.status !== 'NOT_STARTED') return lecture.status;
    const { start, end } = this.lectureTimes(lecture);
    if (now >= end) return 'NOT_CONDUCTED';
    return now >= start ? 'NOT_STARTED' : 'SCHEDULED';
  }

  /** "Ongoing", "Today", "Week", "Completed", or null for a class later than the coming week. */
  classGroup(lecture, now = this.now()) {
    const status = this.classStatus(lecture, now);
    if (status === 'ONGOING' || status === 'NOT_STARTED') return 'Ongoing';
    if (status === 'FINISHED' || status === 'NOT_CONDUCTED') return 'Completed';
    const { start } = this.lectureTimes(lecture);
    const today = startOfDay(now);
    if (start < addDays(today, 1)) return 'Today';
    if (start < addDays(today, 8)) return 'Week';
    return null;
  }

  lectureByRoomId(roomId) {
    return this.liveClasses.find((l) => l.roomId === roomId);
  }

  lectureById(id) {
    return this.liveClasses.find((l) => String(l.id) === String(id));
  }

  sortedByStart(list, descending = false) {
    const key = (l) => this.lectureTimes(l).start.getTime();
    return [...list].sort((a, b) => (descending ? key(b) - key(a) : key(a) - key(b)));
  }

  // ---- solo classes

  seedSoloClass(f, now) {
    const created = this.daysAgo(now, f.daysAgo, '15:00');
    const mentor = people.mentors[f.mentor];
    const topic = topicById(f.topicId);
    const solo = { id: f.id, subjectId: f.subjectId, mentorName: mentor.name, mentorId: mentor.id,
      topicId: f.topicId, topic: topic.name, agenda: agendaText(f.agenda), description: f.description,
      lectureNo: f.lectureNo, createdAt: created.toISOString(), updatedAt: created.toISOString(), fileIds: [], recordings: [] };
    solo.fileIds = this.seedDocuments('solo', f.id, f.files, created,
      [`Topic: ${topic.name.trim()}`, `Solo lecture ${f.lectureNo}`, `Mentor: ${mentor.name}`]);
    solo.recordings = f.recordings.map((tpStreamId) => ({ ...this.newSoloRecording(f.id, tpStreamId, created),
      status: 'Completed', ingestReadyAt: 0 }));
    return solo;
  }

  newSoloRecording(soloId, tpStreamId, at) {
    const stamp = at.toISOString();
    return { id: this.nextId('recording'), key: `recordings/solo/${soloId}/${tpStreamId}.m3u8`, soloClassRoomId: soloId,
      tpStreamId, rtmp_url: RTMP_URL, stream_key: streamKeyFor(tpStreamId), status: 'Created',
      createdAt: stamp, updatedAt: stamp, ingestReadyAt: at.getTime() + this.ingestDelayMs };
  }

  soloById(id) {
    return this.soloClasses.find((s) => String(s.id) === String(id));
  }

  /** The live or solo class recording whose video asset this is. */
  assetById(tpStreamId) {
    for (const l of this.liveClasses) {
      const r = l.recordings.find((x) => x.tpStreamId === tpStreamId);
      if (r) return { kind: 'live', recording: r, lecture: l };
    }
    for (const s of this.soloClasses) {
      const r = s.recordings.find((x) => x.tpStreamId === tpStreamId);
      if (r) return { kind: 'solo', recording: r, solo: s };
    }
    return undefined;
  }

  // ---- assignments

  seedAssignment(f, now) {
    const at = this.daysAgo(now, f.daysAgo, '19:45');
    const topic = topicById(f.topicId);
    return { id: f.id, subjectId: '1', subjectName: 'PHYSICS', createdAt: at.toISOString(), updatedAt: at.toISOString(),
      topicId: f.topicId, topicName: topic.name, instructorName: people.mentors[f.instructor].name,
      description: f.description,
      fileIds: this.seedDocuments('assignment', f.id, f.files, at, [`Topic: ${topic.name.trim()}`,
        `Set by ${people.mentors[f.instructor].name}`, 'Attempt every question before the next class.']) };
  }

  assignmentById(id) {
    return this.assignments.find((a) => String(a.id) === String(id));
  }

  newestFirst(list) {
    return [...list].sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : b.id - a.id));
  }
}

module.exports = { Store, catalogue, topicById, chapterById, subjectById, newAssetId, storageName, agendaText,
  streamKeyFor, ORGANISATION_CODE, RTMP_URL };
