#pragma once

#include "components/chart/share_bar.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class QBoxLayout;
class QChart;
class QChartView;
class QLabel;
class QPieSeries;
class QToolButton;

// One subject's attendance as the panel shows it.
struct SubjectAttendance {
    qint64 id = 0;
    QString name;
    double percentage = 0; // 0 to 100
    QColor colour;

    bool operator==(const SubjectAttendance&) const = default;
};

// The "Attendance" panel of the student dashboard: a ring chart of the subjects' attendance with the
// average in its centre, and one bar per subject. The chart sits beside the bars (2 : 3 of the width) when
// the window is at least 600 wide, above them otherwise. There is no source of real attendance data: the
// panel shows its own fixed list.
class AttendanceWidget final : public QFrame {
    Q_OBJECT
public:
    explicit AttendanceWidget(QWidget* parent = nullptr);

    // The fixed list: Physics, Chemistry and Mathematics.
    static const QList<SubjectAttendance>& subjects();
    // The mean percentage; 0 for no subjects.
    static double average(const QList<SubjectAttendance>& entries);

    QPieSeries* series() const { return m_series; }
    QChartView* chartView() const { return m_chartView; }
    QLabel* averageLabel() const { return m_average; }
    QList<ShareBar*> bars() const { return m_bars; }
    QToolButton* moreButton() const { return m_more; }
    // True while the chart stands beside the bars.
    bool isRowLayout() const;

    static constexpr int chartHeight = 195;
    static constexpr int holeRadius = 50;
    static constexpr int ringWidth = 40;
    // Each subject's bar: a track this size, filled to the subject's share.
    static constexpr QSize barSize{120, 8};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildChart();
    QWidget* buildBars();
    void fitRing();
    void updateLayout();

    QBoxLayout* m_body = nullptr;
    QWidget* m_chartArea = nullptr;
    QWidget* m_barsArea = nullptr;
    QChart* m_chart = nullptr;
    QChartView* m_chartView = nullptr;
    QPieSeries* m_series = nullptr;
    QLabel* m_average = nullptr;
    QToolButton* m_more = nullptr;
    QList<ShareBar*> m_bars;
    QPointer<QWidget> m_watchedWindow;
};
