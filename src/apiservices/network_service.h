#pragma once

#include "apiservices/http_result.h"

#include <QCoro/QCoroTask>
#include <QString>

class QNetworkAccessManager;

// Request and response records, declared with their endpoint groups under apiservices/models/.
struct DeviceLoginRequestModel;
struct ForgotPasswordRequestModel;
struct LoginRequestModel;
struct LoginResponseModel;
struct VersionControlRequestModel;
struct VersionControlResponseModel;
struct ExamPortalResponseModel;
struct AllSubjectsRequestModel;
struct AllSubjectsResponseModel;
struct PhysicsCourseTopicsRequestModel;
struct PhysicsCourseTopicsResponseModel;
struct AllTopicsForSubjectRequestModel;
struct AllTopicsForSubjectResponseModel;
struct AllTopicsForChapterRequestModel;
struct AllLecturesForCourseResponseModel;
struct AllLecturesForTopicResponseModel;
struct AllSoloClassesResponseModel;
struct SoloClassDetailResponseModel;
struct ViewRecordingResponseModel;
struct ViewSoloRecordingResponseModel;
struct VideoRequestModel;
struct VideoResponseModel;
struct GenericOpenFileResponseModel;
struct AllCalendarScheduledDataModel;
struct AllLecturesForUpcomingResponseModel;
struct LatestSoloClassesResponseModel;
struct SoloclassTopicwiseDetailsResponseModel;
struct LiveClassPreviewResponseModel;
struct LectureDetailByRoomIdResponseModel;
struct GetLectureNoRequestModel;
struct GetLectureNoResponseModel;
struct LatestUploadedAssignmentResponseModel;
struct AllAssignmentResponseModel;
struct DeleteAssignmentResponseModel;
struct TimeTableResponseDataModel;
struct RatingTopicRequestModel;
struct RatingTopicResponseModel;
struct CreateStudentFeedbackRequestModel;
struct CreateStudentFeedbackResponseModel;
struct AllStudentFeedbackRequestModel;
struct AllStudentFeedbackResponseModel;
struct RatingFeedbackRatingDetailResponseModel;
struct LatestCompletedClassesResponseModel;

template <class T>
using ApiCall = QCoro::Task<HttpResult<T>>;

// One operation per endpoint of the platform's REST services. Each forms its request (address, header,
// body), sends it and reads the answer into its record, or throws ApiError. `authorization` is the
// complete "Authorization" value the caller passes ("Token ..." or "", which is still sent).
// Path values are percent-encoded as single path segments.
class NetworkService {
public:
    NetworkService(QNetworkAccessManager* network, QString classServiceBaseUrl);

    // Account service: sign-in, password recovery, token check.
    ApiCall<LoginResponseModel> deviceLogin(DeviceLoginRequestModel request);
    ApiCall<LoginResponseModel> forgotPassword(ForgotPasswordRequestModel request);
    ApiCall<LoginResponseModel> doesTokenValid(LoginRequestModel request);
    // Class service: version check and exam portal token.
    ApiCall<VersionControlResponseModel> checkIsNewVersionAvailable(VersionControlRequestModel request);
    ApiCall<ExamPortalResponseModel> getExamPortalToken(QString authorization);

    // Catalogue lists of the account service; they always carry the application secret.
    ApiCall<AllSubjectsResponseModel> getAllSubjects(AllSubjectsRequestModel request);
    ApiCall<PhysicsCourseTopicsResponseModel> getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request);
    ApiCall<PhysicsCourseTopicsResponseModel> getAllTopics(PhysicsCourseTopicsRequestModel request);
    ApiCall<AllTopicsForSubjectResponseModel> getAllTopicsForSubject(AllTopicsForSubjectRequestModel request);
    ApiCall<PhysicsCourseTopicsResponseModel> getAllTopicsByChapter(AllTopicsForChapterRequestModel request);

    // Lectures, solo classes, recordings, documents, calendar and upcoming classes.
    ApiCall<AllLecturesForCourseResponseModel> getAllLecturesForCourse(QString classType, QString classLevel,
                                                                       QString authorization);
    ApiCall<AllLecturesForTopicResponseModel> getAllLectureByTopic(QString topicId, QString kind,
                                                                   QString authorization);
    ApiCall<AllSoloClassesResponseModel> getAllSoloClasses(QString authorization);
    ApiCall<AllSoloClassesResponseModel> getAllSoloClassForTopic(QString topicId, QString authorization);
    ApiCall<SoloClassDetailResponseModel> getSoloClassDetail(QString soloClassId, QString authorization);
    ApiCall<ViewRecordingResponseModel> getRecordingData(qint64 classId, QString authorization);
    ApiCall<ViewSoloRecordingResponseModel> getSoloRecordingData(qint64 soloClassId, QString authorization);
    // Video service: a watermarked playback grant for one asset, with the video service's own token.
    ApiCall<VideoResponseModel> getVideoPlayUrl(QString assetId, VideoRequestModel request);
    ApiCall<GenericOpenFileResponseModel> getDocumentUrl(qint64 docId, QString docType, QString authorization);
    ApiCall<AllCalendarScheduledDataModel> getAllCalendarData(QString authorization);
    ApiCall<AllLecturesForUpcomingResponseModel> getAllUpcomingClasses(QString authorization);
    ApiCall<LatestSoloClassesResponseModel> getLatestSoloClasses(QString authorization);
    ApiCall<SoloclassTopicwiseDetailsResponseModel> getSoloClassTopicWiseDetails(QString topicId,
                                                                                 QString authorization);

    // One live class in full, by its room id.
    ApiCall<LiveClassPreviewResponseModel> getRoomPreviewData(QString roomId, QString authorization);
    ApiCall<LectureDetailByRoomIdResponseModel> getLecturesDetailByRoomId(QString roomId, QString authorization);

    // Teaching material.
    ApiCall<GetLectureNoResponseModel> getLectureNumber(GetLectureNoRequestModel request, QString authorization);
    ApiCall<LatestUploadedAssignmentResponseModel> getLatestAssignment(QString authorization);
    ApiCall<AllAssignmentResponseModel> getRecentAssignment(QString authorization);
    ApiCall<AllAssignmentResponseModel> getAllAssignmentForTopic(QString topicId, QString authorization);
    ApiCall<AllAssignmentResponseModel> getAssigmentByTopicId(QString topicId, QString authorization);
    ApiCall<DeleteAssignmentResponseModel> deleteAssignment(qint64 assignmentId, QString authorization);
    ApiCall<TimeTableResponseDataModel> getAllTimeTable(QString authorization);
    ApiCall<DeleteAssignmentResponseModel> deleteTimeTable(qint64 timetableId, QString authorization);
    ApiCall<RatingTopicResponseModel> stopSoloClassRecording(QString streamId, QString authorization);

    // Ratings, completed classes and suggestions.
    ApiCall<RatingTopicResponseModel> postTopicRating(RatingTopicRequestModel request, QString authorization);
    ApiCall<CreateStudentFeedbackResponseModel> createStudentFeedback(CreateStudentFeedbackRequestModel request,
                                                                      QString authorization);
    ApiCall<AllStudentFeedbackResponseModel> getAllStudentFeedback(AllStudentFeedbackRequestModel request,
                                                                   QString authorization);
    ApiCall<DeleteAssignmentResponseModel> deleteStudentFeedback(qint64 feedbackId, QString authorization);
    ApiCall<RatingFeedbackRatingDetailResponseModel> getTopicFeedbackRatingDetail(QString topicId,
                                                                                  QString authorization);
    ApiCall<LatestCompletedClassesResponseModel> getLatestCompletedClasses(QString authorization);

protected:
    // A class service address: the base address followed by the already-encoded path.
    QUrl classAddress(const QByteArray& encodedPath, const QList<std::pair<QString, QString>>& query = {}) const;
    // An account service address: the account prefix followed by "/webservices/apis/" and `name`.
    static QUrl accountAddress(const char* name);

    QNetworkAccessManager* m_network;
    QString m_classServiceBaseUrl;
};
