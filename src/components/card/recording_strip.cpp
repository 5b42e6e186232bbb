/*
 * Paints recording tiles and lines them up in a horizontally scrolling strip. The strip builds its
 * tiles once, from a count, and reports a press as an index through a callback. The two concrete
 * strips differ in that callback: one ignores the index and opens the player of its class, the
 * other uses it to look up the recording's own room.
 */
#include "components/card/recording_strip.h"

#include "base/routes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

RecordingTile::RecordingTile(int number, QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("recordingTile"));
    setText(QStringLiteral("Recording-") + QString::number(number));
    setAccessibleName(text());
    setToolTip(text());
    setFixedSize(tileSize);
    setCursor(Qt::PointingHandCursor);
}

void RecordingTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 8, 8);
    // The clip stays on for all painting below, so the full-rectangle fills cannot square off the
    // rounded corners.
    painter.setClipPath(frame);

    // The thumbnail: a brand-blue board with a few chalk lines.
    painter.fillRect(rect(), QColor(0x3C, 0x8D, 0xBC));
    painter.setPen(QPen(QColor(255, 255, 255, 70), 2));
    // The lines end at x 70, 90 and 110, at heights 16, 28 and 40.
    for (int line = 0; line < 3; ++line)
        painter.drawLine(QPointF(14, 16 + line * 12), QPointF(70 + line * 20, 16 + line * 12));

    // Painted over the board but before the icon and the title, which therefore stay undimmed.
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 170));
    painter.fillRect(rect(), shade);

    // Raised 8 above the middle to leave room for the title: (80, 42) on a 160 by 100 tile.
    const QPointF centre(width() / 2.0, height() / 2.0 - 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, underMouse() ? 255 : 220));
    painter.drawEllipse(centre, 16, 16);
    QPainterPath play;
    // The triangle reaches further right than left so that its centre of mass, not its bounding
    // box, sits near the middle of the circle.
    play.moveTo(centre + QPointF(-5, -8));
    play.lineTo(centre + QPointF(9, 0));
    play.lineTo(centre + QPointF(-5, 8));
    play.closeSubpath();
    painter.setBrush(QColor(0x3C, 0x8D, 0xBC));
    painter.drawPath(play);

    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(8, 0, -8, -6), Qt::AlignHCenter | Qt::AlignBottom, text());
}

RecordingStrip::RecordingStrip(int count, std::function<void(int)> onPressed, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("recordingStrip"));
    // Room for the horizontal scroll bar under the tiles, so it never covers their titles.
    setFixedHeight(stripHeight + horizontalScrollBar()->sizeHint().height());
    // The row fills the viewport when the tiles are few and scrolls when they need more width.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("recordingStripRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    if (count == 0) {
        m_empty = new QLabel(QStringLiteral("No data available for this topic."), row);
        m_empty->setObjectName(QStringLiteral("noItems"));
        layout->addWidget(m_empty);
    }
    // Titles count from 1 but the callback counts from 0: pressing "Recording-1" calls
    // onPressed(0).
    for (int index = 0; index < count; ++index) {
        auto* tile = new RecordingTile(index + 1, row);
        connect(tile, &RecordingTile::clicked, this, [onPressed, index] { onPressed(index); });
        layout->addWidget(tile);
        m_tiles.append(tile);
    }
    layout->addStretch(1);
    // The scroll area takes ownership of the row, which was created without a parent.
    setWidget(row);
}

// Any tile of a class opens the class's recording player; a solo tile opens the player of its own room.
LectureRecordingCardWidget::LectureRecordingCardWidget(QString classId,
                                                       const QList<LiveClassRoomRecordings>& recordings,
                                                       QWidget* parent)
    : RecordingStrip(
          int(recordings.size()),
          [this](int) { navigate(this, route::RecordingPlayer{m_classId}); },
          parent),
      m_classId(std::move(classId)) {}

// The callback holds its own copy of the list, so an index stays valid after the caller's list is
// gone.
SoloRecordingCardWidget::SoloRecordingCardWidget(const QList<SoloClassRoomRecordings>& recordings, QWidget* parent)
    : RecordingStrip(
          int(recordings.size()),
          [this, recordings](int index) {
              navigate(this, route::SoloRecordingPlayer{QString::number(recordings[index].soloClassRoomId)});
          },
          parent) {}
