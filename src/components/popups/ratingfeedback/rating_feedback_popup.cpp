#include "components/popups/ratingfeedback/rating_feedback_popup.h"

#include "apiservices/models/feedback/rating_topic_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "base/overlay.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/rating/star_rating.h"
#include "store/services.h"
#include "utils/toast.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int bodyHeight = 250;

} // namespace

RatingFeedbackPopup::RatingFeedbackPopup(RatingStore& store, QWidget* parent)
    : FormDialog(QStringLiteral("ratingFeedbackPopup"), QStringLiteral("Rating"),
                 {.margins = {24, 20, 24, 20}, .spacing = 16, .titleName = QStringLiteral("ratingTitle"),
                  .closable = false},
                 parent),
      m_store(&store) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("ratingBody"));
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(16);
    m_stars = new StarRating(body);
    bodyColumn->addWidget(m_stars);
    const auto& initial = store.state();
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
    addScrollingBody(body, QStringLiteral("ratingScroll"), QSize(m_stars->sizeHint().width() + 12, bodyHeight))
        ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(addPrimaryButton(QStringLiteral("ratingSend"), PrimaryButton::FifthOfWindow, QStringLiteral("Send")),
            &QPushButton::clicked, this, [this] {
                if (m_store)
                    rateClass(m_store, this);
            });

    connect(m_stars, &StarRating::ratingChanged, this, [target](double value) {
        if (target)
            target->dispatch(rating::UpdateRating{value});
    });
    renderFrom(store, &RatingFeedbackPopup::render);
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

void RatingFeedbackPopup::render(const RatingAppState& state) {
    m_stars->setValue(state.rating);
    m_feedback->setInitialText(state.feedback);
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
