#pragma once

#include "apiservices/http_result.h"

#include <QCoro/QCoroTask>
#include <QString>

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

template <class T> using ApiCall = QCoro::Task<HttpResult<T>>;

// The operations of the platform's REST services, one per endpoint, as the features call them. Each reads
// the answer into its record, or fails with ApiError when it is awaited: a 2xx answer other than the
// endpoint's own status is ApiError::OtherSuccess, a path value that cannot stand as one path segment is
// ApiError::InvalidRequest (nothing is sent). The signed-in user's "Authorization" value is the facade's
// business, so no operation takes it. Tests answer these with canned records.
class RemoteDataSource {
public:
    virtual ~RemoteDataSource() = default;

    // Account service: sign-in, password recovery, token check.
    virtual ApiCall<LoginResponseModel> deviceLogin(DeviceLoginRequestModel request) = 0;
    virtual ApiCall<LoginResponseModel> forgotPassword(ForgotPasswordRequestModel request) = 0;
    virtual ApiCall<LoginResponseModel> doesTokenValid(LoginRequestModel request) = 0;
    // Class service: version check and exam portal token.
    virtual ApiCall<VersionControlResponseModel>
    checkIsNewVersionAvailable(VersionControlRequestModel request) = 0;
    virtual ApiCall<ExamPortalResponseModel> getExamPortalToken() = 0;

    // Catalogue lists of the account service; they always carry the application secret.
    virtual ApiCall<AllSubjectsResponseModel> getAllSubjects(AllSubjectsRequestModel request) = 0;
    virtual ApiCall<PhysicsCourseTopicsResponseModel>
    getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel request) = 0;
    virtual ApiCall<PhysicsCourseTopicsResponseModel>
    getAllTopics(PhysicsCourseTopicsRequestModel request) = 0;
    virtual ApiCall<AllTopicsForSubjectResponseModel>
    getAllTopicsForSubject(AllTopicsForSubjectRequestModel request) = 0;
    virtual ApiCall<PhysicsCourseTopicsResponseModel>
    getAllTopicsByChapter(AllTopicsForChapterRequestModel request) = 0;

    // Lectures, solo classes, recordings, documents, calendar and upcoming classes.
    virtual ApiCall<AllLecturesForCourseResponseModel> getAllLecturesForCourse(QString classType,
                                                                               QString classLevel) = 0;
    virtual ApiCall<AllLecturesForTopicResponseModel> getAllLectureByTopic(QString topicId, QString kind) = 0;
    virtual ApiCall<AllSoloClassesResponseModel> getAllSoloClasses() = 0;
    virtual ApiCall<AllSoloClassesResponseModel> getAllSoloClassForTopic(QString topicId) = 0;
    virtual ApiCall<SoloClassDetailResponseModel> getSoloClassDetail(QString soloClassId) = 0;
    virtual ApiCall<ViewRecordingResponseModel> getRecordingData(qint64 classId) = 0;
    virtual ApiCall<ViewSoloRecordingResponseModel> getSoloRecordingData(qint64 soloClassId) = 0;
    // Video service: a watermarked playback grant for one asset, with the video service's own token.
    virtual ApiCall<VideoResponseModel> getVideoPlayUrl(QString assetId, VideoRequestModel request) = 0;
    virtual ApiCall<GenericOpenFileResponseModel> getDocumentUrl(qint64 docId, QString docType) = 0;
    virtual ApiCall<AllCalendarScheduledDataModel> getAllCalendarData() = 0;
    virtual ApiCall<AllLecturesForUpcomingResponseModel> getAllUpcomingClasses() = 0;
    virtual ApiCall<LatestSoloClassesResponseModel> getLatestSoloClasses() = 0;
    virtual ApiCall<SoloclassTopicwiseDetailsResponseModel> getSoloClassTopicWiseDetails(QString topicId) = 0;

    // One live class in full, by its room id.
    virtual ApiCall<LiveClassPreviewResponseModel> getRoomPreviewData(QString roomId) = 0;
    virtual ApiCall<LectureDetailByRoomIdResponseModel> getLecturesDetailByRoomId(QString roomId) = 0;

    // Teaching material.
    virtual ApiCall<GetLectureNoResponseModel> getLectureNumber(GetLectureNoRequestModel request) = 0;
    virtual ApiCall<LatestUploadedAssignmentResponseModel> getLatestAssignment() = 0;
    virtual ApiCall<AllAssignmentResponseModel> getRecentAssignment() = 0;
    virtual ApiCall<AllAssignmentResponseModel> getAllAssignmentForTopic(QString topicId) = 0;
    virtual ApiCall<AllAssignmentResponseModel> getAssigmentByTopicId(QString topicId) = 0;
    virtual ApiCall<DeleteAssignmentResponseModel> deleteAssignment(qint64 assignmentId) = 0;
    virtual ApiCall<TimeTableResponseDataModel> getAllTimeTable() = 0;
    virtual ApiCall<DeleteAssignmentResponseModel> deleteTimeTable(qint64 timetableId) = 0;
    virtual ApiCall<RatingTopicResponseModel> stopSoloClassRecording(QString streamId) = 0;

    // Ratings, completed classes and suggestions.
    virtual ApiCall<RatingTopicResponseModel> postTopicRating(RatingTopicRequestModel request) = 0;
    virtual ApiCall<CreateStudentFeedbackResponseModel>
    createStudentFeedback(CreateStudentFeedbackRequestModel request) = 0;
    virtual ApiCall<AllStudentFeedbackResponseModel>
    getAllStudentFeedback(AllStudentFeedbackRequestModel request) = 0;
    virtual ApiCall<DeleteAssignmentResponseModel> deleteStudentFeedback(qint64 feedbackId) = 0;
    virtual ApiCall<RatingFeedbackRatingDetailResponseModel>
    getTopicFeedbackRatingDetail(QString topicId) = 0;
    virtual ApiCall<LatestCompletedClassesResponseModel> getLatestCompletedClasses() = 0;
};
