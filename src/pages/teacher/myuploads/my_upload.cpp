/*
 * Shows the latest uploads as a strip of cards that follows the panel's store. Loading, at
 * creation or after an assignment is created, only dispatches into that store; the subscription
 * then rebuilds the cards, so no other code here fills the strip.
 */
#include "pages/teacher/myuploads/my_upload.h"

#include "base/base_screen.h"
#include "base/routes.h"
#include "components/card/vesk_card.h"
#include "pages/student/assignment/assignment_widget.h"

#include <QPushButton>

MyUpload::MyUpload(AppStore& appStore, MyUploadWidgetStore& store, QWidget* parent)
    : CardStripPanel(QStringLiteral("My Uploads"), QStringLiteral("+ Add Assignment"),
                     QStringLiteral("addAssignmentButton"), stripHeight, parent) {
    setObjectName(QStringLiteral("myUploadPanel"));
    AppStore* app = &appStore;
    QPointer<MyUploadWidgetStore> own = &store;
    connect(actionButton(), &QPushButton::clicked, this, [this, app, own] {
        // Held by the form, so it captures a guarded store pointer instead of the panel, which may
        // be gone when the form finishes. The app store is captured as a plain pointer and must
        // outlive both.
        auto reload = [app, own] { getLatestAssigmentapi(own, app); };
        route::AssignmentForm form;
        form.onCreated = reload;
        navigate(this, form, RouteMode::Dialog);
    });

    // Selects just the card list and replaces the whole strip with new cards whenever it is
    // delivered.
    store.select(
        this, [](const MyUploadWidgetAppState& state) { return state.myUploadData; },
        [this](const QList<LatestAssignmentCardModel>& assignments) {
            QList<QWidget*> cards;
            for (const LatestAssignmentCardModel& assignment : assignments)
                cards.append(new LatestAssignmentCard(assignment));
            strip()->setCards(cards);
        });
    // Started after the subscription is set up, so the loaded list has a receiver.
    getLatestAssigmentapi(&store, &appStore);
}

QWidget* MyUpload::getScreen(AppStore& appStore) {
    QWidget* screen = getBaseScreen<MyUploadWidgetAppState>(
        myupload::myUploadWidgetReducer, MyUploadWidgetAppState{}, [&appStore](QWidget* holder) {
            return new MyUpload(appStore, *findStore<MyUploadWidgetAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("My Uploads"));
    return screen;
}

QList<LatestAssignmentCard*> MyUpload::cards() const {
    QList<LatestAssignmentCard*> shown;
    // The cast holds because the constructor puts nothing but LatestAssignmentCard into the strip.
    for (QWidget* card : strip()->cards())
        shown.append(static_cast<LatestAssignmentCard*>(card));
    return shown;
}
