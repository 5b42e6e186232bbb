#pragma once

#include "components/chart/share_bar.h"
#include "components/text/party_text_label.h"
#include "pages/teacher/ratingfeedback/rating_feedback_app_state.h"

#include <QColor>
#include <QFrame>
#include <QPointer>

class QBoxLayout;
class QChart;
class QChartView;
class QLabel;
class QPieSeries;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class VESKHeading;

// The colour of a star value: 5 to 1 stars have their own colours, any other value is grey.
QColor starColour(qint64 stars);

// A ring of the ratings per star value with the average inside it, and a legend line per star, 5 to 1.
class DonutChart final : public QWidget {
    Q_OBJECT
public:
    explicit DonutChart(const QList<RatingFeedbackCardModal>& cards, QWidget* parent = nullptr);

    // One ring section: a star value and its share in per cent.
    struct Section {
        qint64 stars = 0;
        double share = 0;
        bool operator==(const Section&) const = default;
    };
    // The mean rating; 0 for no ratings.
    static double average(const QList<RatingFeedbackCardModal>& cards);
    // One section per value, in the order each value first appears.
    static QList<Section> sections(const QList<RatingFeedbackCardModal>& cards);
    // The share in per cent of the ratings that give `stars`; 0 for no ratings.
    static double share(const QList<RatingFeedbackCardModal>& cards, qint64 stars);

    void setCards(const QList<RatingFeedbackCardModal>& cards);

    QPieSeries* series() const { return m_series; }
    QLabel* averageLabel() const { return m_average; }
    // The legend's lines as shown, 5 stars first, each "<n> Star <share>%".
    QStringList legendTexts() const;
    QList<ShareBar*> bars() const { return m_bars; }

    static constexpr int chartHeight = 300;
    static constexpr int holeRadius = 50;
    static constexpr int sectionRadius = 50;
    // Each legend line's bar: a track this size, filled to the star value's share.
    static constexpr QSize barSize{150, 8};

private:
    void fitRing();
    void fillLegend(const QList<RatingFeedbackCardModal>& cards);

    QChart* m_chart;
    QChartView* m_chartView;
    QPieSeries* m_series;
    QLabel* m_average;
    QWidget* m_legend;
    QList<ShareBar*> m_bars;
    QStringList m_legendTexts;
};

// One student's rating: an account icon and the rater's name, then the written feedback.
class RatingFeedbackCard final : public QFrame {
    Q_OBJECT
public:
    RatingFeedbackCard(const QString& feedback, const QString& raterName, QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_name; }
    QLabel* feedbackLabel() const { return m_feedback; }

private:
    QLabel* m_name;
    PartyTextLabel* m_feedback;
};

// The ratings of one topic: its name, the donut chart and the written feedback in a scrolling list ("No
// item" when there is none). The chart stands beside the list when the box is at least 600 wide.
class RatingFeedbackBottomWidgets final : public QFrame {
    Q_OBJECT
public:
    RatingFeedbackBottomWidgets(const QString& topicName, const QList<RatingFeedbackCardModal>& cards,
                                QWidget* parent = nullptr);

    void setContent(const QString& topicName, const QList<RatingFeedbackCardModal>& cards);

    VESKHeading* heading() const { return m_heading; }
    DonutChart* chart() const { return m_chart; }
    QList<RatingFeedbackCard*> cards() const;
    // The "No item" text, shown while there are no ratings.
    QLabel* emptyLabel() const { return m_empty; }
    bool isRowLayout() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateLayout();

    VESKHeading* m_heading;
    DonutChart* m_chart;
    QBoxLayout* m_body;
    QScrollArea* m_region;
    QWidget* m_regionArea;
    QWidget* m_list;
    QVBoxLayout* m_listColumn;
    QLabel* m_empty;
    QWidget* m_spacer;
};

// A completed class on the dashboard panel: topic, mentor, description and "View Details", which opens the
// rating detail page of the class's topic (nothing happens when the topic id is not a whole number).
class LatestCompletedClassCard final : public QFrame {
    Q_OBJECT
public:
    LatestCompletedClassCard(const LatestCompletedClassCardModel& model, QWidget* context,
                             QWidget* parent = nullptr);

    const LatestCompletedClassCardModel& model() const { return m_model; }
    QPushButton* viewDetailsButton() const { return m_viewDetails; }
    // Follows the window: a fifth of its width on wide windows, 60 % otherwise.
    void fitWidth();

private:
    void openDetails();

    LatestCompletedClassCardModel m_model;
    QPointer<QWidget> m_context;
    QPushButton* m_viewDetails;
};
