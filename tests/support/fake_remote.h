/*
 * Stands in for the server behind RemoteDataSource. A test names an operation by its member
 * pointer and stores a record or a failure for it; the matching override passes the same pointer
 * to reply, which looks up the entry, counts the call and delivers what was stored. Answers,
 * failures and counts share one list of entries, created on first mention. An answer has to be set
 * before the call it is meant for, and an event loop has to run for the call to finish.
 */
#pragma once

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/models/assignment/time_table_models.h"
#include "apiservices/models/calendar/calendar_models.h"
#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/feedback/student_feedback_models.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/library/lecture_models.h"
#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "apiservices/models/liveclass/lecture_number_models.h"
#include "apiservices/models/login/login_models.h"
#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/models/ratingfeedback/rating_feedback_models.h"
#include "apiservices/models/recording/recording_models.h"
#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "apiservices/models/versioncontrol/version_control_models.h"
#include "apiservices/remote_data_source.h"

#include <QCoro/QCoroTimer>

#include <any>
#include <chrono>
#include <optional>
#include <vector>

// A facade that answers each operation with the record or the failure a test gave it, one event-loop turn
// later as a server would, and counts the calls. An operation nobody gave an answer fails as unanswered.
class FakeRemote final : public RemoteDataSource {
public:
    // Pointers are taken from RemoteDataSource, in tests as in the overrides below. The pointer's
    // type is part of the lookup, so both sides must use the same one.
    template <class T, class... A>
    using Operation = ApiCall<T> (RemoteDataSource::*)(A...);

    // From now on `op` answers `record`; a test that wants another success status uses `fail` with
    // ApiError::Kind::OtherSuccess.
    template <class T, class... A>
    void answer(Operation<T, A...> op, T record) {
        // Replaces whatever was stored for `op`, a failure included, and leaves its call count as
        // it was. The failure half keeps its defaults, which are not read while a result is
        // present.
        entry(op).canned = Canned<T>{HttpResult<T>{std::move(record), HttpResponse{200, {}, {}, {}}}, {}};
    }
    // From now on `op` fails with `kind`; `status` is the answer's status where there was one.
    template <class T, class... A>
    void fail(Operation<T, A...> op, ApiError::Kind kind, int status = 0) {
        // The empty result is what makes reply throw. A status of 0 means that no answer came with
        // the failure.
        entry(op).canned = Canned<T>{std::nullopt, Failure{kind, status}};
    }
    // How many times `op` has been called.
    template <class T, class... A>
    int calls(Operation<T, A...> op) {
        // Asking about an operation that was never mentioned creates its entry and returns 0,
        // which is why this method cannot be const.
        return entry(op).calls;
    }

    // The overrides ignore their arguments: an operation gives the same stored answer for every
    // request, so a test that needs different answers has to call `answer` again between calls.
    // Each one must pass the pointer of its own operation, since that pointer decides which answer
    // is given and which count goes up.
    ApiCall<LoginResponseModel> deviceLogin(DeviceLoginRequestModel) override {
        return reply(&RemoteDataSource::deviceLogin);
    }
    ApiCall<LoginResponseModel> forgotPassword(ForgotPasswordRequestModel) override {
        return reply(&RemoteDataSource::forgotPassword);
    }
    ApiCall<LoginResponseModel> doesTokenValid(LoginRequestModel) override {
        return reply(&RemoteDataSource::doesTokenValid);
    }
    ApiCall<VersionControlResponseModel> checkIsNewVersionAvailable(VersionControlRequestModel) override {
        return reply(&RemoteDataSource::checkIsNewVersionAvailable);
    }
    ApiCall<ExamPortalResponseModel> getExamPortalToken() override {
        return reply(&RemoteDataSource::getExamPortalToken);
    }
    ApiCall<AllSubjectsResponseModel> getAllSubjects(AllSubjectsRequestModel) override {
        return reply(&RemoteDataSource::getAllSubjects);
    }
    ApiCall<PhysicsCourseTopicsResponseModel>
    getAllTopicsForMyCourse(PhysicsCourseTopicsRequestModel) override {
        return reply(&RemoteDataSource::getAllTopicsForMyCourse);
    }
    // Has the same signature as getAllTopicsForMyCourse, so the compiler would not notice if the
    // two pointers were swapped.
    ApiCall<PhysicsCourseTopicsResponseModel> getAllTopics(PhysicsCourseTopicsRequestModel) override {
        return reply(&RemoteDataSource::getAllTopics);
    }
    ApiCall<AllTopicsForSubjectResponseModel>
    getAllTopicsForSubject(AllTopicsForSubjectRequestModel) override {
        return reply(&RemoteDataSource::getAllTopicsForSubject);
    }
    ApiCall<PhysicsCourseTopicsResponseModel>
    getAllTopicsByChapter(AllTopicsForChapterRequestModel) override {
        return reply(&RemoteDataSource::getAllTopicsByChapter);
    }
    ApiCall<AllLecturesForCourseResponseModel> getAllLecturesForCourse(QString, QString) override {
        return reply(&RemoteDataSource::getAllLecturesForCourse);
    }
    ApiCall<AllLecturesForTopicResponseModel> getAllLectureByTopic(QString, QString) override {
        return reply(&RemoteDataSource::getAllLectureByTopic);
    }
    ApiCall<AllSoloClassesResponseModel> getAllSoloClasses() override {
        return reply(&RemoteDataSource::getAllSoloClasses);
    }
    ApiCall<AllSoloClassesResponseModel> getAllSoloClassForTopic(QString) override {
        return reply(&RemoteDataSource::getAllSoloClassForTopic);
    }
    ApiCall<SoloClassDetailResponseModel> getSoloClassDetail(QString) override {
        return reply(&RemoteDataSource::getSoloClassDetail);
    }
    ApiCall<ViewRecordingResponseModel> getRecordingData(qint64) override {
        return reply(&RemoteDataSource::getRecordingData);
    }
    ApiCall<ViewSoloRecordingResponseModel> getSoloRecordingData(qint64) override {
        return reply(&RemoteDataSource::getSoloRecordingData);
    }
    ApiCall<VideoResponseModel> getVideoPlayUrl(QString, VideoRequestModel) override {
        return reply(&RemoteDataSource::getVideoPlayUrl);
    }
    ApiCall<GenericOpenFileResponseModel> getDocumentUrl(qint64, QString) override {
        return reply(&RemoteDataSource::getDocumentUrl);
    }
    ApiCall<AllCalendarScheduledDataModel> getAllCalendarData() override {
        return reply(&RemoteDataSource::getAllCalendarData);
    }
    ApiCall<AllLecturesForUpcomingResponseModel> getAllUpcomingClasses() override {
        return reply(&RemoteDataSource::getAllUpcomingClasses);
    }
    ApiCall<LatestSoloClassesResponseModel> getLatestSoloClasses() override {
        return reply(&RemoteDataSource::getLatestSoloClasses);
    }
    ApiCall<SoloclassTopicwiseDetailsResponseModel> getSoloClassTopicWiseDetails(QString) override {
        return reply(&RemoteDataSource::getSoloClassTopicWiseDetails);
    }
    ApiCall<LiveClassPreviewResponseModel> getRoomPreviewData(QString) override {
        return reply(&RemoteDataSource::getRoomPreviewData);
    }
    ApiCall<LectureDetailByRoomIdResponseModel> getLecturesDetailByRoomId(QString) override {
        return reply(&RemoteDataSource::getLecturesDetailByRoomId);
    }
    ApiCall<GetLectureNoResponseModel> getLectureNumber(GetLectureNoRequestModel) override {
        return reply(&RemoteDataSource::getLectureNumber);
    }
    ApiCall<LatestUploadedAssignmentResponseModel> getLatestAssignment() override {
        return reply(&RemoteDataSource::getLatestAssignment);
    }
    ApiCall<AllAssignmentResponseModel> getRecentAssignment() override {
        return reply(&RemoteDataSource::getRecentAssignment);
    }
    ApiCall<AllAssignmentResponseModel> getAllAssignmentForTopic(QString) override {
        return reply(&RemoteDataSource::getAllAssignmentForTopic);
    }
    // Shares its signature with getAllAssignmentForTopic, yet the two are answered and counted
    // separately.
    ApiCall<AllAssignmentResponseModel> getAssigmentByTopicId(QString) override {
        return reply(&RemoteDataSource::getAssigmentByTopicId);
    }
    ApiCall<DeleteAssignmentResponseModel> deleteAssignment(qint64) override {
        return reply(&RemoteDataSource::deleteAssignment);
    }
    ApiCall<TimeTableResponseDataModel> getAllTimeTable() override {
        return reply(&RemoteDataSource::getAllTimeTable);
    }
    // deleteAssignment, deleteTimeTable and deleteStudentFeedback all take a qint64 and return the
    // same model; only the pointer's value tells their entries apart.
    ApiCall<DeleteAssignmentResponseModel> deleteTimeTable(qint64) override {
        return reply(&RemoteDataSource::deleteTimeTable);
    }
    ApiCall<RatingTopicResponseModel> stopSoloClassRecording(QString) override {
        return reply(&RemoteDataSource::stopSoloClassRecording);
    }
    ApiCall<RatingTopicResponseModel> postTopicRating(RatingTopicRequestModel) override {
        return reply(&RemoteDataSource::postTopicRating);
    }
    ApiCall<CreateStudentFeedbackResponseModel>
    createStudentFeedback(CreateStudentFeedbackRequestModel) override {
        return reply(&RemoteDataSource::createStudentFeedback);
    }
    ApiCall<AllStudentFeedbackResponseModel> getAllStudentFeedback(AllStudentFeedbackRequestModel) override {
        return reply(&RemoteDataSource::getAllStudentFeedback);
    }
    ApiCall<DeleteAssignmentResponseModel> deleteStudentFeedback(qint64) override {
        return reply(&RemoteDataSource::deleteStudentFeedback);
    }
    ApiCall<RatingFeedbackRatingDetailResponseModel> getTopicFeedbackRatingDetail(QString) override {
        return reply(&RemoteDataSource::getTopicFeedbackRatingDetail);
    }
    ApiCall<LatestCompletedClassesResponseModel> getLatestCompletedClasses() override {
        return reply(&RemoteDataSource::getLatestCompletedClasses);
    }

private:
    // The defaults are what an operation without a stored answer fails with: NoAnswer and status
    // 0.
    struct Failure {
        ApiError::Kind kind = ApiError::Kind::NoAnswer;
        int status = 0;
    };
    // `result` decides: when it is set the call succeeds, and `failure` counts only when it is
    // empty.
    template <class T>
    struct Canned {
        std::optional<HttpResult<T>> result;
        Failure failure;
    };
    // Operations differ in result and argument types, so both parts are type-erased to fit in one
    // list. `canned` must hold a Canned<T> with the T that `op` returns, or the cast in reply
    // throws std::bad_any_cast.
    struct Entry {
        std::any op;
        std::any canned;
        int calls = 0;
    };

    // Finds the entry of `op` or creates it. The reference is good only until another entry is
    // added, as growing the vector can move them all.
    template <class T, class... A>

    Entry& entry(Operation<T, A...> op) {
        for (Entry& e : m_entries) {
            // The pointer form of any_cast gives null for an entry of another signature, so the
            // values are compared only when the types agree.
            if (const auto* known = std::any_cast<Operation<T, A...>>(&e.op); known && *known == op)
                return e;
        }
        // A new entry starts with no result, the default failure and no calls, so calling an
        // operation before it has an answer throws instead of returning an empty record.
        return m_entries.emplace_back(Entry{op, Canned<T>{std::nullopt, Failure{}}, 0});
    }

    // Shared body of all the overrides. T follows from the pointer, so the stored answer is read
    // back as the type it was stored with.
    template <class T, class... A>

    ApiCall<T> reply(Operation<T, A...> op) {
        Entry& e = entry(op);
        // Counted before the wait, so a call that is still pending, or that goes on to fail, is
        // included.
        ++e.calls;
        // Copied before the wait, because `e` must not be used after it: another operation called
        // meanwhile may grow the vector. It also means that a later `answer` or `fail` does not
        // change a call already under way.
        const Canned<T> canned = std::any_cast<Canned<T>>(e.canned);
        // Even a zero sleep returns to the event loop first, so callers go through their waiting
        // state, and a failure arrives as late as a success.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (!canned.result) {
            // Only the status is filled in; the rest of the response keeps its defaults.
            HttpResponse response;
            response.statusCode = canned.failure.status;
            throw ApiError(canned.failure.kind, "canned failure", response);
        }
        // Returns a copy, so the stored answer serves any number of calls.
        co_return *canned.result;
    }

    // Searched from the front on each lookup and never shortened, so answers and counts last as
    // long as this object.
    std::vector<Entry> m_entries;
};
