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
    // This must happen before jsonPost takes the request below. `request` is this call's own copy,
    // so the caller's object keeps whatever secret it held.
    request.secretKey = settings().applicationSecret;
    // The subject list is asked for with anySuccess, while the four topic and chapter lists below
    // pass accountCreated. Keep that difference when copying one of these methods.
    co_return co_await callApi<AllSubjectsResponseModel>(
        m_network, jsonPost(accountAddress("subjects"), request), Expected::anySuccess);
}

ApiCall<PhysicsCourseTopicsResponseModel>
NetworkService::getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request) {
    request.secretKey = settings().applicationSecret;
    // Same request and response models as getAllTopics; only the endpoint name, "chapters" here
    // and "all_topics" there, tells the two lists apart.
    co_return co_await callApi<PhysicsCourseTopicsResponseModel>(
        m_network, jsonPost(accountAddress("chapters"), request), Expected::accountCreated);
}

ApiCall<PhysicsCourseTopicsResponseModel>
NetworkService::getAllTopics(PhysicsCourseTopicsRequestModel request) {
    request.secretKey = settings().applicationSecret;
    co_return co_await callApi<PhysicsCourseTopicsResponseModel>(
        m_network, jsonPost(accountAddress("all_topics"), request), Expected::accountCreated);
}

ApiCall<AllTopicsForSubjectResponseModel>
NetworkService::getAllTopicsForSubject(AllTopicsForSubjectRequestModel request) {
    request.secretKey = settings().applicationSecret;
    // Replaces the caller's value as well: a request that arrives with subjectId "3" still goes
    // out with "1". Like the secret, it has to be set before the body is built.
    request.subjectId = QStringLiteral("1"); // the physics topics are the only ones asked for
    co_return co_await callApi<AllTopicsForSubjectResponseModel>(
        m_network, jsonPost(accountAddress("subject_wise_topics"), request), Expected::accountCreated);
}

ApiCall<PhysicsCourseTopicsResponseModel>
NetworkService::getAllTopicsByChapter(AllTopicsForChapterRequestModel request) {
    request.secretKey = settings().applicationSecret;
    // The account service knows this list only with the closing "/".
    co_return co_await callApi<PhysicsCourseTopicsResponseModel>(
        m_network, jsonPost(accountAddress("topics/"), request), Expected::accountCreated);
}

ApiCall<AllLecturesForCourseResponseModel> NetworkService::getAllLecturesForCourse(QString classType,
                                                                                   QString classLevel) {
    // Each value is encoded on its own and the separating slashes are added afterwards. A
    // classType of "a/b" with classLevel "c" gives "/lecture/get-all-lecture/a%2Fb/c", still two
    // segments; encoding the joined path would also escape the separators. classAddress expects a
    // path that is already encoded, so a raw value must not be added here.
    const QByteArray path =
        "/lecture/get-all-lecture/" + pathSegment(classType) + '/' + pathSegment(classLevel);
    co_return co_await callApi<AllLecturesForCourseResponseModel>(
        m_network, bodiless("GET", classAddress(path), authorization()), Expected::classOk);
}

ApiCall<AllLecturesForTopicResponseModel> NetworkService::getAllLectureByTopic(QString topicId,
                                                                               QString kind) {
    // The position alone tells the service which value is which: topicId comes first, then `kind`.
    // Both are plain strings, so swapped arguments would compile without complaint.
    const QByteArray path =
        "/lecture/get-lecture-by-topic-name/" + pathSegment(topicId) + '/' + pathSegment(kind);
    co_return co_await callApi<AllLecturesForTopicResponseModel>(
        m_network, bodiless("GET", classAddress(path), authorization()), Expected::classOk);
}

ApiCall<AllSoloClassesResponseModel> NetworkService::getAllSoloClasses() {
    // The path is a fixed literal with no values in it, so it needs no pathSegment step before
    // classAddress.
    co_return co_await callApi<AllSoloClassesResponseModel>(
        m_network, bodiless("GET", classAddress("/solo-lecture/get-all-soloclassrooms"), authorization()),
        Expected::classOk);
}

ApiCall<AllSoloClassesResponseModel> NetworkService::getAllSoloClassForTopic(QString topicId) {
    const QByteArray path = "/solo-lecture/get-soloclass-for-topicbasedrecording/" + pathSegment(topicId);
    // The answer is read into the same model as getAllSoloClasses, so a change to that model
    // affects both the full list and the list for one topic.
    co_return co_await callApi<AllSoloClassesResponseModel>(
        m_network, bodiless("GET", classAddress(path), authorization()), Expected::classOk);
}

ApiCall<SoloClassDetailResponseModel> NetworkService::getSoloClassDetail(QString soloClassId) {
    const QByteArray path = "/solo-lecture/get-details-data-for-class/" + pathSegment(soloClassId);
    co_return co_await callApi<SoloClassDetailResponseModel>(
        m_network, bodiless("GET", classAddress(path), authorization()), Expected::classOk);
}

ApiCall<ViewRecordingResponseModel> NetworkService::getRecordingData(qint64 classId) {
    // The id travels in the query here, not as a path segment, so it skips pathSegment and goes to
    // classAddress as a name and value pair. A classId of 42 is written in decimal and gives
    // "id=42".
    const QUrl url =
        classAddress("/recording/view-live-recording", {{QStringLiteral("id"), QString::number(classId)}});
    co_return co_await callApi<ViewRecordingResponseModel>(m_network, bodiless("GET", url, authorization()),
                                                           Expected::classOk);
}

ApiCall<ViewSoloRecordingResponseModel> NetworkService::getSoloRecordingData(qint64 soloClassId) {
    // Built like the live recording address, but with its own path and response model, so an id
    // must go to the method that matches its kind of class.
    const QUrl url = classAddress("/recording/view-solo-recording",
                                  {{QStringLiteral("id"), QString::number(soloClassId)}});
    co_return co_await callApi<ViewSoloRecordingResponseModel>(
        m_network, bodiless("GET", url, authorization()), Expected::classOk);
}

ApiCall<VideoResponseModel> NetworkService::getVideoPlayUrl(QString assetId, VideoRequestModel request) {
    // The reference is used only while the request is being built and not after the wait for the
    // answer. Organisation code, base address and token all come from this one settings object.
    const Settings& s = settings();
    // For organisation "org" and asset "a1" the path is "/api/v1/org/assets/a1/access_tokens/",
    // closing slash included. It is joined to the video service's base address through
    // serviceAddress, because classAddress would put the class service's address in front.
    const QByteArray path =
        "/api/v1/" + pathSegment(s.organisationCode) + "/assets/" + pathSegment(assetId) + "/access_tokens/";
    // The video service's own API token, never the user's session token.
    co_return co_await callApi<VideoResponseModel>(m_network,
                                                   jsonPost(serviceAddress(s.videoServiceApiBaseUrl, path),
                                                            request,
                                                            QStringLiteral("Token ") + s.videoServiceToken),
                                                   Expected::anySuccess);
}

ApiCall<GenericOpenFileResponseModel> NetworkService::getDocumentUrl(qint64 docId, QString docType) {
    // Both values go into the query, the number first turned into decimal text. docType can be
    // moved because it is this call's own copy and nothing reads it afterwards.
    const QUrl url = classAddress("/generic/open-file", {{QStringLiteral("docId"), QString::number(docId)},
                                                         {QStringLiteral("docType"), std::move(docType)}});
    co_return co_await callApi<GenericOpenFileResponseModel>(m_network, bodiless("GET", url, authorization()),
                                                             Expected::classOk);
}

ApiCall<AllCalendarScheduledDataModel> NetworkService::getAllCalendarData() {
    // This call and the next two, upcoming classes and latest solo rooms, pass anySuccess; the
    // other class service calls in these catalogue methods pass classOk.
    co_return co_await callApi<AllCalendarScheduledDataModel>(
        m_network,
        bodiless("GET", classAddress("/schedule-live-class/get-all-calender-data"), authorization()),
        Expected::anySuccess);
}

ApiCall<AllLecturesForUpcomingResponseModel> NetworkService::getAllUpcomingClasses() {
    co_return co_await callApi<AllLecturesForUpcomingResponseModel>(
        m_network, bodiless("GET", classAddress("/schedule-live-class/get-all"), authorization()),
        Expected::anySuccess);
}

ApiCall<LatestSoloClassesResponseModel> NetworkService::getLatestSoloClasses() {
    // Takes no topic or count, so the service alone decides which rooms are in the answer.
    co_return co_await callApi<LatestSoloClassesResponseModel>(
        m_network, bodiless("GET", classAddress("/solo-lecture/latest-room"), authorization()),
        Expected::anySuccess);
}

ApiCall<SoloclassTopicwiseDetailsResponseModel>
NetworkService::getSoloClassTopicWiseDetails(QString topicId) {
    // The topic id is encoded as one segment, so a slash, space or question mark in it cannot
    // change the path or start a query.
    const QByteArray path = "/solo-lecture/get-topic-details/" + pathSegment(topicId);
    co_return co_await callApi<SoloclassTopicwiseDetailsResponseModel>(
        m_network, bodiless("GET", classAddress(path), authorization()), Expected::classOk);
}
