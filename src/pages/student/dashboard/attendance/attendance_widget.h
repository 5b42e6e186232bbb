#pragma once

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

// A track 120 × 8 in light grey with rounded ends, filled from the left in the subject's colour to its
// share of the track.
class AttendanceBar final : public QWidget {
    Q_OBJECT
public:
    AttendanceBar(double percentage, const QColor& colour, QWidget* parent = nullptr);

    // Width of the coloured part, in logical pixels.
    int fillWidth() const;

    static constexpr QSize trackSize{120, 8};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_percentage;
    QColor m_colour;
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
    QList<AttendanceBar*> bars() const { return m_bars; }
    QToolButton* moreButton() const { return m_more; }
    // True while the chart stands beside the bars.
    bool isRowLayout() const;

    static constexpr int chartHeight = 195;
    static constexpr int holeRadius = 50;
    static constexpr int ringWidth = 40;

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
    QList<AttendanceBar*> m_bars;
    QPointer<QWidget> m_watchedWindow;
};
