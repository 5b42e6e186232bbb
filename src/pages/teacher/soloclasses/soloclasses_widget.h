#pragma once

#include "pages/teacher/soloclasses/soloclasses_app_state.h"
#include "store/app_state.h"

#include <QFrame>

class CardStrip;
class LatestSoloClassCard;
class QPushButton;

// The teacher dashboard's "Solo Classes" panel: the latest solo classes in a row ("No item" when there are
// none) and "See All", which opens the solo class topics page on the first topic. It loads the classes when
// it is created.
class Soloclasses final : public QFrame {
    Q_OBJECT
public:
    Soloclasses(AppStore& appStore, SoloClassesWidgetStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore);

    QPushButton* seeAllButton() const { return m_seeAll; }
    CardStrip* strip() const { return m_strip; }
    QList<LatestSoloClassCard*> cards() const;

    static constexpr int stripHeight = 200;

private:
    QPushButton* m_seeAll;
    CardStrip* m_strip;
};
