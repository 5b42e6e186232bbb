// The store: reducers replace exactly the named field, dispatch is synchronous, notifications are coalesced
// and skipped for unchanged state, and per-screen stores are found by type up the widget tree and never
// share state.

#include "base/store.h"

#include "base/base_screen.h"
#include "store/app_state.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Runs the reducers as plain functions first and then inside live stores, so a failure in the
// later tests alone points at the store or the widget lookup. CounterState with its single action
// is a feature small enough to check per-screen stores by arithmetic, next to the real AppState. A
// dispatch changes state() at once, but a test that expects a notification has to run the event
// loop before it counts. No store is shared between tests, so their order does not matter.
struct CounterState {
    qint64 count = 0;
    bool operator==(const CounterState&) const = default;
};
struct Increment {
    qint64 by = 1;
};
using CounterAction = std::variant<Increment>;
// The state comes in by value and a new one goes out: 100 with Increment{5} gives 105. std::get
// cannot fail while Increment is the only alternative; with a second one it would throw
// std::bad_variant_access for the other kind.
CounterState counterReducer(CounterState state, const CounterAction& action) {
    return CounterState{state.count + std::get<Increment>(action).by};
}

} // namespace

// An explicit specialization has to sit in a namespace that encloses the primary template, so the
// unnamed namespace is closed here and opened again below. It also has to come before the first
// use that would instantiate ActionOf<CounterState>.
template <>
struct ActionOf<CounterState> {
    using type = CounterAction;
};

namespace {

TEST(LoginStateReducer, EachActionSetsItsOwnField) {
    // The strings are non-empty and differ from each other, and the flags are all false, so each
    // row below makes a visible change and a write to the wrong field shows.
    const LoginAppState start{QStringLiteral("a@b.c"), QStringLiteral("pw"), false, false, QStringLiteral("f@b.c"),
                              false};
    struct Row {
        login::LoginAction action;
        LoginAppState expected;
    };
    // Edits a copy of start, so an expected state differs in one field and the whole-struct
    // comparison also catches a reducer that touches a second one.
    auto with = [&](auto change) {
        LoginAppState s = start;
        change(s);
        return s;
    };
    const Row rows[] = {
        {login::UpdateEmailId{QStringLiteral("x@y.z")}, with([](auto& s) { s.emailId = QStringLiteral("x@y.z"); })},
        {login::UpdatePassword{QStringLiteral("secret")}, with([](auto& s) { s.password = QStringLiteral("secret"); })},
        {login::UpdatePasswordVisibleStatus{true}, with([](auto& s) { s.isPasswordVisible = true; })},
        {login::UpdateIsLoading{true}, with([](auto& s) { s.isLoading = true; })},
        {login::UpdateForgotPassword{QString()}, with([](auto& s) { s.forgotPasswordEmailId.clear(); })},
        {login::UpdateIsForgotPasswordLoading{true}, with([](auto& s) { s.isForgotPasswordLoading = true; })},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action.index());
        EXPECT_EQ(login::loginStateReducer(start, row.action), row.expected);
    }
}

TEST(AppStateReducer, AnActionChangesOnlyItsFeature) {
    AppState start;
    // Not the default value: with an empty email, a reducer that reset loginState would go
    // unnoticed.
    start.loginState.emailId = QStringLiteral("typed@example.com");
    LoginResponseModelResult profile;
    profile.id = QStringLiteral("7");
    profile.token = QStringLiteral("t");

    const AppState afterUser = appStateReducer(start, liftAction<AppAction>(user::UpdateUserData{profile}));
    EXPECT_EQ(afterUser.userDataAppState.userData, profile);
    EXPECT_EQ(afterUser.loginState, start.loginState);
    EXPECT_EQ(afterUser.navbarAppState, start.navbarAppState);

    // Starts from afterUser, not start, so the user data set one step earlier has to survive the
    // second action too.
    const AppState afterNav =
        appStateReducer(afterUser, liftAction<AppAction>(navbar::UpdateSelectedButton{QStringLiteral("Calendar")}));
    EXPECT_EQ(afterNav.navbarAppState.selectedButton, QStringLiteral("Calendar"));
    EXPECT_EQ(afterNav.userDataAppState, afterUser.userDataAppState);
    EXPECT_EQ(afterNav.loginState, afterUser.loginState);

    EXPECT_EQ(AppState{}.navbarAppState.selectedButton, QStringLiteral("Home"));
}

// The text forms of states and records, as written to the debug log: the type's name and its fields in
// their documented order, nested records by their own form, and never the value of a secret.
TEST(TextForm, StatesAndRecordsNameTheirFieldsInOrderAndHideSecrets) {
    LoginAppState login;
    login.emailId = QStringLiteral("aarav@vesk.test");
    login.password = QStringLiteral("student123");
    login.isLoading = true;
    ExamPortalAppState exam{QStringLiteral("exam-token-1"), QStringLiteral("Aarav Mehta"), QStringLiteral("98")};
    ChatWidgetAppState chat;
    chat.chatMessages = {ChatMessageModel{QStringLiteral("Good morning"), PeerDetail{QStringLiteral("17"), QStringLiteral("Rajesh")}}};
    AppState app;
    app.userDataAppState.userData.token = QStringLiteral("session-token-1");
    struct Row {
        const char* name;
        QString text;
        // Compared as a prefix. The chat and whole-state rows stop partway, so fields after that
        // point can change without breaking them.
        QString expectedStart;
    };
    const Row rows[] = {
        {"one field", textFormOf(NavbarAppState{}), QStringLiteral("NavbarAppState(selectedButton: Home)")},
        {"a password", textFormOf(login),
         QStringLiteral("LoginAppState(emailId: aarav@vesk.test, password: <hidden>, isPasswordVisible: false, "
                        "isLoading: true, forgotPasswordEmailId: , isForgotPasswordLoading: false)")},
        {"an exam token", textFormOf(exam),
         QStringLiteral("ExamPortalAppState(token: <hidden>, name: Aarav Mehta, contact: 98)")},
        {"nested records", textFormOf(chat),
         QStringLiteral("ChatWidgetAppState(chatMessages: [ChatMessageModel(msg: Good morning, peerDetails: "
                        "PeerDetail(id: 17, name: Rajesh))], leaderBoard: [], ")},
        {"the whole state", textFormOf(app),
         QStringLiteral("AppState(userDataAppState: UserDataAppState(userData: LoginResponseModelResult(id: ")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.text.startsWith(row.expectedStart)) << row.text.toStdString();
    }
    EXPECT_TRUE(textFormOf(app).contains(QStringLiteral(", loginState: LoginAppState(emailId: ")));
    EXPECT_FALSE(textFormOf(app).contains(QStringLiteral("session-token-1"))) << "the session token is hidden";

    QString logged;
    // The temporary QDebug ends with this statement, so logged is complete on the next line;
    // trimmed() there drops the space QDebug adds after an item.
    QDebug(&logged) << exam;
    EXPECT_EQ(logged.trimmed(), textFormOf(exam)) << "the same form is what QDebug writes";
}

TEST(Store, DispatchIsImmediateAndNotificationsAreCoalesced) {
    AppStore store(appStateReducer, AppState{});
    QSignalSpy changed(&store, &StoreBase::changed);

    store.dispatch(login::UpdateEmailId{QStringLiteral("a")});
    EXPECT_EQ(store.state().loginState.emailId, QStringLiteral("a"));
    store.dispatch(login::UpdateEmailId{QStringLiteral("ab")});
    store.dispatch(login::UpdateIsLoading{true});
    EXPECT_EQ(changed.count(), 0) << "subscribers are told later, from the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);

    // A dispatch that leaves the state equal tells nobody.
    store.dispatch(login::UpdateIsLoading{true});
    // isLoading is already true from the third dispatch, so the total stays at 1 rather than going
    // to 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
}

TEST(Store, SelectCallsBackOnlyWhenTheSliceChanges) {
    AppStore store(appStateReducer, AppState{});
    QObject receiver;
    QStringList seen;
    // The callback also reports the starting value: seen begins with "Home", which no dispatch
    // set, and the email change adds no entry between it and "Library".
    store.select(&receiver, [](const AppState& s) { return s.navbarAppState.selectedButton; },
                 [&](const QString& selected) { seen << selected; });
    store.dispatch(login::UpdateEmailId{QStringLiteral("unrelated")});
    QCoreApplication::processEvents();
    store.dispatch(navbar::UpdateSelectedButton{QStringLiteral("Library")});
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Home"), QStringLiteral("Library")}));
}

TEST(PerScreenStore, FreshStorePerScreenAndNearestStoreWins) {
    QWidget root;
    // Declared after root so that it is destroyed first and leaves root's child list. In the other
    // order root would delete an object that lives on the stack.
    AppStore appStoreInstance(appStateReducer, AppState{}, &root);

    QLabel* innerLabel = nullptr;
    QWidget* outer = getBaseScreen<CounterState>(counterReducer, CounterState{}, [&](QWidget* parent) {
        auto* page = new QWidget(parent);
        // The inner screen starts at 100 so its store can be told from the outer one at 0. Its
        // builder has to run before getBaseScreen returns, because innerLabel is used right after.
        getBaseScreen<CounterState>(counterReducer, CounterState{100}, [&](QWidget* innerParent) {
            innerLabel = new QLabel(innerParent);
            return innerLabel;
        }, page);
        return page;
    }, &root);
    QWidget* second = getBaseScreen<CounterState>(counterReducer, CounterState{}, [](QWidget* parent) {
        return new QWidget(parent);
    }, &root);

    baseDispatch<CounterState>(innerLabel, Increment{5});
    EXPECT_EQ(findStore<CounterState>(innerLabel)->state().count, 105) << "the inner store is the nearest";
    EXPECT_EQ(findStore<CounterState>(static_cast<BaseScreen*>(outer)->child())->state().count, 0);
    EXPECT_EQ(findStore<CounterState>(static_cast<BaseScreen*>(second)->child())->state().count, 0);

    // The global store is reached from any depth; a state type with no store above finds nothing.
    EXPECT_EQ(appStore(innerLabel), &appStoreInstance);
    EXPECT_EQ(findStore<CounterState>(&root), nullptr);
    // There is no assertion here: no CounterState store is above root, and the check is that the
    // dispatch returns without harm.
    baseDispatch<CounterState>(&root, Increment{1});

    // Taken before the delete, since QPointer turns null when its object is destroyed. Deleting
    // outer also takes page and innerLabel with it, so neither may be used below.
    QPointer<StoreBase> outerStore = findStore<CounterState>(static_cast<BaseScreen*>(outer)->child());
    delete outer;
    EXPECT_TRUE(outerStore.isNull()) << "a per-screen store dies with its screen";
}

} // namespace
