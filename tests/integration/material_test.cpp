// Live class details, teaching material, ratings and suggestions against the simulator: the exact request
// of every operation and multipart upload (method, path, query, header, body bytes, the order and names
// of the form parts), that each answer is read in full, that uploads show up in later reads, and how the
// upload failures are told apart. A wrong path, key, field order or part name, a dropped field or a
// mislabelled failure fails a row.

#include "apiservices/models/assignment/assignment_models.h"
#include "apiservices/models/assignment/time_table_models.h"
#include "apiservices/models/feedback/rating_topic_models.h"
#include "apiservices/models/feedback/student_feedback_models.h"
#include "apiservices/models/liveclass/lecture_detail_models.h"
#include "apiservices/models/liveclass/lecture_number_models.h"
#include "apiservices/models/ratingfeedback/rating_feedback_models.h"
#include "apiservices/multipart_upload.h"
#include "support/offline_services.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Reads address the class by this room id, while the update and file upload forms address the same
// class as 101. The two must keep naming one class, or the later reads would look at the wrong
// one.
constexpr char finishedRoom[] = "3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b001"; // class 101, topic 1, five polls
// Appended unchanged to an expected path below, so it has to consist of characters that need no
// percent-encoding.
constexpr char soloStream[] = "So1KnM3bV6a"; // the first recording of solo class 301

// Signs in afresh for every test. The tests reset the simulator again between table rows and go on
// using the same token, so a sign-in has to stay valid across a reset.
class MaterialApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulator::useSimulatorSettings();
        simulator::reset();
        // The scheme word is part of the stored string. Calls take it as the complete
        // authorization value, and the header checks compare against it without adding anything.
        token =
            QStringLiteral("Token ") + simulator::signIn(simulator::teacherEmail, simulator::teacherPassword);
    }

    QString token;
};

// ---- JSON operations

// A decoded answer written back as JSON beside the body it came from: equal when every key was read.
struct Read {
    // What the decoded model gives when it is turned back into JSON.
    nlohmann::json written;
    // The body as it was received, before decoding into the model.
    nlohmann::json answer;
};

// Runs one call to its end and pairs its decoded data with the raw body. The check on 200 is an
// EXPECT because the fatal ASSERT form cannot be used in a function that returns a value.
template <class T> Read readBack(ApiCall<T> call) {
    const auto result = runTask(std::move(call));
    EXPECT_EQ(result.response.statusCode, 200);
    // Going through text yields a plain nlohmann::json, whose objects compare without regard to
    // key order. A key the model does not know is then absent on the written side, and a key the
    // model adds is extra there, so both show up as a difference.
    return {nlohmann::json::parse(toJson(result.data).dump()), result.response.body};
}

// Runs one table of calls through two independent checks: the answer must survive decoding and
// writing back, and the request the simulator recorded must match the row.
TEST_F(MaterialApiTest, JsonOperationsSendTheirRequestAndReadTheWholeAnswer) {
    struct Row {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything. That is why the token
        // comes in as an argument.
        Read (*call)(const QString& authorization);
        const char* method;
        std::string path;
        nlohmann::json query;
        // Compared as a string, so key order and spacing count here, unlike in the query, which is
        // compared as a JSON object.
        std::string body;    // "" for none
        // A JSON pointer: "/data/1/id" is the id of the second element of data. It ties the row to
        // a known value, since the round trip alone would also hold for an answer with the wrong
        // content.
        const char* pointer; // one value of the answer, as read
        nlohmann::json expected;
    };
    // An empty object, not null: the two are unequal in nlohmann::json, and a request without
    // parameters is expected to be recorded as {}.
    const auto none = nlohmann::json::object();
    const Row rows[] = {
        {"room preview",
         [](const QString& a) { return readBack(remoteAs(a).getRoomPreviewData(finishedRoom)); }, "GET",
         std::string("/schedule-live-class/get-details/") + finishedRoom, none, "",
         "/data/LeaderBoards/0/combinedResponseTime", 41},
        {"lecture detail",
         [](const QString& a) { return readBack(remoteAs(a).getLecturesDetailByRoomId(finishedRoom)); },
         "GET", std::string("/lecture/get-lecture-by-id/") + finishedRoom, none, "", "/data/questionLogCount",
         5},
        {"lecture number",
         [](const QString& a) {
             // Three strings and a flag in the order of the expected body. The false flag has to
             // be written out too, not left off as a default.
             return readBack(remoteAs(a).getLectureNumber(
                 GetLectureNoRequestModel{QStringLiteral("Class_11"), QStringLiteral("REGULARCLASS"),
                                          QStringLiteral("PHYSICS"), false}));
         },
         "POST", "/lecture/get-lecture-no", none,
         R"({"classLevel":"Class_11","classType":"REGULARCLASS","subjectName":"PHYSICS","isSoloClass":false})",
         "/data", 5},
        {"latest assignments", [](const QString& a) { return readBack(remoteAs(a).getLatestAssignment()); },
         "GET", "/assignment/latest-assignment", none, "", "/data/0/id", 407},
        {"recent assignments", [](const QString& a) { return readBack(remoteAs(a).getRecentAssignment()); },
         "GET", "/assignment/recent-assignment", none, "", "/data/1/AssignmentFiles/0/id", 922},
        {"assignments of a topic by path",
         [](const QString& a) { return readBack(remoteAs(a).getAllAssignmentForTopic(QStringLiteral("1"))); },
         "GET", "/assignment/get-assignment-by-topic-id/1", none, "", "/data/1/id", 401},
        {"assignments of a topic by query",
         [](const QString& a) { return readBack(remoteAs(a).getAssigmentByTopicId(QStringLiteral("1"))); },
         "GET",
         "/assignment/get-all-assignments-topic-id",
         {{"topicId", "1"}},
         "",
         "/data/0/id",
         406},
        {"path value encoded as one segment",
         [](const QString& a) {
             // The space, slash and question mark must arrive as %20, %2F and %3F. Left as they
             // are, the slash would start a new path segment and the question mark would start the
             // query. No topic has this id, so data is an empty array.
             return readBack(remoteAs(a).getAllAssignmentForTopic(QStringLiteral("1 b/c?d")));
         },
         "GET", "/assignment/get-assignment-by-topic-id/1%20b%2Fc%3Fd", none, "", "/data",
         nlohmann::json::array()},
        {"query value encoded",
         [](const QString& a) {
             // The recorded query holds decoded values, so the text comes back unchanged. If the
             // ampersand were not encoded, the value would end after "1 " and a second parameter
             // would begin.
             return readBack(remoteAs(a).getAssigmentByTopicId(QStringLiteral("1 & 2=3")));
         },
         "GET",
         "/assignment/get-all-assignments-topic-id",
         {{"topicId", "1 & 2=3"}},
         "",
         "/data",
         nlohmann::json::array()},
        {"delete assignment", [](const QString& a) { return readBack(remoteAs(a).deleteAssignment(402)); },
         "DELETE", "/assignment/delete-assignment/402", none, "", "/message",
         "Assignment deleted successfully"},
        {"timetables", [](const QString& a) { return readBack(remoteAs(a).getAllTimeTable()); }, "GET",
         "/generic/get-all-timetable", none, "", "/data/1/id", 502},
        {"delete timetable", [](const QString& a) { return readBack(remoteAs(a).deleteTimeTable(501)); },
         "DELETE", "/generic/delete-timetable/501", none, "", "/message", "Timetable deleted successfully"},
        {"stop solo recording",
         [](const QString& a) { return readBack(remoteAs(a).stopSoloClassRecording(soloStream)); }, "GET",
         std::string("/solo-lecture/stop-soloclass-recording/") + soloStream, none, "", "/status", true},
        {"rate a topic",
         [](const QString& a) {
             // Here data is a bare string and not an object, so the model has to accept text
             // directly under that key.
             return readBack(
                 remoteAs(a).postTopicRating(RatingTopicRequestModel{5, 1, QStringLiteral("Great class")}));
         },
         "POST", "/generic/create-feedback", none, R"({"rating":5,"topicId":1,"feedback":"Great class"})",
         "/data", "Feedback created successfully"},
        {"create suggestion",
         [](const QString& a) {
             // The values are positional: suggestion text, then email, then name. Swapping the
             // last two would still compile, as they share a type, and would show up in the body
             // comparison.
             return readBack(remoteAs(a).createStudentFeedback(CreateStudentFeedbackRequestModel{
                 QStringLiteral("Weekly quizzes, please"), QStringLiteral("teacher@vesk.test"),
                 QStringLiteral("Rajesh Verma")}));
         },
         "POST", "/student-feedback/create-student-feedback", none,
         R"({"feedback":"Weekly quizzes, please","studentEmail":"teacher@vesk.test","studentName":"Rajesh Verma"})",
         "/data/feedback", "Weekly quizzes, please"},
        {"suggestion page",
         [](const QString& a) {
             // Limit 10 and page 2 with no search text. The empty search must still be sent as "",
             // and totalPages is read from beside data, not from inside it.
             return readBack(
                 remoteAs(a).getAllStudentFeedback(AllStudentFeedbackRequestModel{10, 2, QString()}));
         },
         "POST", "/student-feedback/get-all-student-feedback", none, R"({"limit":10,"page":2,"search":""})",
         "/totalPages", 3},
        {"delete suggestion",
         [](const QString& a) { return readBack(remoteAs(a).deleteStudentFeedback(701)); }, "DELETE",
         "/student-feedback/delete-student-feedback/701", none, "", "/message",
         "Feedback deleted successfully"},
        {"ratings of a topic",
         [](const QString& a) {
             // This answer has topicDetails at its top level with no data wrapper. Index 4 is the
             // fifth rating.
             return readBack(remoteAs(a).getTopicFeedbackRatingDetail(QStringLiteral("31")));
         },
         "GET", "/generic/topic-feedback-rating-details/31", none, "", "/topicDetails/4/id", 608},
        {"latest completed classes",
         [](const QString& a) { return readBack(remoteAs(a).getLatestCompletedClasses()); }, "GET",
         "/generic/latest-completed-live-classroom", none, "", "/data/0/LiveClassRoomDetail/classRoomId",
         108},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Some rows delete records, such as assignment 402 and timetable 501, so a fresh state
        // keeps the expected values independent of row order.
        simulator::reset();
        Read read;
        // A throwing call fails its own row and the loop goes on. The remaining checks are skipped
        // then, because there is no answer to compare and the last recorded request might not
        // belong to this row.
        try {
            read = row.call(token);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the call failed: " << e.what();
            continue;
        }
        EXPECT_EQ(read.written, read.answer);
        // A path missing from the answer gives null instead of an exception, so it is reported as
        // an ordinary mismatch with the expected value.
        EXPECT_EQ(read.written.value(nlohmann::json::json_pointer(row.pointer), nlohmann::json()),
                  row.expected);

        const auto sent = simulator::lastRequest();
        EXPECT_EQ(sent["method"], row.method);
        EXPECT_EQ(sent["path"], row.path);
        EXPECT_EQ(sent["query"], row.query);
        // The default text separates a header that is absent from one that was sent empty.
        EXPECT_EQ(sent["headers"].value("authorization", "<none>"), token.toStdString());
        EXPECT_EQ(simulator::bodyOf(sent).toStdString(), row.body);
        // A request without a body must not announce a content type, so the empty default is the
        // expected value for the GET and DELETE rows.
        EXPECT_EQ(sent["headers"].value("content-type", ""), row.body.empty() ? "" : "application/json");
    }
}

// Percent-encoding does not help with "." and "..", since a dot is an unreserved character and URL
// handling resolves such segments away. With "..", the request would reach the parent path, so the
// client has to refuse the value before sending.
TEST_F(MaterialApiTest, PathValuesThatWouldLeaveTheirSegmentAreNotSent) {
    // The calls return different types and capture the fixture for its token, so they are wrapped
    // as functions without a result.
    const std::function<void()> calls[] = {
        [&] { runTask(remoteAs(token).getRoomPreviewData(QStringLiteral(".."))); },
        [&] { runTask(remoteAs(token).getLecturesDetailByRoomId(QStringLiteral("."))); },
        [&] { runTask(remoteAs(token).getAllAssignmentForTopic(QStringLiteral(".."))); },
        [&] { runTask(remoteAs(token).stopSoloClassRecording(QStringLiteral(".."))); },
        [&] { runTask(remoteAs(token).getTopicFeedbackRatingDetail(QStringLiteral(".."))); },
    };
    // Created before the first call, so that anything sent by any of the calls falls within its
    // watch.
    SentRequests sent;
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        try {
            calls[i]();
            ADD_FAILURE() << "the call succeeded";
        } catch (const ApiError& e) {
            // A different kind of exception is not caught here and would fail the test, so a
            // refusal has to come as an ApiError.
            EXPECT_EQ(e.kind(), ApiError::Kind::InvalidRequest);
        }
    }
    // A request sent by mistake could still be under way when the call has already failed. An
    // empty list proves something only once the traffic has settled.
    ASSERT_TRUE(sent.waitUntilIdle());
    EXPECT_TRUE(sent.requests().isEmpty());
}

// Unlike "..", this id is a usable path segment, so the request goes out and the service answers.
// The error then carries that answer, including its status.
TEST_F(MaterialApiTest, UnknownRoomIsAnErrorStatus) {
    try {
        runTask(remoteAs(token).getRoomPreviewData(QStringLiteral("no-such-room")));
        ADD_FAILURE() << "the call succeeded";
    } catch (const ApiError& e) {
        EXPECT_EQ(e.kind(), ApiError::Kind::ErrorStatus);
        EXPECT_EQ(e.response().statusCode, 404);
    }
}

// ---- multipart uploads

// Local files to pick: two with the same name in different folders, another one, and one with a
// non-ASCII name (which the simulator stores under a cleaned-up name).
class UploadTest : public MaterialApiTest {
protected:
    // The base version has to be called by hand, because the override replaces it and the token
    // would stay empty. A failed ASSERT in SetUp keeps GoogleTest from running the test body.
    void SetUp() override {
        MaterialApiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The subfolder allows a second notes.pdf to exist beside the first one.
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("other")));
        // The four sizes differ on purpose of comparison: the two files called notes.pdf give the
        // same part text except for the size, so a mix-up or a file sent twice would otherwise go
        // unnoticed.
        notes = write(QStringLiteral("notes.pdf"), 1500);
        otherNotes = write(QStringLiteral("other/notes.pdf"), 2700);
        worksheet = write(QStringLiteral("Worksheet-2.pdf"), 700);
        exercise = write(QStringLiteral("Übung 1.pdf"), 300);
    }

    // Creates the file and pairs its path with the name to send, which is the last segment:
    // "other/notes.pdf" is sent as "notes.pdf". A name without a slash is taken whole.
    UploadFile write(const QString& relativePath, int size) {
        return {writeTestPdf(dir, relativePath, size), relativePath.section(QLatin1Char('/'), -1)};
    }

    // How the simulator saw the parts of a form: "name=value" for a text field, "name <- file name (content
    // type, size)" for a file.
    static std::vector<std::string> partsOf(const nlohmann::json& request) {
        std::vector<std::string> out;
        // A request recorded without parts gives an empty list, which makes it equal to a form
        // that has no fields and no files.
        for (const auto& part : request.value("parts", nlohmann::json::array())) {
            const std::string name = part.value("name", "");
            // A text field is recognised by a null filename. The key itself has to be there, as
            // operator[] on a const JSON object does not supply missing keys.
            if (part["filename"].is_null())
                out.push_back(name + "=" + part.value("value", ""));
            else
                out.push_back(name + " <- " + part["filename"].get<std::string>() + " (" +
                              part.value("contentType", "none") + ", " +
                              std::to_string(part.value("size", -1)) + ")");
        }
        return out;
    }

    // The expected counterpart of a file line from partsOf, so both must use the same layout. The
    // size is taken from the file on disk, which means a truncated upload does not match.
    static std::string filePart(const UploadFile& file) {
        return "files <- " + file.name.toStdString() + " (application/pdf, " +
               std::to_string(QFileInfo(file.path).size()) + ")";
    }

    // Sends with the signed-in token. The form is taken by value because sending consumes it, so
    // table rows passing their const form hand over a copy.
    UploadResult upload(MultipartForm form) const { return runTask(sendMultipart(std::move(form), token)); }

    // The first data is the decoded answer, the second is the field of that name inside it.
    LecturesDetailResponseModelData liveClass(const QString& roomId) const {
        return runTask(remoteAs(token).getRoomPreviewData(roomId)).data.data;
    }

    QList<AllAssignmentModelData> assignmentsOfTopic(const QString& topicId) const {
        return runTask(remoteAs(token).getAllAssignmentForTopic(topicId)).data.data;
    }

    // Owns the folder and deletes it together with the fixture, so the paths in the files below
    // are usable only while the test runs.
    QTemporaryDir dir;
    UploadFile notes;
    UploadFile otherNotes;
    UploadFile worksheet;
    UploadFile exercise;
};

// One complete set of fields shared by the create and update rows. The two student switches are
// not set here; the expected parts show them going out as false.
LiveClassFormFields kinematicsCrashCourse() {
    LiveClassFormFields f;
    f.classType = QStringLiteral("CRASHCOURSE");
    f.topic = {QStringLiteral("1"), QStringLiteral("KINEMATICS")};
    f.chapter = {QStringLiteral("2"), QStringLiteral("MECHANICS")};
    f.subject = {QStringLiteral("1"), QStringLiteral("PHYSICS")};
    f.classLevel = QStringLiteral("Class_12");
    f.scheduledDate = QStringLiteral("2027-02-10");
    f.scheduledStartTime = QStringLiteral("10:00");
    f.scheduledEndTime = QStringLiteral("11:30");
    // The Windows line ending is deliberate test data: it must pass through the form and a later
    // read without being normalised.
    f.agenda = QStringLiteral("Vectors\r\nProjectiles");
    f.lectureNo = QStringLiteral("6");
    f.description = QStringLiteral("Crash course: motion in two dimensions");
    return f;
}

// What the fields above look like as form parts, in sending order, so a change to one needs a
// change to the other. Topic, chapter and subject travel as JSON text with value before label. The
// switches are left out because they differ between rows.
const std::vector<std::string> kinematicsCrashCourseParts = {
    "classType=CRASHCOURSE",
    R"(topic={"value":"1","label":"KINEMATICS"})",
    R"(chapter={"value":"2","label":"MECHANICS"})",
    R"(subject={"value":"1","label":"PHYSICS"})",
    "classLevel=Class_12",
    "scheduledDate=2027-02-10",
    "scheduledStartTime=10:00",
    "scheduledEndTime=11:30",
    "agenda=Vectors\r\nProjectiles",
    "lectureNo=6",
    "description=Crash course: motion in two dimensions",
};

// Appends b to a copy of a. This lets a row put classId in front of the shared parts and the
// switches, deleted ids and files behind them, keeping the exact order.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Reduces storage keys to their last segment, so "some/folder/notes.pdf" becomes "notes.pdf". List
// order and duplicates are kept, which lets the tests check where new files were added.
QStringList keysOf(const QList<LiveClassRoomFile>& files) {
    QStringList keys;
    for (const auto& f : files)
        keys << f.key.section(QLatin1Char('/'), -1);
    return keys;
}

TEST_F(UploadTest, EachFormSendsItsFieldsInOrderThenItsFilesAndShowsUpInLaterReads) {
    // Read before the table is built, because the update forms need ids of stored files. The
    // simulator is reset before each row, so these ids and keys must be the same after every
    // reset.
    const auto room101 = liveClass(QString::fromLatin1(finishedRoom));
    ASSERT_EQ(room101.liveClassRoomFiles.size(), 2);
    const qint64 removedFile = room101.liveClassRoomFiles[0].id;
    // The first file is the one to be removed and the second must survive, so the update row can
    // tell deletion of the right file from deletion of any file.
    const QString keptFile = keysOf(room101.liveClassRoomFiles)[1];
    const auto topic2 = assignmentsOfTopic(QStringLiteral("2"));
    ASSERT_FALSE(topic2.isEmpty());
    // The later reads take the last entry of topic 2 again, so 402 has to be last both before and
    // after an update.
    const AllAssignmentModelData assignment402 = topic2.last();
    ASSERT_EQ(assignment402.id, 402);
    ASSERT_EQ(assignment402.assignmentFiles.size(), 2);
    const qint64 removedAssignmentFile = assignment402.assignmentFiles[0].id;

    // Only one of the two switches is turned on, so swapping them in the form would be noticed.
    LiveClassFormFields muted = kinematicsCrashCourse();
    muted.muteAllStudents = true;
    const QString auth = token;

    struct Row {
        const char* name;
        MultipartForm form;
        std::string path;
        std::vector<std::string> parts;
        int status;
        // Looks for the effect of the upload in a separate read. It is a std::function because the
        // lambdas capture ids and lists read above.
        std::function<void(const UploadResult&)> laterRead;
    };
    const Row rows[] = {
        {"live class create, two files of the same name",
         liveClassCreateForm(kinematicsCrashCourse(), {notes, otherNotes}), "/schedule-live-class/create",
         kinematicsCrashCourseParts + std::vector<std::string>{"muteAllStudents=false",
                                                               "blockStudentsCamera=false", filePart(notes),
                                                               filePart(otherNotes)},
         200,
         [&](const UploadResult& r) {
             // The new class is found through the room id in the upload's own answer.
             const auto created =
                 liveClass(QString::fromStdString(r.body.at("data").at("roomId").get<std::string>()));
             // Both files must be there: the second notes.pdf may not replace the first.
             EXPECT_EQ(keysOf(created.liveClassRoomFiles), (QStringList{"notes.pdf", "notes.pdf"}));
             EXPECT_EQ(created.classType, QStringLiteral("CRASHCOURSE"));
             // Sent as the text "6" and read back as a number.
             EXPECT_EQ(created.liveClassRoomDetail.lectureNo, 6);
             EXPECT_EQ(created.liveClassRoomDetail.agenda, QStringLiteral("Vectors\r\nProjectiles"));
         }},
        {"live class update, one stored file removed",
         liveClassUpdateForm(101, muted, {removedFile}, {worksheet}),
         "/schedule-live-class/update-schedule-data",
         std::vector<std::string>{"classId=101"} + kinematicsCrashCourseParts +
             std::vector<std::string>{"muteAllStudents=true", "blockStudentsCamera=false",
                                      "deletedFileIds=[" + std::to_string(removedFile) + "]",
                                      filePart(worksheet)},
         200,
         [&](const UploadResult&) {
             const auto updated = liveClass(QString::fromLatin1(finishedRoom));
             // The kept file comes first and the new one after it; the removed file is gone.
             EXPECT_EQ(keysOf(updated.liveClassRoomFiles),
                       (QStringList{keptFile, QStringLiteral("Worksheet-2.pdf")}));
             EXPECT_TRUE(updated.muteAllStudents);
             EXPECT_EQ(updated.classLevel, QStringLiteral("Class_12"));
         }},
        {"live class update, nothing removed, no file",
         liveClassUpdateForm(101, kinematicsCrashCourse(), {}, {}),
         "/schedule-live-class/update-schedule-data",
         std::vector<std::string>{"classId=101"} + kinematicsCrashCourseParts +
             std::vector<std::string>{"muteAllStudents=false", "blockStudentsCamera=false"},
         200,
         [&](const UploadResult&) {
             // With nothing to delete, the form has no deletedFileIds part at all, and the stored
             // files stay as they were.
             EXPECT_EQ(keysOf(liveClass(QString::fromLatin1(finishedRoom)).liveClassRoomFiles),
                       keysOf(room101.liveClassRoomFiles));
         }},
        {"solo class room create",
         soloClassRoomCreateForm({QStringLiteral("KINEMATICS"), QStringLiteral("1"), QStringLiteral("1"),
                                  QStringLiteral("Relative motion"), QStringLiteral("17"),
                                  QStringLiteral("River problems")},
                                 {exercise}),
         "/solo-lecture/create-room",
         {"topic=KINEMATICS", "topicId=1", "subjectId=1", "agenda=Relative motion", "lectureNo=17",
          "description=River problems", filePart(exercise)},
         201,
         [&](const UploadResult& r) {
             // A missing id becomes 0 and fails the comparison like any other bad id.
             EXPECT_GT(r.soloClassRoomId().value_or(0), 0);
             // The solo flag is what matters in this request; the other three values are empty.
             const auto next = runTask(remoteAs(auth).getLectureNumber(
                 GetLectureNoRequestModel{QString(), QString(), QString(), true}));
             // The number now reported for solo classes is 17, the lectureNo the room was just
             // created with.
             EXPECT_EQ(next.data.data, 17);
         }},
        {"class file upload to a live class",
         classFileUploadForm(QStringLiteral("live"), QStringLiteral("101"), {notes}),
         "/schedule-live-class/upload-assignment-to-class/live/101",
         {filePart(notes)},
         200,
         [&](const UploadResult&) {
             // The new file is expected behind the files that were already stored, so an upload
             // adds and does not replace.
             EXPECT_EQ(keysOf(liveClass(QString::fromLatin1(finishedRoom)).liveClassRoomFiles),
                       keysOf(room101.liveClassRoomFiles) << QStringLiteral("notes.pdf"));
         }},
        {"class file upload to a solo class",
         classFileUploadForm(QStringLiteral("solo"), QStringLiteral("301"), {notes}),
         "/schedule-live-class/upload-assignment-to-class/solo/301",
         {filePart(notes)},
         200,
         [](const UploadResult& r) { EXPECT_EQ(r.body.at("data").size(), 1u); }},
        {"assignment create",
         assignmentCreateForm({QStringLiteral("1"), QStringLiteral("PHYSICS")},
                              {QStringLiteral("1"), QStringLiteral("KINEMATICS")},
                              QStringLiteral("Vectors worksheet"), {notes, worksheet}),
         "/assignment/upload-assignments",
         {R"(subject={"value":"1","label":"PHYSICS"})", R"(topic={"value":"1","label":"KINEMATICS"})",
          "description=Vectors worksheet", filePart(notes), filePart(worksheet)},
         201,
         [&](const UploadResult&) {
             const auto list = assignmentsOfTopic(QStringLiteral("1"));
             // A failed ASSERT leaves just this lambda, which protects the index below; the loop
             // then goes on with the next row.
             ASSERT_FALSE(list.isEmpty());
             // A new assignment appears at the front of its topic's list.
             EXPECT_EQ(list[0].description, QStringLiteral("Vectors worksheet"));
             EXPECT_EQ(keysOf(list[0].assignmentFiles), (QStringList{"notes.pdf", "Worksheet-2.pdf"}));
         }},
        {"assignment update, one stored file removed",
         assignmentUpdateForm(402, {QStringLiteral("1"), QStringLiteral("PHYSICS")},
                              {QStringLiteral("2"), QStringLiteral("LAWS OF MOTION")},
                              QStringLiteral("Pulleys only"), {removedAssignmentFile}, {otherNotes}),
         "/assignment/update-assignments",
         {"assignmentId=402", R"(subject={"value":"1","label":"PHYSICS"})",
          R"(topic={"value":"2","label":"LAWS OF MOTION"})", "description=Pulleys only",
          "deletedFileIds=[" + std::to_string(removedAssignmentFile) + "]", filePart(otherNotes)},
         200,
         [&](const UploadResult&) {
             const auto list = assignmentsOfTopic(QStringLiteral("2"));
             ASSERT_FALSE(list.isEmpty());
             EXPECT_EQ(list.last().description, QStringLiteral("Pulleys only"));
             // Of the two stored files the second remains, followed by the uploaded one.
             EXPECT_EQ(keysOf(list.last().assignmentFiles),
                       (QStringList{keysOf(assignment402.assignmentFiles)[1], QStringLiteral("notes.pdf")}));
         }},
        {"assignment update, nothing removed",
         assignmentUpdateForm(402, {QStringLiteral("1"), QStringLiteral("PHYSICS")},
                              {QStringLiteral("2"), QStringLiteral("LAWS OF MOTION")},
                              QStringLiteral("Pulleys only"), {}, {}),
         "/assignment/update-assignments",
         {"assignmentId=402", R"(subject={"value":"1","label":"PHYSICS"})",
          R"(topic={"value":"2","label":"LAWS OF MOTION"})", "description=Pulleys only"},
         200,
         [&](const UploadResult&) {
             const auto list = assignmentsOfTopic(QStringLiteral("2"));
             ASSERT_FALSE(list.isEmpty());
             // Only the text was changed, so both stored files must still be attached.
             EXPECT_EQ(list.last().assignmentFiles.size(), 2);
         }},
        {"timetable upload",
         timetableUploadForm({notes, exercise}),
         "/generic/upload-timetable",
         {filePart(notes), filePart(exercise)},
         200,
         [&](const UploadResult&) {
             const auto list = runTask(remoteAs(auth).getAllTimeTable()).data.data;
             // Two uploaded files make four timetables, so the new ones take indexes 2 and 3
             // behind the stored ones. The name is checked for the first of them alone, as the
             // other has a non-ASCII name that is stored differently.
             ASSERT_EQ(list.size(), 4);
             EXPECT_TRUE(list[2].url.endsWith(QStringLiteral("/notes.pdf"))) << list[2].url.toStdString();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        const UploadResult result = upload(row.form);
        EXPECT_EQ(result.outcome, UploadResult::Outcome::Success) << result.message.toStdString();
        // Success is tied to one particular status for each form, 200 for some and 201 for others.
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(result.message, QString());

        // Has to be fetched before the later read, which sends requests of its own.
        const auto sent = simulator::lastRequest();
        EXPECT_EQ(sent["method"], "POST");
        EXPECT_EQ(sent["path"], row.path);
        EXPECT_EQ(sent["headers"].value("authorization", "<none>"), token.toStdString());
        // Searching backwards from position 0 makes this a starts-with test. The boundary after
        // the prefix is left unchecked.
        EXPECT_EQ(sent["headers"].value("content-type", "").rfind("multipart/form-data; boundary=", 0), 0u);
        EXPECT_EQ(partsOf(sent), row.parts);
        // The later reads use fields such as data.roomId, which a failed upload need not have.
        if (result.outcome == UploadResult::Outcome::Success)
            row.laterRead(result);
    }
}

TEST_F(UploadTest, ClassFileUploadWithoutFileIsStillSent) {
    // The simulator itself refuses an empty upload; the client only has to send it and take a 200 as done.
    const QString path = QStringLiteral("/schedule-live-class/upload-assignment-to-class/live/101");
    // Replaces the simulator's refusal for this method and path with a plain 200.
    simulator::override({.method = QStringLiteral("POST"),
                         .path = path,
                         .status = 200,
                         .body = nlohmann::json{{"status", true}}});
    const auto result = upload(classFileUploadForm(QStringLiteral("live"), QStringLiteral("101"), {}));
    EXPECT_EQ(result.outcome, UploadResult::Outcome::Success);
    const auto sent = simulator::lastRequest();
    EXPECT_EQ(sent["path"], path.toStdString());
    EXPECT_EQ(sent["headers"].value("content-type", "").rfind("multipart/form-data; boundary=", 0), 0u);
    // No placeholder part may be sent in place of the missing files.
    EXPECT_EQ(partsOf(sent), std::vector<std::string>{});
}

// A 2xx status other than the expected one is UnexpectedStatus, any other status tried here is
// ErrorAnswer, and a connection without an answer is NoAnswer with status 0. The message comes
// from the "error" key of the body; a body without it, or one that is not JSON, gives the general
// text.
TEST_F(UploadTest, FailuresAreToldApart) {
    using Outcome = UploadResult::Outcome;
    const QString post = QStringLiteral("POST");
    const QString timetable = QStringLiteral("/generic/upload-timetable");
    struct Row {
        const char* name;
        // Left empty where the simulator is to answer by its own rules.
        std::optional<simulator::Override> answer;
        MultipartForm form;
        // Set per row, because one row sends an empty value.
        QString authorization;
        Outcome outcome;
        int status;
        QString message;
    };
    // This form expects 200 and the solo form expects 201, which is why the first two rows can use
    // each one's success status as the other's failure.
    const MultipartForm timetableForm = timetableUploadForm({notes});
    const MultipartForm soloForm =
        soloClassRoomCreateForm({QStringLiteral("KINEMATICS"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("d")},
                                {});
    const Row rows[] = {
        {"201 where 200 is expected",
         simulator::Override{
             .method = post, .path = timetable, .status = 201, .body = nlohmann::json{{"status", true}}},
         timetableForm, token, Outcome::UnexpectedStatus, 201, QStringLiteral("Unexpected status 201")},
        {"200 where 201 is expected",
         simulator::Override{.method = post,
                             .path = QStringLiteral("/solo-lecture/create-room"),
                             .status = 200,
                             .body = nlohmann::json{{"soloClassRoomId", 9}}},
         soloForm, token, Outcome::UnexpectedStatus, 200, QStringLiteral("Unexpected status 200")},
        {"dropped connection", simulator::Override{.method = post, .path = timetable, .dropConnection = true},
         timetableForm, token, Outcome::NoAnswer, 0, QString::fromLatin1(noAnswerMessage)},
        {"400 with an error text",
         simulator::Override{.method = post,
                             .path = timetable,
                             .status = 400,
                             .body = nlohmann::json{{"error", "File too large"}}},
         timetableForm, token, Outcome::ErrorAnswer, 400, QStringLiteral("File too large")},
        {"500 without an error text",
         simulator::Override{
             .method = post, .path = timetable, .status = 500, .body = nlohmann::json{{"message", "x"}}},
         timetableForm, token, Outcome::ErrorAnswer, 500, QString::fromLatin1(unexpectedErrorMessage)},
        {"502 that is not JSON",
         simulator::Override{
             .method = post, .path = timetable, .status = 502, .rawBody = QByteArray("<html>")},
         timetableForm, token, Outcome::ErrorAnswer, 502, QString::fromLatin1(unexpectedErrorMessage)},
        {"a redirect is not followed",
         simulator::Override{.method = post, .path = timetable, .status = 302, .rawBody = QByteArray("")},
         timetableForm, token, Outcome::ErrorAnswer, 302, QString::fromLatin1(unexpectedErrorMessage)},
        {"the service's own refusal", std::nullopt,
         assignmentCreateForm({QStringLiteral("1"), QStringLiteral("PHYSICS")},
                              {QStringLiteral("1"), QStringLiteral("KINEMATICS")}, QStringLiteral("no files"),
                              {}),
         token, Outcome::ErrorAnswer, 400, QStringLiteral("Please select at least one file")},
        {"empty authorization is sent and refused", std::nullopt, timetableForm, QString(),
         Outcome::ErrorAnswer, 401, QStringLiteral("Authorization token missing or malformed")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The row with the empty authorization uses the same path as earlier overrides and expects
        // the service's own 401, so no override may be left over from a previous row.
        simulator::reset();
        if (row.answer)
            simulator::override(*row.answer);
        // Called directly, as the upload helper would put in the signed-in token.
        const UploadResult result = runTask(sendMultipart(row.form, row.authorization));
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_EQ(result.status, row.status);
        EXPECT_EQ(result.message, row.message);
        const auto sent = simulator::lastRequest();
        EXPECT_EQ(sent["headers"].value("authorization", "<none>"), row.authorization.toStdString());
    }
}

// Uploads report these refusals through the result, with outcome NotSent and status 0, where the
// JSON calls above throw an ApiError.
TEST_F(UploadTest, NothingIsSentWhenAFileCannotBeReadOrAPathValueIsRefused) {
    struct Row {
        const char* name;
        MultipartForm form;
        // A piece the message must contain, so that it tells which file or value was refused.
        const char* messagePart;
    };
    // The path lies in the existing folder, but no file is written there.
    const UploadFile missing{dir.filePath(QStringLiteral("gone.pdf")), QStringLiteral("gone.pdf")};
    // In the first row a readable file comes before the missing one, so an upload may not begin
    // until every file has been checked. The folder exists on disk, so testing for existence alone
    // would let it through.
    const Row rows[] = {
        {"missing file", timetableUploadForm({notes, missing}), "gone.pdf"},
        {"a folder, not a file", timetableUploadForm({{dir.path(), QStringLiteral("folder.pdf")}}),
         "folder.pdf"},
        {"path value \"..\"", classFileUploadForm(QStringLiteral(".."), QStringLiteral("101"), {notes}),
         ".."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new recorder for each row keeps the requests of one row from being counted in another.
        SentRequests sent;
        const UploadResult result = upload(row.form);
        EXPECT_EQ(result.outcome, UploadResult::Outcome::NotSent);
        EXPECT_EQ(result.status, 0);
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(row.messagePart)))
            << result.message.toStdString();
        ASSERT_TRUE(sent.waitUntilIdle());
        EXPECT_TRUE(sent.requests().isEmpty());
    }
}

TEST_F(UploadTest, UnreachableServiceIsNoAnswer) {
    // Needs a name to last until the end of the test, since an unnamed temporary would be
    // destroyed at once. The fixture has signed in before this point, so the upload still has a
    // token.
    const OfflineServices offline;
    const UploadResult result = upload(timetableUploadForm({notes}));
    // The same outcome and message as for a dropped connection: the caller learns that no answer
    // came, not at which stage it failed.
    EXPECT_EQ(result.outcome, UploadResult::Outcome::NoAnswer);
    EXPECT_EQ(result.message, QString::fromLatin1(noAnswerMessage));
}

} // namespace
