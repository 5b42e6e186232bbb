#pragma once

#include <QChart>
#include <QPieSeries>

// A chart that shows only `series` as a ring: no legend, background or margins, and a short linear
// animation when the slices change. The caller owns the returned chart (usually through a QChartView).
QChart* createRingChart(QPieSeries* series);
