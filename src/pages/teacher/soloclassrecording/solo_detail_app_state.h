#pragma once

// What the solo class detail screen holds in its own store: the solo class opened, its details as the
// class service gives them, and the sibling solo classes shown in the strip above them.

#include "apiservices/models/soloclasses/solo_class_models.h"
#include "base/store.h"
#include "data/hardcoded/card_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <variant>

struct SoloDetailAppState {
    LectureCardModel selectedItem; // its id is the solo class's numeric id in decimal
    SoloClassDetail sololectureData;
    QList<LectureCardModel> allSoloLecture;
    QString query;

    bool operator==(const SoloDetailAppState&) const = default;
};

namespace solodetail {

struct UpdateSololectureData {
    SoloClassDetail value;
};

using SoloDetailAction = std::variant<UpdateSololectureData>;

SoloDetailAppState soloDetailReducer(SoloDetailAppState state, const SoloDetailAction& action);

} // namespace solodetail

template <> struct ActionOf<SoloDetailAppState> { using type = solodetail::SoloDetailAction; };

using SoloDetailStore = StoreOf<SoloDetailAppState>;

// Reads the details of the solo class `id` with the signed-in user's token and stores them. An answer
// other than HTTP 200 shows a warning and keeps the details shown; a failed call, or an answer without a
// readable "data" object, shows an error. Nothing is stored once the screen (`context`) has closed.
QCoro::Task<> getSoloClassData(QPointer<SoloDetailStore> store, QPointer<QWidget> context, QString id);

// Reads the details of the solo class the screen was opened for.
QCoro::Task<> initialFetchSoloDetail(QPointer<SoloDetailStore> store, QPointer<QWidget> context);
