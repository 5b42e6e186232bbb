// Teaching material: lecture numbers, assignments, timetables and stopping a solo class recording.

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/models/assignment/time_table_models.h"
#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/liveclass/lecture_number_models.h"
#include "apiservices/network_service.h"
#include "apiservices/request.h"

ApiCall<GetLectureNoResponseModel> NetworkService::getLectureNumber(GetLectureNoRequestModel request,
                                                                    QString authorization) {
    return callApi<GetLectureNoResponseModel>(
        m_network, jsonPost(classAddress("/lecture/get-lecture-no"), request, std::move(authorization)));
}

ApiCall<LatestUploadedAssignmentResponseModel> NetworkService::getLatestAssignment(QString authorization) {
    return callApi<LatestUploadedAssignmentResponseModel>(
        m_network, bodiless("GET", classAddress("/assignment/latest-assignment"), std::move(authorization)));
}

ApiCall<AllAssignmentResponseModel> NetworkService::getRecentAssignment(QString authorization) {
    return callApi<AllAssignmentResponseModel>(
        m_network, bodiless("GET", classAddress("/assignment/recent-assignment"), std::move(authorization)));
}

// The topic id travels in the path here and in the query in getAssigmentByTopicId.
ApiCall<AllAssignmentResponseModel> NetworkService::getAllAssignmentForTopic(QString topicId,
                                                                             QString authorization) {
    return callApi<AllAssignmentResponseModel>(
        m_network,
        bodiless("GET", classAddress("/assignment/get-assignment-by-topic-id/" + pathSegment(topicId)),
                 std::move(authorization)));
}

ApiCall<AllAssignmentResponseModel> NetworkService::getAssigmentByTopicId(QString topicId,
                                                                          QString authorization) {
    return callApi<AllAssignmentResponseModel>(
        m_network, bodiless("GET",
                            classAddress("/assignment/get-all-assignments-topic-id",
                                         {{QStringLiteral("topicId"), topicId}}),
                            std::move(authorization)));
}

ApiCall<DeleteAssignmentResponseModel> NetworkService::deleteAssignment(qint64 assignmentId,
                                                                        QString authorization) {
    return callApi<DeleteAssignmentResponseModel>(
        m_network,
        bodiless("DELETE",
                 classAddress("/assignment/delete-assignment/" + pathSegment(QString::number(assignmentId))),
                 std::move(authorization)));
}

ApiCall<TimeTableResponseDataModel> NetworkService::getAllTimeTable(QString authorization) {
    return callApi<TimeTableResponseDataModel>(
        m_network, bodiless("GET", classAddress("/generic/get-all-timetable"), std::move(authorization)));
}

ApiCall<DeleteAssignmentResponseModel> NetworkService::deleteTimeTable(qint64 timetableId,
                                                                       QString authorization) {
    return callApi<DeleteAssignmentResponseModel>(
        m_network,
        bodiless("DELETE",
                 classAddress("/generic/delete-timetable/" + pathSegment(QString::number(timetableId))),
                 std::move(authorization)));
}

// `streamId` is the video service's id of the room's recording stream (its tpStreamId).
ApiCall<RatingTopicResponseModel> NetworkService::stopSoloClassRecording(QString streamId,
                                                                         QString authorization) {
    return callApi<RatingTopicResponseModel>(
        m_network,
        bodiless("GET", classAddress("/solo-lecture/stop-soloclass-recording/" + pathSegment(streamId)),
                 std::move(authorization)));
}
