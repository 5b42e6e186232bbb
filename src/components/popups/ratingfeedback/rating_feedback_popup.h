#pragma once

#include "components/popups/formdialog/form_dialog.h"
#include "components/popups/ratingfeedback/rating_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>

class QPushButton;
class StarRating;
class TextFieldWithoutSuffix;

// The class rating dialog: five stars, a feedback field and "Send". It lives in its own store, created
// with it and discarded with it, so every popup starts with no stars and no text.
class RatingFeedbackPopup final : public FormDialog {
    Q_OBJECT
public:
    explicit RatingFeedbackPopup(RatingStore& store, QWidget* parent = nullptr);

    // The popup for the topic `topicId` in a fresh store.
    static QWidget* getScreen(qint64 topicId);

    StarRating* stars() const { return m_stars; }
    TextFieldWithoutSuffix* feedbackField() const { return m_feedback; }
    QPushButton* sendButton() const { return primaryButton(); }

private:
    void render(const RatingAppState& state);

    QPointer<RatingStore> m_store;
    StarRating* m_stars;
    TextFieldWithoutSuffix* m_feedback;
};

// Posts the popup's rating (whole stars: 4.5 is sent as 4) and feedback for its topic. Status 200 closes
// the popup and says "Feedback created successfully"; another 2xx status says "Some issue, please try
// again" and keeps the popup open; a failed call (no answer, an error status, an unreadable answer) closes
// it without a toast and only logs the failure. `context` is the popup.
QCoro::Task<> rateClass(QPointer<RatingStore> store, QPointer<QWidget> context);

// Shows the rating popup for `topicId` as a dialog over the window of `context`; false
// when there is no window to show it in.
bool showRatingFeedbackPopup(const QWidget* context, qint64 topicId);
