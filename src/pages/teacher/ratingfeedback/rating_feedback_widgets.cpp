/*
 * Draws the ratings of a topic as a ring with the average inside, a legend of bars and a list of
 * written feedback, and draws the dashboard's card for a completed class. setContent passes the
 * ratings to the chart's setCards and rebuilds the feedback list; both discard what they showed
 * before, so calling them again is all a refresh takes. Ring and legend are computed separately
 * from the same ratings: the ring has a slice per value that occurs, the legend has a line for
 * each value from 5 to 1. The ratings box rearranges itself when resized, whereas a class card
 * gets its width when its owner calls fitWidth.
 */
#include "pages/teacher/ratingfeedback/rating_feedback_widgets.h"

#include "base/routes.h"
#include "components/card/elided_label.h"
#include "components/card/vesk_card.h"
#include "components/chart/ring_chart.h"
#include "components/heading/vesk_heading.h"
#include "components/text/party_text_label.h"
#include "utils/party_text.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollArea>

namespace {

QString oneDecimal(double value) {
    return QString::number(value, 'f', 1);
}

// A round dot in a star colour.
class StarDot final : public QWidget {
public:
    // The fixed square size is what makes the ellipse drawn into rect() a circle.
    StarDot(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour) { setFixedSize(12, 12); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawEllipse(rect());
    }

private:
    QColor m_colour;
};

} // namespace

// The ring slices, the legend dots and the legend bars all take their colour from here, which
// keeps them matched.
QColor starColour(qint64 stars) {
    switch (stars) {
    case 5:
        return QColor(0xE3, 0x8D, 0x8D);
    case 4:
        return QColor(0xEF, 0xDB, 0x6F);
    case 3:
        return QColor(0x79, 0xD6, 0x79);
    case 2:
        return QColor(0x95, 0xAA, 0xE0);
    case 1:
        return QColor(0x95, 0xD3, 0xE0);
    default:
        return QColor(Qt::gray);
    }
}

// Ratings of 5, 4 and 4 add up to 13, and 13 / 3 is 4.33, which the label shows as "4.3".
double DonutChart::average(const QList<RatingFeedbackCardModal>& cards) {
    // Without this an empty list would divide zero by zero and the label would show "nan".
    if (cards.isEmpty())
        return 0;
    double sum = 0;
    for (const auto& card : cards)
        sum += static_cast<double>(card.rating);
    return sum / static_cast<double>(cards.size());
}

// Works in two passes: the first uses share as a counter, the second turns the counts into per
// cent. Ratings 5, 3, 5, 5 give the counts {5, 3} and {3, 1}, then the shares 75 and 25.
QList<DonutChart::Section> DonutChart::sections(const QList<RatingFeedbackCardModal>& cards) {
    QList<Section> out;
    for (const auto& card : cards) {
        auto found = std::find_if(out.begin(), out.end(), [&card](const Section& s) { return s.stars == card.rating; });
        if (found == out.end())
            out.append({card.rating, 1});
        else
            found->share += 1;
    }
    // With no ratings there are no sections either, so the division by the list's size is not
    // reached.
    for (auto& section : out)
        section.share = section.share / static_cast<double>(cards.size()) * 100.0;
    return out;
}

// Divides by the number of all ratings, including those with a value outside 1 to 5. Ratings of 5
// and 0 thus give 50 for five stars, and the five legend lines together stay below 100.
double DonutChart::share(const QList<RatingFeedbackCardModal>& cards, qint64 stars) {
    if (cards.isEmpty())
        return 0;
    const auto count = std::count_if(cards.begin(), cards.end(),
                                     [stars](const RatingFeedbackCardModal& card) { return card.rating == stars; });
    return static_cast<double>(count) / static_cast<double>(cards.size()) * 100.0;
}

DonutChart::DonutChart(const QList<RatingFeedbackCardModal>& cards, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("donutChart"));
    m_series = new QPieSeries;
    m_series->setPieStartAngle(0);
    m_series->setPieEndAngle(360);

    m_chart = createRingChart(m_series);
    // The plot area gets its size when the chart is laid out and changes with the widget. The
    // radii are set as fractions of it, so they must be worked out again each time.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { fitRing(); });

    auto* ringArea = new QWidget(this);
    auto* grid = new QGridLayout(ringArea);
    grid->setContentsMargins(0, 0, 0, 0);
    // The view takes ownership of the chart.
    m_chartView = new QChartView(m_chart, ringArea);
    m_chartView->setObjectName(QStringLiteral("donutChartView"));
    m_chartView->setAccessibleName(QStringLiteral("Ratings per star"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFixedHeight(chartHeight);
    // The ring's full diameter is 2 * (50 + 50) = 200, so with the extra 8 the view is at least
    // 208 wide and the ring is not squeezed sideways.
    m_chartView->setMinimumWidth(2 * (holeRadius + sectionRadius) + 8);
    m_chartView->setFrameShape(QFrame::NoFrame);
    m_chartView->setBackgroundBrush(Qt::NoBrush);
    m_chartView->setStyleSheet(QStringLiteral("background: transparent;"));
    grid->addWidget(m_chartView, 0, 0);

    // Lies in the same grid cell as the chart view and is created after it, so it is drawn on top,
    // in the hole of the ring. It lets mouse events through to the chart below. The stretches
    // above and below the two labels keep them centred vertically.
    auto* centre = new QWidget(ringArea);
    centre->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* centreColumn = new QVBoxLayout(centre);
    centreColumn->setSpacing(0);
    centreColumn->addStretch(1);
    m_average = new QLabel(centre);
    m_average->setObjectName(QStringLiteral("donutAverage"));
    m_average->setAlignment(Qt::AlignCenter);
    auto* caption = new QLabel(QStringLiteral("Average"), centre);
    caption->setObjectName(QStringLiteral("donutAverageCaption"));
    caption->setAlignment(Qt::AlignCenter);
    centreColumn->addWidget(m_average);
    centreColumn->addWidget(caption);
    centreColumn->addStretch(1);
    grid->addWidget(centre, 0, 0);

    m_legend = new QWidget(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(ringArea);
    column->addWidget(m_legend);
    // Filling comes last because setCards writes to the average label, the series and the legend.
    setCards(cards);
}

void DonutChart::setCards(const QList<RatingFeedbackCardModal>& cards) {
    m_average->setText(oneDecimal(average(cards)));
    // clear also deletes the old slices, so pointers to them must not be kept across a call.
    m_series->clear();
    for (const auto& section : sections(cards)) {
        // The slice angle depends on the value's part of the sum. The shares add up to 100, so
        // together the slices close the ring; without ratings there is no slice and only the
        // average and the legend remain.
        auto* slice = m_series->append(QString::number(section.stars), section.share);
        slice->setBrush(starColour(section.stars));
        slice->setPen(Qt::NoPen);
        slice->setBorderWidth(0);
        slice->setLabelVisible(false);
    }
    fitRing();
    fillLegend(cards);
}

// Builds the five lines anew on each call, with the shares of the ratings passed in.
void DonutChart::fillLegend(const QList<RatingFeedbackCardModal>& cards) {
    // A widget can have only one layout, so the old one must go before a new grid is set on
    // m_legend. Deleting a layout leaves its widgets alive, which is why the children are deleted
    // separately.
    delete m_legend->layout();
    qDeleteAll(m_legend->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // The bars in this list were just deleted as children of the legend, so the pointers must go
    // as well.
    m_bars.clear();
    m_legendTexts.clear();
    auto* grid = new QGridLayout(m_legend);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    // Row 0 is five stars and row 4 is one star. A value nobody gave still gets its line, with an
    // empty bar and "0.0%".
    for (int row = 0; row < 5; ++row) {
        const qint64 stars = 5 - row;
        const double percent = share(cards, stars);
        const QString starText = QString::number(stars) + QStringLiteral(" Star");
        const QString percentText = oneDecimal(percent) + QStringLiteral("%");
        grid->addWidget(new StarDot(starColour(stars), m_legend), row, 0, Qt::AlignVCenter);
        auto* name = new QLabel(starText, m_legend);
        name->setObjectName(QStringLiteral("donutLegendStar"));
        grid->addWidget(name, row, 1);
        auto* bar = new ShareBar(percent, starColour(stars), barSize, m_legend);
        // The bar has no text of its own, so its accessible name repeats the line, for example "5
        // Star 75.0%".
        bar->setAccessibleName(starText + QLatin1Char(' ') + percentText);
        m_bars.append(bar);
        grid->addWidget(bar, row, 2, Qt::AlignVCenter);
        auto* value = new QLabel(percentText, m_legend);
        value->setObjectName(QStringLiteral("donutLegendPercent"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row, 3);
        m_legendTexts << starText + QLatin1Char(' ') + percentText;
    }
    // Column 4 stays empty and takes up the spare width, which keeps the dot, name, bar and
    // percentage together on the left.
    grid->setColumnStretch(4, 1);
}

QStringList DonutChart::legendTexts() const {
    return m_legendTexts;
}

// Keeps the hole and the ring at their radii whatever the plot area's size (the series takes both as
// fractions of the plot area's shorter side).
void DonutChart::fitRing() {
    // For a shorter side of 250 the ring gets the size 200 / 250 = 0.8 and the hole 100 / 250 =
    // 0.4, which puts the radii at 100 and 50 pixels.
    const QRectF plot = m_chart->plotArea();
    const qreal side = qMin(plot.width(), plot.height());
    // Before the first layout the plot area can be empty. The sizes are then left alone, and the
    // plotAreaChanged connection calls again once there is an area.
    if (side <= 0)
        return;
    // Both fractions are capped at 1, the whole side. Below a side of 200 the ring can no longer
    // reach its full diameter: at 160 it fills the side while the hole stays 100 wide, so the ring
    // gets thinner.
    m_series->setPieSize(qMin(1.0, 2.0 * (holeRadius + sectionRadius) / side));
    m_series->setHoleSize(qMin(1.0, 2.0 * holeRadius / side));
}

RatingFeedbackCard::RatingFeedbackCard(const QString& feedback, const QString& raterName, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("ratingFeedbackCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/images/account_circle.svg")).pixmap(24, 24));
    row->addWidget(icon);
    m_name = new QLabel(partytext::oneLine(raterName), this);
    m_name->setObjectName(QStringLiteral("ratingFeedbackRater"));
    // Without this a name that contains tags would be taken for rich text and not be shown as
    // typed.
    m_name->setTextFormat(Qt::PlainText);
    row->addWidget(m_name, 1);
    column->addLayout(row);
    m_feedback = new PartyTextLabel(QString(), this);
    m_feedback->setObjectName(QStringLiteral("ratingFeedbackText"));
    m_feedback->setPartyText(feedback, QStringLiteral("Feedback"));
    column->addWidget(m_feedback);
}

RatingFeedbackBottomWidgets::RatingFeedbackBottomWidgets(const QString& topicName,
                                                         const QList<RatingFeedbackCardModal>& cards,
                                                         QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("ratingFeedbackBottomWidgets"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);
    m_heading = new VESKHeading(topicName, this);
    column->addWidget(m_heading);

    // Starts empty, as setContent at the end of the constructor fills heading, chart and list in
    // one go.
    m_chart = new DonutChart({}, this);
    m_spacer = new QWidget(this);
    m_region = new QScrollArea(this);
    m_region->setObjectName(QStringLiteral("ratingFeedbackList"));
    m_region->setWidgetResizable(true);
    m_region->setFrameShape(QFrame::NoFrame);
    m_region->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_region->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Gets no parent here since setWidget passes it to the scroll area.
    m_list = new QWidget;
    m_list->setObjectName(QStringLiteral("ratingFeedbackListContent"));
    m_listColumn = new QVBoxLayout(m_list);
    m_listColumn->setContentsMargins(0, 0, 8, 0);
    m_listColumn->setSpacing(10);
    m_region->setWidget(m_list);
    m_empty = new QLabel(QStringLiteral("No item"), this);
    m_empty->setObjectName(QStringLiteral("ratingFeedbackEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);

    m_regionArea = new QWidget(this);
    auto* stack = new QGridLayout(m_regionArea);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_region, 0, 0);
    stack->addWidget(m_empty, 0, 0);

    // A plain QBoxLayout, because updateLayout switches its direction while the widget is in use.
    m_body = new QBoxLayout(QBoxLayout::TopToBottom);
    m_body->setSpacing(12);
    m_body->addWidget(m_chart);
    m_body->addWidget(m_spacer);
    m_body->addWidget(m_regionArea);
    column->addLayout(m_body);
    // The hidden spacer and the height of 300 belong to the column arrangement the layout starts
    // in. They must be set here because updateLayout returns early while the arrangement does not
    // change.
    m_spacer->hide();
    m_regionArea->setFixedHeight(300);
    setContent(topicName, cards);
}

// Replaces everything shown for the previous topic. The list and the "No item" label share a grid
// cell, and exactly one of them is made visible.
void RatingFeedbackBottomWidgets::setContent(const QString& topicName, const QList<RatingFeedbackCardModal>& cards) {
    m_heading->setTitle(topicName);
    m_chart->setCards(cards);
    // The old cards are deleted at once, not later from the event loop, so cards() returns just
    // the new ones after this call.
    while (auto* item = m_listColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& card : cards)
        m_listColumn->addWidget(new RatingFeedbackCard(card.feedback, card.raterName, m_list));
    m_listColumn->addStretch(1);
    m_region->setVisible(!cards.isEmpty());
    m_empty->setVisible(cards.isEmpty());
}

QList<RatingFeedbackCard*> RatingFeedbackBottomWidgets::cards() const {
    return m_list->findChildren<RatingFeedbackCard*>(Qt::FindDirectChildrenOnly);
}

// The layout's direction is the one record of the current arrangement; there is no separate flag
// that could disagree with it.
bool RatingFeedbackBottomWidgets::isRowLayout() const {
    return m_body->direction() == QBoxLayout::LeftToRight;
}

void RatingFeedbackBottomWidgets::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    updateLayout();
}

// Switches between chart above list and chart beside list. Direction, stretch factors, spacer and
// list height belong together and have to change together.
void RatingFeedbackBottomWidgets::updateLayout() {
    // The limit is inclusive: a width of 599 gives the column, 600 gives the row.
    const bool row = width() >= 600;
    // Skips the work on resizes that do not cross the limit. The height set below can itself lead
    // to another resize, and that one ends here.
    if (row == isRowLayout())
        return;
    m_body->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // In a row the width left after spacing is split 5 : 1 : 5 as far as minimum widths allow, so
    // 1100 pixels become 500, 100 and 500. In a column the factors are zero, and heights come from
    // the widgets themselves.
    m_body->setStretchFactor(m_chart, row ? 5 : 0);
    m_body->setStretchFactor(m_spacer, row ? 1 : 0);
    m_body->setStretchFactor(m_regionArea, row ? 5 : 0);
    m_spacer->setVisible(row);
    m_regionArea->setFixedHeight(row ? 500 : 300);
}

// Keeps its own copy of the model for the click that may come later. The context is held in a
// guarded pointer, since it is another widget than the parent and may be destroyed separately.
LatestCompletedClassCard::LatestCompletedClassCard(const LatestCompletedClassCardModel& model, QWidget* context,
                                                   QWidget* parent)
    : QFrame(parent), m_model(model), m_context(context) {
    setObjectName(QStringLiteral("latestCompletedClassCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(4);
    auto* topic = new ElidedLabel(model.topicName, this);
    topic->setObjectName(QStringLiteral("latestCompletedTopic"));
    column->addWidget(topic);
    auto* mentor = new QLabel(partytext::oneLine(model.mentorName), this);
    mentor->setObjectName(QStringLiteral("latestCompletedMentor"));
    mentor->setTextFormat(Qt::PlainText);
    column->addWidget(mentor);
    auto* heading = new QLabel(QStringLiteral("Description"), this);
    heading->setObjectName(QStringLiteral("latestCompletedDescriptionHeading"));
    column->addWidget(heading);
    auto* description = new LinesLabel(3, this);
    description->setObjectName(QStringLiteral("latestCompletedDescription"));
    description->setFullText(model.description);
    column->addWidget(description);
    m_viewDetails = new QPushButton(QStringLiteral("View Details"), this);
    m_viewDetails->setObjectName(QStringLiteral("latestCompletedViewDetails"));
    m_viewDetails->setAccessibleName(QStringLiteral("View Details"));
    m_viewDetails->setFlat(true);
    m_viewDetails->setCursor(Qt::PointingHandCursor);
    column->addWidget(m_viewDetails, 0, Qt::AlignHCenter);
    connect(m_viewDetails, &QPushButton::clicked, this, [this] { openDetails(); });
}

void LatestCompletedClassCard::fitWidth() {
    // Measures from the context, or from the card itself once the context is gone. A result of
    // zero or less leaves the current width as it is.
    const int width = cardWidth(m_context ? m_context.data() : this);
    if (width > 0)
        setFixedWidth(width);
}

void LatestCompletedClassCard::openDetails() {
    bool isNumber = false;
    // Only whether the id parses matters, so the number itself is dropped: "12" passes, while an
    // empty id or "12a" makes the click do nothing. The id is passed on below in its original
    // form.
    m_model.topicId.toLongLong(&isNumber);
    if (!isNumber || !m_context)
        return;
    navigate(m_context, route::RatingFeedbackDetail{ratingTopicCard(m_model.topicId, m_model.topicName)});
}
