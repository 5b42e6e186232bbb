// The catalogue, lecture, solo class, recording, document, calendar, upcoming-class and playback-grant
// operations against the simulator. For each one the simulator's record of the request shows the exact
// method, path, query, "Authorization" header and body bytes; the answer must read into data and, written
// back, give the answer's own text, so a key the client misspells or drops shows. Path values must arrive
// as one percent-encoded segment, and "." or ".." must never leave the client.

#include "apiservices/models/calendar/calendar_models.h"
#include "apiservices/models/generic/generic_open_file_response_model.h"
#include "apiservices/models/library/lecture_models.h"
#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/models/recording/recording_models.h"
#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"
#include "config/settings.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/simulator.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Seeded in the simulator: a finished live class with files and recordings, and a solo class.
constexpr qint64 seededLectureId = 101;
// The literal 301 is repeated in the expected path of getSoloClassDetail and the expected query of
// getSoloRecordingData, and the lecture id 101 likewise in getRecordingData, so a new id has to be
// changed there too.
constexpr qint64 seededSoloClassId = 301;

// Which service a call belongs to decides what the tests expect. Account calls carry no
// authorization header and answer 201, Class calls carry the session and answer 200, and Video
// calls carry the token from the settings, with no check on their status.
enum class Server { Account, Class, Video };

// What one call gave: its status, how many entries the decoded record holds, the record written back and
// the answer's text (both compact, in key order).
struct Outcome {
    int status = 0;
    // Zero stands for an unusable answer. The calls below also give 0 when the record's own status
    // flag is false or the answer describes another class, so one check for more than zero covers
    // both cases.
    qsizetype entries = 0;
    std::string written;
    std::string received;
};

// Parsing and dumping the raw body removes its whitespace, while ordered_json keeps the keys in
// the order they were received. The two strings are later compared as text, so a difference in key
// order fails as surely as a missing key. A body that is not JSON throws here, which the first
// test reports as a failed call.
template <class T> Outcome outcome(const HttpResult<T>& result, qsizetype entries) {
    return {result.response.statusCode, entries, toJson(result.data).dump(),
            nlohmann::ordered_json::parse(result.response.rawBody.toStdString()).dump()};
}

struct Call {
    const char* name;
    // The argument is the full authorization value. Account and Video entries ignore it, because
    // those calls are made without a session.
    std::function<Outcome(QString authorization)> run;
    Server server;
    std::string method;
    std::string path;
    // A request without a query is expected as an empty object, not as null, since the two do not
    // compare equal in nlohmann::json.
    nlohmann::json query; // as the simulator decoded it
    std::string body;     // exact bytes; "" when the request has none
    // False where the answer carries more than the record reads.
    bool wholeAnswer = true;
};

// Runs a call whose answer does not matter; only a request the client refuses to send comes out.
template <class T> void attempt(ApiCall<T> call) {
    try {
        runTask(std::move(call));
    } catch (const ApiError& e) {
        // Other kinds of ApiError, such as an error status for an unknown topic, are dropped
        // because the request has already been recorded by then. Exceptions of other types still
        // reach the test.
        if (e.kind() == ApiError::Kind::InvalidRequest)
            throw;
    }
}

class CatalogueApiTest : public ::testing::Test {
protected:
    // The order matters: the simulator settings go in first, the reset follows, and sign-in comes
    // last so that the token belongs to the state the test runs against.
    void SetUp() override {
        simulator::useSimulatorSettings();
        simulator::reset();
        // The prefix is stored together with the token, so this string is passed to the client and
        // compared with the received header without any change.
        m_session =
            QStringLiteral("Token ") + simulator::signIn(simulator::studentEmail, simulator::studentPassword);
    }

    // Every operation, with the request it must send. The document and the video asset are those of the
    // seeded class's recording answer.
    std::vector<Call> calls() {
        // Building the list sends a request of its own, using the session from SetUp. A test must
        // therefore call this before the request it wants to inspect, never between that request
        // and lastRequest().
        const auto recording = runTask(remoteAs(m_session).getRecordingData(seededLectureId));
        const auto& files = recording.data.data.liveClassRoomFiles;
        const auto& streams = recording.data.data.liveClassRoomRecordings;
        // first() needs a non-empty list, so an incomplete seed stops the test here with a clear
        // message.
        if (files.isEmpty() || streams.isEmpty())
            throw std::runtime_error("the seeded class has no file or no recording");
        const qint64 docId = files.first().id;
        const QString assetId = streams.first().tpStreamId;

        const std::string secret = settings().applicationSecret.toStdString();
        // The body is joined by hand because its exact bytes are compared. Extra members must
        // start with their own comma: passing ,"chapter_id":"2" puts that text between the
        // secret's closing quote and the final brace. The secret is inserted without JSON
        // escaping, so it must not contain quotes, backslashes or control characters.
        const auto secretBody = [secret](const std::string& more) {
            return R"({"secret_key":")" + secret + '"' + more + '}';
        };
        // The account calls pass this value, yet their expected bodies hold the secret from the
        // settings. They pass only if the client puts the configured secret in place of the
        // caller's.
        const QString wrongSecret = QStringLiteral("not-the-secret");
        const auto none = nlohmann::json::object();

        // The lambdas run after this function has returned, so those that need its locals capture
        // them by copy. A reference capture would dangle.
        return {
            {"getAllSubjects",
             [=](QString) {
                 const auto r = runTask(remoteAs().getAllSubjects({wrongSecret}));
                 return outcome(r, r.data.status ? r.data.result.size() : 0);
             },
             Server::Account, "POST", "/account/webservices/apis/subjects", none, secretBody("")},
            {"getAllTopicsForMyCourse",
             [=](QString) {
                 const auto r = runTask(remoteAs().getAllTopicsForMyCourse({wrongSecret}));
                 return outcome(r, r.data.status ? r.data.result.size() : 0);
             },
             Server::Account, "POST", "/account/webservices/apis/chapters", none, secretBody("")},
            {"getAllTopics",
             [=](QString) {
                 const auto r = runTask(remoteAs().getAllTopics({wrongSecret}));
                 return outcome(r, r.data.status ? r.data.result.size() : 0);
             },
             Server::Account, "POST", "/account/webservices/apis/all_topics", none, secretBody("")},
            {"getAllTopicsForSubject",
             [=](QString) {
                 // Subject 7 is passed but the expected body has subject_id 1, so the client must
                 // send 1 whatever the caller gives. The chapter id in the next entry does go
                 // through as passed.
                 const auto r =
                     runTask(remoteAs().getAllTopicsForSubject({wrongSecret, QStringLiteral("7")}));
                 return outcome(r, r.data.status ? r.data.result.size() : 0);
             },
             Server::Account, "POST", "/account/webservices/apis/subject_wise_topics", none,
             secretBody(R"(,"subject_id":"1")")},
            {"getAllTopicsByChapter",
             [=](QString) {
                 const auto r = runTask(remoteAs().getAllTopicsByChapter({wrongSecret, QStringLiteral("2")}));
                 return outcome(r, r.data.status ? r.data.result.size() : 0);
             },
             Server::Account, "POST", "/account/webservices/apis/topics/", none,
             secretBody(R"(,"chapter_id":"2")")},
            {"getAllLecturesForCourse",
             [](QString auth) {
                 const auto r = runTask(remoteAs(auth).getAllLecturesForCourse(QStringLiteral("REGULARCLASS"),
                                                                               QStringLiteral("Class_11")));
                 return outcome(r, r.data.data.size());
             },
             Server::Class, "GET", "/lecture/get-all-lecture/REGULARCLASS/Class_11", none, ""},
            {"getAllLectureByTopic",
             [](QString auth) {
                 const auto r = runTask(
                     remoteAs(auth).getAllLectureByTopic(QStringLiteral("1"), QStringLiteral("both")));
                 return outcome(r, r.data.data.size());
             },
             Server::Class, "GET", "/lecture/get-lecture-by-topic-name/1/both", none, ""},
            {"getAllSoloClasses",
             [](QString auth) {
                 const auto r = runTask(remoteAs(auth).getAllSoloClasses());
                 return outcome(r, r.data.data.size());
             },
             Server::Class, "GET", "/solo-lecture/get-all-soloclassrooms", none, ""},
            {"getAllSoloClassForTopic",
             [](QString auth) {
                 const auto r = runTask(remoteAs(auth).getAllSoloClassForTopic(QStringLiteral("1")));
                 return outcome(r, r.data.data.size());
             },
             Server::Class, "GET", "/solo-lecture/get-soloclass-for-topicbasedrecording/1", none, ""},
            {"getSoloClassDetail",
             [](QString auth) {
                 const auto r =
                     runTask(remoteAs(auth).getSoloClassDetail(QString::number(seededSoloClassId)));
                 const auto& d = r.data.data;
                 // Files and recordings are added together, but only when the answer names the
                 // class that was asked for. Details of any other class count as 0 and fail the
                 // test.
                 return outcome(r, d.soloClassroomDetails.id == seededSoloClassId
                                       ? d.soloClassRoomFile.size() + d.soloClassRoomRecordings.size()
                                       : 0);
             },
             Server::Class, "GET", "/solo-lecture/get-details-data-for-class/301", none, ""},
            {"getRecordingData",
             [](QString auth) {
                 // The id is passed as a number, while the expected query holds the text "101",
                 // because query values are compared as strings.
                 const auto r = runTask(remoteAs(auth).getRecordingData(seededLectureId));
                 return outcome(r, r.data.status ? r.data.data.liveClassRoomRecordings.size() : 0);
             },
             Server::Class,
             "GET",
             "/recording/view-live-recording",
             {{"id", "101"}},
             ""},
            {"getSoloRecordingData",
             [](QString auth) {
                 const auto r = runTask(remoteAs(auth).getSoloRecordingData(seededSoloClassId));
                 return outcome(r, r.data.status ? r.data.data.soloClassRoomRecordings.size() : 0);
             },
             Server::Class,
             "GET",
             "/recording/view-solo-recording",
             {{"id", "301"}},
             ""},
            {"getVideoPlayUrl",
             [=](QString) {
                 // The two viewer values become the texts of the two watermarks in the expected
                 // body: the first in the static one, the second in the dynamic one. Member order
                 // and number format, such as 0.4, are part of the comparison.
                 const auto r = runTask(remoteAs().getVideoPlayUrl(
                     assetId, VideoRequestModel::forViewer(QStringLiteral("asha@example.com"),
                                                           QStringLiteral("9876543210"))));
                 // This answer has no list to count, so it counts as one entry when both the
                 // playback address and the code are filled, and as none otherwise.
                 return outcome(r, r.data.playbackUrl.isEmpty() || r.data.code.isEmpty() ? 0 : 1);
             },
             Server::Video, "POST",
             "/video/api/v1/" + settings().organisationCode.toStdString() + "/assets/" +
                 assetId.toStdString() + "/access_tokens/",
             none,
             R"({"expires_after_first_usage":false,"annotations":[)"
             R"({"type":"static","text":"asha@example.com","opacity":0.4,"color":"#808080","size":4,"x":40,"y":40},)"
             R"({"type":"dynamic","text":"9876543210","opacity":0.4,"color":"#808080","size":4,)"
             R"("interval":5000,"skip":2000}]})",
             false},
            {"getDocumentUrl",
             [=](QString auth) {
                 // The document id comes from the recording answer fetched above, so the expected
                 // query is built from the same variable and no fixed number is needed.
                 const auto r = runTask(remoteAs(auth).getDocumentUrl(docId, QStringLiteral("live")));
                 return outcome(r, r.data.status && !r.data.data.getUrl.isEmpty() ? 1 : 0);
             },
             Server::Class,
             "GET",
             "/generic/open-file",
             {{"docId", std::to_string(docId)}, {"docType", "live"}},
             ""},
            {"getAllCalendarData",
             [](QString auth) {
                 const auto r = runTask(remoteAs(auth).getAllCalendarData());
                 return outcome(r, r.data.data.size());
             },
             Server::Class, "GET", "/schedule-live-class/get-all-calender-data", none, ""},
            {"getAllUpcomingClasses",
             [](QString auth) {
                 const auto r = runTask(remoteAs(auth).getAllUpcomingClasses());
                 const auto& d = r.data.data;
                 // The four lists are summed, so the check holds as long as at least one of them
                 // has a class, whichever group the seeded classes fall into.
                 return outcome(r, d.ongoing.size() + d.today.size() + d.week.size() + d.completed.size());
             },
             Server::Class, "GET", "/schedule-live-class/get-all", none, ""},
            {"getLatestSoloClasses",
             [](QString auth) {
                 const auto r = runTask(remoteAs(auth).getLatestSoloClasses());
                 return outcome(r, r.data.data.size());
             },
             Server::Class, "GET", "/solo-lecture/latest-room", none, ""},
            {"getSoloClassTopicWiseDetails",
             [](QString auth) {
                 const auto r = runTask(remoteAs(auth).getSoloClassTopicWiseDetails(QStringLiteral("1")));
                 const auto& d = r.data.transformedData;
                 // Recordings count only when the total read from the answer is positive, so a
                 // total that was not decoded shows up as 0 entries.
                 return outcome(r, r.data.totalLectures > 0 ? d.soloClassRoomRecordings.size() : 0);
             },
             Server::Class, "GET", "/solo-lecture/get-topic-details/1", none, ""},
        };
    }

    // Complete authorization value, prefix included, renewed by SetUp for each test.
    QString m_session;
};

TEST_F(CatalogueApiTest, EveryOperationSendsItsRequestAndReadsTheAnswer) {
    for (const auto& call : calls()) {
        SCOPED_TRACE(call.name);
        // A failed call still shows what was sent.
        try {
            const Outcome got = call.run(m_session);
            EXPECT_GT(got.entries, 0);
            if (call.server == Server::Account) {
                EXPECT_EQ(got.status, 201);
            } else if (call.server == Server::Class) {
                EXPECT_EQ(got.status, 200);
            }
            // Only getVideoPlayUrl turns this off. For the others the text must match in full, so
            // a key the record lacks, or one it adds, fails here.
            if (call.wholeAnswer) {
                EXPECT_EQ(got.written, got.received);
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the call failed: " << e.what();
        }

        // Read directly after the call and outside the try block, so the request is still checked
        // when decoding the answer threw.
        const auto sent = simulator::lastRequest();
        EXPECT_EQ(sent["method"], call.method);
        EXPECT_EQ(sent["path"], call.path);
        EXPECT_EQ(sent["query"], call.query);
        // Bytes are compared, not parsed JSON, so a change of member order or spacing in the
        // client's body also fails.
        EXPECT_EQ(simulator::bodyOf(sent).toStdString(), call.body);
        const auto& headers = sent["headers"];
        EXPECT_EQ(headers.contains("content-type"), !call.body.empty());
        if (!call.body.empty()) {
            EXPECT_EQ(headers["content-type"], "application/json");
        }
        switch (call.server) {
        case Server::Account:
            EXPECT_FALSE(headers.contains("authorization"));
            break;
        case Server::Class:
            // The default makes a missing header show up as "(none)" in the failure message,
            // distinct from a header that is present but empty.
            EXPECT_EQ(headers.value("authorization", "(none)"), m_session.toStdString());
            break;
        case Server::Video:
            EXPECT_EQ(headers.value("authorization", "(none)"),
                      "Token " + settings().videoServiceToken.toStdString());
            break;
        }
    }
}

// With nobody signed in the class service calls still carry the header, with an empty value; the
// simulator then refuses them.
TEST_F(CatalogueApiTest, EmptySessionStillSendsTheHeader) {
    // The list itself is still built with the signed-in session. Only the call under test gets an
    // empty one.
    for (const auto& call : calls()) {
        if (call.server != Server::Class)
            continue;
        SCOPED_TRACE(call.name);
        try {
            call.run(QString());
            ADD_FAILURE() << "the simulator accepted an empty session";
        } catch (const ApiError& e) {
            // ErrorStatus together with 401 proves that the request reached the simulator and was
            // answered, rather than being refused inside the client.
            EXPECT_EQ(e.kind(), ApiError::Kind::ErrorStatus) << e.what();
            EXPECT_EQ(e.response().statusCode, 401);
        }
        const auto sent = simulator::lastRequest();
        EXPECT_EQ(sent["path"], call.path);
        // The record is const, and reading a missing key through a const operator[] is undefined,
        // so the test must stop here if the header is absent.
        ASSERT_TRUE(sent["headers"].contains("authorization"));
        EXPECT_EQ(sent["headers"]["authorization"], "");
    }
}

// Each place of an operation's path that takes a value, as the path the server must see around it.
struct PathSlot {
    const char* name;
    std::function<void(QString value, QString authorization)> call;
    std::string before;
    std::string after;
};

// The organisation code is read from the settings now in force, so this must be called after SetUp
// has installed the simulator's.
std::vector<PathSlot> pathSlots() {
    const std::string org = settings().organisationCode.toStdString();
    return {
        {"course class type",
         [](QString v, QString a) { attempt(remoteAs(a).getAllLecturesForCourse(v, QStringLiteral("ALL"))); },
         "/lecture/get-all-lecture/", "/ALL"},
        {"course class level",
         [](QString v, QString a) {
             attempt(remoteAs(a).getAllLecturesForCourse(QStringLiteral("CRASHCOURSE"), v));
         },
         "/lecture/get-all-lecture/CRASHCOURSE/", ""},
        {"topic of lectures",
         [](QString v, QString a) {
             attempt(remoteAs(a).getAllLectureByTopic(v, QStringLiteral("regular")));
         },
         "/lecture/get-lecture-by-topic-name/", "/regular"},
        {"kind of lectures",
         [](QString v, QString a) { attempt(remoteAs(a).getAllLectureByTopic(QStringLiteral("1"), v)); },
         "/lecture/get-lecture-by-topic-name/1/", ""},
        {"topic of solo classes",
         [](QString v, QString a) { attempt(remoteAs(a).getAllSoloClassForTopic(v)); },
         "/solo-lecture/get-soloclass-for-topicbasedrecording/", ""},
        {"solo class", [](QString v, QString a) { attempt(remoteAs(a).getSoloClassDetail(v)); },
         "/solo-lecture/get-details-data-for-class/", ""},
        {"topic of solo details",
         [](QString v, QString a) { attempt(remoteAs(a).getSoloClassTopicWiseDetails(v)); },
         "/solo-lecture/get-topic-details/", ""},
        {"video asset",
         [](QString v, QString) {
             // Empty viewer texts are enough, because the tests using these slots look at the path
             // and query, not at the body.
             attempt(remoteAs().getVideoPlayUrl(v, VideoRequestModel::forViewer(QString(), QString())));
         },
         "/video/api/v1/" + org + "/assets/", "/access_tokens/"},
    };
}

TEST_F(CatalogueApiTest, PathValuesStayOneSegment) {
    struct Value {
        const char* text;
        const char* encoded;
    };
    // "..." and "../up" are near misses of a dot segment and must be sent: three dots have no
    // special meaning in a path, and an encoded slash keeps the second value in one piece.
    const Value values[] = {
        {"a/b", "a%2Fb"},   {"why?", "why%3F"},   {"#1", "%231"}, {"two words", "two%20words"},
        {"100%", "100%25"}, {"../up", "..%2Fup"}, {"...", "..."}, {"a/b ?#c", "a%2Fb%20%3F%23c"},
    };
    for (const auto& slot : pathSlots()) {
        SCOPED_TRACE(slot.name);
        for (const auto& value : values) {
            SCOPED_TRACE(value.text);
            slot.call(QString::fromUtf8(value.text), m_session);
            const auto sent = simulator::lastRequest();
            // For "a/b" in the first slot this expects /lecture/get-all-lecture/a%2Fb/ALL. The
            // recorded path has to be the undecoded one, since a decoded slash would look like two
            // segments.
            EXPECT_EQ(sent["path"], slot.before + value.encoded + slot.after);
            // An unencoded question mark would end the path and move the rest of the value into
            // the query, so the query must stay empty.
            EXPECT_EQ(sent["query"], nlohmann::json::object());
        }
    }
}

TEST_F(CatalogueApiTest, DotSegmentsAreNeverSent) {
    for (const auto& slot : pathSlots()) {
        SCOPED_TRACE(slot.name);
        // Encoding cannot protect these two values, as %2E means the same as a dot in a URL. Sent
        // as they are, ".." in /lecture/get-all-lecture/../ALL would resolve to /lecture/ALL, a
        // different operation.
        for (const char* value : {".", ".."}) {
            SCOPED_TRACE(value);
            // Created before the call so that it is watching when the call starts, and anew for
            // each value so that one value's requests are not counted for the next.
            SentRequests sent;
            try {
                slot.call(QString::fromUtf8(value), m_session);
                ADD_FAILURE() << "the request was accepted";
            } catch (const ApiError& e) {
                EXPECT_EQ(e.kind(), ApiError::Kind::InvalidRequest);
            }
            // Waiting first gives a request that was started late the chance to appear. Without
            // it, an empty list could merely mean that nothing had been sent yet.
            ASSERT_TRUE(sent.waitUntilIdle());
            EXPECT_TRUE(sent.requests().isEmpty());
        }
    }
}

} // namespace
