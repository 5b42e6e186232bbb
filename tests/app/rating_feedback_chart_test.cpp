// The rating report's donut chart and its box, offscreen: the average, the ring's sections (value, share,
// colour, order of first appearance), the five legend lines with their bars, the "No item" text and the
// switch between a row and a column at 600. A wrong share, a section per rating instead of per value, a
// legend line for an unknown star value or a missing "No item" fails here.

#include "components/heading/vesk_heading.h"
#include "pages/teacher/ratingfeedback/rating_feedback_widgets.h"
#include "support/qt_printers.h"

#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Cards are numbered from 1 in list order, so ratings({5, 2}) gives Student 1 with Feedback 1 and
// Student 2 with Feedback 2. The ++n in the first element takes effect before the second reads n,
// because braced initialisers are evaluated left to right.
QList<RatingFeedbackCardModal> ratings(std::initializer_list<qint64> stars) {
    QList<RatingFeedbackCardModal> out;
    int n = 0;
    for (qint64 value : stars)
        out.append({QStringLiteral("Student %1").arg(++n), QStringLiteral("Feedback %1").arg(n), value});
    return out;
}

struct SliceShown {
    QString stars;
    double share;
    QColor colour;
};

// Sections are read back in the series' own order, so a row's expected list also fixes that order.
// The slice value itself is taken as the share, which means the chart has to feed percentages and
// not counts into the series.
QList<SliceShown> slicesOf(const DonutChart& chart) {
    QList<SliceShown> out;
    for (auto* slice : chart.series()->slices())
        out.append({slice->label(), slice->value(), slice->brush().color()});
    return out;
}

TEST(RatingFeedbackChart, ShowsAverageSectionsAndLegendForEachCase) {
    const QColor five(0xE3, 0x8D, 0x8D), four(0xEF, 0xDB, 0x6F), one(0x95, 0xD3, 0xE0), grey(Qt::gray);
    struct Row {
        const char* name;
        QList<RatingFeedbackCardModal> cards;
        QString average;
        QList<SliceShown> slices;
        QStringList legend;
        QList<int> fills; // bar widths, 5 stars first
    };
    // Worked numbers: 5, 4, 4, 1 sum to 14 over four cards, hence 3.5, and two fours of four give
    // 50%. The bar widths fit a full length of 150: 50% is 75, 25% is 37.5 shown as 38, two thirds
    // is 100. Values outside 1 to 5 still count in the average and the total, so 0, 6, 4, 6 gives
    // 16 / 4 = 4.0 and leaves the four at 25%.
    const Row rows[] = {
        {"example",
         ratings({5, 4, 4, 1}),
         "3.5",
         {{"5", 25, five}, {"4", 50, four}, {"1", 25, one}},
         {"5 Star 25.0%", "4 Star 50.0%", "3 Star 0.0%", "2 Star 0.0%", "1 Star 25.0%"},
         {38, 75, 0, 0, 38}},
        {"no ratings",
         {},
         "0.0",
         {},
         {"5 Star 0.0%", "4 Star 0.0%", "3 Star 0.0%", "2 Star 0.0%", "1 Star 0.0%"},
         {0, 0, 0, 0, 0}},
        {"out of range values",
         ratings({0, 6, 4, 6}),
         "4.0",
         {{"0", 25, grey}, {"6", 50, grey}, {"4", 25, four}},
         {"5 Star 0.0%", "4 Star 25.0%", "3 Star 0.0%", "2 Star 0.0%", "1 Star 0.0%"},
         {0, 38, 0, 0, 0}},
        {"thirds", ratings({5, 5, 1}), "3.7", {{"5", 200.0 / 3, five}, {"1", 100.0 / 3, one}},
         {"5 Star 66.7%", "4 Star 0.0%", "3 Star 0.0%", "2 Star 0.0%", "1 Star 33.3%"}, {100, 0, 0, 0, 50}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DonutChart chart(row.cards);
        EXPECT_EQ(chart.averageLabel()->text(), row.average);
        const auto shown = slicesOf(chart);
        // Has to stop the test on a mismatch, since the loop indexes both lists with the same i.
        ASSERT_EQ(shown.size(), row.slices.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].stars, row.slices[i].stars);
            // Thirds have no exact double, hence a tolerance.
            EXPECT_NEAR(shown[i].share, row.slices[i].share, 1e-9);
            EXPECT_EQ(shown[i].colour, row.slices[i].colour);
            EXPECT_FALSE(chart.series()->slices()[i]->isLabelVisible());
        }
        EXPECT_EQ(chart.legendTexts(), row.legend);
        QList<int> fills;
        for (auto* bar : chart.bars())
            fills.append(bar->fillWidth());
        EXPECT_EQ(fills, row.fills);
    }
}

TEST(RatingFeedbackChart, NewRatingsReplaceTheRingAndLegend) {
    DonutChart chart(ratings({5, 4, 4, 1}));
    chart.setCards(ratings({3}));
    EXPECT_EQ(chart.averageLabel()->text(), QStringLiteral("3.0"));
    ASSERT_EQ(chart.series()->count(), 1);
    EXPECT_EQ(chart.series()->slices().front()->label(), QStringLiteral("3"));
    // The legend runs from 5 stars down, so index 2 is the 3 star line. The five bars checked next
    // show that the old ones were replaced and not added to.
    EXPECT_EQ(chart.legendTexts().at(2), QStringLiteral("3 Star 100.0%"));
    EXPECT_EQ(chart.bars().size(), 5);
}

TEST(RatingFeedbackChart, BoxShowsFeedbackOrNoItemAndFollowsItsWidth) {
    auto window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    auto* box = new RatingFeedbackBottomWidgets(QStringLiteral("Kinematics"), {}, window.get());
    column->addWidget(box);
    window->resize(1000, 1200);
    // isVisible() needs the ancestors shown as well, and layouts settle through events, so the
    // window is shown, exposed and its events run before anything is checked.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();

    EXPECT_EQ(box->heading()->title(), QStringLiteral("Kinematics"));
    EXPECT_TRUE(box->emptyLabel()->isVisible());
    EXPECT_EQ(box->emptyLabel()->text(), QStringLiteral("No item"));
    EXPECT_TRUE(box->cards().isEmpty());
    EXPECT_TRUE(box->isRowLayout());

    box->setContent(QStringLiteral("Friction"), ratings({5, 2}));
    QCoreApplication::processEvents();
    EXPECT_EQ(box->heading()->title(), QStringLiteral("Friction"));
    EXPECT_FALSE(box->emptyLabel()->isVisible());
    const auto cards = box->cards();
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->nameLabel()->text(), QStringLiteral("Student 1"));
    EXPECT_EQ(cards[1]->feedbackLabel()->text(), QStringLiteral("Feedback 2"));
    EXPECT_EQ(box->chart()->averageLabel()->text(), QStringLiteral("3.5"));

    // 500 lies below the switch at 600 and the earlier 1000 above it, so the same box has to
    // change direction on a resize.
    window->resize(500, 1200);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->isRowLayout());
}

} // namespace
