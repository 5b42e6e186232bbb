/*
 * Sets up the shared upcoming-classes panel with compact cards and a fixed height.
 */
#include "pages/common/upcomingsession/upcoming_session.h"

UpcomingSession::UpcomingSession(AppStore& store, QWidget* parent)
    : UpcomingClassesPanel(store, ScheduleClassCard::Kind::Compact, parent) {
    setObjectName(QStringLiteral("UpcomingSession"));
    setFixedHeight(blockHeight);
}
