// Class ratings, rating reports, completed classes and students' suggestions.

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/feedback/student_feedback_models.h"
#include "apiservices/models/ratingfeedback/rating_feedback_models.h"
#include "apiservices/network_service.h"
#include "apiservices/request.h"

ApiCall<RatingTopicResponseModel> NetworkService::postTopicRating(RatingTopicRequestModel request,
                                                                  QString authorization) {
    return callApi<RatingTopicResponseModel>(
        m_network, jsonPost(classAddress("/generic/create-feedback"), request, std::move(authorization)));
}

ApiCall<CreateStudentFeedbackResponseModel>
NetworkService::createStudentFeedback(CreateStudentFeedbackRequestModel request, QString authorization) {
    return callApi<CreateStudentFeedbackResponseModel>(
        m_network, jsonPost(classAddress("/student-feedback/create-student-feedback"), request,
                            std::move(authorization)));
}

ApiCall<AllStudentFeedbackResponseModel>
NetworkService::getAllStudentFeedback(AllStudentFeedbackRequestModel request, QString authorization) {
    return callApi<AllStudentFeedbackResponseModel>(
        m_network, jsonPost(classAddress("/student-feedback/get-all-student-feedback"), request,
                            std::move(authorization)));
}

ApiCall<DeleteAssignmentResponseModel> NetworkService::deleteStudentFeedback(qint64 feedbackId,
                                                                             QString authorization) {
    return callApi<DeleteAssignmentResponseModel>(
        m_network, bodiless("DELETE",
                            classAddress("/student-feedback/delete-student-feedback/" +
                                         pathSegment(QString::number(feedbackId))),
                            std::move(authorization)));
}

ApiCall<RatingFeedbackRatingDetailResponseModel>
NetworkService::getTopicFeedbackRatingDetail(QString topicId, QString authorization) {
    return callApi<RatingFeedbackRatingDetailResponseModel>(
        m_network,
        bodiless("GET", classAddress("/generic/topic-feedback-rating-details/" + pathSegment(topicId)),
                 std::move(authorization)));
}

ApiCall<LatestCompletedClassesResponseModel>
NetworkService::getLatestCompletedClasses(QString authorization) {
    return callApi<LatestCompletedClassesResponseModel>(
        m_network,
        bodiless("GET", classAddress("/generic/latest-completed-live-classroom"), std::move(authorization)));
}
