// Sign-in, password recovery and the session checks against the simulator: what the screens send, what
// they make of every kind of answer (the toast of each row of the failure table, the loading flag, the
// stored profile, the screen shown), and the blocking version and expired-session dialogs.
// These tests fail when a toast text or kind changes, when a failure leaves the loading flag set or the
// screen changed, when a profile is stored without a success, or when a dialog can be dismissed.

#include "apiservices/models/login/login_models.h"
#include "frame/my_app.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/popups/tokenexpired/token_expired.h"
#include "components/popups/versioncontrol/session_checks.h"
#include "components/popups/versioncontrol/version_control_popup.h"
#include "config/settings.h"
#include "pages/home/home_screen.h"
#include "pages/login/forgot_password_screen.h"
#include "pages/login/login_screen.h"
#include "pages/onboarding/onboarding_screen.h"
#include "support/fake_platform.h"
#include "support/offline_services.h"
#include "support/qt_printers.h"
#include "support/run_task.h"
#include "support/sent_requests.h"
#include "support/shown_toasts.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/local_storage.h"
#include "utils/toast.h"
#include "utils/user_details.h"

#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// These constants serve both as the path an override answers and as the path looked up in the
// request log. One is the beginning of another: ".../apis/login" is the token check and
// ".../apis/login_app" the sign-in, so paths have to be compared whole, never by prefix.
const QString loginPath = QStringLiteral("/account/webservices/apis/login_app");
const QString forgotPath = QStringLiteral("/account/webservices/apis/forgot_app");
const QString tokenPath = QStringLiteral("/account/webservices/apis/login");
const QString versionPath = QStringLiteral("/generic/get-version-update");
const QString post = QStringLiteral("POST");

// The requests the simulator received on one path, oldest first.
std::vector<nlohmann::json> requestsTo(const QString& path) {
    // Filters a copy of the simulator's log by the exact path. An empty result means that nothing
    // was sent there, so callers check the size before they index.
    std::vector<nlohmann::json> found;
    for (const auto& request : simulator::requests())
        if (request["path"] == path.toStdString())
            found.push_back(request);
    return found;
}

// Parsing throws on a body that is empty or not JSON, which fails the running test instead of
// returning a null value.
nlohmann::json sentBody(const nlohmann::json& request) {
    return nlohmann::json::parse(simulator::bodyOf(request).toStdString());
}

// An override the shared helper cannot express: the real answer, held back for `delayMs`.
QCoro::Task<> postDelay(QString path, int delayMs, int times) {
    // Static, so the manager is built on the first call, when the application already exists, and
    // outlives the coroutine frame that waits for its reply.
    static QNetworkAccessManager network;
    QNetworkRequest request(QUrl(simulator::origin() + QStringLiteral("/__control/override")));
    // Without a content type Qt announces a posted body as form data, while this one is JSON.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // `times` is the number of requests the delay covers: a test that presses the button twice
    // passes 2, so that both answers are held back.
    const nlohmann::json body = {
        {"method", "POST"}, {"path", path.toStdString()}, {"delayMs", delayMs}, {"times", times}};
    QNetworkReply* reply = network.post(request, QByteArray::fromStdString(body.dump()));
    co_await reply;
    // The coroutine resumes from the reply's own finished signal, so the reply is deleted later
    // from the event loop and not inside that signal.
    reply->deleteLater();
}

// Deletes at once and not through the event loop. The waits for an attempt end as soon as some
// toast is present, so one left from an earlier row would end them too early and also turn up in
// the comparison.
void removeToasts(QWidget& window) {
    qDeleteAll(window.findChildren<Toast*>());
}

// Replaces the field's text the way a user does, so every change reaches the store.
void typeInto(QLineEdit* edit, const QString& text) {
    // An empty field is skipped because there is nothing to delete. Given an empty `text`, the
    // helper only clears: the "no e-mail" row relies on that to remove what an earlier row typed.
    if (!edit->text().isEmpty()) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    QTest::keyClicks(edit, text);
}

// No position is given, so QTest presses the widget's centre.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Fixture for tests that begin signed out in the running app. Its helpers drive the real widgets
// and then read the store, so a test covers the way from key press to state and back.
class LoginTest : public SignedOutAppTest {
protected:
    void TearDown() override {
        // The simulator's settings are put back last, after the base class has taken the app down,
        // so that the next test finds them whatever this one changed.
        SignedOutAppTest::TearDown();
        simulator::useSimulatorSettings();
    }

    AppStore& store() { return app->store(); }

    // Null when another screen is on top, so the call doubles as the check that sign-in is, or is
    // no longer, shown.
    LoginScreen* loginScreen() { return qobject_cast<LoginScreen*>(top()); }

    // Types the credentials, presses "Login" and waits until the attempt has settled.
    void signInWith(const QString& email, const QString& password) {
        // A failed ASSERT leaves only this helper, not the calling test, whose own checks still
        // run afterwards. The ASSERT macros also require the function to return void.
        LoginScreen* screen = loginScreen();
        ASSERT_NE(screen, nullptr);
        typeInto(screen->emailField()->lineEdit(), email);
        typeInto(screen->passwordField()->lineEdit(), password);
        click(screen->loginButton());
        // Both halves are needed. The loading flag is also false before the attempt starts, so
        // only a toast shows that something happened; a toast alone could be seen while the flag
        // is still set. The caller must therefore start without toasts.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !store().state().loginState.isLoading && !toastsIn(*app).empty(); }, 5000));
    }
};

// Runs the whole sign-in for a student and a teacher and compares what ends up in the store, in
// the preference file, in the credential store and in the request.
TEST_F(LoginTest, SignInStoresTheProfileAndOpensHome) {
    struct Row {
        const char* email;
        const char* password;
        const char* name;
        qint64 userType;
    };
    const Row rows[] = {
        {simulator::studentEmail, simulator::studentPassword, "Aarav Mehta", 0},
        {simulator::teacherEmail, simulator::teacherPassword, "Rajesh Verma", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.email);
        removeToasts(*app);
        // The first row ends on the home screen, so a new sign-in screen replaces whatever is on
        // top. The simulator is reset after that, which lets the later count of sign-in requests
        // be exactly one for this row.
        pushAndRemoveUntilWithoutAnimation(top(), new LoginScreen);
        simulator::reset();
        // The eye was opened: a successful sign-in closes it again.
        click(loginScreen()->eyeButton());
        // Guards the comparison with a default state further down: if the eye had never opened,
        // that check would pass without showing that sign-in closes it.
        ASSERT_TRUE(store().state().loginState.isPasswordVisible);
        signInWith(QString::fromUtf8(row.email), QString::fromUtf8(row.password));

        auto* home = shownContent<HomeScreen>();
        ASSERT_NE(home, nullptr);
        // A depth of 1 means that home replaced the sign-in route instead of being pushed above
        // it.
        EXPECT_EQ(app->navigator().depth(), 1) << "no way back to sign-in";
        EXPECT_EQ(toastsIn(*app),
                  (std::vector<ShownToast>{{QStringLiteral("Logging you in !!"), ToastKind::success}}));

        // A copy, so the later comparison with the stored profile uses the values held right after
        // sign-in.
        const auto profile = store().state().userDataAppState.userData;
        EXPECT_EQ(profile.name, QString::fromUtf8(row.name));
        EXPECT_EQ(profile.userType, row.userType);
        EXPECT_FALSE(profile.token.isEmpty());
        // Kept on the machine: the profile's text without its token, the token in the credential store.
        const auto stored = getData();
        ASSERT_TRUE(stored.has_value());
        auto storedProfile = fromJsonText<LoginResponseModelResult>(stored->toUtf8());
        EXPECT_TRUE(storedProfile.token.isEmpty());
        // Putting the token back lets one comparison cover the complete profile and both storage
        // places. A token missing from the credential store gives an empty string here, which
        // cannot equal the non-empty token checked above.
        storedProfile.token = fakePlatform().credentials.secrets.value(QLatin1String(userProfileKey));
        EXPECT_EQ(storedProfile, profile);

        // Comparing with a default-built state covers the e-mail, the password, the eye and the
        // loading flag together, as well as the recovery fields held in the same struct.
        EXPECT_EQ(store().state().loginState, LoginAppState{}) << "typed text and the eye are cleared";

        // The body is checked field by field after parsing, so the order of its keys does not
        // matter here.
        const auto sent = requestsTo(loginPath);
        ASSERT_EQ(sent.size(), 1u);
        const auto body = sentBody(sent[0]);
        EXPECT_EQ(body["secret_key"], settings().applicationSecret.toStdString());
        EXPECT_EQ(body["email"], row.email);
        EXPECT_EQ(body["password"], row.password);
        EXPECT_EQ(body["device_manufacturer"], fakePlatform().deviceName.toStdString());
        EXPECT_EQ(body["device_id"], fakePlatform().deviceId.toStdString());
    }
}

// The rows run one after another on the same screen, which works because a failure must leave that
// screen in place. Text from the previous row is still in the fields and is replaced by typing.
TEST_F(LoginTest, EveryFailureIsReportedAndLeavesTheScreenAsItWas) {
    struct Row {
        const char* name;
        QString email;
        QString password;
        // Without a value the simulator answers by its own rules; with one, the row dictates the
        // answer.
        std::optional<simulator::Override> answer;
        ShownToast expected;
        // False for the rows in which the screen itself turns the attempt down, so that no request
        // may reach the simulator.
        bool sent;
    };
    const QString student = QString::fromUtf8(simulator::studentEmail);
    const QString password = QString::fromUtf8(simulator::studentPassword);
    const auto warning = [](const char* text) {
        return ShownToast{QString::fromUtf8(text), ToastKind::warning};
    };
    const ShownToast errorToast{QStringLiteral("Error logging in"), ToastKind::error};
    // A complete profile, so the row that sends it with status 200 has nothing wrong in its body.
    // The expected "Invalid Credential" then comes from the status code alone: success has to
    // arrive as 201.
    const nlohmann::json fullProfile = {{"id", "7"},        {"name", "Someone"},    {"mobile", ""},
                                        {"email", "a@b.c"}, {"opting_classes", ""}, {"present_class", ""},
                                        {"token", "tok"},   {"status", "1"},        {"paid_status", 0},
                                        {"user_type", 0}};
    // Warnings stand for an attempt that was refused, errors for an answer that failed or could
    // not be read. Two rows mark borders: an e-mail of three spaces is not empty, so it is sent
    // untrimmed and the server refuses it, and an empty response_message still produces a toast,
    // with empty text. A "user_type" given as text where a number belongs counts as unreadable,
    // even though the status is true.
    const Row rows[] = {
        {"no e-mail", QString(), password, std::nullopt, warning("Please add credentials"), false},
        {"no password", student, QString(), std::nullopt, warning("Please add credentials"), false},
        {"wrong password", student, QStringLiteral("wrong"), std::nullopt,
         warning("Invalid email or password"), true},
        {"e-mail of spaces is sent as typed", QStringLiteral("   "), password, std::nullopt,
         warning("Please enter your e-mail and password"), true},
        {"201, status false, no message", student, password,
         simulator::Override{.method = post,
                             .path = loginPath,
                             .status = 201,
                             .body = nlohmann::json{{"status", false}, {"response_message", ""}}},
         warning(""), true},
        {"200 with a full profile", student, password,
         simulator::Override{.method = post,
                             .path = loginPath,
                             .status = 200,
                             .body = nlohmann::json{{"status", true}, {"result", fullProfile}}},
         warning("Invalid Credential"), true},
        {"500", student, password,
         simulator::Override{
             .method = post, .path = loginPath, .status = 500, .body = nlohmann::json{{"error", "down"}}},
         errorToast, true},
        {"unreadable answer", student, password,
         simulator::Override{
             .method = post, .path = loginPath, .status = 201, .rawBody = QByteArray("<html>")},
         errorToast, true},
        {"profile key of the wrong kind", student, password,
         simulator::Override{.method = post,
                             .path = loginPath,
                             .status = 201,
                             .body =
                                 nlohmann::json{{"status", true}, {"result", {{"user_type", "teacher"}}}}},
         errorToast, true},
        {"connection dropped", student, password,
         simulator::Override{.method = post, .path = loginPath, .dropConnection = true}, errorToast, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The reset goes first, so the row's own answer is installed on a simulator that carries
        // nothing over from the row before.
        simulator::reset();
        removeToasts(*app);
        if (row.answer)
            simulator::override(*row.answer);
        // Kept so that identity can be compared later: a fresh sign-in screen put in place of this
        // one would have the right type but would still fail the check.
        LoginScreen* before = loginScreen();
        ASSERT_NE(before, nullptr);

        signInWith(row.email, row.password);

        EXPECT_EQ(toastsIn(*app), std::vector<ShownToast>{row.expected});
        EXPECT_FALSE(store().state().loginState.isLoading);
        EXPECT_EQ(top(), before) << "the sign-in screen stays";
        EXPECT_EQ(before->emailField()->text(), row.email) << "typed text stays";
        EXPECT_EQ(before->passwordField()->text(), row.password);
        EXPECT_EQ(store().state().loginState.emailId, row.email);
        EXPECT_EQ(store().state().loginState.password, row.password);
        // The store's flag is already false here, but the button takes the change over a little
        // later, so it is polled instead of read once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !before->loginButton()->isLoading(); }, 1000))
            << "the spinner gives way to the label again";
        // A profile can live in three places, the preference file, the credential store and the
        // app state, and a failure must leave them all empty.
        EXPECT_FALSE(getData().has_value()) << "nothing is stored";
        EXPECT_TRUE(fakePlatform().credentials.secrets.isEmpty());
        EXPECT_TRUE(store().state().userDataAppState.userData.id.isEmpty());
        const auto sent = requestsTo(loginPath);
        // An ASSERT, because the first request is indexed below and that needs a non-empty list.
        ASSERT_EQ(sent.empty(), !row.sent);
        // Qt's network layer sends a request again, once, when a reused connection drops before answering.
        if (!row.answer || !row.answer->dropConnection) {
            EXPECT_EQ(sent.size(), row.sent ? 1u : 0u);
        }
        if (row.sent) {
            EXPECT_EQ(sentBody(sent[0])["email"], row.email.toStdString());
        }
    }
}

// Differs from the dropped connection in the table: there a server took the request and hung up,
// here none is reached. The user sees the same error in both cases.
TEST_F(LoginTest, UnreachableServerIsAnError) {
    // Held in a named variable so that it lives until the test ends. An unnamed temporary would be
    // destroyed before the sign-in began.
    const OfflineServices offline;
    signInWith(QString::fromUtf8(simulator::studentEmail), QString::fromUtf8(simulator::studentPassword));
    EXPECT_EQ(toastsIn(*app),
              (std::vector<ShownToast>{{QStringLiteral("Error logging in"), ToastKind::error}}));
    EXPECT_NE(loginScreen(), nullptr);
    EXPECT_FALSE(store().state().loginState.isLoading);
}

// Without a credential store that keeps the token the sign-in goes on, and the user is told once that it
// will not be remembered on this computer.
TEST_F(LoginTest, ATokenTheCredentialStoreCannotKeepIsSaidOnceAndTheSignInGoesOn) {
    // Switched off before the sign-in, because the token is handed to the credential store during
    // it.
    fakePlatform().credentials.available = false;
    signInWith(QString::fromUtf8(simulator::studentEmail), QString::fromUtf8(simulator::studentPassword));
    ASSERT_NE(shownContent<HomeScreen>(), nullptr);
    EXPECT_FALSE(store().state().userDataAppState.userData.token.isEmpty()) << "signed in for this run";
    // The comparison includes the order: the success toast comes first, the warning second, and
    // neither may appear twice.
    EXPECT_EQ(toastsIn(*app), (std::vector<ShownToast>{{QStringLiteral("Logging you in !!"), ToastKind::success},
                                                       {QString::fromLatin1(signInNotRememberedText),
                                                        ToastKind::warning}}));
    EXPECT_TRUE(fakePlatform().credentials.secrets.isEmpty());
}

TEST_F(LoginTest, ProfileThatCannotBeStoredFailsTheSignIn) {
    // The preference file cannot be written when a folder stands where it belongs.
    const QString file = QSettings(QStringLiteral("VESK"), QStringLiteral("VESK")).fileName();
    // A file of that name has to go first, since mkpath cannot create a folder where a file
    // stands.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    // The destructor also runs when an ASSERT leaves the test early. If the folder stayed, later
    // tests could not write their profile either.
    struct Cleanup {
        QString path;
        ~Cleanup() { QDir(path).removeRecursively(); }
    } cleanup{file};

    signInWith(QString::fromUtf8(simulator::studentEmail), QString::fromUtf8(simulator::studentPassword));
    EXPECT_EQ(toastsIn(*app),
              (std::vector<ShownToast>{{QStringLiteral("Error logging in"), ToastKind::error}}));
    EXPECT_NE(loginScreen(), nullptr);
    EXPECT_FALSE(store().state().loginState.isLoading);
    EXPECT_TRUE(store().state().userDataAppState.userData.id.isEmpty());
    // The two halves of the profile stand or fall together: with the preference file unwritable,
    // no token may remain in the credential store.
    EXPECT_TRUE(fakePlatform().credentials.secrets.isEmpty()) << "the token is not kept either";
}

// Presses the button twice while answers are held back for 800 ms, and checks that the second
// answer, which arrives when home is already open, changes nothing the user can see.
TEST_F(LoginTest, ButtonStaysUsableWhileARequestRuns) {
    // Run to its end before the first press, so that the delay is in force when the request
    // arrives. It covers two requests, one for each press.
    runTask(postDelay(loginPath, 800, 2));
    LoginScreen* screen = loginScreen();
    typeInto(screen->emailField()->lineEdit(), QString::fromUtf8(simulator::studentEmail));
    typeInto(screen->passwordField()->lineEdit(), QString::fromUtf8(simulator::studentPassword));
    click(screen->loginButton());

    // The flag is set before the click returns and can be read directly, while the button follows
    // the store with a delay and has to be waited for.
    EXPECT_TRUE(store().state().loginState.isLoading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->loginButton()->isLoading(); }, 1000));
    EXPECT_TRUE(screen->loginButton()->spinner()->isVisible());
    EXPECT_TRUE(screen->loginButton()->text().isEmpty()) << "the spinner takes the label's place";
    EXPECT_TRUE(screen->loginButton()->isEnabled());
    // The visible label is empty while the spinner runs, so the accessible name is what still
    // tells assistive tools which button this is.
    EXPECT_EQ(screen->loginButton()->accessibleName(), QStringLiteral("Login"));

    click(screen->loginButton());
    ASSERT_TRUE(QTest::qWaitFor([] { return requestsTo(loginPath).size() == 2; }, 3000))
        << "a second press starts a second request while the first runs";

    ASSERT_TRUE(QTest::qWaitFor([&] { return shownContent<HomeScreen>() != nullptr; }, 5000));
    // Waited for separately, because both requests share the one loading flag and home can already
    // be open while it is still set.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store().state().loginState.isLoading; }, 5000));
    EXPECT_EQ(toastsIn(*app),
              (std::vector<ShownToast>{{QStringLiteral("Logging you in !!"), ToastKind::success}}))
        << "the later answer finds the sign-in screen gone and shows nothing";
    // Still 1, so the second successful answer did not open another home above the first.
    EXPECT_EQ(app->navigator().depth(), 1);
}

TEST_F(LoginTest, FieldsMirrorTheStoreAndTheEyeShowsThePassword) {
    LoginScreen* screen = loginScreen();
    QLineEdit* password = screen->passwordField()->lineEdit();
    typeInto(screen->emailField()->lineEdit(), QStringLiteral("a@b.c"));
    typeInto(password, QStringLiteral("secret"));
    EXPECT_EQ(store().state().loginState.emailId, QStringLiteral("a@b.c"));
    EXPECT_EQ(store().state().loginState.password, QStringLiteral("secret"));
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // The six letters of "secret" are drawn as six bullets; displayText gives what is painted,
    // text() the real content.
    EXPECT_EQ(password->displayText(), QString(6, QChar(0x2022)));
    EXPECT_EQ(screen->eyeButton()->accessibleName(), QStringLiteral("Show password"));

    click(screen->eyeButton());
    EXPECT_TRUE(store().state().loginState.isPasswordVisible);
    // The echo mode follows the store after the click, so it is polled, whereas the store itself
    // has changed at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return password->echoMode() == QLineEdit::Normal; }, 1000));
    EXPECT_EQ(screen->eyeButton()->accessibleName(), QStringLiteral("Hide password"));
    EXPECT_EQ(password->text(), QStringLiteral("secret")) << "the store change keeps the typed text";
    click(screen->eyeButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return password->echoMode() == QLineEdit::Password; }, 1000));

    // Recovery and back: the sign-in fields show what is still held; the recovery e-mail is its own.
    click(screen->forgotPasswordLink());
    auto* recovery = qobject_cast<ForgotPasswordScreen*>(top());
    ASSERT_NE(recovery, nullptr);
    EXPECT_EQ(app->navigator().depth(), 1);
    EXPECT_TRUE(recovery->emailField()->text().isEmpty());
    typeInto(recovery->emailField()->lineEdit(), QStringLiteral("other@b.c"));
    EXPECT_EQ(store().state().loginState.forgotPasswordEmailId, QStringLiteral("other@b.c"));
    EXPECT_EQ(store().state().loginState.emailId, QStringLiteral("a@b.c"));

    click(recovery->backToLoginLink());
    // This is a new screen whose fields nobody has typed into; their text can only come from the
    // store.
    auto* again = loginScreen();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(app->navigator().depth(), 1);
    EXPECT_EQ(again->emailField()->text(), QStringLiteral("a@b.c"));
    EXPECT_EQ(again->passwordField()->text(), QStringLiteral("secret"));
    EXPECT_EQ(again->passwordField()->lineEdit()->echoMode(), QLineEdit::Password);
}

// Derives from LoginTest for its store access, screen lookup and teardown; the tests of that
// fixture are not run again for this one.
class RecoveryTest : public LoginTest {
protected:
    // Builds a new recovery screen on each call in place of the top route, so a pointer from an
    // earlier call is out of date afterwards.
    ForgotPasswordScreen* openRecovery() {
        pushAndRemoveUntilWithoutAnimation(top(), new ForgotPasswordScreen);
        return qobject_cast<ForgotPasswordScreen*>(top());
    }

    void submit(ForgotPasswordScreen* screen, const QString& email) {
        typeInto(screen->emailField()->lineEdit(), email);
        click(screen->submitButton());
        // The same two-part wait as for sign-in, but on recovery's own loading flag, which is
        // separate from the one the login button uses.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !store().state().loginState.isForgotPasswordLoading && !toastsIn(*app).empty(); },
            5000));
    }
};

TEST_F(RecoveryTest, SuccessReturnsToSignIn) {
    submit(openRecovery(), QString::fromUtf8(simulator::studentEmail));
    EXPECT_NE(loginScreen(), nullptr);
    EXPECT_EQ(app->navigator().depth(), 1);
    EXPECT_EQ(toastsIn(*app), (std::vector<ShownToast>{{QStringLiteral("Password sent to your Email Id..."),
                                                        ToastKind::success}}));
    // Success clears the typed address; the failure table below expects it to be kept.
    EXPECT_TRUE(store().state().loginState.forgotPasswordEmailId.isEmpty());
    const auto sent = requestsTo(forgotPath);
    ASSERT_EQ(sent.size(), 1u);
    // Compared byte for byte, which also fixes the order of the keys and the absence of spaces. It
    // relies on the secret holding no character that JSON would escape.
    EXPECT_EQ(simulator::bodyOf(sent[0]), QByteArray(R"({"secret_key":")") +
                                              settings().applicationSecret.toUtf8() +
                                              QByteArray(R"(","user_name":"student@vesk.test"})"));
}

TEST_F(RecoveryTest, FailuresStayOnTheRecoveryScreen) {
    struct Row {
        const char* name;
        QString email;
        std::optional<simulator::Override> answer;
        ShownToast expected;
    };
    const QString student = QString::fromUtf8(simulator::studentEmail);
    // As with sign-in, a 200 counts as refused even when its body says status true, and a 500
    // shows the same error text as a failed sign-in.
    const Row rows[] = {
        {"no e-mail",
         QString(),
         std::nullopt,
         {QStringLiteral("Please add credentials"), ToastKind::warning}},
        {"unknown e-mail",
         QStringLiteral("nobody@vesk.test"),
         std::nullopt,
         {QStringLiteral("No account is registered with this e-mail"), ToastKind::warning}},
        {"200",
         student,
         simulator::Override{
             .method = post, .path = forgotPath, .status = 200, .body = nlohmann::json{{"status", true}}},
         {QStringLiteral("Invalid Credential"), ToastKind::warning}},
        {"500",
         student,
         simulator::Override{
             .method = post, .path = forgotPath, .status = 500, .body = nlohmann::json::object()},
         {QStringLiteral("Error logging in"), ToastKind::error}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        removeToasts(*app);
        if (row.answer)
            simulator::override(*row.answer);
        // Taken anew for each row, unlike in the sign-in table. If the new field already shows the
        // address of the row before, typing replaces it.
        ForgotPasswordScreen* screen = openRecovery();
        ASSERT_NE(screen, nullptr);
        submit(screen, row.email);
        EXPECT_EQ(toastsIn(*app), std::vector<ShownToast>{row.expected});
        EXPECT_EQ(top(), screen);
        EXPECT_FALSE(store().state().loginState.isForgotPasswordLoading);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->submitButton()->isLoading(); }, 1000));
        EXPECT_EQ(store().state().loginState.forgotPasswordEmailId, row.email);
    }
}

// A window with the global store and the route stack, showing a plain page that runs the checks.
class SessionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulator::useSimulatorSettings();
        simulator::reset();
        // The stored profile, the fake platform and the simulator's log outlive a single test, so
        // they are emptied before the store is built.
        fakePlatform().reset();
        removeData();
        store = new AppStore(appStateReducer, AppState{}, &window);
        navigator = new Navigator(&window);
        auto* layout = new QVBoxLayout(&window);
        // Without margins the navigator fills the window, which the narrow-form test needs when it
        // compares the popup's width with the window's.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(navigator);
        page = new QWidget;
        navigator->push(page);
        // Wide enough for the normal form; the onboarding test shrinks it to 480 for the narrow
        // one. The window must be shown, because isVisible() is false for children of a hidden
        // window and the blocking checks depend on it.
        window.resize(1000, 700);
        window.show();
    }

    void TearDown() override {
        removeData();
        simulator::useSimulatorSettings();
    }

    // Signs a seeded user in at the simulator and keeps the profile as sign-in does, with `token`
    // (the issued one when empty).
    void signedIn(const QString& token = {}) {
        // Takes a token the simulator really issued, then swaps in the given one if there is one.
        // A value such as "forged" was never issued, so the later token check must turn it down.
        const QString issued = simulator::signIn(QString::fromUtf8(simulator::studentEmail),
                                                 QString::fromUtf8(simulator::studentPassword));
        LoginResponseModelResult profile;
        profile.id = QStringLiteral("1");
        profile.name = QStringLiteral("Aarav Mehta");
        profile.token = token.isEmpty() ? issued : token;
        // The profile goes to the machine and to the app state, as after a real sign-in, because
        // the tests read it back from both.
        ASSERT_TRUE(runTask(storeUserData(profile)));
        store->dispatch(user::UpdateUserData{profile});
        // Removes the sign-in from the log so that a test counts only its own requests. An issued
        // token stays valid across the reset. Overrides have to be installed after this call, not
        // before.
        simulator::reset();
    }

    // Searches the whole window and gives the first match or null, so a dialog left from an
    // earlier row would be mistaken for a new one.
    template <class Dialog> Dialog* dialog() const { return window.findChild<Dialog*>(); }

    void expectBlocking(QWidget* shown) {
        // A dialog sits directly on its overlay layer. The clicks and keys go to that layer,
        // because it is what covers the page around the dialog.
        auto* layer = qobject_cast<OverlayLayer*>(shown->parentWidget());
        ASSERT_NE(layer, nullptr);
        // Three pixels from the corner is beside the dialog at the fixture's window size. A click
        // without a position would land in the middle, on the dialog's own area.
        QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::keyClick(layer, Qt::Key_Escape);
        EXPECT_TRUE(shown->isVisible()) << "a click beside it or Escape does not close it";
    }

    // A new fixture is built for each test, so each has its own window. The pointers below do not
    // own what they point to.
    QWidget window;
    AppStore* store = nullptr;
    Navigator* navigator = nullptr;
    QWidget* page = nullptr;
};

// Two separate outcomes are tracked per row. A readable version answer leads on to the token
// check, whether or not the popup opens; a failed one ends the sequence without a dialog.
TEST_F(SessionCheckTest, VersionAnswerDecidesTheDialogAndTheTokenCheckFollows) {
    struct Row {
        const char* name;
        std::optional<simulator::Override> answer;
        bool popup;
        bool tokenChecked;
    };
    // A missing status is treated like false and opens the popup, while a 500 or a dropped
    // connection says nothing about the version and must not block the user.
    const Row rows[] = {
        {"current", std::nullopt, false, true},
        {"status false",
         simulator::Override{.method = post, .path = versionPath, .body = nlohmann::json{{"status", false}}},
         true, true},
        {"status missing",
         simulator::Override{.method = post, .path = versionPath, .body = nlohmann::json::object()}, true,
         true},
        {"500",
         simulator::Override{
             .method = post, .path = versionPath, .status = 500, .body = nlohmann::json::object()},
         false, false},
        {"dropped", simulator::Override{.method = post, .path = versionPath, .dropConnection = true}, false,
         false},
    };
    // Once is enough, since the resets in the loop leave the profile and its token alone. The
    // token is genuine, so no row may show the expired dialog.
    signedIn();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        if (row.answer)
            simulator::override(*row.answer);
        // Created before the checks start, so that it sees their requests from the first one on.
        SentRequests checked;
        // Returns even with the popup open: the checks do not wait for the user to answer it.
        runTask(checkVersionThenToken(page));
        EXPECT_EQ(dialog<VersionControlPopup>() != nullptr, row.popup);
        // The counts are read only once nothing is running any more, otherwise a token check still
        // under way could be missed.
        ASSERT_TRUE(checked.waitUntilIdle());
        EXPECT_EQ(checked.requestsTo(tokenPath).size(), row.tokenChecked ? 1 : 0);
        EXPECT_EQ(dialog<TokenExpired>(), nullptr);
        const auto version = requestsTo(versionPath);
        ASSERT_FALSE(version.empty());
        // Qt's network layer sends a request again, once, when a reused connection drops before answering.
        if (!row.answer || !row.answer->dropConnection) {
            EXPECT_EQ(version.size(), 1u);
        }
        // The exact bytes are expected, so a change to the version or device name that is sent has
        // to be made here as well.
        EXPECT_EQ(simulator::bodyOf(version[0]), QByteArray(R"({"version":"1.1.1","deviceName":"WINDOW"})"));
        // The version request goes out without credentials even though a user is signed in.
        EXPECT_FALSE(version[0]["headers"].contains("authorization"));
        // The popup cannot be dismissed, so its layer is deleted directly and takes the popup with
        // it. Without this the next row would find the old one.
        for (auto* layer : window.findChildren<OverlayLayer*>())
            delete layer;
    }
}

TEST_F(SessionCheckTest, VersionPopupBlocksAndOffersTheDownload) {
    simulator::override(
        {.method = post,
         .path = versionPath,
         .body = nlohmann::json{{"status", false}, {"downloadLink", "https://vesk.example/download"}}});
    SentRequests checked;
    runTask(checkVersion(page));
    auto* popup = dialog<VersionControlPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(checked.waitUntilIdle());
    EXPECT_TRUE(checked.requestsTo(tokenPath).isEmpty()) << "the onboarding's check is the version alone";
    expectBlocking(popup);
    click(popup->okButton());
    EXPECT_TRUE(popup->isVisible()) << "Ok leaves it open";

    ASSERT_NE(popup->downloadLinkButton(), nullptr);
    click(popup->downloadLinkButton());
    // The fake platform records the address instead of opening it. Exactly one entry also shows
    // that pressing Ok opened nothing.
    EXPECT_EQ(fakePlatform().openedAddresses,
              QList<QUrl>{QUrl(QStringLiteral("https://vesk.example/download"))});

    // An address that is not a web address is never handed to the system.
    VersionControlPopup local(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(local.downloadLinkButton(), nullptr);
}

TEST_F(SessionCheckTest, TokenAnswerDecidesTheExpiredDialog) {
    struct Row {
        const char* name;
        QString token;
        std::optional<simulator::Override> answer;
        bool expired;
    };
    // The last two rows use the same forged token and differ only in the answer: a refusal proves
    // the session has expired, a server error proves nothing and shows no dialog.
    const Row rows[] = {
        {"issued token", QString(), std::nullopt, false},
        {"unknown token", QStringLiteral("forged"), std::nullopt, true},
        {"token check fails", QStringLiteral("forged"),
         simulator::Override{
             .method = post, .path = tokenPath, .status = 500, .body = nlohmann::json::object()},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Includes a simulator reset, so the row's answer is installed after it and the token
        // requests are counted from zero.
        signedIn(row.token);
        if (row.answer)
            simulator::override(*row.answer);
        runTask(checkVersionThenToken(page));
        EXPECT_EQ(dialog<TokenExpired>() != nullptr, row.expired);
        const auto sent = requestsTo(tokenPath);
        ASSERT_EQ(sent.size(), 1u);
        // Compared with the state and not with the row, because the row of the issued token leaves
        // its own token empty.
        EXPECT_EQ(sentBody(sent[0])["token"], store->state().userDataAppState.userData.token.toStdString());
        EXPECT_EQ(sentBody(sent[0])["secret_key"], settings().applicationSecret.toStdString());
        for (auto* layer : window.findChildren<OverlayLayer*>())
            delete layer;
    }
}

TEST_F(SessionCheckTest, ConfirmingTheExpiredSessionSignsOut) {
    signedIn(QStringLiteral("forged"));
    // Moves the selection away from "Home", so that finding "Home" at the end shows a real reset
    // and not a value that was there all along.
    store->dispatch(navbar::UpdateSelectedButton{QStringLiteral("Calendar")});
    runTask(checkVersionThenToken(page));
    auto* expired = dialog<TokenExpired>();
    ASSERT_NE(expired, nullptr);
    expectBlocking(expired);
    // The profile is still stored while the dialog is open: confirming signs the user out, not the
    // appearance of the dialog.
    EXPECT_TRUE(getData().has_value());

    click(expired->okButton());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return qobject_cast<LoginScreen*>(navigator->top()) != nullptr; }, 3000));
    EXPECT_EQ(navigator->depth(), 1);
    EXPECT_FALSE(getData().has_value()) << "a restart starts signed out";
    EXPECT_TRUE(fakePlatform().credentials.secrets.isEmpty());
    EXPECT_EQ(store->state().navbarAppState.selectedButton, QStringLiteral("Home"));
    // Objects released with deleteLater stay children of the window until this event is handled.
    // Delivering it here makes the search below see only what really remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.findChildren<OverlayLayer*>().isEmpty()) << "the dialog is gone with the old routes";
}

TEST_F(SessionCheckTest, UnreachableServerShowsNothing) {
    signedIn(QStringLiteral("forged"));
    // Comes after the sign-in, which still needs the simulator. The forged token would bring up
    // the expired dialog if its check got through.
    const OfflineServices offline;
    runTask(checkVersionThenToken(page));
    EXPECT_TRUE(window.findChildren<OverlayLayer*>().isEmpty());
}

TEST_F(SessionCheckTest, LateAnswerForALeftScreenIsDropped) {
    simulator::override({.method = post, .path = versionPath, .body = nlohmann::json{{"status", false}}});
    // The coroutine starts at the call and runs to its first wait, so the check is already under
    // way when the next line replaces the page. The answer asks for the popup, so an empty result
    // shows that it was dropped.
    auto task = checkVersionThenToken(page);
    navigator->pushAndRemoveUntil(new QWidget);
    // A task can only be moved, not copied. Running it to its end makes sure the late answer has
    // been handled before the layers are counted.
    runTask(std::move(task));
    EXPECT_TRUE(window.findChildren<OverlayLayer*>().isEmpty());
}

TEST_F(SessionCheckTest, OnboardingShowsTheVersionDialog) {
    // Narrowed before the screen is created, so the popup is laid out for this width from the
    // start.
    window.resize(480, 800);
    simulator::override({.method = post, .path = versionPath, .body = nlohmann::json{{"status", false}}});
    SentRequests checked;
    // The test calls no check itself; opening the screen has to start it, which is why the popup
    // is waited for.
    navigator->pushAndRemoveUntil(new OnboardingScreen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog<VersionControlPopup>() != nullptr; }, 5000));
    auto* popup = dialog<VersionControlPopup>();
    EXPECT_EQ(popup->width(), window.width()) << "edge to edge in the narrow form";
    ASSERT_TRUE(checked.waitUntilIdle());
    EXPECT_TRUE(checked.requestsTo(tokenPath).isEmpty());
}

} // namespace
