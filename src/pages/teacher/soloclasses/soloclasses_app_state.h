#pragma once

#include "apiservices/models/soloclasses/solo_class_models.h"
#include "base/store.h"
#include "data/hardcoded/card_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <variant>

// The teacher dashboard's latest solo classes.
struct SoloClassesWidgetAppState {
    QList<LatestSoloClassCardModel> latestSoloClassesData;

    bool operator==(const SoloClassesWidgetAppState&) const = default;
};

// The solo class topics page: the topic shown, every topic to choose from, and the shown topic's
// recordings and files (all defaults until they are loaded, or when they could not be).
struct SoloclassTopicDetailAppState {
    VESKCardModel selectedTopic;
    QList<VESKCardModel> allTopics;
    SoloclassTopicwiseDetailsResponseModel soloclasstopicdetail;

    bool operator==(const SoloclassTopicDetailAppState&) const = default;
};

namespace soloclasses {
struct UpdatLatestSoloClass {
    QList<LatestSoloClassCardModel> value;
};
using SoloClassesWidgetAction = std::variant<UpdatLatestSoloClass>;
SoloClassesWidgetAppState soloClassesWidgetReducer(SoloClassesWidgetAppState state,
                                                   const SoloClassesWidgetAction& action);
} // namespace soloclasses

namespace soloclasstopicdetail {
struct UpdateSelectedTopic {
    VESKCardModel value;
};
struct UpdateAllTopic {
    QList<VESKCardModel> value;
};
struct UpdateAllTopicDetails {
    SoloclassTopicwiseDetailsResponseModel value;
};
using SoloclassTopicDetailAction = std::variant<UpdateSelectedTopic, UpdateAllTopic, UpdateAllTopicDetails>;
SoloclassTopicDetailAppState soloclassTopicDetailReducer(SoloclassTopicDetailAppState state,
                                                         const SoloclassTopicDetailAction& action);
} // namespace soloclasstopicdetail

template <> struct ActionOf<SoloClassesWidgetAppState> { using type = soloclasses::SoloClassesWidgetAction; };
template <> struct ActionOf<SoloclassTopicDetailAppState> {
    using type = soloclasstopicdetail::SoloclassTopicDetailAction;
};

using SoloClassesWidgetStore = StoreOf<SoloClassesWidgetAppState>;
using SoloclassTopicDetailStore = StoreOf<SoloclassTopicDetailAppState>;

// The dashboard card of a solo class: "General" for a class without a topic, the topic capitalised otherwise.
LatestSoloClassCardModel latestSoloClassCard(const AllSoloClassesModelData& soloClass);

// The requests below go through the facade of the services above `context`, since a screen's own store is not
// in the window yet while the screen is built.

// Loads the latest solo classes; an empty answer or a failure keeps what the panel shows.
QCoro::Task<> getSoloClass(QPointer<SoloClassesWidgetStore> store, const QObject* context);

// Loads the topics, then the details of the page's topic (the first topic when the page has none).
QCoro::Task<> initialFetchTopics(QPointer<SoloclassTopicDetailStore> store, QPointer<QObject> context);
QCoro::Task<> showAllTopics(QPointer<SoloclassTopicDetailStore> store, QPointer<QObject> context);

// Shows `topic` and loads its recordings and files; a refusal or failure shows none. Only the latest
// selection's answer is kept: an earlier one answered late would show another topic's recordings.
QCoro::Task<> showSoloclassTopicwiseDetails(QPointer<SoloclassTopicDetailStore> store, VESKCardModel topic,
                                            QPointer<QObject> context);
// What "View Details" on a topic card of the page does.
QCoro::Task<> fetchTopicsDetailForSoloClassRoom(QPointer<SoloclassTopicDetailStore> store,
                                                VESKCardModel topic, QPointer<QObject> context);
