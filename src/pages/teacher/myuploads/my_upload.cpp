#include "pages/teacher/myuploads/my_upload.h"

#include "base/overlay.h"
#include "components/card/vesk_card.h"
#include "components/heading/vesk_heading.h"
#include "pages/student/assignment/assignment_widget.h"
#include "pages/teacher/assignment/add_assignment.h"
#include "utils/user_details.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MyUpload::MyUpload(AppStore& appStore, MyUploadWidgetStore& store, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("myUploadPanel"));
    setAccessibleName(QStringLiteral("My Uploads"));
    m_add = new QPushButton(QStringLiteral("+ Add Assignment"), this);
    m_add->setObjectName(QStringLiteral("addAssignmentButton"));
    m_add->setAccessibleName(QStringLiteral("+ Add Assignment"));
    m_add->setFlat(true);
    m_add->setCursor(Qt::PointingHandCursor);
    AppStore* app = &appStore;
    QPointer<MyUploadWidgetStore> own = &store;
    connect(m_add, &QPushButton::clicked, this, [this, app, own] {
        auto reload = [app, own] {
            getLatestAssigmentapi(own, getUserToken(app->state().userDataAppState.userData));
        };
        showDialog(this, AddAssignment::getScreen(0, false, {}, {}, {}, {}, {}, reload));
    });
    auto* header = new QHBoxLayout;
    header->addWidget(new VESKHeading(QStringLiteral("My Uploads"), this), 1);
    header->addWidget(m_add);

    m_strip = new CardStrip(stripHeight, this);
    m_strip->emptyLabel()->setText(QStringLiteral("No item"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addLayout(header);
    column->addWidget(m_strip);

    store.select(
        this, [](const MyUploadWidgetAppState& state) { return state.myUploadData; },
        [this](const QList<LatestAssignmentCardModel>& assignments) {
            QList<QWidget*> cards;
            for (const LatestAssignmentCardModel& assignment : assignments)
                cards.append(new LatestAssignmentCard(assignment));
            m_strip->setCards(cards);
        });
    getLatestAssigmentapi(&store, getUserToken(appStore.state().userDataAppState.userData));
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
    for (QWidget* card : m_strip->cards())
        shown.append(static_cast<LatestAssignmentCard*>(card));
    return shown;
}
