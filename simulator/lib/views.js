'use strict';
// The wire form of every record the class service sends, with its keys in the order the client's
// readers and writers use. `ctx` carries the store, the public base address and the current time.

function fileView(doc, ctx) {
  return { id: doc.id, key: `${ctx.base}/files/${doc.path}`, isDownloadable: doc.isDownloadable,
    isShareable: doc.isShareable, createdAt: doc.createdAt, updatedAt: doc.updatedAt };
}

const filesView = (ids, ctx) => ids.map((id) => ctx.store.documents.get(id)).filter(Boolean).map((d) => fileView(d, ctx));

function lectureCore(l, ctx) {
  return {
    id: l.id, roomId: l.roomId, scheduledDate: `${l.scheduledDate}T00:00:00.000Z`,
    scheduledStartTime: l.startTime, scheduledEndTime: l.endTime,
    mentorId: l.mentor.id, mentorName: l.mentor.name, mentorEmail: l.mentor.email, mentorMobile: l.mentor.mobile,
    muteAllStudents: l.muteAllStudents, blockStudentsCamera: l.blockStudentsCamera,
    subjectId: l.subjectId, subjectName: l.subjectName, classStatus: ctx.store.classStatus(l, ctx.now),
    classType: l.classType, classLevel: l.classLevel, createdAt: l.createdAt, updatedAt: l.updatedAt,
  };
}

function detailView(d) {
  return { id: d.id, chapterId: d.chapterId, chapterName: d.chapterName, topicId: d.topicId, topicName: d.topicName,
    agenda: d.agenda, description: d.description, classRoomId: d.classRoomId, lectureNo: d.lectureNo,
    createdAt: d.createdAt, updatedAt: d.updatedAt };
}

function liveRecordingView(r) {
  return { id: r.id, key: r.key, tpStreamId: r.tpStreamId, status: r.status, createdAt: r.createdAt,
    updatedAt: r.updatedAt, rtmp_url: r.rtmp_url, stream_key: r.stream_key };
}

function leaderBoardView(b) {
  return { id: b.id, classRoomId: b.classRoomId, correctAnswers: b.correctAnswers,
    combinedResponseTime: b.combinedResponseTime, peerId: b.peerId, peerName: b.peerName, peerEmail: b.peerEmail,
    createdAt: b.createdAt, updatedAt: b.updatedAt };
}

/** A class in the course, upcoming and recording lists. */
const lectureListView = (l, ctx) => ({ ...lectureCore(l, ctx), LiveClassRoomDetail: detailView(l.detail),
  LiveClassRoomFiles: filesView(l.fileIds, ctx) });

/** A class in the lists of a topic, which carry no files. */
const lectureTopicView = (l, ctx) => ({ ...lectureCore(l, ctx), LiveClassRoomDetail: detailView(l.detail) });

/** A class in full: room preview and lecture detail. */
const lectureFullView = (l, ctx) => ({ ...lectureCore(l, ctx), LiveClassRoomFiles: filesView(l.fileIds, ctx),
  LiveClassRoomDetail: detailView(l.detail), LiveClassRoomRecordings: l.recordings.map(liveRecordingView),
  LeaderBoards: l.leaderBoards.map(leaderBoardView) });

const lectureRecordingView = (l, ctx) => ({ ...lectureListView(l, ctx),
  LiveClassRoomRecordings: l.recordings.map(liveRecordingView) });

const latestCompletedView = (l, ctx) => ({ ...lectureCore(l, ctx), LiveClassRoomDetail: detailView(l.detail) });

function calendarView(l, ctx) {
  const { start, end } = ctx.store.lectureTimes(l);
  const topic = l.detail.topicName.trim();
  const name = topic ? topic.charAt(0) + topic.slice(1).toLowerCase() : l.classLevel.replace(/_/g, ' ');
  return { id: l.id, title: `${name} (Lecture ${l.detail.lectureNo})`, classType: l.classType, classLevel: l.classLevel,
    start: start.toISOString(), end: end.toISOString() };
}

// ---- solo classes

function soloRecordingView(r, ctx) {
  // The ingest address and key arrive from the video service a little while after the room is made.
  const ready = ctx.now.getTime() >= r.ingestReadyAt;
  return { id: r.id, key: r.key, soloClassRoomId: r.soloClassRoomId, tpStreamId: r.tpStreamId,
    rtmp_url: ready ? r.rtmp_url : '', stream_key: ready ? r.stream_key : '',
    status: r.status === 'Created' && ready ? 'Ready' : r.status, createdAt: r.createdAt, updatedAt: r.updatedAt };
}

const soloListView = (s) => ({ id: s.id, subjectId: s.subjectId, mentorName: s.mentorName, topicId: s.topicId,
  topic: s.topic, agenda: s.agenda, description: s.description, createdAt: s.createdAt, updatedAt: s.updatedAt,
  lectureNo: s.lectureNo });

const soloDetailsView = (s) => ({ id: s.id, subjectId: s.subjectId, mentorName: s.mentorName, topicId: s.topicId,
  topic: s.topic, agenda: s.agenda, description: s.description, lectureNo: s.lectureNo, createdAt: s.createdAt,
  updatedAt: s.updatedAt });

const soloClassDetailView = (s, ctx) => ({ soloClassroomDetails: soloDetailsView(s),
  soloClassRoomFile: filesView(s.fileIds, ctx),
  soloClassRoomRecordings: s.recordings.map((r) => soloRecordingView(r, ctx)) });

const soloRecordView = (s, ctx) => ({ ...soloDetailsView(s), SoloClassRoomFiles: filesView(s.fileIds, ctx),
  SoloClassRoomRecordings: s.recordings.map((r) => soloRecordingView(r, ctx)) });

// ---- assignments, timetables, feedback

const latestAssignmentView = (a) => ({ id: a.id, subjectId: a.subjectId, subjectName: a.subjectName,
  createdAt: a.createdAt, updatedAt: a.updatedAt, topicId: a.topicId, topicName: a.topicName,
  instructorName: a.instructorName, description: a.description });

const assignmentView = (a, ctx) => ({ ...latestAssignmentView(a), AssignmentFiles: filesView(a.fileIds, ctx) });

function timetableView(t, ctx) {
  const doc = ctx.store.documents.get(t.documentId);
  return { id: t.id, url: doc ? `${ctx.base}/files/${doc.path}` : '', createdAt: t.createdAt, updatedAt: t.updatedAt };
}

const ratingView = (r) => ({ id: r.id, rating: r.rating, topicId: r.topicId, raterId: r.raterId, raterName: r.raterName,
  feedback: r.feedback, createdAt: r.createdAt, updatedAt: r.updatedAt });

const suggestionView = (s) => ({ id: s.id, studentName: s.studentName, studentEmail: s.studentEmail,
  feedback: s.feedback, createdAt: s.createdAt, updatedAt: s.updatedAt });

module.exports = { fileView, filesView, lectureListView, lectureTopicView, lectureFullView, lectureRecordingView,
  latestCompletedView, calendarView, soloRecordingView, soloListView, soloClassDetailView, soloRecordView,
  latestAssignmentView, assignmentView, timetableView, ratingView, suggestionView };
