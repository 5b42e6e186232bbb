// Teaching material: lecture numbers, assignments, timetables and stopping a solo class recording.

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/models/assignment/time_table_models.h"
#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/liveclass/lecture_number_models.h"
#include "apiservices/network_service.h"
#include "apiservices/request.h"

// The record becomes the POST's JSON body. It is taken by value, so the coroutine frame keeps its
// own copy while the call waits for the answer.
ApiCall<GetLectureNoResponseModel> NetworkService::getLectureNumber(GetLectureNoRequestModel request) {
    co_return co_await callApi<GetLectureNoResponseModel>(
        m_network, jsonPost(classAddress("/lecture/get-lecture-no"), request, authorization()),
        Expected::classOk);
}

// With anySuccess, callApi skips its status comparison: a 201 with a readable record is returned
// here, where getRecentAssignment would throw ApiError::OtherSuccess.
ApiCall<LatestUploadedAssignmentResponseModel> NetworkService::getLatestAssignment() {
    co_return co_await callApi<LatestUploadedAssignmentResponseModel>(
        m_network, bodiless("GET", classAddress("/assignment/latest-assignment"), authorization()),
        Expected::anySuccess);
}

// Just status 200 counts as success. Another 2xx throws even when its record reads well, and the
// error carries the response.
ApiCall<AllAssignmentResponseModel> NetworkService::getRecentAssignment() {
    co_return co_await callApi<AllAssignmentResponseModel>(
        m_network, bodiless("GET", classAddress("/assignment/recent-assignment"), authorization()),
        Expected::classOk);
}

// The topic id travels in the path here and in the query in getAssigmentByTopicId.
ApiCall<AllAssignmentResponseModel> NetworkService::getAllAssignmentForTopic(QString topicId) {
    // pathSegment keeps the id within one segment: "a/b" travels as "a%2Fb", while "." or ".."
    // throws ApiError::InvalidRequest before a request is sent.
    co_return co_await callApi<AllAssignmentResponseModel>(
        m_network,
        bodiless("GET", classAddress("/assignment/get-assignment-by-topic-id/" + pathSegment(topicId)),
                 authorization()),
        Expected::classOk);
}

// Asks a different endpoint from getAllAssignmentForTopic but reads the same record, so callers
// can handle both lists alike.
ApiCall<AllAssignmentResponseModel> NetworkService::getAssigmentByTopicId(QString topicId) {
    // Formed before the co_await: g++ 12 cannot keep a braced list alive across it.
    const QUrl url =
        classAddress("/assignment/get-all-assignments-topic-id", {{QStringLiteral("topicId"), topicId}});
    co_return co_await callApi<AllAssignmentResponseModel>(m_network, bodiless("GET", url, authorization()),
                                                           Expected::classOk);
}

// The id is written in decimal, so 42 ends the path with "/delete-assignment/42". The answer still
// needs a JSON object as its body, or sendRequest throws ApiError::UnreadableBody.
ApiCall<DeleteAssignmentResponseModel> NetworkService::deleteAssignment(qint64 assignmentId) {
    co_return co_await callApi<DeleteAssignmentResponseModel>(
        m_network,
        bodiless("DELETE",
                 classAddress("/assignment/delete-assignment/" + pathSegment(QString::number(assignmentId))),
                 authorization()),
        Expected::classOk);
}

// bodiless takes the authorization as a plain QString, so the header is sent even when that value
// is empty.
ApiCall<TimeTableResponseDataModel> NetworkService::getAllTimeTable() {
    co_return co_await callApi<TimeTableResponseDataModel>(
        m_network, bodiless("GET", classAddress("/generic/get-all-timetable"), authorization()),
        Expected::classOk);
}

// The answer is read into the record that deleteAssignment uses; the two calls differ in their
// path alone.
ApiCall<DeleteAssignmentResponseModel> NetworkService::deleteTimeTable(qint64 timetableId) {
    co_return co_await callApi<DeleteAssignmentResponseModel>(
        m_network,
        bodiless("DELETE",
                 classAddress("/generic/delete-timetable/" + pathSegment(QString::number(timetableId))),
                 authorization()),
        Expected::classOk);
}

// `streamId` is the video service's id of the room's recording stream (its tpStreamId).
ApiCall<RatingTopicResponseModel> NetworkService::stopSoloClassRecording(QString streamId) {
    // The request is a GET without a body, and its answer comes in the same record as that of
    // postTopicRating.
    co_return co_await callApi<RatingTopicResponseModel>(
        m_network,
        bodiless("GET", classAddress("/solo-lecture/stop-soloclass-recording/" + pathSegment(streamId)),
                 authorization()),
        Expected::classOk);
}
