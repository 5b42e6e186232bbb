#pragma once

#include "apiservices/models/assignment/time_table_models.h"
#include "store/app_state.h"

#include <QWidget>

#include <functional>

class PdfViewerFromUrlPoint;
class QToolButton;

// The viewer of one timetable: the document viewer control for the timetable's `url`, with the mouse left
// free instead of panning. For a teacher the toolbar ends with a "Delete" button that calls `onDelete`
// with the timetable's id (the timetable list shows its delete confirmation there).
class PdfTimeTable final : public QWidget {
    Q_OBJECT
public:
    PdfTimeTable(AppStore& store, TimeTableDataModel timetable, std::function<void(qint64 id)> onDelete,
                 QWidget* parent = nullptr);

    const TimeTableDataModel& timetable() const { return m_timetable; }
    PdfViewerFromUrlPoint* viewer() const { return m_viewer; }
    // The teacher's delete button; null for a student.
    QToolButton* deleteButton() const { return m_delete; }

private:
    TimeTableDataModel m_timetable;
    PdfViewerFromUrlPoint* m_viewer;
    QToolButton* m_delete = nullptr;
};
