// Server faults on the calendar, the upcoming-classes panel and the exam portal, through the real screens.
// The calendar and the upcoming classes fail silently: the calendar shows no markers and "No classes
// scheduled !!", and a panel keeps the lists that were shown; the exam portal shows the error toast, keeps
// the values it held and keeps waiting. Once the server answers again the screens load. A toast where the
// screen must stay silent, lists wiped by a failed reload, or a portal opened without a token fails here.

#include "frame/navigation.h"
#include "pages/common/calender/liveclass_calendar.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "pages/examportal/exam_portal_player.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using simulator::Fault;

constexpr int waitMs = 5000;

// GoogleTest builds the test name from this text, so it has to be unique per fault and consist of
// letters, digits and underscores.
std::string faultLabel(const ::testing::TestParamInfo<Fault>& info) {
    return simulator::faultName(info.param);
}

// Looks only at the toasts present at this moment. Callers first wait for the log line of the
// failure, since a check made before the answer arrives would pass without proving anything.
bool noToastAtAll(const QWidget* window) {
    for (const ToastKind kind : {ToastKind::success, ToastKind::warning, ToastKind::error}) {
        if (!toastTexts(window, kind).isEmpty())
            return false;
    }
    return true;
}

class CalendarTest : public SignedInAppTest {
protected:
    LiveclassCalendar* openCalendar() {
        QWidget* screen = LiveclassCalendar::getScreen(app->store());
        pushWithoutAnimation(app->navigator().top(), screen);
        // findChild searches descendants and not the widget itself, so the cast covers the case
        // where getScreen returns the calendar directly. If neither applies the result is null,
        // which the tests assert against before using it.
        return screen->findChild<LiveclassCalendar*>() ? screen->findChild<LiveclassCalendar*>()
                                                        : qobject_cast<LiveclassCalendar*>(screen);
    }
};

class CalendarFaultTest : public CalendarTest, public ::testing::WithParamInterface<Fault> {};

// Runs once per kind of fault. As the failure is silent, the log line is the signal that the load
// is over; empty lists alone would look the same before the answer arrives.
TEST_P(CalendarFaultTest, FailedLoadShowsNoMarkersAndNoClasses) {
    const QString path = QStringLiteral("/schedule-live-class/get-all-calender-data");
    simulator::injectFault(QStringLiteral("GET"), path, GetParam());
    // Capturing starts before the screen is opened, so a line written early in the load is not
    // missed.
    LogCapture log;
    LiveclassCalendar* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(log.waitForLineStartingWith(QStringLiteral("Calendar data could not be loaded")));
    // Lets updates already queued by the failed load reach the widgets before they are read.
    QCoreApplication::processEvents();

    EXPECT_TRUE(calendar->calendarStore()->state().datewiseData.isEmpty());
    EXPECT_TRUE(calendar->calendarStore()->state().calendarScreenAllEventsForADay.isEmpty());
    EXPECT_EQ(calendar->calendar()->eventCount(QDate::currentDate()), 0);
    EXPECT_TRUE(calendar->eventCards().isEmpty());
    EXPECT_TRUE(calendar->noEventsLabel()->isVisible());
    EXPECT_EQ(calendar->noEventsLabel()->text(), QStringLiteral("No classes scheduled !!"));
    EXPECT_TRUE(noToastAtAll(app.get()));
    EXPECT_TRUE(calendar->viewButton()->isEnabled()) << "the screen stays usable";

    // Lifts the fault. The reload is made with a newly opened calendar, whose store must then fill
    // with the simulator's regular events.
    simulator::reset();
    LiveclassCalendar* again = openCalendar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !again->calendarStore()->state().datewiseData.isEmpty(); }, waitMs));
}

INSTANTIATE_TEST_SUITE_P(Faults, CalendarFaultTest, ::testing::ValuesIn(simulator::allFaults), faultLabel);

// One event without a start among good ones fails the whole load: no day is marked, not even the good ones'.
TEST_F(CalendarTest, EventWithoutAStartFailsTheWholeLoad) {
    // The good event is dated today so that it would show: kept, it would make today's count 1.
    // The 0 expected below therefore proves that it was dropped together with the bad one.
    const nlohmann::json good = {{"id", 1},
                                 {"title", "Kinematics"},
                                 {"classType", "REGULARCLASS"},
                                 {"classLevel", "Class_11"},
                                 {"start", QDate::currentDate().toString(Qt::ISODate).toStdString() + "T10:00:00"},
                                 {"end", QDate::currentDate().toString(Qt::ISODate).toStdString() + "T11:00:00"}};
    const nlohmann::json startless = {{"id", 2}, {"title", "Optics"}, {"end", "2026-01-01T10:00:00"}};
    simulator::override({.method = QStringLiteral("GET"),
                         .path = QStringLiteral("/schedule-live-class/get-all-calender-data"),
                         .body = nlohmann::json{{"status", true}, {"data", nlohmann::json::array({good, startless})}}});
    LogCapture log;
    LiveclassCalendar* calendar = openCalendar();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(log.waitForLineStartingWith(QStringLiteral("Calendar data could not be loaded")));
    QCoreApplication::processEvents();
    EXPECT_TRUE(calendar->calendarStore()->state().datewiseData.isEmpty());
    EXPECT_EQ(calendar->calendar()->eventCount(QDate::currentDate()), 0);
    EXPECT_TRUE(calendar->noEventsLabel()->isVisible());
    EXPECT_TRUE(noToastAtAll(app.get()));
}

class UpcomingFaultTest : public SignedInAppTest, public ::testing::WithParamInterface<Fault> {
protected:
    UpcomingClassesScreen* openPanel() {
        auto* panel = new UpcomingClassesScreen(app->store());
        pushWithoutAnimation(app->navigator().top(), panel);
        return panel;
    }
    // Adds up the cards of all lists in the panel, so that two panels can be compared by one
    // number; 0 means that nothing is shown yet.
    static qsizetype cardsIn(const UpcomingClassesScreen* panel) {
        qsizetype count = 0;
        for (const ScheduleClassList* list : panel->lists())
            count += list->cards().size();
        return count;
    }
};

// Needs one good load first and a second panel under the fault. The lists live in the app's store,
// which both panels share, so what the first load stored is what the second panel has to show.
TEST_P(UpcomingFaultTest, FailedReloadKeepsTheListsShown) {
    const QString path = QStringLiteral("/schedule-live-class/get-all");
    UpcomingClassesScreen* first = openPanel();
    // At least one card must be there before the fault is set. Otherwise the comparisons below
    // would match nothing with nothing and pass even if the lists had been wiped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cardsIn(first) > 0; }, waitMs));
    // A copy, not a reference: a reference into the store would follow a wipe and compare equal to
    // itself.
    const UpcomingLectureCardModel shown = app->store().state().upcomingWidgetAppState.weeklyData;

    // Set only now, since an earlier fault would have hit the first load as well.
    simulator::injectFault(QStringLiteral("GET"), path, GetParam());
    LogCapture log;
    UpcomingClassesScreen* reloaded = openPanel();
    ASSERT_TRUE(log.waitForLineStartingWith(QStringLiteral("Upcoming classes could not be loaded")));
    QCoreApplication::processEvents();

    EXPECT_EQ(app->store().state().upcomingWidgetAppState.weeklyData, shown);
    EXPECT_EQ(cardsIn(reloaded), cardsIn(first)) << "the new panel shows the lists kept";
    EXPECT_TRUE(noToastAtAll(app.get()));
}

INSTANTIATE_TEST_SUITE_P(Faults, UpcomingFaultTest, ::testing::ValuesIn(simulator::allFaults), faultLabel);

// The exam portal's token answer that is not JSON (the other kinds are checked with the portal's answers).
TEST_F(SignedInWindowTest, ExamPortalTokenNotJsonKeepsWaitingWithTheErrorToast) {
    signIn(false);
    // Three distinct values, stored one by one, so that the comparison of the whole state below
    // notices if even one of them is cleared or overwritten.
    const ExamPortalAppState earlier{QStringLiteral("earlier"), QStringLiteral("Someone"), QStringLiteral("123")};
    store->dispatch(examportal::UpdateToken{earlier.token});
    store->dispatch(examportal::UpdateName{earlier.name});
    store->dispatch(examportal::UpdateContact{earlier.contact});
    simulator::injectFault(QStringLiteral("GET"), QStringLiteral("/generic/get-exam-token"), Fault::NotJson);

    auto* screen = static_cast<ExamPortalPlayer*>(ExamPortalPlayer::getScreen());
    // setParent() hides a widget, so show() has to come after it; otherwise the waiting text could
    // not be visible. The window also becomes the owner of the screen.
    screen->setParent(window.get());
    screen->resize(900, 600);
    screen->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts(ToastKind::error).isEmpty(); }, waitMs));
    EXPECT_EQ(toasts(ToastKind::error), QStringList{QStringLiteral("Some issue, please try again")});
    // The toast marks the end of the failed request, so from here the state can be compared: the
    // earlier token is still stored, yet no web view was opened with it.
    EXPECT_EQ(store->state().examPortalAppState, earlier);
    EXPECT_EQ(screen->webview(), nullptr);
    EXPECT_TRUE(screen->waitingText()->isVisible());
}

} // namespace
