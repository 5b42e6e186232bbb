#include "components/popups/ratingfeedback/rating_feedback_popup.h"

#include "apiservices/models/feedback/rating_topic_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/rating/star_rating.h"
#include "store/services.h"
#include "utils/toast.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int bodyHeight = 250;

} // namespace

RatingFeedbackPopup::RatingFeedbackPopup(RatingStore& store, QWidget* parent)
    : QFrame(parent), m_store(&store) {
    setObjectName(QStringLiteral("ratingFeedbackPopup"));
    setAccessibleName(QStringLiteral("Rating"));

    auto* title = new QLabel(QStringLiteral("Rating"), this);
    title->setObjectName(QStringLiteral("ratingTitle"));

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("ratingBody"));
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(16);
    m_stars = new StarRating(body);
    bodyColumn->addWidget(m_stars);
    const auto& initial = store.state();
    m_stars->setValue(initial.rating);
    QPointer<RatingStore> target = &store;
    m_feedback = new TextFieldWithoutSuffix(
        QString(),
        [target](const QString& text) {
            if (target)
                target->dispatch(rating::UpdateFeedback{text});
        },
        QStringLiteral("Feedback"), initial.feedback, body);
    m_feedback->editor()->setAccessibleName(QStringLiteral("Feedback"));
    bodyColumn->addWidget(m_feedback);
    bodyColumn->addStretch(1);

    // The body is as wide as the row of stars and scrolls when the feedback grows taller than it.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ratingScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    scroll->setFixedSize(m_stars->sizeHint().width() + 12, bodyHeight);

    m_send = new QPushButton(QStringLiteral("Send"), this);
    m_send->setObjectName(QStringLiteral("ratingSend"));
    m_send->setAccessibleName(QStringLiteral("Send"));
    m_send->setCursor(Qt::PointingHandCursor);
    connect(m_send, &QPushButton::clicked, this, [this] {
        if (m_store)
            rateClass(m_store, this);
    });

    connect(m_stars, &StarRating::ratingChanged, this, [target](double value) {
        if (target)
            target->dispatch(rating::UpdateRating{value});
    });
    store.select(
        this, [](const RatingAppState& s) { return s.rating; },
        [this](double value) { m_stars->setValue(value); });
    store.select(
        this, [](const RatingAppState& s) { return s.feedback; },
        [this](const QString& text) { m_feedback->setInitialText(text); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(16);
    column->addWidget(title);
    column->addWidget(scroll, 0, Qt::AlignHCenter);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(m_send);
    actions->addStretch(1);
    column->addLayout(actions);
}

QWidget* RatingFeedbackPopup::getScreen(qint64 topicId) {
    RatingAppState initial;
    initial.feedbackId = topicId;
    QWidget* screen = getBaseScreen<RatingAppState>(rating::ratingStateReducer, initial, [](QWidget* holder) {
        return new RatingFeedbackPopup(*findStore<RatingAppState>(holder), holder);
    });
    screen->setProperty("edgeToEdgeWhenNarrow", true);
    return screen;
}

void RatingFeedbackPopup::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    followWindowWidth();
}

bool RatingFeedbackPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        followWindowWidth();
    return QFrame::eventFilter(watched, event);
}

// "Send" is a fifth of the window's width.
void RatingFeedbackPopup::followWindowWidth() {
    if (m_window)
        m_send->setFixedWidth(qMax(m_send->minimumSizeHint().width(), m_window->width() / 5));
}

QCoro::Task<> rateClass(QPointer<RatingStore> store, QPointer<QWidget> context) {
    if (!store || !context)
        co_return;
    auto* popup = qobject_cast<RatingFeedbackPopup*>(context.data());
    QPointer<QPushButton> send = popup ? popup->sendButton() : nullptr;
    QPointer<QWidget> window = context->window();
    const RatingAppState state = store->state();
    RatingTopicRequestModel request;
    request.rating = qint64(state.rating); // whole stars only: 4.5 stars are sent as 4
    request.topicId = state.feedbackId;
    request.feedback = state.feedback;
    // One request at a time: a second press while the first is on its way would rate twice.
    if (send)
        send->setEnabled(false);
    RemoteDataSource& remote = services(context).remote();
    const auto answer =
        co_await attempt(remote.postTopicRating(request), context, lcFeedback, "Rating failed");
    if (send)
        send->setEnabled(true);
    // A popup closed while the rating was on its way takes its answer with it.
    if (!window || answer.outcome == CallOutcome::Abandoned)
        co_return;
    if (answer.answered()) {
        closeOverlay(context);
        showToast(window, QStringLiteral("Feedback created successfully"), ToastKind::success);
    } else if (answer.outcome == CallOutcome::OtherSuccess) {
        // The rating was answered but not taken: the popup stays so the student can send it again.
        showToast(window, QStringLiteral("Some issue, please try again"), ToastKind::error);
    } else {
        // The rating is optional: a failed send closes the popup quietly (the failure is in the log).
        closeOverlay(context);
    }
}

bool showRatingFeedbackPopup(const QWidget* context, qint64 topicId) {
    if (!context) {
        qCDebug(lcFeedback) << "Current context is null. Unable to show feedback dialog.";
        return false;
    }
    showDialog(context, RatingFeedbackPopup::getScreen(topicId));
    return true;
}
