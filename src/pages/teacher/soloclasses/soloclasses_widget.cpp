#include "pages/teacher/soloclasses/soloclasses_widget.h"

#include "base/navigation.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "pages/teacher/soloclasses/soloclass_topic_detail_screen.h"
#include "utils/user_details.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Soloclasses::Soloclasses(AppStore& appStore, SoloClassesWidgetStore& store, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("soloClassesPanel"));
    setAccessibleName(QStringLiteral("Solo Classes"));
    m_seeAll = new QPushButton(QStringLiteral("See All"), this);
    m_seeAll->setObjectName(QStringLiteral("seeAllButton"));
    m_seeAll->setAccessibleName(QStringLiteral("See All"));
    m_seeAll->setFlat(true);
    m_seeAll->setCursor(Qt::PointingHandCursor);
    AppStore* app = &appStore;
    connect(m_seeAll, &QPushButton::clicked, this, [this, app] {
        pushWithoutAnimation(this, SoloclassTopicDetailScreen::getScreen(*app, VESKCardModel{}));
    });
    auto* header = new QHBoxLayout;
    header->addWidget(new VESKHeading(QStringLiteral("Solo Classes"), this), 1);
    header->addWidget(m_seeAll);

    m_strip = new CardStrip(stripHeight, this);
    m_strip->emptyLabel()->setText(QStringLiteral("No item"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addLayout(header);
    column->addWidget(m_strip);

    store.select(
        this, [](const SoloClassesWidgetAppState& state) { return state.latestSoloClassesData; },
        [this](const QList<LatestSoloClassCardModel>& classes) {
            QList<QWidget*> cards;
            for (const LatestSoloClassCardModel& soloClass : classes)
                cards.append(new LatestSoloClassCard(soloClass));
            m_strip->setCards(cards);
        });
    getSoloClass(&store, getUserToken(appStore.state().userDataAppState.userData));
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
    for (QWidget* card : m_strip->cards())
        shown.append(static_cast<LatestSoloClassCard*>(card));
    return shown;
}
