// Class ratings, rating reports, completed classes and students' suggestions.

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/feedback/student_feedback_models.h"
#include "apiservices/models/ratingfeedback/rating_feedback_models.h"
#include "apiservices/network_service.h"
#include "apiservices/request.h"

ApiCall<RatingTopicResponseModel> NetworkService::postTopicRating(RatingTopicRequestModel request) {
    // The rating goes out as the JSON body, and the authorization value is passed as jsonPost's
    // third argument. The account service calls leave that argument out, so a new class service
    // call that needs the user must add it.
    co_return co_await callApi<RatingTopicResponseModel>(
        m_network, jsonPost(classAddress("/generic/create-feedback"), request, authorization()),
        Expected::classOk);
}

ApiCall<CreateStudentFeedbackResponseModel>
NetworkService::createStudentFeedback(CreateStudentFeedbackRequestModel request) {
    co_return co_await callApi<CreateStudentFeedbackResponseModel>(
        m_network,
        jsonPost(classAddress("/student-feedback/create-student-feedback"), request, authorization()),
        Expected::classOk);
}

ApiCall<AllStudentFeedbackResponseModel>
NetworkService::getAllStudentFeedback(AllStudentFeedbackRequestModel request) {
    // Although it only fetches a list, this is a POST, because the request model has to travel as
    // a JSON body.
    co_return co_await callApi<AllStudentFeedbackResponseModel>(
        m_network,
        jsonPost(classAddress("/student-feedback/get-all-student-feedback"), request, authorization()),
        Expected::classOk);
}

ApiCall<DeleteAssignmentResponseModel> NetworkService::deleteStudentFeedback(qint64 feedbackId) {
    // The id is the whole request: it is the last path segment and no body is sent. pathSegment
    // takes text, hence the conversion first; 15 ends the path with "/15". The answer uses the
    // same model as the deletion of assignments and timetables.
    co_return co_await callApi<DeleteAssignmentResponseModel>(
        m_network,
        bodiless("DELETE",
                 classAddress("/student-feedback/delete-student-feedback/" +
                              pathSegment(QString::number(feedbackId))),
                 authorization()),
        Expected::classOk);
}

ApiCall<RatingFeedbackRatingDetailResponseModel>
NetworkService::getTopicFeedbackRatingDetail(QString topicId) {
    // The topic is named in the path, so each report covers the one topic whose id is given.
    co_return co_await callApi<RatingFeedbackRatingDetailResponseModel>(
        m_network,
        bodiless("GET", classAddress("/generic/topic-feedback-rating-details/" + pathSegment(topicId)),
                 authorization()),
        Expected::classOk);
}

ApiCall<LatestCompletedClassesResponseModel> NetworkService::getLatestCompletedClasses() {
    // The only call among these feedback methods that passes anySuccess; the other five pass
    // classOk.
    co_return co_await callApi<LatestCompletedClassesResponseModel>(
        m_network, bodiless("GET", classAddress("/generic/latest-completed-live-classroom"), authorization()),
        Expected::anySuccess);
}
