#pragma once

#include "pages/common/upcomingclasses/upcoming_classes_screen.h"

// The upcoming-classes block of the narrow home dashboards: 500 high, with compact cards.
class UpcomingSession final : public UpcomingClassesPanel {
    Q_OBJECT
public:
    explicit UpcomingSession(AppStore& store, QWidget* parent = nullptr);

    static constexpr int blockHeight = 500;
};
