/*
 * Strips a pie chart down to its slices; the hole that makes a ring is left to the series.
 */
#include "components/chart/ring_chart.h"

#include <QEasingCurve>
#include <QGraphicsLayout>

QChart* createRingChart(QPieSeries* series) {
    auto* chart = new QChart;
    // The chart takes ownership of the series here, so the caller must not delete it.
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::SeriesAnimations);
    chart->setAnimationDuration(150);
    chart->setAnimationEasingCurve(QEasingCurve(QEasingCurve::Linear));
    return chart;
}
