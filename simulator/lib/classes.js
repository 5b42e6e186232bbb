'use strict';
// The class service (the platform's newer server) at the root of the simulator: classes, lectures,
// recordings, documents, calendar, assignments, timetables, ratings, suggestions, the version check
// and the exam token. Everything but the version check needs "Authorization: Token <session token>".

const express = require('express');
const crypto = require('crypto');
const v = require('./views');
const { topicById } = require('./store');
const { HttpError, badRequest, notFound, requireUser, requireTeacher, baseOf, objectBody } = require('./http');

const CURRENT_VERSION = '1.1.1';
const LINK_LIFETIME_MS = 15 * 60 * 1000;

function classRouter(store, { linkSecret }) {
  const r = express.Router();
  const auth = requireUser(store);
  const teacher = [auth, requireTeacher];
  const ctxOf = (req) => ({ store, base: baseOf(req), now: store.now() });

  const sameTopic = (detailTopicId, detailTopicName, wanted) =>
    detailTopicId === wanted || detailTopicName.trim().toLowerCase() === wanted.trim().toLowerCase();

  // ---- account-related

  r.post('/generic/get-version-update', (req, res) => {
    const body = objectBody(req);
    const current = body.version === CURRENT_VERSION;
    res.json({ status: current,
      message: current ? 'You are using the latest version' : 'A new version of VESK is available',
      version: CURRENT_VERSION,
      description: 'Live classes, recordings, assignments and timetables for VESK students and teachers.',
      downloadLink: `${baseOf(req)}/website/download` });
  });

  r.get('/generic/get-exam-token', auth, (req, res) => {
    res.json({ token: store.issueExamToken(req.user) });
  });

  // ---- lectures

  r.get('/lecture/get-all-lecture/:classType/:classLevel', auth, (req, res) => {
    const { classType, classLevel } = req.params;
    const ctx = ctxOf(req);
    const list = store.liveClasses.filter((l) => l.classType.toLowerCase() === classType.toLowerCase()
      && (classLevel.toUpperCase() === 'ALL' || l.classLevel.toLowerCase() === classLevel.toLowerCase()));
    res.json({ message: 'Lectures fetched successfully',
      data: store.sortedByStart(list).map((l) => v.lectureListView(l, ctx)) });
  });

  r.get('/lecture/get-lecture-by-topic-name/:topic/:kind', auth, (req, res) => {
    const { topic, kind } = req.params;
    if (kind !== 'regular' && kind !== 'both') throw badRequest('The kind must be "regular" or "both"');
    const ctx = ctxOf(req);
    const list = store.liveClasses.filter((l) => sameTopic(l.detail.topicId, l.detail.topicName, topic)
      && (kind === 'both' || l.classType === 'REGULARCLASS'));
    res.json({ message: 'Lectures fetched successfully',
      data: store.sortedByStart(list).map((l) => v.lectureTopicView(l, ctx)) });
  });

  r.get('/lecture/get-lecture-by-id/:roomId', auth, (req, res) => {
    const l = store.lectureByRoomId(req.params.roomId);
    if (!l) throw notFound('No lecture with this room id');
    res.json({ message: 'Lecture fetched successfully',
      data: { liveClassRoom: v.lectureFullView(l, ctxOf(req)), questionLogCount: l.questionLogCount } });
  });

  r.post('/lecture/get-lecture-no', auth, (req, res) => {
    const body = objectBody(req);
    const solo = body.isSoloClass === true || body.isSoloClass === 'true';
    let numbers;
    if (solo) {
      numbers = store.soloClasses.map((s) => s.lectureNo);
    } else {
      const same = (a, b) => String(a ?? '').toLowerCase() === String(b ?? '').toLowerCase();
      numbers = store.liveClasses.filter((l) => same(l.subjectName, body.subjectName) && same(l.classLevel, body.classLevel)
        && (!body.classType || same(l.classType, body.classType))).map((l) => l.detail.lectureNo);
    }
    res.json({ message: 'Lecture number fetched successfully', data: Math.max(0, ...numbers) });
  });

  // ---- scheduled classes

  r.get('/schedule-live-class/get-all', auth, (req, res) => {
    const ctx = ctxOf(req);
    const groups = { Ongoing: [], Today: [], Week: [], Completed: [] };
    for (const l of store.sortedByStart(store.liveClasses)) {
      const group = store.classGroup(l, ctx.now);
      if (group) groups[group].push(l);
    }
    groups.Completed.reverse(); // the latest completed class first
    const data = {};
    for (const [key, list] of Object.entries(groups)) data[key] = list.map((l) => v.lectureListView(l, ctx));
    res.json({ data });
  });

  r.get('/schedule-live-class/get-all-calender-data', auth, (req, res) => {
    const ctx = ctxOf(req);
    res.json({ data: store.sortedByStart(store.liveClasses).map((l) => v.calendarView(l, ctx)) });
  });

  r.get('/schedule-live-class/get-details/:roomId', auth, (req, res) => {
    const l = store.lectureByRoomId(req.params.roomId);
    if (!l) throw notFound('No class with this room id');
    res.json({ data: v.lectureFullView(l, ctxOf(req)) });
  });

  // ---- solo classes

  const newestSolo = () => [...store.soloClasses].sort((a, b) => (a.createdAt < b.createdAt ? 1 : -1));

  r.get('/solo-lecture/get-all-soloclassrooms', auth, (req, res) => {
    res.json({ data: [...store.soloClasses].sort((a, b) => a.lectureNo - b.lectureNo).map(v.soloListView) });
  });

  r.get('/solo-lecture/get-soloclass-for-topicbasedrecording/:topicId', auth, (req, res) => {
    const list = store.soloClasses.filter((s) => sameTopic(s.topicId, s.topic, req.params.topicId));
    res.json({ data: list.sort((a, b) => a.lectureNo - b.lectureNo).map(v.soloListView) });
  });

  r.get('/solo-lecture/get-details-data-for-class/:id', auth, (req, res) => {
    const s = store.soloById(req.params.id);
    if (!s) throw notFound('No solo class with this id');
    res.json({ status: true, data: v.soloClassDetailView(s, ctxOf(req)) });
  });

  r.get('/solo-lecture/latest-room', auth, (req, res) => {
    res.json({ data: newestSolo().slice(0, 5).map(v.soloListView) });
  });

  r.get('/solo-lecture/get-topic-details/:topicId', auth, (req, res) => {
    const ctx = ctxOf(req);
    const { topicId } = req.params;
    const list = store.soloClasses.filter((s) => s.topicId === topicId).sort((a, b) => a.lectureNo - b.lectureNo);
    res.json({
      transformedData: {
        subjectId: list[0]?.subjectId ?? '1', topicId, topic: topicById(topicId)?.name ?? list[0]?.topic ?? '',
        SoloClassRoomRecordings: list.flatMap((s) => s.recordings.map((rec) => v.soloRecordingView(rec, ctx))),
        SoloClassRoomFiles: list.flatMap((s) => v.filesView(s.fileIds, ctx)),
      },
      totalLectures: list.length,
    });
  });

  r.get('/solo-lecture/stop-soloclass-recording/:streamId', teacher, (req, res) => {
    const asset = store.assetById(req.params.streamId);
    if (!asset || asset.kind !== 'solo') throw notFound('No solo class recording with this stream id');
    if (asset.recording.status !== 'Completed') {
      asset.recording.status = 'Completed';
      asset.recording.updatedAt = store.now().toISOString();
    }
    res.json({ status: true, data: 'Recording stopped successfully' });
  });

  // ---- recordings and documents

  const idQuery = (req) => {
    const id = String(req.query.id ?? '');
    if (!/^\d+$/.test(id)) throw badRequest('The query value "id" must be a number');
    return id;
  };

  r.get('/recording/view-live-recording', auth, (req, res) => {
    const l = store.lectureById(idQuery(req));
    if (!l) throw notFound('No class with this id');
    res.json({ status: true, data: v.lectureRecordingView(l, ctxOf(req)) });
  });

  r.get('/recording/view-solo-recording', auth, (req, res) => {
    const s = store.soloById(idQuery(req));
    if (!s) throw notFound('No solo class with this id');
    res.json({ status: true, data: v.soloRecordView(s, ctxOf(req)) });
  });

  r.get('/generic/open-file', auth, (req, res) => {
    const docId = String(req.query.docId ?? '');
    const docType = String(req.query.docType ?? '');
    if (!/^\d+$/.test(docId)) throw badRequest('The query value "docId" must be a number');
    if (!['live', 'solo', 'assignment'].includes(docType)) throw badRequest('"docType" must be live, solo or assignment');
    const doc = store.documents.get(Number(docId));
    if (!doc || doc.kind !== docType) throw notFound('Document not found');
    res.json({ status: true, data: { getUrl: signedUrl(baseOf(req), doc.path, linkSecret, store.clock.ms()) } });
  });

  // ---- assignments and timetables

  r.get('/assignment/latest-assignment', auth, (req, res) => {
    res.json({ data: store.newestFirst(store.assignments).slice(0, 5).map(v.latestAssignmentView) });
  });

  r.get('/assignment/recent-assignment', auth, (req, res) => {
    const ctx = ctxOf(req);
    res.json({ data: store.newestFirst(store.assignments).slice(0, 5).map((a) => v.assignmentView(a, ctx)) });
  });

  const assignmentsOfTopic = (req, topicId) => {
    const ctx = ctxOf(req);
    return { data: store.newestFirst(store.assignments.filter((a) => sameTopic(a.topicId, a.topicName, topicId)))
      .map((a) => v.assignmentView(a, ctx)) };
  };

  r.get('/assignment/get-assignment-by-topic-id/:topicId', auth, (req, res) => {
    res.json(assignmentsOfTopic(req, req.params.topicId));
  });

  r.get('/assignment/get-all-assignments-topic-id', auth, (req, res) => {
    if (!req.query.topicId) throw badRequest('The query value "topicId" is required');
    res.json(assignmentsOfTopic(req, String(req.query.topicId)));
  });

  r.delete('/assignment/delete-assignment/:id', teacher, (req, res) => {
    const a = store.assignmentById(req.params.id);
    if (!a) throw notFound('No assignment with this id');
    store.removeDocuments(a.fileIds);
    store.assignments = store.assignments.filter((x) => x !== a);
    res.json({ message: 'Assignment deleted successfully' });
  });

  r.get('/generic/get-all-timetable', auth, (req, res) => {
    const ctx = ctxOf(req);
    res.json({ message: 'Timetables fetched successfully',
      data: [...store.timetables].sort((a, b) => a.id - b.id).map((t) => v.timetableView(t, ctx)) });
  });

  r.delete('/generic/delete-timetable/:id', teacher, (req, res) => {
    const t = store.timetables.find((x) => String(x.id) === req.params.id);
    if (!t) throw notFound('No timetable with this id');
    store.removeDocuments([t.documentId]);
    store.timetables = store.timetables.filter((x) => x !== t);
    res.json({ message: 'Timetable deleted successfully' });
  });

  // ---- ratings and suggestions

  r.post('/generic/create-feedback', auth, (req, res) => {
    const body = objectBody(req);
    const fail = (message) => new HttpError(400, message, { data: '' });
    if (!Number.isInteger(body.rating) || body.rating < 1 || body.rating > 5) throw fail('The rating must be 1 to 5 stars');
    if (!Number.isInteger(body.topicId)) throw fail('"topicId" must be a whole number');
    if (body.feedback !== undefined && typeof body.feedback !== 'string') throw fail('"feedback" must be a text');
    const now = store.now().toISOString();
    store.ratings.push({ id: store.nextId('rating'), rating: body.rating, topicId: String(body.topicId),
      raterId: req.user.id, raterName: req.user.name, feedback: body.feedback ?? '', createdAt: now, updatedAt: now });
    res.json({ status: true, data: 'Feedback created successfully' });
  });

  r.get('/generic/latest-completed-live-classroom', auth, (req, res) => {
    const ctx = ctxOf(req);
    const done = store.liveClasses.filter((l) => store.classStatus(l, ctx.now) === 'FINISHED');
    res.json({ data: store.sortedByStart(done, true).slice(0, 10).map((l) => v.latestCompletedView(l, ctx)) });
  });

  r.get('/generic/topic-feedback-rating-details/:topicId', auth, (req, res) => {
    const { topicId } = req.params;
    res.json({ topicId, topicDetails: store.newestFirst(store.ratings.filter((x) => x.topicId === topicId)).map(v.ratingView) });
  });

  r.post('/student-feedback/create-student-feedback', auth, (req, res) => {
    const body = objectBody(req);
    if (typeof body.feedback !== 'string' || body.feedback === '') throw badRequest('Please write a suggestion');
    const now = store.now().toISOString();
    const s = { id: store.nextId('suggestion'), studentName: typeof body.studentName === 'string' ? body.studentName : req.user.name,
      studentEmail: typeof body.studentEmail === 'string' ? body.studentEmail : req.user.email,
      feedback: body.feedback, createdAt: now, updatedAt: now };
    store.suggestions.push(s);
    res.json({ message: 'Feedback created successfully', data: v.suggestionView(s) });
  });

  r.post('/student-feedback/get-all-student-feedback', teacher, (req, res) => {
    const body = objectBody(req);
    const limit = Number.isInteger(body.limit) && body.limit > 0 ? Math.min(body.limit, 100) : 10;
    const page = Number.isInteger(body.page) && body.page > 0 ? body.page : 1;
    const search = typeof body.search === 'string' ? body.search.trim().toLowerCase() : '';
    const matching = store.newestFirst(store.suggestions).filter((s) => !search
      || [s.feedback, s.studentName, s.studentEmail].some((t) => t.toLowerCase().includes(search)));
    res.json({ total: matching.length, page, totalPages: Math.ceil(matching.length / limit),
      message: 'Feedback fetched successfully',
      data: matching.slice((page - 1) * limit, page * limit).map(v.suggestionView) });
  });

  r.delete('/student-feedback/delete-student-feedback/:id', teacher, (req, res) => {
    const s = store.suggestions.find((x) => String(x.id) === req.params.id);
    if (!s) throw notFound('No suggestion with this id');
    store.suggestions = store.suggestions.filter((x) => x !== s);
    res.json({ message: 'Feedback deleted successfully' });
  });

  return r;
}

/** A download address that stops working after a quarter of an hour. */
function signedUrl(base, path, secret, nowMs) {
  const expires = Math.floor((nowMs + LINK_LIFETIME_MS) / 1000);
  return `${base}/files/${path}?expires=${expires}&signature=${linkSignature(path, expires, secret)}`;
}

function linkSignature(path, expires, secret) {
  return crypto.createHmac('sha256', secret).update(`${path}\n${expires}`).digest('hex').slice(0, 32);
}

module.exports = { classRouter, linkSignature, CURRENT_VERSION };
