#pragma once

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QFrame>
#include <QPointer>

#include <functional>

class BusyIndicator;
class QPushButton;
class QToolButton;

// Asks "Are you sure you want to delete timetable?" with "No" and "Yes". "Yes" deletes the timetable `id`
// and, whatever the outcome, closes this confirmation and the dialog `beneath` it (the timetable view).
// While the delete is in flight "Yes" shows a spinner and ignores presses. A confirmation dismissed while
// its delete is in flight reports nothing, but a timetable deleted meanwhile is taken off the view beneath
// (`onDeletedUnseen`).
class DeleteTimeTablePopup final : public QFrame {
    Q_OBJECT
public:
    DeleteTimeTablePopup(AppStore& store, qint64 id, QWidget* beneath = nullptr,
                         std::function<void(qint64)> onDeletedUnseen = {}, QWidget* parent = nullptr);

    qint64 id() const { return m_id; }
    bool isLoading() const { return m_isLoading; }
    QPushButton* yesButton() const { return m_yes; }
    QPushButton* noButton() const { return m_no; }
    QToolButton* closeButton() const { return m_close; }

    // Runs the delete; called by "Yes".
    void deleteTimeTable();

private:
    friend QCoro::Task<> handleDeleteTimeTable(QPointer<DeleteTimeTablePopup> popup, qint64 id,
                                               std::function<void(qint64)> onDeletedUnseen);
    void setLoading(bool loading);
    void finish();

    QPointer<AppStore> m_store;
    qint64 m_id;
    QPointer<QWidget> m_beneath;
    std::function<void(qint64)> m_onDeletedUnseen;
    bool m_isLoading = false;
    QToolButton* m_close;
    QPushButton* m_no;
    QPushButton* m_yes;
    BusyIndicator* m_busy;
};

QCoro::Task<> handleDeleteTimeTable(QPointer<DeleteTimeTablePopup> popup, qint64 id,
                                    std::function<void(qint64)> onDeletedUnseen);
