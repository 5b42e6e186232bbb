// The catalogue, recording, calendar, upcoming-class and video service records. The round trips use
// answers written key by key in the order the records write them, with no value at its default, so a
// dropped field, a misspelt key (such as "rtmpUrl" for "rtmp_url"), a wrong kind or a reordered key makes the
// written text differ. The tables after them pin the lenient and the strict parts of reading.

#include "apiservices/models/calendar/calendar_models.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/library/lecture_models.h"
#include "apiservices/models/login/login_response_model_result.h"
#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/models/recording/recording_models.h"
#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Json = nlohmann::json;

// Pieces of the fixtures, each in write order.
const std::string detail =
    R"({"id":71,"chapterId":"2","chapterName":"MECHANICS","topicId":"1","topicName":"KINEMATICS ",)"
    R"("agenda":"Displacement\r\nVelocity","description":"Motion in a line","classRoomId":101,"lectureNo":3,)"
    R"("createdAt":"2024-05-01T10:00:00.000Z","updatedAt":"2024-05-02T10:00:00.000Z"})";
// Stands as the single entry of the file lists below, in course lectures as well as in solo
// answers, so a change to its keys touches all those rows at once.
const std::string file = R"({"id":501,"key":"https://files.example/notes.pdf","isDownloadable":true,)"
                         R"("isShareable":true,"createdAt":"2024-05-01T10:00:00.000Z",)"
                         R"("updatedAt":"2024-05-02T10:00:00.000Z"})";
// Left without braces so that each user can close it differently: topic lectures wrap it as it is,
// course lectures add a file list, and the recording view adds files and recordings. The detail
// comes in as a whole object under the last key. It has to be defined above this line, because
// constants at namespace scope are initialised from top to bottom.
const std::string lectureKeys =
    R"("id":101,"roomId":"3f6c2a1e-b001","scheduledDate":"2024-05-03T00:00:00.000Z",)"
    R"("scheduledStartTime":"16:00","scheduledEndTime":"17:30","mentorId":"12","mentorName":"R. Sharma",)"
    R"("mentorEmail":"teacher@vesk.test","mentorMobile":"9876500000","muteAllStudents":true,)"
    R"("blockStudentsCamera":true,"subjectId":"1","subjectName":"PHYSICS","classStatus":"FINISHED",)"
    R"("classType":"REGULARCLASS","classLevel":"Class_11","createdAt":"2024-04-01T10:00:00.000Z",)"
    R"("updatedAt":"2024-04-02T10:00:00.000Z","LiveClassRoomDetail":)" +
    detail;
const std::string courseLecture = "{" + lectureKeys + R"(,"LiveClassRoomFiles":[)" + file + "]}";
// The last two keys are in snake case among camel case ones, and they come after the time stamps.
// The solo recording below writes the same two keys before its status and stamps, so the two texts
// cannot share a tail.
const std::string liveRecording =
    R"({"id":900,"key":"recordings/live/101/Kx7.m3u8","tpStreamId":"Kx7PqR2mN4a","status":"Completed",)"
    R"("createdAt":"2024-05-03T16:00:00.000Z","updatedAt":"2024-05-03T17:30:00.000Z",)"
    R"("rtmp_url":"rtmp://ingest.example/live/org","stream_key":"org-abc123"})";
// Stops before "lectureNo" because the solo records disagree on its place: the list entry writes
// it after the time stamps, the detail and the recording view before them.
const std::string soloKeysHead = R"("id":301,"subjectId":"1","mentorName":"R. Sharma","topicId":"1",)"
                                 R"("topic":"KINEMATICS ","agenda":"Projectiles\r\nInclines",)"
                                 R"("description":"Olympiad track")";
const std::string stamps = R"("createdAt":"2024-04-01T10:00:00.000Z","updatedAt":"2024-04-02T10:00:00.000Z")";
// Here the lecture number comes last, after the stamps. In soloDetails the same keys end with the
// stamps, and moving the number in either text would fail the comparison of its row.
const std::string soloListEntry = "{" + soloKeysHead + "," + stamps + R"(,"lectureNo":6})";
const std::string soloDetails = "{" + soloKeysHead + R"(,"lectureNo":6,)" + stamps + "}";
const std::string soloRecording =
    R"({"id":910,"key":"recordings/solo/301/So1.m3u8","soloClassRoomId":301,"tpStreamId":"So1KnM3bV6a",)"
    R"("rtmp_url":"rtmp://ingest.example/live/org","stream_key":"org-def456","status":"Ready",)" +
    stamps + "}";

// Reads the text into a T and writes it back. Json is nlohmann::json, which keeps object keys
// sorted by name, so the order of the input is already lost after parsing; the key order of the
// result is the work of toJson alone.
template <class T> std::string roundTrip(const std::string& text) {
    return toJson(fromJson<T>(Json::parse(text))).dump();
}

// One row for each record or answer, all run through the same comparison. A new record needs only
// its instantiation of roundTrip and a text that follows the rules given at the top.
TEST(CatalogueRecords, RoundTripKeepsEveryKeyInOrder) {
    struct Row {
        const char* name;
        std::string (*roundTrip)(const std::string&);
        std::string json;
    };
    // Shared by the three list answers that have the same shape. The name "KINEMATICS " ends in a
    // space on purpose of the comparison: a reader that trimmed texts would write a shorter name
    // and fail.
    const std::string accountList =
        R"({"status":true,"response_message":"Topics found",)"
        R"("result":[{"id":"1","name":"KINEMATICS "},{"id":"2","name":"NEWTONS LAWS "}]})";
    // In the upcoming row Today is empty while the other groups have entries, so an empty group
    // must be written as [] and not left out. The video request row carries one annotation of each
    // type, with the keys that belong to that type only: interval and skip for the dynamic one, x
    // and y for the static one.
    const Row rows[] = {
        {"subjects request", roundTrip<AllSubjectsRequestModel>, R"({"secret_key":"s3cr3t"})"},
        {"course topics request", roundTrip<PhysicsCourseTopicsRequestModel>, R"({"secret_key":"s3cr3t"})"},
        {"chapter topics request", roundTrip<AllTopicsForChapterRequestModel>,
         R"({"secret_key":"s3cr3t","chapter_id":"8"})"},
        {"subject topics request", roundTrip<AllTopicsForSubjectRequestModel>,
         R"({"secret_key":"s3cr3t","subject_id":"2"})"},
        {"subjects", roundTrip<AllSubjectsResponseModel>, accountList},
        {"course topics", roundTrip<PhysicsCourseTopicsResponseModel>, accountList},
        {"subject topics", roundTrip<AllTopicsForSubjectResponseModel>, accountList},
        {"file", roundTrip<LiveClassRoomFile>, file},
        {"detail", roundTrip<LiveClassRoomDetail>, detail},
        {"live recording", roundTrip<LiveClassRoomRecordings>, liveRecording},
        {"course lectures", roundTrip<AllLecturesForCourseResponseModel>,
         R"({"message":"Lectures fetched","data":[)" + courseLecture + "]}"},
        {"topic lectures", roundTrip<AllLecturesForTopicResponseModel>,
         R"({"message":"Lectures fetched","data":[{)" + lectureKeys + "}]}"},
        {"upcoming", roundTrip<AllLecturesForUpcomingResponseModel>,
         R"({"data":{"Ongoing":[)" + courseLecture + R"(],"Today":[],"Week":[)" + courseLecture + "," +
             courseLecture + R"(],"Completed":[)" + courseLecture + "]}}"},
        {"calendar", roundTrip<AllCalendarScheduledDataModel>,
         R"({"data":[{"id":101,"title":"Kinematics - Lecture 3","classType":"REGULARCLASS",)"
         R"("classLevel":"Class_11","start":"2024-05-03T10:30:00.000Z","end":"2024-05-03T12:00:00.000Z"}]})"},
        {"solo classes", roundTrip<AllSoloClassesResponseModel>, R"({"data":[)" + soloListEntry + "]}"},
        {"latest solo classes", roundTrip<LatestSoloClassesResponseModel>,
         R"({"data":[)" + soloListEntry + "]}"},
        {"solo detail", roundTrip<SoloClassDetailResponseModel>,
         R"({"status":true,"data":{"soloClassroomDetails":)" + soloDetails + R"(,"soloClassRoomFile":[)" +
             file + R"(],"soloClassRoomRecordings":[)" + soloRecording + "]}}"},
        {"solo topic details", roundTrip<SoloclassTopicwiseDetailsResponseModel>,
         R"({"transformedData":{"subjectId":"1","topicId":"1","topic":"KINEMATICS ","SoloClassRoomRecordings":[)" +
             soloRecording + R"(],"SoloClassRoomFiles":[)" + file + R"(]},"totalLectures":2})"},
        {"live recording view", roundTrip<ViewRecordingResponseModel>,
         R"({"status":true,"data":{)" + lectureKeys + R"(,"LiveClassRoomFiles":[)" + file +
             R"(],"LiveClassRoomRecordings":[)" + liveRecording + "]}}"},
        {"solo recording view", roundTrip<ViewSoloRecordingResponseModel>,
         R"({"status":true,"data":{)" + soloKeysHead + R"(,"lectureNo":6,)" + stamps +
             R"(,"SoloClassRoomFiles":[)" + file + R"(],"SoloClassRoomRecordings":[)" + soloRecording +
             "]}}"},
        {"open file", roundTrip<GenericOpenFileResponseModel>,
         R"({"status":true,"data":{"getUrl":"https://files.example/notes.pdf?expires=1&signature=ab"}})"},
        {"video grant", roundTrip<VideoResponseModel>,
         R"({"playback_url":"https://player.example/embed/Kx7?access_token=c0de","code":"c0de"})"},
        {"video request", roundTrip<VideoRequestModel>,
         R"({"expires_after_first_usage":true,"annotations":[)"
         R"({"type":"dynamic","text":"9876500000","opacity":0.5,"color":"#000000","size":3,"interval":10,"skip":20},)"
         R"({"type":"static","text":"a@b.c","opacity":0.25,"color":"#ffffff","size":5,"x":1,"y":2}]})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The expected side goes through ordered_json, which keeps the keys as the row lists them.
        // Parsing and dumping it evens out only spacing and the notation of numbers and escapes,
        // so what remains to differ is keys, values and their order.
        EXPECT_EQ(row.roundTrip(row.json), nlohmann::ordered_json::parse(row.json).dump());
    }
}

// The detail of a lecture is a nested record: absent, null or empty, it reads with empty texts and zero
// numbers, in each record that carries it; any other kind fails.
TEST(CatalogueRecords, MissingLectureDetailReadsAsDefaults) {
    // Reduces three different lecture records to the one thing compared here, so the same texts
    // can be run against each of them.
    struct Reader {
        const char* name;
        std::function<LiveClassRoomDetail(const Json&)> detailOf;
    };
    const Reader readers[] = {
        {"course",
         [](const Json& j) {
             return fromJson<AllLecturesForCourseResponseModelData>(j).liveClassRoomDetail;
         }},
        {"topic",
         [](const Json& j) { return fromJson<AllLecturesForTopicResponseModelData>(j).liveClassRoomDetail; }},
        {"recording",
         [](const Json& j) { return fromJson<RecordVideoResponseModelData>(j).liveClassRoomDetail; }},
    };
    // Four ways to say nothing about the detail: the key is absent, it is null, it is an empty
    // object, or it is an object whose own members are null. The last shows that leniency reaches
    // inside the nested record too.
    const char* const lenient[] = {
        R"({"id":5,"roomId":"r"})",
        R"({"id":5,"roomId":"r","LiveClassRoomDetail":null})",
        R"({"id":5,"roomId":"r","LiveClassRoomDetail":{}})",
        R"({"id":5,"roomId":"r","LiveClassRoomDetail":{"lectureNo":null,"topicName":null}})",
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        for (const char* text : lenient) {
            SCOPED_TRACE(text);
            const LiveClassRoomDetail read = reader.detailOf(Json::parse(text));
            EXPECT_EQ(read, LiveClassRoomDetail{});
            // Comparing with a default LiveClassRoomDetail would still pass if the defaults
            // themselves changed, so two of them are pinned by value as well.
            EXPECT_EQ(read.lectureNo, 0);
            EXPECT_EQ(read.topicName, QString());
        }
        // Leniency ends at null: a list or a text in the place of the object is an error, not a
        // missing detail.
        for (const char* text : {R"({"LiveClassRoomDetail":[]})", R"({"LiveClassRoomDetail":"none"})"}) {
            SCOPED_TRACE(text);
            EXPECT_THROW(reader.detailOf(Json::parse(text)), JsonReadError);
        }
    }
}

// Absent and null mean the same here: status false, no message, no entries. The lenient rows are
// read as course topics and the failing ones as subjects, two of the answers that share this
// shape.
TEST(CatalogueRecords, AccountListsAreLenient) {
    struct Row {
        const char* json;
        bool status;
        qsizetype entries;
    };
    // In the last row the list holds a full id, a null and an object with only a name, and the
    // count is 3: a null entry becomes an entry of its own and is not skipped, so positions in the
    // list are kept.
    const Row rows[] = {
        {R"({"result":null})", false, 0},
        {R"({})", false, 0},
        {R"({"status":null,"response_message":null,"result":[]})", false, 0},
        {R"({"status":true,"result":[{"id":"3"},null,{"name":"X"}]})", true, 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        const auto read = fromJson<PhysicsCourseTopicsResponseModel>(Json::parse(row.json));
        EXPECT_EQ(read.status, row.status);
        EXPECT_EQ(read.result.size(), row.entries);
        EXPECT_EQ(read.responseMessage, QString());
    }
    // Three wrong kinds: a text for the boolean, an object for the list, and a number for the id
    // inside an entry. The last shows that entries are checked as strictly as the answer around
    // them, and that numbers are not turned into texts.
    for (const char* text : {R"({"status":"true"})", R"({"result":{}})", R"({"result":[{"id":3}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(fromJson<AllSubjectsResponseModel>(Json::parse(text)), JsonReadError);
    }
}

// Every whole-number field takes any JSON number and keeps its integer part; a text of digits fails.
TEST(CatalogueRecords, WholeNumbersAcceptRealsButNotTexts) {
    // The reader returns qint64 so that fields of different integer widths fit one signature.
    // Several rows share the key "id" or "lectureNo" because the same key is read by separate
    // records, each with its own reading code to check.
    struct Row {
        const char* key;
        std::function<qint64(const Json&)> read;
    };
    const Row rows[] = {
        {"id", [](const Json& j) { return fromJson<AllLecturesForCourseResponseModelData>(j).id; }},
        {"id", [](const Json& j) { return fromJson<LiveClassRoomFile>(j).id; }},
        {"lectureNo", [](const Json& j) { return fromJson<LiveClassRoomDetail>(j).lectureNo; }},
        {"classRoomId", [](const Json& j) { return fromJson<LiveClassRoomDetail>(j).classRoomId; }},
        {"id", [](const Json& j) { return fromJson<LiveClassRoomRecordings>(j).id; }},
        {"lectureNo", [](const Json& j) { return fromJson<AllSoloClassesModelData>(j).lectureNo; }},
        {"lectureNo", [](const Json& j) { return fromJson<SoloResponseModelData>(j).lectureNo; }},
        {"soloClassRoomId",
         [](const Json& j) { return fromJson<SoloClassRoomRecordings>(j).soloClassRoomId; }},
        {"totalLectures",
         [](const Json& j) { return fromJson<SoloclassTopicwiseDetailsResponseModel>(j).totalLectures; }},
        {"id", [](const Json& j) { return fromJson<CalendarModel>(j).id; }},
        {"lectureNo", [](const Json& j) { return fromJson<RecordSoloVideoResponseModelData>(j).lectureNo; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // The inner pair starts with a text, so nlohmann builds an object with one key from it,
        // for example {"lectureNo":12.0}, and not an array. The other keys of the record are
        // absent and take their defaults.
        EXPECT_EQ(row.read(Json{{row.key, 12.0}}), 12);
        // 12.9 tells cutting off from rounding: rounding would give 13.
        EXPECT_EQ(row.read(Json{{row.key, 12.9}}), 12);
        EXPECT_EQ(row.read(Json{{row.key, nullptr}}), 0);
        try {
            row.read(Json{{row.key, "12"}});
            // ADD_FAILURE records the failure and goes on without throwing, so the catch below
            // cannot swallow it. Without this line a read that wrongly succeeds would pass
            // unnoticed.
            ADD_FAILURE() << "a text was read as a number";
        } catch (const JsonReadError& e) {
            // The number sits at the top of the record read, so its path is the bare key with
            // nothing in front.
            EXPECT_EQ(e.path(), row.key);
        }
    }
}

// The upcoming answer must carry all four groups; empty groups are fine.
TEST(CatalogueRecords, UpcomingClassesNeedAllFourGroups) {
    // Returns the record so that the first half of the test can look into it; the table further
    // down calls it only for the exception.
    const auto read = [](const std::string& text) {
        return fromJson<AllLecturesForUpcomingResponseModel>(Json::parse(text));
    };
    const auto empty = read(R"({"data":{"Ongoing":[],"Today":[],"Week":[],"Completed":[]}})");
    // Four empty groups give the same record as a default one, so from the record alone a caller
    // cannot tell an empty answer from one that was not read.
    EXPECT_EQ(empty, AllLecturesForUpcomingResponseModel{});

    // The ids run from 1 to 4 without repeats, so an entry that landed in the wrong group, or in
    // the wrong order within Today, shows up as a wrong id or size.
    const auto grouped = read(R"({"data":{"Ongoing":[{"id":1}],"Today":[{"id":2},{"id":3}],"Week":[],)"
                              R"("Completed":[{"id":4}]}})");
    EXPECT_EQ(grouped.data.ongoing.size(), 1);
    EXPECT_EQ(grouped.data.today.size(), 2);
    EXPECT_EQ(grouped.data.today[1].id, 3);
    EXPECT_EQ(grouped.data.week.size(), 0);
    // value(0) gives a default entry when the list is empty, so a lost group fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(grouped.data.completed.value(0).id, 4);

    struct Row {
        std::string json;
        const char* path;
    };
    // Each row breaks one thing only, so the reported path does not depend on the order in which
    // the groups are read. Null counts as missing here, unlike the null "result" of the account
    // lists, which reads as empty. The path joins nested keys with a dot: a missing Week inside
    // data is "data.Week".
    const Row rows[] = {
        {R"({})", "data"},
        {R"({"data":null})", "data"},
        {R"({"data":[]})", "data"},
        {R"({"data":{"Today":[],"Week":[],"Completed":[]}})", "data.Ongoing"},
        {R"({"data":{"Ongoing":[],"Week":[],"Completed":[]}})", "data.Today"},
        {R"({"data":{"Ongoing":[],"Today":[],"Completed":[]}})", "data.Week"},
        {R"({"data":{"Ongoing":[],"Today":[],"Week":[]}})", "data.Completed"},
        {R"({"data":{"Ongoing":[],"Today":[],"Week":[],"Completed":null}})", "data.Completed"},
        {R"({"data":{"Ongoing":[],"Today":{},"Week":[],"Completed":[]}})", "data.Today"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        try {
            read(row.json);
            ADD_FAILURE() << "read succeeded";
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.path(), row.path);
        }
    }
}

// The solo detail answer names its files "soloClassRoomFile"; the solo recording and topic-wise answers
// use "SoloClassRoomFiles" and "SoloClassRoomRecordings". Each reader finds its own keys and ignores the
// others' spelling.
TEST(CatalogueRecords, SoloListsAreReadFromTheirOwnKeys) {
    // The lists have different entry types and member names in the three records; their sizes are
    // enough to tell which keys were found.
    struct Counts {
        qsizetype files;
        qsizetype recordings;
    };
    // ownKeys is a text the reader must pick up in full; otherKeys holds the spellings it must
    // pass over.
    struct Row {
        const char* name;
        std::function<Counts(const Json&)> read;
        std::string ownKeys;
        std::string otherKeys;
    };
    // One file but two recordings, so a reader that fills one list from the other's key gives the
    // wrong counts. The file key is singular in this spelling while the recordings key is plural.
    const std::string lower = R"("soloClassRoomFile":[)" + file + R"(],"soloClassRoomRecordings":[)" +
                              soloRecording + "," + soloRecording + "]";
    const std::string upper = R"("SoloClassRoomFiles":[)" + file + R"(],"SoloClassRoomRecordings":[)" +
                              soloRecording + "," + soloRecording + "]";
    // A near miss that belongs to none of the three readers: a lower-case start with the plural
    // ending. It is added to the other keys of all of them, so a reader that matched loosely on
    // case or ending would find a file.
    const std::string pluralLower = R"("soloClassRoomFiles":[)" + file + "]";
    const Row rows[] = {
        {"solo detail",
         [](const Json& j) {
             // This record's file list is singular in its member name as in its key; the two
             // readers below use the plural in both.
             const auto d = fromJson<SoloClassDetail>(j);
             return Counts{d.soloClassRoomFile.size(), d.soloClassRoomRecordings.size()};
         },
         lower, upper + "," + pluralLower},
        {"solo recording",
         [](const Json& j) {
             const auto d = fromJson<RecordSoloVideoResponseModelData>(j);
             return Counts{d.soloClassRoomFiles.size(), d.soloClassRoomRecordings.size()};
         },
         upper, lower + "," + pluralLower},
        {"topic-wise",
         [](const Json& j) {
             const auto d = fromJson<TransformedModelData>(j);
             return Counts{d.soloClassRoomFiles.size(), d.soloClassRoomRecordings.size()};
         },
         upper, lower + "," + pluralLower},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Counts own = row.read(Json::parse("{" + row.ownKeys + "}"));
        EXPECT_EQ(own.files, 1);
        EXPECT_EQ(own.recordings, 2);
        // The foreign keys cause no error, and both lists stay empty. This means a misspelt key in
        // a record would lose its list silently, which is why the counts are checked for both sets
        // of keys.
        const Counts other = row.read(Json::parse("{" + row.otherKeys + "}"));
        EXPECT_EQ(other.files, 0);
        EXPECT_EQ(other.recordings, 0);
    }
}

// Keys without a default: their absence, null or a wrong kind fails, and the error names the key.
TEST(CatalogueRecords, RequiredKeysOfDetailAndOpenFileAnswers) {
    struct Row {
        const char* json;
        std::function<void(const Json&)> read;
        const char* path;
    };
    // The records read are thrown away; these two only turn different answer types into one
    // signature, since the rows look at the exception alone.
    const auto solo = [](const Json& j) { fromJson<SoloClassDetailResponseModel>(j); };
    const auto openFile = [](const Json& j) { fromJson<GenericOpenFileResponseModel>(j); };
    // Each row has a single defect and is otherwise acceptable, so the path names that defect
    // whichever key is read first. An example is {"status":true,"data":{"getUrl":5}}: status and
    // data pass, and the error comes from one level down as "data.getUrl".
    const Row rows[] = {
        {R"({"data":{}})", solo, "status"},
        {R"({"status":null,"data":{}})", solo, "status"},
        {R"({"status":true})", solo, "data"},
        {R"({"status":true,"data":null})", solo, "data"},
        {R"({"status":"true","data":{}})", solo, "status"},
        {R"({"data":{"getUrl":"u"}})", openFile, "status"},
        {R"({"status":true})", openFile, "data"},
        {R"({"status":true,"data":{}})", openFile, "data.getUrl"},
        {R"({"status":true,"data":{"getUrl":null}})", openFile, "data.getUrl"},
        {R"({"status":true,"data":{"getUrl":5}})", openFile, "data.getUrl"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        try {
            row.read(Json::parse(row.json));
            ADD_FAILURE() << "read succeeded";
        } catch (const JsonReadError& e) {
            // Compares the whole path and not just its last key, so an error raised in data but
            // reported without its parent would fail.
            EXPECT_EQ(e.path(), row.path);
        }
    }
    // With its required keys present, the rest of the solo detail is lenient.
    const auto minimal = fromJson<SoloClassDetailResponseModel>(Json::parse(R"({"status":false,"data":{}})"));
    // Comparing with a default record covers the lecture details and both lists in one go: none of
    // them was in the text, and none of them may raise an error.
    EXPECT_EQ(minimal, SoloClassDetailResponseModel{});
    const auto link =
        fromJson<GenericOpenFileResponseModel>(Json::parse(R"({"status":false,"data":{"getUrl":""}})"));
    EXPECT_EQ(link, GenericOpenFileResponseModel{});
}

// Fixes the request made for a viewer: a static annotation with the email first, then a dynamic
// one with the mobile number. Their order and the figures are part of the expected text, so
// changing any default means changing this text too.
TEST(VideoRequestModel, WatermarksTheViewerInExactBytes) {
    LoginResponseModelResult profile;
    profile.email = QStringLiteral("asha@example.com");
    profile.mobile = QStringLiteral("9876543210");
    // Set only so that it could show up: if forViewer copied more of the profile than the email
    // and the mobile, the exact text below would differ.
    profile.token = QStringLiteral("not-part-of-the-request");
    const VideoRequestModel request = VideoRequestModel::forViewer(profile);
    // Compares the written text itself, without parsing it again, so spacing, key order and the
    // notation of numbers count as well. Opacity, for one, has to come out as 0.4; a value widened
    // from float to double would be written as 0.4000000059604645.
    EXPECT_EQ(
        toJsonText(request).toStdString(),
        R"({"expires_after_first_usage":false,"annotations":[)"
        R"({"type":"static","text":"asha@example.com","opacity":0.4,"color":"#808080","size":4,"x":40,"y":40},)"
        R"({"type":"dynamic","text":"9876543210","opacity":0.4,"color":"#808080","size":4,)"
        R"("interval":5000,"skip":2000}]})");
    // The two forms of forViewer must agree, the one that takes a profile and the one that takes
    // the two texts directly.
    EXPECT_EQ(request, VideoRequestModel::forViewer(profile.email, profile.mobile));
}

TEST(VideoRequestModel, AnnotationKindComesFromItsType) {
    // Each annotation carries a key of the other kind: the dynamic one has x, the static one has
    // skip. If the kind were guessed from the keys present, both would come out the wrong way
    // round.
    const auto read = fromJson<VideoRequestModel>(Json::parse(
        R"({"annotations":[{"type":"dynamic","text":"m","x":1},{"type":"static","text":"e","skip":9}]})"));
    // An assertion that ends the test, because the lines below index into the list. The checks of
    // the held type are fatal for a like reason: std::get throws when the variant holds the other
    // alternative.
    ASSERT_EQ(read.annotations.size(), 2);
    ASSERT_TRUE(std::holds_alternative<DynamicAnnotation>(read.annotations[0]));
    EXPECT_EQ(std::get<DynamicAnnotation>(read.annotations[0]).text, QStringLiteral("m"));
    // The text gives no interval, so the default of 5000 applies; the x of 40 below is a default
    // in the same way. Both are the figures that forViewer sends, and the foreign x and skip have
    // no effect on them.
    EXPECT_EQ(std::get<DynamicAnnotation>(read.annotations[0]).interval, 5000);
    ASSERT_TRUE(std::holds_alternative<StaticAnnotation>(read.annotations[1]));
    EXPECT_EQ(std::get<StaticAnnotation>(read.annotations[1]).x, 40);

    struct Row {
        const char* json;
        const char* path;
    };
    // The type has no default: absent or unknown, it fails under its own path. Entries are counted
    // from 0, so in the third row the sound static entry is passed and the text "4" in the second
    // one is reported as "annotations[1].size". In the last row the entry is not an object at all,
    // so the path ends at its index.
    const Row rows[] = {
        {R"({"annotations":[{"text":"e"}]})", "annotations[0].type"},
        {R"({"annotations":[{"type":"moving"}]})", "annotations[0].type"},
        {R"({"annotations":[{"type":"static"},{"type":"dynamic","size":"4"}]})", "annotations[1].size"},
        {R"({"annotations":["static"]})", "annotations[0]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        try {
            fromJson<VideoRequestModel>(Json::parse(row.json));
            ADD_FAILURE() << "read succeeded";
        } catch (const JsonReadError& e) {
            EXPECT_EQ(e.path(), row.path);
        }
    }
}

} // namespace
