// The student dashboard's attendance panel, shown in a real (offscreen) window under the application style
// sheet. The ring is checked on its pixels (colours, order, hole, background), so a wrong share, a lost hole
// radius or Qt's default white chart background fails here, as does a bar that fills the wrong width or a
// layout that ignores the window's width.

#include "pages/student/dashboard/attendance/attendance_widget.h"
#include "support/qt_printers.h"
#include "support/styled_offline.h"

#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QTest>
#include <QtMath>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

namespace {

const QColor panelBlue(0xE8, 0xF2, 0xF9);
const QColor trackGrey(0xE0, 0xE0, 0xE0);

bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6;
}

class AttendanceTest : public StyledOfflineTest {
protected:
    void show(int width) {
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        panel = new AttendanceWidget(window.get());
        column->addWidget(panel);
        column->addStretch(1);
        window->resize(width, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }

    // The chart's pixel at `radius` from its centre, `degrees` clockwise from twelve o'clock.
    QColor ringPixel(double degrees, double radius) const {
        // The panel's picture: the chart itself is transparent over the panel's blue.
        const QImage image = panel->grab().toImage();
        const QWidget* chart = panel->chartView();
        const QPointF centre = QRectF(chart->mapTo(panel, QPoint(0, 0)), chart->size()).center();
        const double a = qDegreesToRadians(degrees);
        return image.pixelColor((centre + QPointF(radius * qSin(a), -radius * qCos(a))).toPoint());
    }

    std::unique_ptr<QWidget> window;
    AttendanceWidget* panel = nullptr;
};

TEST_F(AttendanceTest, RingShowsEachSubjectsShareInItsColourAroundTheAverage) {
    show(1280);
    const auto& subjects = AttendanceWidget::subjects();
    ASSERT_EQ(subjects.size(), 3);
    const auto slices = panel->series()->slices();
    ASSERT_EQ(slices.size(), 3);
    const QStringList labels{QStringLiteral("70.0%"), QStringLiteral("80.0%"), QStringLiteral("90.0%")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slices[i]->label(), labels[i]);
        EXPECT_TRUE(slices[i]->isLabelVisible());
        EXPECT_DOUBLE_EQ(slices[i]->percentage(), subjects[i].percentage / 240.0);
    }
    EXPECT_EQ(panel->averageLabel()->text(), QStringLiteral("80.0%"));
    EXPECT_EQ(AttendanceWidget::chartHeight, panel->chartView()->height());

    // Clockwise from twelve o'clock: Physics (0° to 105°), Chemistry (to 225°), Mathematics (to 360°); the
    // hole (radius 50) and the space outside the ring (radius 90) show the panel's blue.
    struct Row {
        double degrees;
        double radius;
        QColor expected;
    };
    const Row rows[] = {
        {45, 70, subjects[0].colour},
        {100, 85, subjects[0].colour},
        {110, 55, subjects[1].colour},
        {200, 70, subjects[1].colour},
        {230, 70, subjects[2].colour},
        {350, 70, subjects[2].colour},
        {0, 46, panelBlue},
        {135, 45, panelBlue},
        {45, 97, panelBlue},
        {270, 97, panelBlue},
    };
    // The slices grow in over 150 ms.
    const bool settled = QTest::qWaitFor(
        [&] {
            return std::all_of(std::begin(rows), std::end(rows), [&](const Row& row) {
                return near(ringPixel(row.degrees, row.radius), row.expected);
            });
        },
        3000);
    EXPECT_TRUE(settled);
    for (const Row& row : rows) {
        const QColor seen = ringPixel(row.degrees, row.radius);
        EXPECT_TRUE(near(seen, row.expected))
            << row.degrees << "° at " << row.radius << ": " << seen.name().toStdString() << " instead of "
            << row.expected.name().toStdString();
    }
}

TEST_F(AttendanceTest, EachBarFillsItsShareOfTheTrack) {
    show(1280);
    const auto bars = panel->bars();
    ASSERT_EQ(bars.size(), 3);
    const int expectedFill[] = {84, 96, 108};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bars[i]->size(), AttendanceWidget::barSize);
        EXPECT_EQ(bars[i]->fillWidth(), expectedFill[i]);
    }
    // Nine tenths of Mathematics' track in its colour, the rest grey.
    const QImage image = bars[2]->grab().toImage();
    const int middle = image.height() / 2;
    EXPECT_TRUE(near(image.pixelColor(100, middle), AttendanceWidget::subjects()[2].colour));
    EXPECT_TRUE(near(image.pixelColor(106, middle), AttendanceWidget::subjects()[2].colour));
    EXPECT_TRUE(near(image.pixelColor(111, middle), trackGrey));
    EXPECT_TRUE(near(image.pixelColor(116, middle), trackGrey));

    QStringList texts;
    for (auto* label : panel->findChildren<QLabel*>()) {
        if (label->isVisible())
            texts << label->text();
    }
    for (const char* text :
         {"Attendance", "Physics", "Chemistry", "Mathematics", "70.0%", "80.0%", "90.0%", "Average"}) {
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
    }
    EXPECT_EQ(panel->moreButton()->accessibleName(), QStringLiteral("More"));
}

TEST_F(AttendanceTest, ChartStandsBesideTheBarsFromAWindowWidthOf600) {
    struct Row {
        int width;
        bool beside;
    };
    for (const Row row : {Row{1280, true}, Row{600, true}, Row{599, false}, Row{480, false}}) {
        show(row.width);
        ASSERT_EQ(window->width(), row.width);
        const QRect chart(panel->chartView()->mapTo(panel, QPoint(0, 0)), panel->chartView()->size());
        const QRect bar(panel->bars().front()->mapTo(panel, QPoint(0, 0)), panel->bars().front()->size());
        EXPECT_EQ(panel->isRowLayout(), row.beside) << row.width;
        if (row.beside) {
            EXPECT_LE(chart.right(), bar.left()) << row.width;
            // The chart takes two fifths of the row.
            EXPECT_NEAR(double(panel->chartView()->width()) / panel->contentsRect().width(), 0.4, 0.05)
                << row.width;
        } else {
            EXPECT_LE(chart.bottom(), bar.top()) << row.width;
        }
    }

    // A resize of the window switches the layout of a panel that is already shown.
    show(1280);
    window->resize(480, 800);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isRowLayout(); }, 2000));
}

} // namespace
