/*
 * Lays out the upcoming-classes panel and keeps it in step with the store. The constructor builds
 * one heading and one list per category, all empty at first, then subscribes and starts the load.
 * The answer does not return to the panel: it changes the store, and the subscription hands the
 * new lists and the role to each box.
 */
#include "pages/common/upcomingclasses/upcoming_classes_screen.h"

#include "components/heading/vesk_heading.h"
#include "pages/common/upcomingclasses/upcoming_actions.h"
#include "pages/common/upcomingsession/schedule_class_mobile_box.h"
#include "utils/user_details.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Lists and role are selected together because the cards depend on both: a change of role alone
// adds or removes buttons.
struct ShownLists {
    UpcomingLectureCardModel weeklyData;
    bool isTeacher = false;

    bool operator==(const ShownLists&) const = default;
};

} // namespace

UpcomingClassesPanel::UpcomingClassesPanel(AppStore& store, ScheduleClassCard::Kind kind, QWidget* parent)
    : QFrame(parent) {
    setAccessibleName(QStringLiteral("Upcoming Classes"));
    setProperty("upcomingPanel", true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);

    m_schedule = new QPushButton(QStringLiteral("Schedule Class"), this);
    m_schedule->setObjectName(QStringLiteral("upcomingScheduleClass"));
    m_schedule->setAccessibleName(m_schedule->text());
    m_schedule->setFixedHeight(scheduleButtonHeight);
    m_schedule->setCursor(Qt::PointingHandCursor);
    // Hidden until the store shows a teacher login, so a student does not see the button appear
    // and vanish.
    m_schedule->hide();
    connect(m_schedule, &QPushButton::clicked, this, [this] { openScheduleClassForm(this); });
    column->addWidget(m_schedule);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("upcomingScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent, since the scroll area takes ownership in setWidget below.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("upcomingContent"));
    auto* list = new QVBoxLayout(content);
    list->setContentsMargins(0, 0, 4, 0);
    list->setSpacing(10);
    // Placeholder data: with no lectures and the role set to false, each box can be built before
    // anything has loaded.
    const UpcomingLectureCardModel empty;
    for (const ClassCategory& category : classCategories()) {
        list->addWidget(new VESKHeading(category.label, content));
        ScheduleClassList* box = nullptr;
        // Both kinds are handled through the common list type, so the update below need not know
        // which one was built.
        if (kind == ScheduleClassCard::Kind::Full)
            box = new ScheduleClassBox(store, category.key, empty, false, content);
        else
            box = new ScheduleClassMobileBox(store, category.key, empty, false, content);
        m_lists.append(box);
        list->addWidget(box);
        list->addSpacing(6);
    }
    list->addStretch(1);
    m_scroll->setWidget(content);
    column->addWidget(m_scroll, 1);

    // Comes after the loop because the callback walks the boxes collected there.
    store.select(
        this,
        [](const AppState& state) {
            return ShownLists{state.upcomingWidgetAppState.weeklyData,
                              isTeacherLogin(state.userDataAppState.userData)};
        },
        [this](const ShownLists& shown) {
            m_schedule->setVisible(shown.isTeacher);
            for (ScheduleClassList* box : std::as_const(m_lists))
                box->setWeeklyData(shown.weeklyData, shown.isTeacher);
        });
    // Started after the subscription is in place; lists already in the store can be shown while
    // the request runs.
    getAllUpcomingClass(&store, this);
}

UpcomingClassesScreen::UpcomingClassesScreen(AppStore& store, QWidget* parent)
    : UpcomingClassesPanel(store, ScheduleClassCard::Kind::Full, parent) {
    setObjectName(QStringLiteral("UpcomingClassesScreen"));
    // The panel may grow with the available height but does not shrink below this minimum.
    setMinimumHeight(minimumPanelHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}
