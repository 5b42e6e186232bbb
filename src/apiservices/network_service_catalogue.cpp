// Catalogue lists, lectures, solo classes, recordings, documents, calendar, upcoming classes and the
// video service's playback grant.

#include "apiservices/models/calendar/calendar_models.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/library/lecture_models.h"
#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/models/recording/recording_models.h"
#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "apiservices/network_service.h"
#include "apiservices/request.h"
#include "config/settings.h"

// The account service's lists always carry the configured secret, whatever the caller put in the body.

ApiCall<AllSubjectsResponseModel> NetworkService::getAllSubjects(AllSubjectsRequestModel request) {
    request.secretKey = settings().applicationSecret;
    return callApi<AllSubjectsResponseModel>(m_network, jsonPost(accountAddress("subjects"), request));
}

ApiCall<PhysicsCourseTopicsResponseModel>
NetworkService::getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request) {
    request.secretKey = settings().applicationSecret;
    return callApi<PhysicsCourseTopicsResponseModel>(m_network,
                                                     jsonPost(accountAddress("chapters"), request));
}

ApiCall<PhysicsCourseTopicsResponseModel>
NetworkService::getAllTopics(PhysicsCourseTopicsRequestModel request) {
    request.secretKey = settings().applicationSecret;
    return callApi<PhysicsCourseTopicsResponseModel>(m_network,
                                                     jsonPost(accountAddress("all_topics"), request));
}

ApiCall<AllTopicsForSubjectResponseModel>
NetworkService::getAllTopicsForSubject(AllTopicsForSubjectRequestModel request) {
    request.secretKey = settings().applicationSecret;
    request.subjectId = QStringLiteral("1"); // the physics topics are the only ones asked for
    return callApi<AllTopicsForSubjectResponseModel>(
        m_network, jsonPost(accountAddress("subject_wise_topics"), request));
}

ApiCall<PhysicsCourseTopicsResponseModel>
NetworkService::getAllTopicsByChapter(AllTopicsForChapterRequestModel request) {
    request.secretKey = settings().applicationSecret;
    // The account service knows this list only with the closing "/".
    return callApi<PhysicsCourseTopicsResponseModel>(m_network, jsonPost(accountAddress("topics/"), request));
}

ApiCall<AllLecturesForCourseResponseModel>
NetworkService::getAllLecturesForCourse(QString classType, QString classLevel, QString authorization) {
    const QByteArray path =
        "/lecture/get-all-lecture/" + pathSegment(classType) + '/' + pathSegment(classLevel);
    return callApi<AllLecturesForCourseResponseModel>(
        m_network, bodiless("GET", classAddress(path), std::move(authorization)));
}

ApiCall<AllLecturesForTopicResponseModel> NetworkService::getAllLectureByTopic(QString topicId, QString kind,
                                                                               QString authorization) {
    const QByteArray path =
        "/lecture/get-lecture-by-topic-name/" + pathSegment(topicId) + '/' + pathSegment(kind);
    return callApi<AllLecturesForTopicResponseModel>(
        m_network, bodiless("GET", classAddress(path), std::move(authorization)));
}

ApiCall<AllSoloClassesResponseModel> NetworkService::getAllSoloClasses(QString authorization) {
    return callApi<AllSoloClassesResponseModel>(
        m_network,
        bodiless("GET", classAddress("/solo-lecture/get-all-soloclassrooms"), std::move(authorization)));
}

ApiCall<AllSoloClassesResponseModel> NetworkService::getAllSoloClassForTopic(QString topicId,
                                                                             QString authorization) {
    const QByteArray path = "/solo-lecture/get-soloclass-for-topicbasedrecording/" + pathSegment(topicId);
    return callApi<AllSoloClassesResponseModel>(
        m_network, bodiless("GET", classAddress(path), std::move(authorization)));
}

ApiCall<SoloClassDetailResponseModel> NetworkService::getSoloClassDetail(QString soloClassId,
                                                                         QString authorization) {
    const QByteArray path = "/solo-lecture/get-details-data-for-class/" + pathSegment(soloClassId);
    return callApi<SoloClassDetailResponseModel>(
        m_network, bodiless("GET", classAddress(path), std::move(authorization)));
}

ApiCall<ViewRecordingResponseModel> NetworkService::getRecordingData(qint64 classId, QString authorization) {
    const QUrl url =
        classAddress("/recording/view-live-recording", {{QStringLiteral("id"), QString::number(classId)}});
    return callApi<ViewRecordingResponseModel>(m_network, bodiless("GET", url, std::move(authorization)));
}

ApiCall<ViewSoloRecordingResponseModel> NetworkService::getSoloRecordingData(qint64 soloClassId,
                                                                             QString authorization) {
    const QUrl url = classAddress("/recording/view-solo-recording",
                                  {{QStringLiteral("id"), QString::number(soloClassId)}});
    return callApi<ViewSoloRecordingResponseModel>(m_network, bodiless("GET", url, std::move(authorization)));
}

ApiCall<VideoResponseModel> NetworkService::getVideoPlayUrl(QString assetId, VideoRequestModel request) {
    const Settings& s = settings();
    const QByteArray path =
        "/api/v1/" + pathSegment(s.organisationCode) + "/assets/" + pathSegment(assetId) + "/access_tokens/";
    // The video service's own API token, never the user's session token.
    return callApi<VideoResponseModel>(m_network,
                                       jsonPost(serviceAddress(s.videoServiceApiBaseUrl, path), request,
                                                QStringLiteral("Token ") + s.videoServiceToken));
}

ApiCall<GenericOpenFileResponseModel> NetworkService::getDocumentUrl(qint64 docId, QString docType,
                                                                     QString authorization) {
    const QUrl url = classAddress("/generic/open-file", {{QStringLiteral("docId"), QString::number(docId)},
                                                         {QStringLiteral("docType"), std::move(docType)}});
    return callApi<GenericOpenFileResponseModel>(m_network, bodiless("GET", url, std::move(authorization)));
}

ApiCall<AllCalendarScheduledDataModel> NetworkService::getAllCalendarData(QString authorization) {
    return callApi<AllCalendarScheduledDataModel>(
        m_network, bodiless("GET", classAddress("/schedule-live-class/get-all-calender-data"),
                            std::move(authorization)));
}

ApiCall<AllLecturesForUpcomingResponseModel> NetworkService::getAllUpcomingClasses(QString authorization) {
    return callApi<AllLecturesForUpcomingResponseModel>(
        m_network, bodiless("GET", classAddress("/schedule-live-class/get-all"), std::move(authorization)));
}

ApiCall<LatestSoloClassesResponseModel> NetworkService::getLatestSoloClasses(QString authorization) {
    return callApi<LatestSoloClassesResponseModel>(
        m_network, bodiless("GET", classAddress("/solo-lecture/latest-room"), std::move(authorization)));
}

ApiCall<SoloclassTopicwiseDetailsResponseModel>
NetworkService::getSoloClassTopicWiseDetails(QString topicId, QString authorization) {
    const QByteArray path = "/solo-lecture/get-topic-details/" + pathSegment(topicId);
    return callApi<SoloclassTopicwiseDetailsResponseModel>(
        m_network, bodiless("GET", classAddress(path), std::move(authorization)));
}
