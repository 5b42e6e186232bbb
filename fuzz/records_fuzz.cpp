// Every top-level reader of the REST answers (and of the live class records and the stored profile) fed
// any bytes: the first byte picks the reader, the rest is the body. A body that reads must write back to
// JSON that reads as the same record.

#include "fuzz_support.h"

#include "apiservices/json/record.h"
#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/models/assignment/time_table_models.h"
#include "apiservices/models/calendar/calendar_models.h"
#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/feedback/student_feedback_models.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/library/lecture_models.h"
#include "apiservices/models/library/live_class_room_file.h"
#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "apiservices/models/liveclass/lecture_number_models.h"
#include "apiservices/models/login/login_models.h"
#include "apiservices/models/login/login_response_model_result.h"
#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/models/ratingfeedback/rating_feedback_models.h"
#include "apiservices/models/recording/recording_models.h"
#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "apiservices/models/versioncontrol/version_control_models.h"
#include "pages/common/livestream/models/live_class_socket_models.h"

#include <array>

namespace {

// Takes one body through read, write and read again for a single record type. Only the first read
// may refuse its input; once a record exists, a refusal or a difference ends the run. T must be
// default constructible and comparable with ==.
template <Record T>
void readAndCheck(const QByteArray& body) {
    nlohmann::json parsed;
    T record;
    // Both steps can refuse: parseJson on the text, fromJson on the parsed value. An exception of
    // another type is not caught here, so it ends the run as a failure.
    try {
        parsed = parseJson(body);
        record = fromJson<T>(parsed);
    } catch (const JsonReadError&) {
        return; // refused, as the client refuses it
    }
    const QByteArray written = toJsonText(record);
    T again;
    // This read has its own handler because the text comes from the writer, not from the input:
    // sharing the one above would hide a writer and reader that disagree.
    try {
        again = fromJsonText<T>(written);
    } catch (const JsonReadError& e) {
        std::fprintf(stderr, "the written record does not read: %s\n%s\n", e.what(), written.constData());
        std::abort();
    }
    // Records are compared, not texts, so spacing or key order in the body does not matter.
    FUZZ_CHECK(again == record);
}

// Each instantiation has the same signature, whatever its record type, so one array holds them
// all, in the order of the type list.
template <Record... T>
constexpr std::array<void (*)(const QByteArray&), sizeof...(T)> readers() {
    return {&readAndCheck<T>...};
}

// The position in this list is what the first byte selects, so adding, removing or moving a type
// sends saved inputs to other readers. One byte reaches at most 256 entries.
constexpr auto allReaders = readers<
    // Account service
    LoginResponseModel, LoginResponseModelResult, AllSubjectsResponseModel, PhysicsCourseTopicsResponseModel,
    AllTopicsForSubjectResponseModel,
    // Class service
    VersionControlResponseModel, ExamPortalResponseModel, AllLecturesForCourseResponseModel,
    AllLecturesForTopicResponseModel, AllSoloClassesResponseModel, SoloClassDetailResponseModel,
    ViewRecordingResponseModel, ViewSoloRecordingResponseModel, GenericOpenFileResponseModel,
    AllCalendarScheduledDataModel, AllLecturesForUpcomingResponseModel, LatestSoloClassesResponseModel,
    SoloclassTopicwiseDetailsResponseModel, LiveClassPreviewResponseModel, LectureDetailByRoomIdResponseModel,
    GetLectureNoResponseModel, LatestUploadedAssignmentResponseModel, AllAssignmentResponseModel,
    DeleteAssignmentResponseModel, TimeTableResponseDataModel, RatingTopicResponseModel,
    CreateStudentFeedbackResponseModel, AllStudentFeedbackResponseModel, RatingFeedbackRatingDetailResponseModel,
    LatestCompletedClassesResponseModel,
    // Video service
    VideoResponseModel, VideoRequestModel,
    // Live class records
    LiveClassRoomFile, PeersDataModel, ChatMessageModel, QuestionMessageModel, PollDataModel,
    IncreasePollTimeModel, LeaderboardModel, LeaderBoardAnswerModel>();

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no reader to pick, and size - 1 would wrap around. A single
    // byte is enough: its reader gets an empty body.
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // The remainder keeps any byte within the array: with 40 readers, 45 gives index 5,
    // VersionControlResponseModel.
    allReaders[data[0] % allReaders.size()](body);
    return 0;
}
