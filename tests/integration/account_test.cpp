// The account operations against the simulator: the exact requests sent (address, method, header, key
// order of the body) and what is read from the answers, including the failure kinds of the client.

#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/models/login/login_models.h"
#include "apiservices/models/versioncontrol/version_control_models.h"
#include "config/settings.h"
#include "support/offline_services.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/simulator.h"

#include <gtest/gtest.h>

namespace {

// Points the client at the simulator and resets it before each test, so that the request read back
// afterwards is one the test itself caused.
class AccountApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulator::useSimulatorSettings();
        simulator::reset();
    }

    // Fills the login form with a fixed computer name and machine id. The uuid is not passed in;
    // forAttempt() supplies it, which is what lets it differ from one attempt to the next.
    static DeviceLoginRequestModel attempt(const char* email, const char* password) {
        return DeviceLoginRequestModel::forAttempt(settings().applicationSecret, QString::fromUtf8(email),
                                                   QString::fromUtf8(password), QStringLiteral("TEST-PC"),
                                                   QStringLiteral("machine-1"));
    }
};

TEST_F(AccountApiTest, DeviceLoginSendsTheFormAndReadsTheProfile) {
    const auto result =
        runTask(remoteAs().deviceLogin(attempt(simulator::teacherEmail, simulator::teacherPassword)));
    EXPECT_EQ(result.response.statusCode, 201);
    EXPECT_TRUE(result.data.status);
    EXPECT_EQ(result.data.result.userType, 1);
    EXPECT_FALSE(result.data.result.token.isEmpty());

    const auto sent = simulator::lastRequest();
    EXPECT_EQ(sent["method"], "POST");
    EXPECT_EQ(sent["path"], "/account/webservices/apis/login_app");
    // Without an argument, remoteAs() leaves the header out altogether. That differs from passing
    // an empty string, which sends the header with an empty value.
    EXPECT_FALSE(sent["headers"].contains("authorization"));
    EXPECT_EQ(sent["headers"]["content-type"], "application/json");
    // ordered_json keeps the keys in the order they were sent. The plain json type sorts them,
    // which would hide a wrong order.
    const auto body = nlohmann::ordered_json::parse(simulator::bodyOf(sent).toStdString());
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"secret_key", "email", "password", "device_os", "device_width",
                                              "device_height", "device_manufacturer", "device_id", "device_uuid"}));
    // The width travels as text, not as a number.
    EXPECT_EQ(body["device_width"], "136");
    // 36 characters are 32 hex digits and 4 hyphens, so a uuid written with braces, at 38, fails
    // here.
    EXPECT_EQ(body["device_uuid"].get<std::string>().size(), 36u);
}

// Two attempts with equal input must differ in the uuid but agree on the device id, which stays
// tied to the machine.
TEST_F(AccountApiTest, EachAttemptHasItsOwnUuid) {
    const auto first = attempt("a@b.c", "x");
    const auto second = attempt("a@b.c", "x");
    EXPECT_NE(first.deviceUuid, second.deviceUuid);
    EXPECT_EQ(first.deviceId, second.deviceId);
    // fromString() gives a null uuid for malformed text, and that has no version, so this checks
    // the format as well as the random kind.
    EXPECT_EQ(QUuid::fromString(first.deviceUuid).version(), QUuid::Random);
}

// Wrong credentials do not throw. A caller has to look at data.status, and the profile is left at
// its default values.
TEST_F(AccountApiTest, WrongPasswordIsAnAnswerNotAFailure) {
    const auto result = runTask(remoteAs().deviceLogin(attempt(simulator::teacherEmail, "wrong")));
    EXPECT_FALSE(result.data.status);
    EXPECT_EQ(result.data.result, LoginResponseModelResult{});
}

TEST_F(AccountApiTest, TokenCheckKnowsIssuedTokens) {
    const QString token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
    // One token the simulator has just issued and one it never did, so a check that gives the same
    // answer to everything fails on one of them.
    for (const auto& [value, valid] : {std::pair{token, true}, std::pair{QStringLiteral("forged"), false}}) {
        const auto result =
            runTask(remoteAs().doesTokenValid(LoginRequestModel{settings().applicationSecret, value}));
        EXPECT_EQ(result.data.status, valid) << value.toStdString();
    }
}

TEST_F(AccountApiTest, VersionCheckAndExamTokenOnTheClassService) {
    const auto version = runTask(remoteAs().checkIsNewVersionAvailable(
        VersionControlRequestModel{settings().appVersion, settings().platformName}));
    EXPECT_TRUE(version.data.status);
    EXPECT_EQ(simulator::lastRequest()["path"], "/generic/get-version-update");
    // Compared as raw text, so key order and the absence of spaces count too. The two values come
    // from the settings passed above, so changing those settings breaks this line.
    EXPECT_EQ(simulator::bodyOf(simulator::lastRequest()), R"({"version":"1.1.1","deviceName":"WINDOW"})");

    const QString token = simulator::signIn(simulator::studentEmail, simulator::studentPassword);
    // The caller adds the "Token " prefix; the client sends the string on unchanged.
    const auto exam = runTask(remoteAs(QStringLiteral("Token ") + token).getExamPortalToken());
    EXPECT_FALSE(exam.data.token.isEmpty());
    EXPECT_EQ(simulator::lastRequest()["headers"]["authorization"], ("Token " + token).toStdString());
}

TEST_F(AccountApiTest, EmptyAuthorizationIsStillSent) {
    // The call fails with an ApiError, but the request had already gone out, so the simulator can
    // still show what it carried.
    EXPECT_THROW(runTask(remoteAs(QString()).getExamPortalToken()), ApiError);
    const auto sent = simulator::lastRequest();
    ASSERT_TRUE(sent["headers"].contains("authorization"));
    EXPECT_EQ(sent["headers"]["authorization"], "");
}

TEST_F(AccountApiTest, FailureKinds) {
    struct Row {
        const char* name;
        simulator::Override answer;
        ApiError::Kind kind;
    };
    const QString path = QStringLiteral("/generic/get-version-update");
    const QString post = QStringLiteral("POST");
    // The rows fall into three groups. A status outside 2xx is ErrorStatus whatever the body
    // holds, and that includes the 302. A 2xx status with a body that cannot be read into the
    // model is UnreadableBody: empty, not an object, not JSON, or "yes" where a boolean belongs. A
    // cut connection is NoAnswer.
    const Row rows[] = {
        {"401", {.method = post, .path = path, .status = 401, .body = nlohmann::json{{"error", "no"}}},
         ApiError::Kind::ErrorStatus},
        {"500", {.method = post, .path = path, .status = 500, .rawBody = QByteArray("boom")},
         ApiError::Kind::ErrorStatus},
        {"302", {.method = post, .path = path, .status = 302, .rawBody = QByteArray("")}, ApiError::Kind::ErrorStatus},
        {"204 empty", {.method = post, .path = path, .status = 204, .rawBody = QByteArray("")},
         ApiError::Kind::UnreadableBody},
        {"not an object", {.method = post, .path = path, .status = 200, .body = nlohmann::json::array()},
         ApiError::Kind::UnreadableBody},
        {"not JSON", {.method = post, .path = path, .status = 200, .rawBody = QByteArray("<html>")},
         ApiError::Kind::UnreadableBody},
        {"wrong kind", {.method = post, .path = path, .status = 200, .body = nlohmann::json{{"status", "yes"}}},
         ApiError::Kind::UnreadableBody},
        {"dropped", {.method = post, .path = path, .dropConnection = true}, ApiError::Kind::NoAnswer},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row uses the same path, so each starts from a reset simulator before its own
        // answer is set.
        simulator::reset();
        simulator::override(row.answer);
        try {
            runTask(remoteAs().checkIsNewVersionAvailable(VersionControlRequestModel{}));
            // Reached only when nothing was thrown; without it such a row would pass unchecked.
            ADD_FAILURE() << "the call succeeded";
        } catch (const ApiError& e) {
            EXPECT_EQ(e.kind(), row.kind) << e.what();
            if (row.kind == ApiError::Kind::ErrorStatus) {
                // The error keeps the status it was given, so a caller can tell a 401 from a 500
                // although both are of one kind.
                EXPECT_EQ(e.response().statusCode, row.answer.status);
            }
        }
    }
}

TEST_F(AccountApiTest, ConnectionRefusedIsNoAnswer) {
    // Has to be a named variable: a temporary would be destroyed at the end of this statement,
    // before the call is made.
    const OfflineServices offline;
    try {
        runTask(remoteAs().checkIsNewVersionAvailable(VersionControlRequestModel{}));
        ADD_FAILURE() << "the call succeeded";
    } catch (const ApiError& e) {
        // The same kind as for a connection dropped halfway, so callers need not tell the two
        // apart.
        EXPECT_EQ(e.kind(), ApiError::Kind::NoAnswer);
    }
}

} // namespace
