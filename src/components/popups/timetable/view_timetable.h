#pragma once

#include "apiservices/models/assignment/time_table_models.h"
#include "components/popups/formdialog/form_dialog.h"
#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

class PdfTimeTable;
class QLabel;
class QVBoxLayout;

// The dialog "VESK Time Table": every uploaded timetable, one under the other, each in a PdfTimeTable;
// "There is no time table available" when there is none. It loads the list once, when first shown. A
// teacher's delete button on a viewer opens the delete confirmation, which closes this dialog too.
class ViewTimetable final : public FormDialog {
    Q_OBJECT
public:
    explicit ViewTimetable(AppStore& store, QWidget* parent = nullptr);

    const QList<TimeTableDataModel>& timetables() const { return m_timetables; }
    void setTimetables(QList<TimeTableDataModel> timetables);
    // Takes a deleted timetable off the list.
    void removeTimetable(qint64 id);
    QList<PdfTimeTable*> viewers() const { return m_viewers; }
    QLabel* emptyLabel() const { return m_empty; }
    // True from the first showing until the list's answer (or failure) has arrived.
    bool isLoading() const { return m_loading; }

    QSize sizeHint() const override;

    static constexpr int contentHeight = 800;
    static constexpr int viewerHeight = 800;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openDeleteConfirmation(qint64 id);

    QPointer<AppStore> m_store;
    QList<TimeTableDataModel> m_timetables;
    QList<PdfTimeTable*> m_viewers;
    QVBoxLayout* m_list;
    QLabel* m_empty;
    friend QCoro::Task<> getAllTimeTable(QPointer<ViewTimetable> view);
    bool m_requested = false;
    bool m_loading = false;
};

// Loads every uploaded timetable into `view`; any status other than 200, or a failure, leaves it empty.
QCoro::Task<> getAllTimeTable(QPointer<ViewTimetable> view);
