'use strict';
// The class service's multipart uploads: scheduling and updating live classes, creating solo class
// rooms, attaching files to a class, assignments and timetables. Forms are parsed by multer from the
// already buffered body; every part named "files" becomes a stored document.

const express = require('express');
const crypto = require('crypto');
const multer = require('multer');
const v = require('./views');
const { subjectById, newAssetId, agendaText } = require('./store');
const { badRequest, notFound, requireUser, requireTeacher, baseOf } = require('./http');
const { isValidDate, TIME_RE } = require('./time');

const parseForm = multer({
  storage: multer.memoryStorage(),
  defParamCharset: 'utf8',
  limits: { fileSize: 50 * 1024 * 1024 },
  streamHandler: (req, busboy) => busboy.end(req.rawBody),
}).any();

function multipart(req, res, next) {
  if (!/^multipart\/form-data/i.test(req.headers['content-type'] || '')) {
    return next(badRequest('Expected a multipart/form-data body'));
  }
  return parseForm(req, res, (err) => {
    if (err) return next(badRequest(`Could not read the form: ${err.message}`));
    req.form = req.body || {};
    req.uploaded = (req.files || []).filter((f) => f.fieldname === 'files');
    return next();
  });
}

const text = (form, name) => (typeof form[name] === 'string' ? form[name] : Array.isArray(form[name]) ? form[name][0] : undefined);

function requiredText(form, name, label = name) {
  const value = text(form, name);
  if (value === undefined || value.trim() === '') throw badRequest(`${label} is required`);
  return value;
}

/** A choice field: the JSON text of {"value": ..., "label": ...}. */
function choice(form, name, { required }) {
  const raw = text(form, name);
  if (raw === undefined || raw === '') {
    if (required) throw badRequest(`${name} is required`);
    return { value: '', label: '' };
  }
  let parsed;
  try { parsed = JSON.parse(raw); } catch { parsed = null; }
  if (!parsed || typeof parsed !== 'object' || typeof parsed.value !== 'string' || typeof parsed.label !== 'string') {
    if (!required) return { value: '', label: '' };
    throw badRequest(`${name} must be the JSON text of an object with "value" and "label"`);
  }
  return parsed;
}

function wholeNumber(form, name, { required = true } = {}) {
  const raw = text(form, name);
  if ((raw === undefined || raw === '') && !required) return 0;
  if (raw === undefined || !/^\d+$/.test(raw.trim())) throw badRequest(`${name} must be a whole number`);
  return Number(raw.trim());
}

/** A PDF by its file name (parts often carry no content type of their own), else the part's type. */
function contentTypeOf(file) {
  if (/\.pdf$/i.test(file.originalname)) return 'application/pdf';
  return file.mimetype || 'application/octet-stream';
}

function deletedIds(form) {
  const raw = text(form, 'deletedFileIds');
  if (raw === undefined) return [];
  let parsed;
  try { parsed = JSON.parse(raw); } catch { parsed = null; }
  if (!Array.isArray(parsed) || !parsed.every(Number.isInteger)) {
    throw badRequest('deletedFileIds must be a JSON array of whole numbers');
  }
  return parsed;
}

function uploadRouter(store) {
  const r = express.Router();
  const teacher = [requireUser(store), requireTeacher, multipart];
  const ctxOf = (req) => ({ store, base: baseOf(req), now: store.now() });

  const storeFiles = (req, kind, ownerId) => req.uploaded.map((f) => store.addDocument({ kind, ownerId,
    name: f.originalname, contentType: contentTypeOf(f), buffer: f.buffer }).id);

  const removeFiles = (owner, ids) => {
    const mine = ids.filter((id) => owner.fileIds.includes(id));
    store.removeDocuments(mine);
    owner.fileIds = owner.fileIds.filter((id) => !mine.includes(id));
  };

  /** The scheduling fields shared by create and update. */
  function scheduleFields(form) {
    const subject = choice(form, 'subject', { required: true });
    const general = subject.label === 'GENERAL';
    const topic = choice(form, 'topic', { required: !general });
    const chapter = choice(form, 'chapter', { required: !general });
    const classType = text(form, 'classType') || (general ? 'REGULARCLASS' : requiredText(form, 'classType'));
    const classLevel = requiredText(form, 'classLevel');
    const date = requiredText(form, 'scheduledDate');
    if (!isValidDate(date)) throw badRequest('scheduledDate must be a date written yyyy-MM-dd');
    const times = ['scheduledStartTime', 'scheduledEndTime'].map((name) => {
      const t = requiredText(form, name);
      if (!TIME_RE.test(t)) throw badRequest(`${name} must be a time written HH:mm`);
      return t.length === 5 ? `${t}:00` : t;
    });
    if (times[1] <= times[0]) throw badRequest('The end time must be after the start time');
    return {
      subjectId: subject.value, subjectName: subject.label, classType, classLevel, scheduledDate: date,
      startTime: times[0], endTime: times[1],
      muteAllStudents: text(form, 'muteAllStudents') === 'true', blockStudentsCamera: text(form, 'blockStudentsCamera') === 'true',
      detail: { chapterId: chapter.value, chapterName: chapter.label, topicId: topic.value, topicName: topic.label,
        agenda: requiredText(form, 'agenda'), description: requiredText(form, 'description'),
        lectureNo: wholeNumber(form, 'lectureNo', { required: false }) },
    };
  }

  r.post('/schedule-live-class/create', teacher, (req, res) => {
    const fields = scheduleFields(req.form);
    const now = store.now();
    const id = store.nextId('lecture');
    const lecture = {
      id, roomId: crypto.randomUUID(), scheduledDate: fields.scheduledDate, startTime: fields.startTime,
      endTime: fields.endTime, mentor: { id: req.user.id, name: req.user.name, email: req.user.email, mobile: req.user.mobile },
      muteAllStudents: fields.muteAllStudents, blockStudentsCamera: fields.blockStudentsCamera,
      subjectId: fields.subjectId, subjectName: fields.subjectName, status: 'SCHEDULED',
      classType: fields.classType, classLevel: fields.classLevel, createdAt: now.toISOString(), updatedAt: now.toISOString(),
      detail: store.newDetail(fields.detail, id, now), fileIds: [],
      recordings: [store.newLiveRecording(id, newAssetId(), 'Not Started', now)], leaderBoards: [], questionLogCount: 0,
    };
    lecture.fileIds = storeFiles(req, 'live', id);
    store.liveClasses.push(lecture);
    res.status(200).json({ status: true, message: 'Class scheduled successfully', data: { id, roomId: lecture.roomId } });
  });

  r.post('/schedule-live-class/update-schedule-data', teacher, (req, res) => {
    const lecture = store.lectureById(wholeNumber(req.form, 'classId'));
    if (!lecture) throw notFound('No class with this id');
    const fields = scheduleFields(req.form);
    const removed = deletedIds(req.form);
    const now = store.now().toISOString();
    const { detail, ...rest } = fields;
    Object.assign(lecture, rest, { updatedAt: now });
    Object.assign(lecture.detail, detail, { updatedAt: now });
    removeFiles(lecture, removed);
    lecture.fileIds.push(...storeFiles(req, 'live', lecture.id));
    res.status(200).json({ status: true, message: 'Class updated successfully', data: { id: lecture.id, roomId: lecture.roomId } });
  });

  r.post('/solo-lecture/create-room', teacher, (req, res) => {
    const form = req.form;
    const subjectId = requiredText(form, 'subjectId');
    if (!subjectById(subjectId)) throw badRequest('Unknown subjectId');
    const now = store.now();
    const id = store.nextId('solo');
    const solo = { id, subjectId, mentorName: req.user.name, mentorId: req.user.id,
      topicId: requiredText(form, 'topicId'), topic: requiredText(form, 'topic'),
      agenda: agendaText(requiredText(form, 'agenda')), description: requiredText(form, 'description'),
      lectureNo: wholeNumber(form, 'lectureNo', { required: false }),
      createdAt: now.toISOString(), updatedAt: now.toISOString(), fileIds: [], recordings: [] };
    solo.fileIds = storeFiles(req, 'solo', id);
    // The stream is set up at once; its ingest address and key come a little later.
    solo.recordings = [store.newSoloRecording(id, newAssetId(), now)];
    store.soloClasses.push(solo);
    res.status(201).json({ status: true, message: 'Solo class room created successfully', soloClassRoomId: id });
  });

  r.post('/schedule-live-class/upload-assignment-to-class/:kind/:classId', teacher, (req, res) => {
    const { kind, classId } = req.params;
    if (kind !== 'live' && kind !== 'solo') throw badRequest('The class kind must be "live" or "solo"');
    const owner = kind === 'live' ? store.lectureById(classId) : store.soloById(classId);
    if (!owner) throw notFound(`No ${kind} class with this id`);
    if (!req.uploaded.length) throw badRequest('Please select at least one file');
    const ids = storeFiles(req, kind, owner.id);
    owner.fileIds.push(...ids);
    owner.updatedAt = store.now().toISOString();
    const ctx = ctxOf(req);
    res.status(200).json({ status: true, message: 'Files uploaded successfully', data: v.filesView(ids, ctx) });
  });

  function assignmentFields(form) {
    const subject = choice(form, 'subject', { required: true });
    const topic = choice(form, 'topic', { required: subject.label === 'PHYSICS' });
    return { subjectId: subject.value, subjectName: subject.label, topicId: topic.value, topicName: topic.label,
      description: requiredText(form, 'description') };
  }

  r.post('/assignment/upload-assignments', teacher, (req, res) => {
    const fields = assignmentFields(req.form);
    if (!req.uploaded.length) throw badRequest('Please select at least one file');
    const now = store.now().toISOString();
    const id = store.nextId('assignment');
    const a = { id, ...fields, createdAt: now, updatedAt: now, instructorName: req.user.name, fileIds: [] };
    a.fileIds = storeFiles(req, 'assignment', id);
    store.assignments.push(a);
    res.status(201).json({ status: true, message: 'Assignment uploaded successfully', data: v.assignmentView(a, ctxOf(req)) });
  });

  r.post('/assignment/update-assignments', teacher, (req, res) => {
    const a = store.assignmentById(wholeNumber(req.form, 'assignmentId'));
    if (!a) throw notFound('No assignment with this id');
    const fields = assignmentFields(req.form);
    const removed = deletedIds(req.form);
    Object.assign(a, fields, { updatedAt: store.now().toISOString() });
    removeFiles(a, removed);
    a.fileIds.push(...storeFiles(req, 'assignment', a.id));
    res.status(200).json({ status: true, message: 'Assignment updated successfully', data: v.assignmentView(a, ctxOf(req)) });
  });

  r.post('/generic/upload-timetable', teacher, (req, res) => {
    if (!req.uploaded.length) throw badRequest('Please select at least one file');
    const now = store.now().toISOString();
    const created = req.uploaded.map((f) => {
      const id = store.nextId('timetable');
      const doc = store.addDocument({ kind: 'timetable', ownerId: id, name: f.originalname, buffer: f.buffer,
        contentType: contentTypeOf(f) });
      const t = { id, documentId: doc.id, createdAt: now, updatedAt: now };
      store.timetables.push(t);
      return t;
    });
    const ctx = ctxOf(req);
    res.status(200).json({ status: true, message: 'Timetable uploaded successfully',
      data: created.map((t) => v.timetableView(t, ctx)) });
  });

  return r;
}

module.exports = { uploadRouter };
