// The records of live class details, teaching material, ratings and suggestions. The round trips use
// fixtures written in each record's write order with a value for every key, so a dropped field, a
// misspelt key or a wrong write order changes the text; the tables below them pin the required keys and
// the lenient defaults the callers rely on.

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/models/assignment/time_table_models.h"
#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/feedback/student_feedback_models.h"
#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "apiservices/models/liveclass/lecture_number_models.h"
#include "apiservices/models/ratingfeedback/rating_feedback_models.h"
#include "apiservices/multipart_upload.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds JSON fixtures from small fragments and sends them through fromJsonText and toJson for
// each record type. The fragments are namespace constants initialised from top to bottom, so a
// fragment has to stand above the one that embeds it. The same fragments then serve the failure
// table, where one part of a good text is left out or given the wrong kind and the reported path
// is compared. The later tests cover what reading tolerates, namely absent keys, nulls and
// fractional numbers, and the upload helpers' id lookup and choice text.
const std::string file =
    R"({"id":901,"key":"https://store.example/live/101/notes.pdf","isDownloadable":true,"isShareable":false,)"
    R"("createdAt":"2026-01-02T10:00:00.000Z","updatedAt":"2026-01-03T10:00:00.000Z"})";

// In a raw string \r\n stays four characters, which are JSON escapes: the parser turns them into a
// line break and the writer has to escape it again to give the same text. The chapter and topic
// ids are text, while id, classRoomId and lectureNo are numbers.
const std::string detail =
    R"({"id":1201,"chapterId":"2","chapterName":"MECHANICS","topicId":"1","topicName":"KINEMATICS",)"
    R"("agenda":"Velocity\r\nAcceleration","description":"Motion in a line","classRoomId":101,"lectureNo":3,)"
    R"("createdAt":"2026-01-01T09:00:00.000Z","updatedAt":"2026-01-01T09:30:00.000Z"})";

// The last two keys are written with underscores, unlike the others, and come after the
// timestamps.
const std::string recording =
    R"({"id":801,"key":"recordings/live/101/Kx7.m3u8","tpStreamId":"Kx7","status":"Completed",)"
    R"("createdAt":"2026-01-01T09:00:00.000Z","updatedAt":"2026-01-01T11:00:00.000Z",)"
    R"("rtmp_url":"rtmp://ingest.example/live/org","stream_key":"org-3e93"})";

// peerId is text although it holds digits, whereas id and classRoomId are numbers; a reader or
// writer that mixed the kinds up would change the quotes.
const std::string leaderBoard =
    R"({"id":1501,"classRoomId":101,"correctAnswers":5,"combinedResponseTime":41,"peerId":"1051",)"
    R"("peerName":"Priya Sharma","peerEmail":"priya@example.com","createdAt":"2026-01-01T11:00:00.000Z",)"
    R"("updatedAt":"2026-01-01T11:05:00.000Z"})";

// The columns every live class record shares, up to "updatedAt".
const std::string classColumns =
    R"("id":101,"roomId":"3f6c2a1e-0001","scheduledDate":"2026-01-05T00:00:00.000Z",)"
    R"("scheduledStartTime":"16:00:00","scheduledEndTime":"17:30:00","mentorId":"17","mentorName":"Rajesh Verma",)"
    R"("mentorEmail":"teacher@example.com","mentorMobile":"9811122233","muteAllStudents":true,)"
    R"("blockStudentsCamera":false,"subjectId":"1","subjectName":"PHYSICS","classStatus":"FINISHED",)"
    R"("classType":"REGULARCLASS","classLevel":"Class_11","createdAt":"2025-12-29T16:00:00.000Z",)"
    R"("updatedAt":"2026-01-05T17:30:00.000Z")";

// classColumns has no braces of its own, so it can be followed by the file, detail, recording and
// leader board keys here and be preceded by the detail in the latest completed row. The leader
// board entry appears twice to cover a list with more than one element.
const std::string lecture = "{" + classColumns + R"(,"LiveClassRoomFiles":[)" + file +
                            R"(],"LiveClassRoomDetail":)" + detail + R"(,"LiveClassRoomRecordings":[)" +
                            recording + R"(],"LeaderBoards":[)" + leaderBoard + "," + leaderBoard + "]}";

// Left without braces so that it serves both assignment records: one adds "AssignmentFiles" after
// these columns, the other closes right away.
const std::string assignmentColumns =
    R"("id":406,"subjectId":"1","subjectName":"PHYSICS","createdAt":"2026-01-04T19:45:00.000Z",)"
    R"("updatedAt":"2026-01-04T20:00:00.000Z","topicId":"1","topicName":"KINEMATICS",)"
    R"("instructorName":"Rajesh Verma","description":"Projectile homework")";

// Used as a single object in the suggestion answer and as a list element in the suggestion page.
const std::string suggestion =
    R"({"id":701,"studentName":"Priya Sharma","studentEmail":"priya@example.com","feedback":"More tests",)"
    R"("createdAt":"2026-01-02T08:00:00.000Z","updatedAt":"2026-01-02T08:00:00.000Z"})";

// topicId and raterId are text in this stored rating, while the rating request in the table below
// sends topicId as a number.
const std::string rating =
    R"({"id":612,"rating":4,"topicId":"31","raterId":"1043","raterName":"Aarav Mehta","feedback":"Helpful",)"
    R"("createdAt":"2026-01-03T20:15:00.000Z","updatedAt":"2026-01-03T20:15:00.000Z"})";

// Starts from bytes, so parsing is part of the trip, and ends in compact text. Keys must come out
// in the order the record writes them, which holds only if toJson keeps insertion order.
template <Record T> std::string roundTrip(const std::string& text) {
    return toJson(fromJsonText<T>(QByteArray::fromStdString(text))).dump();
}

TEST(MaterialRecords, RoundTripKeepsEveryKeyInWriteOrder) {
    struct Row {
        const char* name;
        std::string (*roundTrip)(const std::string&);
        std::string json;
    };
    // The same lecture sits directly under "data" in the preview but under "data.liveClassRoom",
    // next to "questionLogCount", in the lecture detail. A key added to the shared fragment
    // therefore has to be handled by both.
    const Row rows[] = {
        {"room preview", roundTrip<LiveClassPreviewResponseModel>, R"({"data":)" + lecture + "}"},
        {"lecture detail", roundTrip<LectureDetailByRoomIdResponseModel>,
         R"({"message":"Lecture fetched","data":{"liveClassRoom":)" + lecture + R"(,"questionLogCount":5}})"},
        {"lecture number request", roundTrip<GetLectureNoRequestModel>,
         R"({"classLevel":"Class_11","classType":"CRASHCOURSE","subjectName":"PHYSICS","isSoloClass":true})"},
        {"lecture number", roundTrip<GetLectureNoResponseModel>, R"({"message":"fetched","data":7})"},
        {"assignments", roundTrip<AllAssignmentResponseModel>,
         R"({"data":[{)" + assignmentColumns + R"(,"AssignmentFiles":[)" + file + "," + file + "]}]}"},
        {"latest assignments", roundTrip<LatestUploadedAssignmentResponseModel>,
         R"({"data":[{)" + assignmentColumns + "}]}"},
        {"delete", roundTrip<DeleteAssignmentResponseModel>,
         R"({"message":"Assignment deleted successfully"})"},
        {"timetables", roundTrip<TimeTableResponseDataModel>,
         R"({"message":"fetched","data":[{"id":501,"url":"https://store.example/t.pdf",)"
         R"("createdAt":"2026-01-01T09:00:00.000Z","updatedAt":"2026-01-02T09:00:00.000Z"}]})"},
        {"rating request", roundTrip<RatingTopicRequestModel>,
         R"({"rating":4,"topicId":31,"feedback":"Clear"})"},
        {"rating answer", roundTrip<RatingTopicResponseModel>,
         R"({"status":true,"data":"Feedback created"})"},
        {"suggestion request", roundTrip<CreateStudentFeedbackRequestModel>,
         R"({"feedback":"More tests","studentEmail":"priya@example.com","studentName":"Priya Sharma"})"},
        {"suggestion answer", roundTrip<CreateStudentFeedbackResponseModel>,
         R"({"message":"created","data":)" + suggestion + "}"},
        {"suggestion page request", roundTrip<AllStudentFeedbackRequestModel>,
         R"({"limit":10,"page":2,"search":"test"})"},
        {"suggestion page", roundTrip<AllStudentFeedbackResponseModel>,
         R"({"total":25,"page":2,"totalPages":3,"message":"fetched","data":[)" + suggestion + "]}"},
        {"rating detail", roundTrip<RatingFeedbackRatingDetailResponseModel>,
         R"({"topicId":"31","topicDetails":[)" + rating + "]}"},
        {"latest completed", roundTrip<LatestCompletedClassesResponseModel>,
         R"({"data":[{"LiveClassRoomDetail":)" + detail + "," + classColumns + "}]}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // One text is both input and expectation, so a fixture must stay compact and complete: a
        // key the record does not know would be lost on writing, and one it writes by default
        // would be added.
        EXPECT_EQ(row.roundTrip(row.json), row.json);
    }
}

// Leaves the other fields at their defaults, which is what reading {"id":3} is expected to
// produce.
LiveClassRoomFile fileWithId(qint64 id) {
    LiveClassRoomFile f;
    f.id = id;
    return f;
}

// Drops the record because just the exception matters; returning void gives all record types one
// function pointer type for the table.
template <Record T> void readAs(const std::string& text) {
    fromJsonText<T>(QByteArray::fromStdString(text));
}

// The expected path names the offending key from the root, with dots between objects and an index
// for list elements: a wrong file list in the first assignment gives "data[0].AssignmentFiles".
TEST(MaterialRecords, RequiredKeysAndWrongKindsFail) {
    struct Row {
        const char* name;
        void (*read)(const std::string&);
        std::string json;
        const char* path;
    };
    // Deliberately left open after the lecture. Each row appends the rest: in
    // ',"questionLogCount":5}}' the first brace closes "data" and the second the whole answer.
    const std::string liveClassRoom = R"({"liveClassRoom":)" + lecture;
    // A missing key, a null and a wrong kind all report the path where the value should have been.
    // For a required message null is a failure too, and a count given as the text "3" is not
    // converted. Files and recordings may be absent, as the next test shows, but an object in
    // place of the list fails.
    const Row rows[] = {
        {"preview without data", readAs<LiveClassPreviewResponseModel>, R"({"message":"ok"})", "data"},
        {"preview data not an object", readAs<LiveClassPreviewResponseModel>, R"({"data":[]})", "data"},
        {"preview recordings not a list", readAs<LiveClassPreviewResponseModel>,
         R"({"data":{"LiveClassRoomRecordings":{}}})", "data.LiveClassRoomRecordings"},
        {"lecture detail without message", readAs<LectureDetailByRoomIdResponseModel>,
         R"({"data":)" + liveClassRoom + R"(,"questionLogCount":5}})", "message"},
        {"lecture detail with null message", readAs<LectureDetailByRoomIdResponseModel>,
         R"({"message":null,"data":)" + liveClassRoom + R"(,"questionLogCount":5}})", "message"},
        {"lecture detail without question count", readAs<LectureDetailByRoomIdResponseModel>,
         R"({"message":"ok","data":)" + liveClassRoom + "}}", "data.questionLogCount"},
        {"question count as text", readAs<LectureDetailByRoomIdResponseModel>,
         R"({"message":"ok","data":)" + liveClassRoom + R"(,"questionLogCount":"3"}})",
         "data.questionLogCount"},
        {"lecture detail without class", readAs<LectureDetailByRoomIdResponseModel>,
         R"({"message":"ok","data":{"questionLogCount":3}})", "data.liveClassRoom"},
        {"lecture number without message", readAs<GetLectureNoResponseModel>, R"({"data":4})", "message"},
        {"lecture number without data", readAs<GetLectureNoResponseModel>, R"({"message":"ok"})", "data"},
        {"lecture number as text", readAs<GetLectureNoResponseModel>, R"({"message":"ok","data":"4"})",
         "data"},
        {"assignment files not a list", readAs<AllAssignmentResponseModel>,
         R"({"data":[{"AssignmentFiles":{}}]})", "data[0].AssignmentFiles"},
        {"rating answer without status", readAs<RatingTopicResponseModel>, R"({"data":"x"})", "status"},
        {"rating answer without data", readAs<RatingTopicResponseModel>, R"({"status":true})", "data"},
        {"suggestion answer without data", readAs<CreateStudentFeedbackResponseModel>, R"({"message":"ok"})",
         "data"},
        {"suggestion page without total", readAs<AllStudentFeedbackResponseModel>,
         R"({"page":1,"totalPages":3,"message":"ok","data":[]})", "total"},
        {"suggestion page without page", readAs<AllStudentFeedbackResponseModel>,
         R"({"total":25,"totalPages":3,"message":"ok","data":[]})", "page"},
        {"suggestion page without page count", readAs<AllStudentFeedbackResponseModel>,
         R"({"total":25,"page":1,"message":"ok","data":[]})", "totalPages"},
        {"suggestion page without message", readAs<AllStudentFeedbackResponseModel>,
         R"({"total":25,"page":1,"totalPages":3,"data":[]})", "message"},
        {"suggestion page without list", readAs<AllStudentFeedbackResponseModel>,
         R"({"total":25,"page":1,"totalPages":3,"message":"ok"})", "data"},
        {"latest completed detail not an object", readAs<LatestCompletedClassesResponseModel>,
         R"({"data":[{"LiveClassRoomDetail":"x"}]})", "data[0].LiveClassRoomDetail"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Any exception other than JsonReadError is not handled here and fails the test through
        // GoogleTest.
        try {
            row.read(row.json);
            // Not fatal, so the remaining rows still run after one that wrongly reads.
            ADD_FAILURE() << "read succeeded";
        } catch (const JsonReadError& e) {
            // The path is compared, not the message, so the wording of errors can change freely.
            EXPECT_EQ(e.path(), row.path);
        }
    }
}

TEST(MaterialRecords, AbsentKeysReadAsDefaults) {
    // A preview without the detail still opens: empty topic, agenda and description.
    for (const char* text :
         {R"({"data":{"roomId":"r-1","LiveClassRoomFiles":[{"id":3}]}})",
          R"({"data":{"roomId":"r-1","LiveClassRoomFiles":[{"id":3}],"LiveClassRoomDetail":null}})"}) {
        SCOPED_TRACE(text);
        // Starts from a default record and sets the two values the text gives. Comparing whole
        // records then proves that the detail and the other absent keys kept their defaults,
        // whether the detail is missing or null.
        LecturesDetailResponseModelData expected;
        expected.roomId = QStringLiteral("r-1");
        expected.liveClassRoomFiles = {fileWithId(3)};
        EXPECT_EQ(fromJsonText<LiveClassPreviewResponseModel>(text).data, expected);
    }

    // The count is kept as text so that its spelling reaches the parser unchanged: 3.0 and 3 are
    // different JSON tokens.
    struct CountRow {
        const char* count;
        qint64 expected;
    };
    // Fractions are cut off, not rounded: 3.9 gives 3. A count of 0 is a valid value and differs
    // from a missing one, which fails.
    for (const auto& row : {CountRow{"3.0", 3}, CountRow{"3.9", 3}, CountRow{"0", 0}}) {
        SCOPED_TRACE(row.count);
        // The empty object is enough for the required "liveClassRoom", since its own keys may be
        // absent, and an empty message satisfies the required text.
        const auto text =
            QByteArrayLiteral(R"({"message":"","data":{"liveClassRoom":{},"questionLogCount":)") + row.count +
            "}}";
        EXPECT_EQ(fromJsonText<LectureDetailByRoomIdResponseModel>(text).data.questionLogCount, row.expected);
    }
    EXPECT_EQ(fromJsonText<GetLectureNoResponseModel>(R"({"message":"m","data":4.0})").data, 4);

    // An assignment without files has an empty list; one without an id has id 0.
    const auto assignments = fromJsonText<AllAssignmentResponseModel>(
        R"({"data":[{"id":5,"description":"a"},{"description":"b","AssignmentFiles":[{"id":9}]}]})");
    // Fatal so that the element checks below cannot index a shorter list.
    ASSERT_EQ(assignments.data.size(), 2);
    EXPECT_EQ(assignments.data[0].id, 5);
    EXPECT_TRUE(assignments.data[0].assignmentFiles.isEmpty());
    EXPECT_EQ(assignments.data[1].id, 0);
    // The second assignment lacks an id yet keeps its file, so one absent key does not affect the
    // others of the same record.
    EXPECT_EQ(assignments.data[1].assignmentFiles, QList<LiveClassRoomFile>{fileWithId(9)});
    // An answer without "data" is an empty assignment list, unlike the suggestion page, where a
    // missing list is an error.
    EXPECT_EQ(fromJsonText<AllAssignmentResponseModel>("{}").data.size(), 0);

    const auto ratings = fromJsonText<RatingFeedbackRatingDetailResponseModel>(R"({"topicId":"31"})");
    EXPECT_EQ(ratings.topicId, QStringLiteral("31"));
    EXPECT_TRUE(ratings.topicDetails.isEmpty());
    // value(0) returns a default record if the list is empty instead of reading out of range. The
    // rating 4.5 is cut to 4.
    EXPECT_EQ(fromJsonText<RatingFeedbackRatingDetailResponseModel>(R"({"topicDetails":[{"rating":4.5}]})")
                  .topicDetails.value(0)
                  .rating,
              4);

    // A completed class without its detail shows an empty topic name (the caller writes "General").
    const auto completed = fromJsonText<LatestCompletedClassesResponseModel>(
        R"({"data":[{"id":108,"mentorName":"Rajesh Verma"}]})");
    // The single entry must exist before its fields are read by index.
    ASSERT_EQ(completed.data.size(), 1);
    EXPECT_EQ(completed.data[0].mentorName, QStringLiteral("Rajesh Verma"));
    EXPECT_EQ(completed.data[0].liveClassRoomDetail, LiveClassRoomDetail{});
    // A null list reads like an absent one.
    EXPECT_EQ(fromJsonText<LatestCompletedClassesResponseModel>(R"({"data":null})").data.size(), 0);

    // The delete answer tolerates a missing message, while the lecture number answer requires one.
    EXPECT_EQ(fromJsonText<DeleteAssignmentResponseModel>("{}").message, QString());
    // The required numbers still accept fractions: 25.0 is read without error and 2.5 pages become
    // 2.
    EXPECT_EQ(fromJsonText<AllStudentFeedbackResponseModel>(
                  R"({"total":25.0,"page":2,"totalPages":2.5,"message":"","data":[]})")
                  .totalPages,
              2);
}

// The new room's id in a solo class room create answer is read by the record rules: any number is
// truncated, anything else is no id.
TEST(UploadAnswer, SoloClassRoomId) {
    struct Row {
        nlohmann::json body;
        // An optional keeps "no id" apart from an id of 0.
        std::optional<qint64> id;
    };
    // The nested braces matter: nlohmann::json turns a list of text and value pairs into an
    // object, whereas a bare pair would become an array. The last body is a JSON null, which must
    // give no id rather than an error.
    const Row rows[] = {
        {{{"status", true}, {"soloClassRoomId", 42}}, 42},
        {{{"soloClassRoomId", 42.0}}, 42},
        {{{"status", true}}, std::nullopt},
        {{{"soloClassRoomId", nullptr}}, std::nullopt},
        {{{"soloClassRoomId", "42"}}, std::nullopt},
        {nlohmann::json(), std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body.dump());
        // A fresh result for each row, so nothing carries over from the row before.
        UploadResult result;
        result.body = row.body;
        EXPECT_EQ(result.soloClassRoomId(), row.id);
    }
}

// The text is compared character by character. Sorted keys would put "label" before "value", so
// the writer has to keep its own order.
TEST(UploadAnswer, ChoiceJsonIsCompactWithValueFirst) {
    struct Row {
        const char* value;
        const char* label;
        const char* json;
    };
    const Row rows[] = {
        {"1", "PHYSICS", R"({"value":"1","label":"PHYSICS"})"},
        {"25", "REFLECTION : SPHERICAL AND PLANE MIRRORS ",
         R"({"value":"25","label":"REFLECTION : SPHERICAL AND PLANE MIRRORS "})"},
        {"", "Say \"hi\"", R"({"value":"","label":"Say \"hi\""})"},
        {"7", "Ünïcødé", R"({"value":"7","label":"Ünïcødé"})"},
    };
    // Expected texts go through fromUtf8 like the inputs, so the accented row is compared as
    // characters, not as bytes.
    for (const auto& row : rows) {
        EXPECT_EQ(choiceJson(QString::fromUtf8(row.value), QString::fromUtf8(row.label)),
                  QString::fromUtf8(row.json));
    }
}

} // namespace
