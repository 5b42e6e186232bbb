#pragma once

#include "apiservices/models/liveclass/live_class_records.h"
#include "apiservices/models/soloclasses/solo_class_models.h"

#include <QAbstractButton>
#include <QList>
#include <QScrollArea>

#include <functional>

class QLabel;

// One tile of a recording strip: a thumbnail darkened towards its foot, a play icon and "Recording-<n>".
class RecordingTile final : public QAbstractButton {
    Q_OBJECT
public:
    RecordingTile(int number, QWidget* parent = nullptr);

    static constexpr QSize tileSize{160, 100};
    QSize sizeHint() const override { return tileSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A horizontal strip, 100 high, of one tile per recording, or "No data available for this topic." when
// there is none. Pressing tile i (from 0) calls `onPressed(i)`.
class RecordingStrip : public QScrollArea {
    Q_OBJECT
public:
    QList<RecordingTile*> tiles() const { return m_tiles; }
    QLabel* emptyLabel() const { return m_empty; }

    static constexpr int stripHeight = 100;

protected:
    RecordingStrip(int count, std::function<void(int)> onPressed, QWidget* parent);

private:
    QList<RecordingTile*> m_tiles;
    QLabel* m_empty = nullptr;
};

// The recordings of a live class; every tile opens the live recording player for `classId`.
class LectureRecordingCardWidget final : public RecordingStrip {
    Q_OBJECT
public:
    LectureRecordingCardWidget(QString classId, const QList<LiveClassRoomRecordings>& recordings,
                               QWidget* parent = nullptr);

    // The class whose recordings are shown (its numeric id in decimal).
    const QString& classId() const { return m_classId; }

private:
    QString m_classId;
};

// The recordings of solo classes; a tile opens the solo recording player for its own solo class.
class SoloRecordingCardWidget final : public RecordingStrip {
    Q_OBJECT
public:
    explicit SoloRecordingCardWidget(const QList<SoloClassRoomRecordings>& recordings, QWidget* parent = nullptr);
};
