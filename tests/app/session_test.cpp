// The stored session: the profile's JSON text under "vesk_user_profile" with its token moved into the
// credential store, lenient reading of what is stored, bad stored texts, logout, and the readers of the
// global store's profile.

#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "utils/local_storage.h"
#include "utils/user_details.h"

#include "support/run_task.h"
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// removeData() runs on both sides of each test because the profile text lives in storage that
// outlasts the fixture object, so a leftover would change what the next read returns.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        removeData();
        // Assigning a fresh store resets the secrets and also the available flag, which one test
        // switches off.
        fakePlatform().credentials = MemoryCredentialStore{};
    }
    void TearDown() override { removeData(); }

    static LoginResponseModelResult teacher() {
        LoginResponseModelResult p;
        p.id = QStringLiteral("42");
        p.name = QStringLiteral("Ravi Kumar");
        p.email = QStringLiteral("ravi@example.com");
        p.token = QStringLiteral("tok-123");
        p.paidStatus = 1;
        p.userType = 1;
        return p;
    }
};

TEST_F(SessionTest, StoresProfileWithoutTokenAndJoinsItBackOnRead) {
    ASSERT_TRUE(runTask(storeUserData(teacher())));

    // An absent text becomes an empty string here, so a failed write shows up as a failed
    // expectation instead of a read from an empty optional.
    const QString stored = getData().value_or(QString());
    EXPECT_TRUE(stored.contains(QStringLiteral(R"("token":"")"))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("tok-123")));
    // The token is filed under the same key as the profile text.
    EXPECT_EQ(fakePlatform().credentials.secrets.value(QLatin1String(userProfileKey)), QStringLiteral("tok-123"));

    EXPECT_EQ(runTask(getUserData()), teacher());
}

TEST_F(SessionTest, WithoutCredentialStoreTheTokenIsNotKept) {
    fakePlatform().credentials.available = false;
    // The result carries two outcomes: its truth value covers the profile text, while tokenKept
    // covers the credential store.
    const StoredSession stored = runTask(storeUserData(teacher()));
    ASSERT_TRUE(stored) << "the profile itself was written";
    EXPECT_FALSE(stored.tokenKept);
    const auto read = runTask(getUserData());
    EXPECT_EQ(read.id, QStringLiteral("42"));
    EXPECT_EQ(read.token, QString()) << "signed out at the next start";
}

TEST_F(SessionTest, ReadsWhatIsStored) {
    struct Row {
        std::optional<QString> stored;
        LoginResponseModelResult expected;
    };
    LoginResponseModelResult paid;
    paid.id = QStringLiteral("9");
    paid.paidStatus = 2;
    // Absent and empty text both read as a default profile. In the last row 2.7 is cut to 2, where
    // rounding would give 3, and keys missing from the text keep their defaults.
    const Row rows[] = {
        {std::nullopt, {}},
        {QString(), {}},
        {QStringLiteral(R"({"id":"9","paid_status":2.7})"), paid},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored.value_or(QStringLiteral("<absent>")).toStdString());
        removeData();
        if (row.stored) {
            ASSERT_TRUE(storeData(*row.stored));
        }
        EXPECT_EQ(runTask(getUserData()), row.expected);
    }
}

TEST_F(SessionTest, BadStoredTextFailsTheRead) {
    // Leniency ends at the JSON type: a fractional number passes for paid_status, but a number for
    // id or a string for user_type throws, as do a root that is not an object and a truncated
    // text.
    for (const char* bad : {"not json", "[]", "\"text\"", R"({"id":42})", R"({"user_type":"1"})", "{"}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(storeData(QString::fromUtf8(bad)));
        EXPECT_THROW(runTask(getUserData()), JsonReadError);
    }
}

TEST_F(SessionTest, LogoutForgetsProfileAndToken) {
    ASSERT_TRUE(runTask(storeUserData(teacher())));
    runTask(logoutData());
    EXPECT_FALSE(getData().has_value());
    EXPECT_TRUE(fakePlatform().credentials.secrets.isEmpty());
    EXPECT_EQ(runTask(getUserData()), LoginResponseModelResult{});
}

TEST_F(SessionTest, ReadersOfTheGlobalProfile) {
    struct Row {
        QString id;
        qint64 userType;
        QString expectedToken;
        bool expectedTeacher;
    };
    // Only type 1 counts as a teacher; 0 and 2 do not. The last row keeps the token and type 1 but
    // empties the id, which alone is enough to yield no token and no teacher.
    const Row rows[] = {
        {QStringLiteral("42"), 1, QStringLiteral("Token tok-123"), true},
        {QStringLiteral("42"), 0, QStringLiteral("Token tok-123"), false},
        {QStringLiteral("42"), 2, QStringLiteral("Token tok-123"), false},
        {QString(), 1, QString(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id.toStdString() + " type " + std::to_string(row.userType));
        QObject root;
        // The store and child are siblings under root, so the readers have to get from child to
        // the store through their common parent. Root owns the store and deletes it at the end of
        // each round.
        auto* store = new AppStore(appStateReducer, AppState{}, &root);
        QObject child(&root);
        auto profile = teacher();
        profile.id = row.id;
        profile.userType = row.userType;
        store->dispatch(user::UpdateUserData{profile});
        EXPECT_EQ(getUserToken(&child), row.expectedToken);
        EXPECT_EQ(isTeacherLogin(&child), row.expectedTeacher);
        EXPECT_EQ(getUserDataFromStore(&child).id, row.id);
    }
    // With no parent there is no store to reach, and the reader answers with an empty string.
    QObject orphan;
    EXPECT_EQ(getUserToken(&orphan), QString());
}

} // namespace
