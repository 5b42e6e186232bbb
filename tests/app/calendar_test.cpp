// The calendar: how classes are filed under days (zone designators at the day edges, list order, a start
// that is not a date-time), the reducer, an event's JSON, and the calendar column offscreen in a real
// application frame: day markers with their counts, the date bounds, taps, long presses, page turns and
// the "Scheduled Event" list. The services point at a closed port, so the column's own load fails quietly
// and the tests put the data in its store. A class filed under the wrong day, a lost or reordered class,
// a tap on the selected day that refills the list, a long press that also taps, or a page turn that keeps
// the old list fails here.

#include "frame/my_app.h"
#include "frame/navigation.h"
#include "pages/common/calender/calendar_screen.h"
#include "pages/common/calender/calendar_widget_app_state.h"
#include "pages/common/calender/liveclass_calendar.h"
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/styled_offline.h"

#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <stdexcept>

namespace {

CalendarModel classAt(qint64 id, const QString& start, const QString& title = QString()) {
    CalendarModel m;
    m.id = id;
    m.title = title.isEmpty() ? QStringLiteral("Class %1").arg(id) : title;
    m.classType = QStringLiteral("LIVE");
    m.classLevel = QStringLiteral("CLASS_11");
    m.start = start;
    m.end = start;
    return m;
}

TEST(CalendarGrouping, FilesEachClassUnderTheUtcDateOfItsStart) {
    struct Row {
        const char* start;
        QDate day;
    };
    const Row rows[] = {
        {"2024-03-10T02:00:00+05:30", QDate(2024, 3, 9)},  // early morning east of UTC: the day before
        {"2024-03-10T02:00:00", QDate(2024, 3, 10)},       // no designator: the day it names
        {"2024-03-10T23:59:59", QDate(2024, 3, 10)},
        {"2024-03-10T00:00:00Z", QDate(2024, 3, 10)},
        {"2024-03-10T23:59:59.999Z", QDate(2024, 3, 10)},
        {"2024-03-09T22:00:00-05:00", QDate(2024, 3, 10)}, // late evening west of UTC: the day after
        {"2024-12-31T23:30:00-01:00", QDate(2025, 1, 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.start);
        const DatewiseEvents groups = groupEventsByDay({classAt(1, QString::fromLatin1(row.start))});
        ASSERT_EQ(groups.size(), 1);
        EXPECT_EQ(groups.firstKey(), QDateTime(row.day, QTime(0, 0), Qt::UTC));
        EXPECT_EQ(groups.firstKey().timeSpec(), Qt::UTC);
    }
}

TEST(CalendarGrouping, KeepsTheServersOrderWithinADay) {
    const DatewiseEvents groups = groupEventsByDay({
        classAt(1, QStringLiteral("2024-03-10T15:00:00Z")),
        classAt(2, QStringLiteral("2024-03-11T09:00:00Z")),
        classAt(3, QStringLiteral("2024-03-10T08:00:00Z")),
    });
    ASSERT_EQ(groups.size(), 2);
    const QList<Event> tenth = groups.value(dayKey(QDate(2024, 3, 10)));
    ASSERT_EQ(tenth.size(), 2);
    EXPECT_EQ(tenth[0].id, 1);
    EXPECT_EQ(tenth[1].id, 3);
    EXPECT_EQ(groups.value(dayKey(QDate(2024, 3, 11))).size(), 1);
}

TEST(CalendarGrouping, AStartOrEndThatIsNoDateTimeFailsTheWholeLoad) {
    CalendarModel badEnd = classAt(2, QStringLiteral("2024-03-10T08:00:00Z"));
    badEnd.end = QStringLiteral("tomorrow");
    const QList<QList<CalendarModel>> loads = {
        {classAt(1, QStringLiteral("2024-03-10T08:00:00Z")), classAt(2, QString())},
        {classAt(1, QStringLiteral("2024-03-10T08:00:00Z")), badEnd},
        {classAt(1, QStringLiteral("10/03/2024"))},
    };
    for (const auto& load : loads)
        EXPECT_THROW(groupEventsByDay(load), std::invalid_argument);
}

TEST(CalendarEvent, WritesItsKeysInOrderWithIsoDateTimes) {
    const Event event = eventFromCalendarModel(classAt(7, QStringLiteral("2024-03-10T08:30:00.000Z"), "Optics"));
    EXPECT_EQ(eventToJson(event).dump(),
              R"({"id":7,"title":"Optics","classType":"LIVE","classLevel":"CLASS_11",)"
              R"("start":"2024-03-10T08:30:00.000Z","end":"2024-03-10T08:30:00.000Z"})");
}

TEST(CalendarReducer, EachActionSetsItsOwnField) {
    using namespace calendarwidget;
    const CalendarWidgetAppState initial;
    const QDateTime day = dayKey(QDate(2024, 3, 10));
    const QList<Event> events = {eventFromCalendarModel(classAt(1, QStringLiteral("2024-03-10T08:00:00Z")))};
    const DatewiseEvents groups{{day, events}};

    CalendarWidgetAppState expected = initial;
    expected.datewiseData = groups;
    EXPECT_EQ(calendarWidgetStateReducer(initial, UpdateDateWiseData{groups}), expected);
    expected = initial;
    expected.selectedDay = day;
    EXPECT_EQ(calendarWidgetStateReducer(initial, UpdateSelectedDay{day}), expected);
    expected = initial;
    expected.focusedDay = day;
    EXPECT_EQ(calendarWidgetStateReducer(initial, UpdateFocusedDay{day}), expected);
    expected = initial;
    expected.calendarFormat = CalendarFormat::week;
    EXPECT_EQ(calendarWidgetStateReducer(initial, UpdateCalendarMonthFromat{CalendarFormat::week}), expected);
    expected = initial;
    expected.calendarScreenAllEventsForADay = events;
    EXPECT_EQ(calendarWidgetStateReducer(initial, UpdateCalendarScreenDayWise{events}), expected);
}

LoginResponseModelResult profileOf(qint64 userType) {
    LoginResponseModelResult p;
    p.id = QStringLiteral("7");
    p.name = QStringLiteral("Aarav Mehta");
    p.token = QStringLiteral("tok-7");
    p.userType = userType;
    return p;
}

class CalendarColumnTest : public StyledOfflineTest {
protected:
    void SetUp() override { fakePlatform().reset(); }
    void TearDown() override {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CalendarScreen* open(qint64 userType, int width = 1280) {
        app = std::make_unique<MyApp>();
        app->resize(width, 800);
        app->store().dispatch(user::UpdateUserData{profileOf(userType)});
        auto* screen = new CalendarScreen(app->store());
        app->navigator().push(screen);
        app->show();
        settle();
        column = screen->calendar();
        return screen;
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    CalendarStore& store() const { return *column->calendarStore(); }
    const CalendarWidgetAppState& state() const { return store().state(); }

    // Shows March 2024 with two classes on the 15th and one on the 20th, the 1st selected.
    void seedMarch() {
        store().dispatch(calendarwidget::UpdateDateWiseData{groupEventsByDay({
            classAt(1, QStringLiteral("2024-03-15T09:00:00Z"), QStringLiteral("Kinematics (Lecture 1)")),
            classAt(2, QStringLiteral("2024-03-15T13:00:00Z"), QStringLiteral("Optics (Lecture 4)")),
            classAt(3, QStringLiteral("2024-03-20T09:00:00Z"), QStringLiteral("Waves (Lecture 2)")),
        })});
        store().dispatch(calendarwidget::UpdateSelectedDay{dayKey(QDate(2024, 3, 1))});
        store().dispatch(calendarwidget::UpdateFocusedDay{dayKey(QDate(2024, 3, 1))});
        store().dispatch(calendarwidget::UpdateCalendarScreenDayWise{{}});
        settle();
    }

    // The centre of the cell of `day` of the shown month (days 8 to 21 appear once in the grid).
    QPoint cellOf(int day) const {
        QTableView* view = column->calendar()->dayView();
        for (int row = 1; row < view->model()->rowCount(); ++row) {
            for (int col = 0; col < view->model()->columnCount(); ++col) {
                const QModelIndex index = view->model()->index(row, col);
                if (index.data().toInt() == day)
                    return view->visualRect(index).center();
            }
        }
        ADD_FAILURE() << "no cell for day " << day;
        return {};
    }
    QWidget* viewport() const { return column->calendar()->dayView()->viewport(); }

    QStringList listedTitles() const {
        QStringList titles;
        for (CalendarEventCard* card : column->eventCards())
            titles << card->accessibleName();
        return titles;
    }

    std::unique_ptr<MyApp> app;
    LiveclassCalendar* column = nullptr;
};

TEST_F(CalendarColumnTest, MarksEachDayWithItsNumberOfClasses) {
    open(0);
    seedMarch();
    MarkedCalendar* calendar = column->calendar();
    EXPECT_EQ(calendar->eventCount(QDate(2024, 3, 15)), 2);
    EXPECT_EQ(calendar->eventCount(QDate(2024, 3, 20)), 1);
    EXPECT_EQ(calendar->eventCount(QDate(2024, 3, 16)), 0);

    // The marker is drawn in brand blue on the day's cell and nowhere on a day without classes.
    const QImage shot = viewport()->grab().toImage();
    const auto hasMarker = [&](int day) {
        const QPoint centre = cellOf(day);
        const QRect cell = column->calendar()->dayView()->visualRect(
            column->calendar()->dayView()->indexAt(centre));
        const qreal ratio = shot.devicePixelRatio();
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (shot.pixelColor(QPoint(int(x * ratio), int(y * ratio))) == QColor(0x3C, 0x8D, 0xBC))
                    return true;
        return false;
    };
    EXPECT_TRUE(hasMarker(15));
    EXPECT_TRUE(hasMarker(20));
    EXPECT_FALSE(hasMarker(16));
}

// Each cell of the grid maps to the day Qt shows in it, whatever week day the month starts on.
TEST_F(CalendarColumnTest, EveryCellMapsToTheDayItShows) {
    open(0);
    MarkedCalendar* calendar = column->calendar();
    QTableView* view = calendar->dayView();
    // April 2024 starts on the first column, March 2024 on a Friday; September 2024 with Sunday first.
    for (const auto& [year, month, firstDay] : {std::tuple{2024, 4, Qt::Monday}, std::tuple{2024, 3, Qt::Monday},
                                               std::tuple{2024, 9, Qt::Sunday}}) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(year).arg(month).toStdString());
        calendar->setFirstDayOfWeek(firstDay);
        calendar->setCurrentPage(year, month);
        EXPECT_FALSE(calendar->dateAt(view->model()->index(0, 3)).isValid());
        for (int row = 1; row < view->model()->rowCount(); ++row) {
            for (int col = 0; col < view->model()->columnCount(); ++col) {
                const QModelIndex index = view->model()->index(row, col);
                const QDate date = calendar->dateAt(index);
                ASSERT_TRUE(date.isValid());
                EXPECT_EQ(QString::number(date.day()), index.data().toString()) << row << "," << col;
                EXPECT_EQ(date.dayOfWeek(), (int(firstDay) - 1 + col) % 7 + 1);
            }
        }
        // The first of the month is in the first week row unless that would show no earlier day.
        EXPECT_LT(calendar->dateAt(view->model()->index(1, 0)), QDate(year, month, 1));
    }
}

TEST_F(CalendarColumnTest, ShowsOnlyDaysFromOctober2010ToMarch2030) {
    open(0);
    MarkedCalendar* calendar = column->calendar();
    EXPECT_EQ(calendar->minimumDate(), QDate(2010, 10, 16));
    EXPECT_EQ(calendar->maximumDate(), QDate(2030, 3, 14));
    calendar->setSelectedDate(QDate(2031, 1, 1));
    EXPECT_EQ(calendar->selectedDate(), QDate(2030, 3, 14));
    calendar->setSelectedDate(QDate(2009, 1, 1));
    EXPECT_EQ(calendar->selectedDate(), QDate(2010, 10, 16));
}

TEST_F(CalendarColumnTest, TappingADayListsItsClassesInOrderAndTappingItAgainChangesNothing) {
    open(0);
    seedMarch();
    EXPECT_TRUE(column->noEventsLabel()->isVisible());
    EXPECT_EQ(column->noEventsLabel()->text(), QStringLiteral("No classes scheduled !!"));

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellOf(15));
    settle();
    EXPECT_EQ(state().selectedDay, dayKey(QDate(2024, 3, 15)));
    EXPECT_EQ(state().focusedDay, dayKey(QDate(2024, 3, 15)));
    EXPECT_EQ(listedTitles(), (QStringList{"Kinematics (Lecture 1)", "Optics (Lecture 4)"}));
    EXPECT_FALSE(column->noEventsLabel()->isVisible());

    // A day without classes empties the list.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellOf(16));
    settle();
    EXPECT_EQ(state().selectedDay, dayKey(QDate(2024, 3, 16)));
    EXPECT_TRUE(listedTitles().isEmpty());
    EXPECT_TRUE(column->noEventsLabel()->isVisible());

    // Tapping the selected day again does not refill the list.
    store().dispatch(calendarwidget::UpdateCalendarScreenDayWise{{}});
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellOf(20));
    settle();
    ASSERT_EQ(listedTitles(), QStringList{"Waves (Lecture 2)"});
    store().dispatch(calendarwidget::UpdateCalendarScreenDayWise{{}});
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellOf(20));
    settle();
    EXPECT_TRUE(listedTitles().isEmpty());
}

TEST_F(CalendarColumnTest, ALongPressOnlySelectsTheDay) {
    open(0);
    seedMarch();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellOf(20));
    settle();
    ASSERT_EQ(listedTitles(), QStringList{"Waves (Lecture 2)"});

    QTest::mousePress(viewport(), Qt::LeftButton, {}, cellOf(15));
    fakePlatform().advance(MarkedCalendar::longPressMs);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, cellOf(15));
    settle();
    EXPECT_EQ(state().selectedDay, dayKey(QDate(2024, 3, 15)));
    EXPECT_EQ(state().focusedDay, dayKey(QDate(2024, 3, 20)));
    EXPECT_EQ(listedTitles(), QStringList{"Waves (Lecture 2)"});
    EXPECT_EQ(column->calendar()->selectedDate(), QDate(2024, 3, 15));

    // A press released before the long-press time is a tap.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, cellOf(16));
    fakePlatform().advance(MarkedCalendar::longPressMs - 100);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, cellOf(16));
    fakePlatform().advance(200);
    settle();
    EXPECT_EQ(state().selectedDay, dayKey(QDate(2024, 3, 16)));
    EXPECT_EQ(state().focusedDay, dayKey(QDate(2024, 3, 16)));
    EXPECT_TRUE(listedTitles().isEmpty());
}

TEST_F(CalendarColumnTest, TurningThePageFocusesItsFirstDayAndEmptiesTheList) {
    open(0);
    seedMarch();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, cellOf(15));
    settle();
    ASSERT_EQ(listedTitles().size(), 2);

    column->calendar()->showNextMonth();
    settle();
    EXPECT_EQ(state().focusedDay, dayKey(QDate(2024, 4, 1)));
    EXPECT_EQ(state().selectedDay, dayKey(QDate(2024, 3, 15)));
    EXPECT_TRUE(listedTitles().isEmpty());
    EXPECT_EQ(column->calendar()->monthShown(), 4);

    // The selected day is still the 15th of March: tapping it from April's grid does not refill the list.
    column->tapDay(QDate(2024, 3, 15));
    settle();
    EXPECT_TRUE(listedTitles().isEmpty());
}

TEST_F(CalendarColumnTest, TimetableButtonsPerRoleAndTheUpcomingPanelOnlyOnWideWindows) {
    struct Row {
        qint64 userType;
        int width;
        bool upload;
        bool panel;
        QSize buttonMinimum;
    };
    const Row rows[] = {
        {1, 1280, true, true, {200, 50}},
        {0, 1280, false, true, {200, 50}},
        {1, 500, true, false, {150, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("user type %1, width %2").arg(row.userType).arg(row.width).toStdString());
        CalendarScreen* screen = open(row.userType, row.width);
        EXPECT_EQ(column->uploadButton() != nullptr, row.upload);
        if (column->uploadButton()) {
            EXPECT_EQ(column->uploadButton()->text(), QStringLiteral("Upload Time Table"));
            EXPECT_EQ(column->uploadButton()->minimumSize(), row.buttonMinimum);
        }
        EXPECT_EQ(column->viewButton()->text(), QStringLiteral("View Time Table"));
        EXPECT_EQ(column->viewButton()->minimumSize(), row.buttonMinimum);
        EXPECT_EQ(screen->upcomingPanel() != nullptr && screen->upcomingPanel()->isVisible(), row.panel);
    }
}

// The view format: month, two weeks or a week around the selected day. Choosing a format that differs
// from the state's dispatches it and the grid shows that many weeks; choosing the same one dispatches
// nothing.
TEST_F(CalendarColumnTest, TheViewFormatShowsAMonthTwoWeeksOrTheWeekOfTheSelectedDay) {
    open(0);
    seedMarch();
    column->tapDay(QDate(2024, 3, 20));
    settle();
    QTableView* view = column->calendar()->dayView();
    const auto shownWeeks = [&] {
        QList<int> rows;
        for (int row = 1; row < view->model()->rowCount(); ++row) {
            if (!view->isRowHidden(row))
                rows << row;
        }
        return rows;
    };
    const auto rowOf = [&](QDate day) {
        for (int row = 1; row < view->model()->rowCount(); ++row) {
            for (int col = 0; col < view->model()->columnCount(); ++col) {
                if (column->calendar()->dateAt(view->model()->index(row, col)) == day)
                    return row;
            }
        }
        return -1;
    };
    QComboBox* chooser = column->formatChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->accessibleName(), QStringLiteral("Calendar view"));
    EXPECT_EQ(state().calendarFormat, CalendarFormat::month);
    EXPECT_EQ(shownWeeks().size(), 6);

    struct Row {
        const char* text;
        CalendarFormat format;
        qsizetype weeks;
    };
    int changes = 0;
    const auto counter = QObject::connect(&store(), &StoreBase::changed, [&] { ++changes; });
    for (const Row row : {Row{"Week", CalendarFormat::week, 1}, Row{"2 weeks", CalendarFormat::twoWeeks, 2},
                          Row{"2 weeks", CalendarFormat::twoWeeks, 2}, Row{"Month", CalendarFormat::month, 6}}) {
        SCOPED_TRACE(row.text);
        const int before = changes;
        const bool differs = state().calendarFormat != row.format;
        chooser->setCurrentIndex(chooser->findText(QString::fromLatin1(row.text)));
        emit chooser->activated(chooser->currentIndex());
        settle();
        EXPECT_EQ(state().calendarFormat, row.format);
        EXPECT_EQ(changes - before, differs ? 1 : 0) << "dispatched only when it differs";
        const QList<int> weeks = shownWeeks();
        ASSERT_EQ(weeks.size(), row.weeks);
        EXPECT_TRUE(weeks.contains(rowOf(QDate(2024, 3, 20)))) << "the selected day's week is shown";
    }
    QObject::disconnect(counter);
}

} // namespace
