/*
 * Shows the latest solo classes as a strip of cards that follows the panel's own store. The
 * constructor subscribes to the list first and starts the load last, so the classes reach the
 * strip through the store and not as a return value. `getScreen` builds the panel inside a holder,
 * where the panel finds that store.
 */
#include "pages/teacher/soloclasses/soloclasses_widget.h"

#include "base/base_screen.h"
#include "base/routes.h"
#include "components/card/vesk_card.h"

#include <QPushButton>

Soloclasses::Soloclasses(AppStore& appStore, SoloClassesWidgetStore& store, QWidget* parent)
    : CardStripPanel(QStringLiteral("Solo Classes"), QStringLiteral("See All"), QStringLiteral("seeAllButton"),
                     stripHeight, parent) {
    setObjectName(QStringLiteral("soloClassesPanel"));
    connect(actionButton(), &QPushButton::clicked, this,
            [this] { navigate(this, route::SoloClassTopicDetail{VESKCardModel{}}); });

    store.select(
        this, [](const SoloClassesWidgetAppState& state) { return state.latestSoloClassesData; },
        [this](const QList<LatestSoloClassCardModel>& classes) {
            // Each new list gives a complete new set of cards, so an empty list leaves the strip
            // without cards.
            QList<QWidget*> cards;
            for (const LatestSoloClassCardModel& soloClass : classes)
                cards.append(new LatestSoloClassCard(soloClass));
            strip()->setCards(cards);
        });
    getSoloClass(&store, &appStore);
}

QWidget* Soloclasses::getScreen(AppStore& appStore) {
    QWidget* screen = getBaseScreen<SoloClassesWidgetAppState>(
        soloclasses::soloClassesWidgetReducer, SoloClassesWidgetAppState{}, [&appStore](QWidget* holder) {
            return new Soloclasses(appStore, *findStore<SoloClassesWidgetAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("Solo Classes"));
    return screen;
}

QList<LatestSoloClassCard*> Soloclasses::cards() const {
    QList<LatestSoloClassCard*> shown;
    // The cast is unchecked and holds as long as the strip is filled with LatestSoloClassCard
    // objects, as the constructor does.
    for (QWidget* card : strip()->cards())
        shown.append(static_cast<LatestSoloClassCard*>(card));
    return shown;
}
