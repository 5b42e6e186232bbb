#pragma once

#include "pages/teacher/ratingfeedback/rating_feedback_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>


// Loads the latest completed live classes into the panel; an empty answer or a failure keeps what is shown.
QCoro::Task<> getLatestCompletedClass(QPointer<RatingFeedbackWidgetStore> store, QPointer<QObject> context);

// Loads the physics topics offered for switching; an unexpected answer gives none, a failed call keeps the
// list as it was.
QCoro::Task<> showTopicsForSubject(QPointer<RatingFeedbackDetailStore> store);
QCoro::Task<> initialFetchSubjectTopic(QPointer<RatingFeedbackDetailStore> store);

// Shows `card` and loads its ratings; any status but 200, or a failure, shows none.
QCoro::Task<> showRatingFeedbackDetail(QPointer<RatingFeedbackDetailStore> store, QPointer<QObject> context,
                                       VESKCardModel card);
QCoro::Task<> initialRatingDetail(QPointer<RatingFeedbackDetailStore> store, QPointer<QObject> context);
