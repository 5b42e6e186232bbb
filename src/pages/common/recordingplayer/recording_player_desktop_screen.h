#pragma once

// The recording players: the video of a past class on the left (4 parts of the width, full height) and its
// details on the right (5 parts, scrollable). Each screen fetches its record when it is opened, and shows
// only the record and grant of its own class, so a late answer for another player never lands here.

#include "store/app_state.h"

#include <QFrame>
#include <QString>

class QScrollArea;
class RecordingDetailWidget;
class SoloRecordingDetailWidget;
class TPStreamRecordedPlayer;

// The player of a finished live class; `classId` is the class's numeric id in decimal.
class RecordingPlayerDesktopScreen final : public QFrame {
    Q_OBJECT
public:
    RecordingPlayerDesktopScreen(AppStore& store, QString classId, QWidget* parent = nullptr);

    QString classId() const { return m_classId; }
    TPStreamRecordedPlayer* player() const { return m_player; }
    RecordingDetailWidget* detail() const { return m_detail; }

private:
    QString m_classId;
    TPStreamRecordedPlayer* m_player;
    RecordingDetailWidget* m_detail;
};

// The player of a solo class; `soloClassId` is the solo class's numeric id in decimal.
class SoloRecordingDesktopPlayerScreen final : public QFrame {
    Q_OBJECT
public:
    SoloRecordingDesktopPlayerScreen(AppStore& store, QString soloClassId, QWidget* parent = nullptr);

    QString soloClassId() const { return m_soloClassId; }
    TPStreamRecordedPlayer* player() const { return m_player; }
    SoloRecordingDetailWidget* detail() const { return m_detail; }

private:
    QString m_soloClassId;
    TPStreamRecordedPlayer* m_player;
    SoloRecordingDetailWidget* m_detail;
};
