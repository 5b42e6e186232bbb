#pragma once

#include "apiservices/remote_data_source.h"

#include <QList>
#include <QUrl>

#include <functional>
#include <utility>

class QNetworkAccessManager;

// The "Authorization" value of the signed-in user at the moment of a call: "Token ..." or "" (still sent).
using AuthorizationSource = std::function<QString()>;

// Forms each endpoint's request (address, header, body) and sends it. The class service's operations carry
// the value `authorization` gives at the moment of the call. Path values are percent-encoded as single path
// segments.
class NetworkService : public RemoteDataSource {
public:
    NetworkService(QNetworkAccessManager* network, QString classServiceBaseUrl,
                   AuthorizationSource authorization);

    // Account service: sign-in, password recovery, token check.
    ApiCall<LoginResponseModel> deviceLogin(DeviceLoginRequestModel request) override;
    ApiCall<LoginResponseModel> forgotPassword(ForgotPasswordRequestModel request) override;
    ApiCall<LoginResponseModel> doesTokenValid(LoginRequestModel request) override;
    // Class service: version check and exam portal token.
    ApiCall<VersionControlResponseModel>
    checkIsNewVersionAvailable(VersionControlRequestModel request) override;
    ApiCall<ExamPortalResponseModel> getExamPortalToken() override;

    // Catalogue lists of the account service; they always carry the application secret.
    ApiCall<AllSubjectsResponseModel> getAllSubjects(AllSubjectsRequestModel request) override;
    ApiCall<PhysicsCourseTopicsResponseModel>
    getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request) override;
    ApiCall<PhysicsCourseTopicsResponseModel> getAllTopics(PhysicsCourseTopicsRequestModel request) override;
    ApiCall<AllTopicsForSubjectResponseModel>
    getAllTopicsForSubject(AllTopicsForSubjectRequestModel request) override;
    ApiCall<PhysicsCourseTopicsResponseModel>
    getAllTopicsByChapter(AllTopicsForChapterRequestModel request) override;

    // Lectures, solo classes, recordings, documents, calendar and upcoming classes.
    ApiCall<AllLecturesForCourseResponseModel> getAllLecturesForCourse(QString classType,
                                                                       QString classLevel) override;
    ApiCall<AllLecturesForTopicResponseModel> getAllLectureByTopic(QString topicId, QString kind) override;
    ApiCall<AllSoloClassesResponseModel> getAllSoloClasses() override;
    ApiCall<AllSoloClassesResponseModel> getAllSoloClassForTopic(QString topicId) override;
    ApiCall<SoloClassDetailResponseModel> getSoloClassDetail(QString soloClassId) override;
    ApiCall<ViewRecordingResponseModel> getRecordingData(qint64 classId) override;
    ApiCall<ViewSoloRecordingResponseModel> getSoloRecordingData(qint64 soloClassId) override;
    // Video service: a watermarked playback grant for one asset, with the video service's own token.
    ApiCall<VideoResponseModel> getVideoPlayUrl(QString assetId, VideoRequestModel request) override;
    ApiCall<GenericOpenFileResponseModel> getDocumentUrl(qint64 docId, QString docType) override;
    ApiCall<AllCalendarScheduledDataModel> getAllCalendarData() override;
    ApiCall<AllLecturesForUpcomingResponseModel> getAllUpcomingClasses() override;
    ApiCall<LatestSoloClassesResponseModel> getLatestSoloClasses() override;
    ApiCall<SoloclassTopicwiseDetailsResponseModel> getSoloClassTopicWiseDetails(QString topicId) override;

    // One live class in full, by its room id.
    ApiCall<LiveClassPreviewResponseModel> getRoomPreviewData(QString roomId) override;
    ApiCall<LectureDetailByRoomIdResponseModel> getLecturesDetailByRoomId(QString roomId) override;

    // Teaching material.
    ApiCall<GetLectureNoResponseModel> getLectureNumber(GetLectureNoRequestModel request) override;
    ApiCall<LatestUploadedAssignmentResponseModel> getLatestAssignment() override;
    ApiCall<AllAssignmentResponseModel> getRecentAssignment() override;
    ApiCall<AllAssignmentResponseModel> getAllAssignmentForTopic(QString topicId) override;
    ApiCall<AllAssignmentResponseModel> getAssigmentByTopicId(QString topicId) override;
    ApiCall<DeleteAssignmentResponseModel> deleteAssignment(qint64 assignmentId) override;
    ApiCall<TimeTableResponseDataModel> getAllTimeTable() override;
    ApiCall<DeleteAssignmentResponseModel> deleteTimeTable(qint64 timetableId) override;
    ApiCall<RatingTopicResponseModel> stopSoloClassRecording(QString streamId) override;

    // Ratings, completed classes and suggestions.
    ApiCall<RatingTopicResponseModel> postTopicRating(RatingTopicRequestModel request) override;
    ApiCall<CreateStudentFeedbackResponseModel>
    createStudentFeedback(CreateStudentFeedbackRequestModel request) override;
    ApiCall<AllStudentFeedbackResponseModel>
    getAllStudentFeedback(AllStudentFeedbackRequestModel request) override;
    ApiCall<DeleteAssignmentResponseModel> deleteStudentFeedback(qint64 feedbackId) override;
    ApiCall<RatingFeedbackRatingDetailResponseModel> getTopicFeedbackRatingDetail(QString topicId) override;
    ApiCall<LatestCompletedClassesResponseModel> getLatestCompletedClasses() override;

protected:
    // A class service address: the base address followed by the already-encoded path.
    QUrl classAddress(const QByteArray& encodedPath,
                      const QList<std::pair<QString, QString>>& query = {}) const;
    // An account service address: the account prefix followed by "/webservices/apis/" and `name`.
    static QUrl accountAddress(const char* name);
    QString authorization() const { return m_authorization(); }

    QNetworkAccessManager* m_network;
    QString m_classServiceBaseUrl;
    AuthorizationSource m_authorization;
};

// The facade the client runs on: the shared network manager and the class service of the current settings.
// It is built once, with the session it serves (Services).
class RemoteDataSourceImpl final : public NetworkService {
public:
    explicit RemoteDataSourceImpl(AuthorizationSource authorization);
};
