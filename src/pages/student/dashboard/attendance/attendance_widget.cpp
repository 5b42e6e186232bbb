/*
 * Shows a fixed list of subjects twice, as slices of a ring chart and as rows of bars, with the
 * mean in the ring's hole. The constructor builds both areas from the same list and puts them into
 * one box layout. After that only geometry changes: a new plot area makes the ring recompute its
 * fractions, and showing the panel or resizing its window decides whether the two areas stand side
 * by side or stacked. The window is watched through an event filter that is installed on show,
 * since the final window may not be known during construction.
 */
#include "pages/student/dashboard/attendance/attendance_widget.h"

#include "components/chart/ring_chart.h"
#include "components/heading/vesk_heading.h"

#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QToolButton>

namespace {

// Keeps one decimal even for whole values, so 70 becomes "70.0%".
QString percentText(double value) {
    return QString::number(value, 'f', 1) + QStringLiteral("%");
}

// A round dot in a subject's colour.
class ColourDot final : public QWidget {
public:
    ColourDot(const QColor& colour, QWidget* parent) : QWidget(parent), m_colour(colour) {
        // Equal sides make the ellipse drawn over rect() a circle.
        setFixedSize(13, 13);
    }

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

const QList<SubjectAttendance>& AttendanceWidget::subjects() {
    // Built on the first call and kept for the rest of the run, so callers may hold the returned
    // reference.
    static const QList<SubjectAttendance> list{
        {1, QStringLiteral("Physics"), 70.0, QColor(0xE3, 0x8D, 0x8D)},
        {2, QStringLiteral("Chemistry"), 80.0, QColor(0x95, 0xAB, 0xE0)},
        {3, QStringLiteral("Mathematics"), 90.0, QColor(0xEF, 0xDB, 0x6F)},
    };
    return list;
}

double AttendanceWidget::average(const QList<SubjectAttendance>& entries) {
    // Without this an empty list would divide zero by zero below. The fixed list gives (70 + 80 +
    // 90) / 3 = 80.
    if (entries.isEmpty())
        return 0;
    double sum = 0;
    for (const auto& entry : entries)
        sum += entry.percentage;
    return sum / entries.size();
}

AttendanceWidget::AttendanceWidget(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("attendancePanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    header->addWidget(new VESKHeading(QStringLiteral("Attendance"), this));
    header->addStretch(1);
    m_more = new QToolButton(this);
    m_more->setObjectName(QStringLiteral("attendanceMore"));
    m_more->setIcon(QIcon(QStringLiteral(":/images/attendance_more.svg")));
    m_more->setIconSize(QSize(20, 20));
    m_more->setToolTip(QStringLiteral("More"));
    m_more->setAccessibleName(QStringLiteral("More"));
    m_more->setCursor(Qt::PointingHandCursor);
    header->addWidget(m_more);
    column->addLayout(header);

    // A column until the window is known to be wide: the row would need more width than a narrow window has.
    m_body = new QBoxLayout(QBoxLayout::TopToBottom);
    m_body->setSpacing(16);
    m_chartArea = buildChart();
    m_barsArea = buildBars();
    m_body->addWidget(m_chartArea);
    m_body->addWidget(m_barsArea);
    column->addLayout(m_body);
    column->addStretch(1);
}

QWidget* AttendanceWidget::buildChart() {
    const auto& entries = subjects();
    m_series = new QPieSeries;
    m_series->setPieStartAngle(0);
    m_series->setPieEndAngle(360);
    // The label carries the subject's own percentage while the angle shows its share of the total.
    // Physics is labelled 70.0% but takes 70 of 240, which is 105 of the 360 degrees.
    for (const auto& entry : entries) {
        // The series gives each slice its share of the sum of all values.
        auto* slice = m_series->append(percentText(entry.percentage), entry.percentage);
        slice->setBrush(entry.colour);
        slice->setPen(Qt::NoPen);
        slice->setBorderWidth(0);
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        slice->setLabelColor(QColor(0x2C, 0x33, 0x29));
        // labelFont() returns a copy, so the changed font has to be set back on the slice.
        QFont font = slice->labelFont();
        font.setPixelSize(11);
        font.setBold(true);
        slice->setLabelFont(font);
    }

    m_chart = createRingChart(m_series);
    // The ring's size depends on the plot area, which changes as the chart is laid out, so it is
    // recomputed on each change. m_series and m_chart must both be set before this can fire.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { fitRing(); });

    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    // The view takes ownership of the chart, so m_chart and m_series must not be used once the
    // view is gone.
    m_chartView = new QChartView(m_chart, area);
    m_chartView->setObjectName(QStringLiteral("attendanceChart"));
    m_chartView->setAccessibleName(QStringLiteral("Attendance per subject"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFixedHeight(chartHeight);
    // Room for the full ring plus a small margin: 2 * (50 + 40) + 8 = 188.
    m_chartView->setMinimumWidth(2 * (holeRadius + ringWidth) + 8);
    m_chartView->setFrameShape(QFrame::NoFrame);
    m_chartView->setBackgroundBrush(Qt::NoBrush);
    grid->addWidget(m_chartView, 0, 0);

    // Shares grid cell (0, 0) with the chart view and is created after it, so it is stacked on
    // top. Letting mouse events through keeps the chart underneath reachable.
    auto* centre = new QWidget(area);
    centre->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* centreColumn = new QVBoxLayout(centre);
    centreColumn->setSpacing(0);
    centreColumn->addStretch(1);
    m_average = new QLabel(percentText(average(entries)), centre);
    m_average->setObjectName(QStringLiteral("attendanceAverage"));
    m_average->setAlignment(Qt::AlignCenter);
    auto* caption = new QLabel(QStringLiteral("Average"), centre);
    caption->setObjectName(QStringLiteral("attendanceAverageCaption"));
    caption->setAlignment(Qt::AlignCenter);
    centreColumn->addWidget(m_average);
    centreColumn->addWidget(caption);
    centreColumn->addStretch(1);
    grid->addWidget(centre, 0, 0);
    return area;
}

QWidget* AttendanceWidget::buildBars() {
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(18);
    const auto& entries = subjects();
    for (int row = 0; row < entries.size(); ++row) {
        const auto& entry = entries[row];
        // Rows are shifted by one because row 0 and the row after the last subject are empty and
        // only stretch. Three subjects fill rows 1 to 3, between stretch rows 0 and 4.
        grid->addWidget(new ColourDot(entry.colour, area), row + 1, 0, Qt::AlignVCenter);
        auto* name = new QLabel(entry.name, area);
        name->setObjectName(QStringLiteral("attendanceSubject"));
        grid->addWidget(name, row + 1, 1);
        auto* bar = new ShareBar(entry.percentage, entry.colour, barSize, area);
        bar->setAccessibleName(entry.name + QStringLiteral(" ") + percentText(entry.percentage));
        // Kept in the order of subjects(), so bars()[i] belongs to subjects()[i].
        m_bars.append(bar);
        grid->addWidget(bar, row + 1, 2, Qt::AlignVCenter);
        auto* value = new QLabel(percentText(entry.percentage), area);
        value->setObjectName(QStringLiteral("attendancePercent"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row + 1, 3);
    }
    // The rows sit in the middle of the chart's height.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(entries.size() + 1, 1);
    grid->setColumnStretch(1, 1);
    return area;
}

// Keeps the hole at its radius and the ring at its width whatever the plot area's size (the series takes
// both as fractions of the plot area's shorter side).
void AttendanceWidget::fitRing() {
    const QRectF plot = m_chart->plotArea();
    const qreal side = qMin(plot.width(), plot.height());
    // An area with no extent yet would lead to a division by zero; the sizes stay as they are
    // until the next change.
    if (side <= 0)
        return;
    // With a side of 195 the pie gets 180 / 195 = 0.92 and the hole 100 / 195 = 0.51. Below 180
    // the pie is capped at 1 and the ring gets thinner: at 150 the hole keeps its radius of 50 but
    // the ring is only 25 wide.
    m_series->setPieSize(qMin(1.0, 2.0 * (holeRadius + ringWidth) / side));
    m_series->setHoleSize(qMin(1.0, 2.0 * holeRadius / side));
}

bool AttendanceWidget::isRowLayout() const {
    return m_body->direction() == QBoxLayout::LeftToRight;
}

void AttendanceWidget::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // The panel may be shown in another window than before, so the filter moves along with it. The
    // pointer clears itself when the old window is destroyed, in which case there is nothing to
    // remove.
    if (m_watchedWindow != window()) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    updateLayout();
}

// Only listens: the event goes on to the base class, so the window still handles its own resize.
bool AttendanceWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        updateLayout();
    return QFrame::eventFilter(watched, event);
}

void AttendanceWidget::updateLayout() {
    const bool row = window()->width() >= 600;
    // Most resizes do not cross the limit and end here. The constructor starts with a column and
    // no stretch factors, which is already the narrow state, so leaving early is right on the
    // first call too.
    if (row == isRowLayout())
        return;
    m_body->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The 2 : 3 split applies to widths only. Back in a column the factors return to 0, or they
    // would divide the height instead.
    m_body->setStretchFactor(m_chartArea, row ? 2 : 0);
    m_body->setStretchFactor(m_barsArea, row ? 3 : 0);
}
