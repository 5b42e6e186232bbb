#pragma once

#include "components/card/card_strip_panel.h"
#include "pages/teacher/soloclasses/soloclasses_app_state.h"
#include "store/app_state.h"

class LatestSoloClassCard;

// The teacher dashboard's "Solo Classes" panel: the latest solo classes in a row ("No item" when there are
// none) and "See All", which opens the solo class topics page on the first topic. It loads the classes when
// it is created.
class Soloclasses final : public CardStripPanel {
    Q_OBJECT
public:
    Soloclasses(AppStore& appStore, SoloClassesWidgetStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore);

    QPushButton* seeAllButton() const { return actionButton(); }
    QList<LatestSoloClassCard*> cards() const;

    static constexpr int stripHeight = 200;
};
