#pragma once

#include "pages/common/lecture/catalogue_page.h"
#include "pages/teacher/ratingfeedback/rating_feedback_app_state.h"

#include <QFrame>
#include <QPointer>

class ChapterWidget;
class LatestCompletedClassCard;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class RatingFeedbackBottomWidgets;

// The teacher dashboard's "Rating & Feedback" panel: the latest completed live classes in a scrolling list
// ("No item" when there are none) and "See All", which opens the page of all topics. It loads the classes
// when it is first shown.
class RatingFeedback final : public QFrame {
    Q_OBJECT
public:
    explicit RatingFeedback(RatingFeedbackWidgetStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen();

    QPushButton* seeAllButton() const { return m_seeAll; }
    QList<LatestCompletedClassCard*> cards() const;
    QLabel* emptyLabel() const { return m_empty; }

    static constexpr int regionHeight = 500;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render(const QList<LatestCompletedClassCardModel>& classes);
    void fitCards();

    QPointer<RatingFeedbackWidgetStore> m_store;
    QPushButton* m_seeAll;
    QScrollArea* m_region;
    QWidget* m_list;
    QVBoxLayout* m_listColumn;
    QLabel* m_empty;
    QPointer<QWidget> m_window;
    bool m_fetched = false;
};

// The "See All" page: every physics topic; choosing one opens its rating detail page.
class RatingAndFeedback final : public CataloguePage {
    Q_OBJECT
public:
    explicit RatingAndFeedback(QWidget* parent = nullptr);

    QWidget* topics() const { return m_topics; }

protected:
    void firstShown() override {}

private:
    QWidget* m_topics;
};

// The ratings of one topic: the topics to switch between, and the chosen topic's donut chart and feedback.
// It loads the topics and the ratings when it is first shown.
class RatingFeedbackDetail final : public CataloguePage {
    Q_OBJECT
public:
    explicit RatingFeedbackDetail(RatingFeedbackDetailStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(const VESKCardModel& card);

    ChapterWidget* topics() const { return m_topics; }
    RatingFeedbackBottomWidgets* bottom() const { return m_bottom; }

protected:
    void firstShown() override;

private:
    QPointer<RatingFeedbackDetailStore> m_store;
    ChapterWidget* m_topics;
    RatingFeedbackBottomWidgets* m_bottom;
};
