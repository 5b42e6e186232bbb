#pragma once

#include "pages/teacher/suggestion/suggestion_app_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

class CustomPaginatedTable;

// The suggestions as a paginated table: number, date and time, student, text and a delete button per
// row, at most ten rows.
class DataTableExampleApp final : public QWidget {
    Q_OBJECT
public:
    explicit DataTableExampleApp(SuggestionStore& store, QWidget* parent = nullptr);

    CustomPaginatedTable* table() const { return m_table; }

    static constexpr int rowsPerPage = 10;

private:
    void showData(const QList<FeedbackModel>& data);

    CustomPaginatedTable* m_table;
};

// The teacher's suggestions page. It lives in its own store, created with it, and asks for the first page
// when it is first shown.
class MainSuggestionPage final : public QWidget {
    Q_OBJECT
public:
    explicit MainSuggestionPage(SuggestionStore& store, QWidget* parent = nullptr);

    // The page in a fresh store, for the navigation bars.
    static QWidget* getScreen();

    DataTableExampleApp* dataTable() const { return m_dataTable; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    DataTableExampleApp* m_dataTable;
    bool m_started = false;
};

// Fetches page `page` of the suggestions (ten each) and stores the number of pages, the answer's page + 1
// and the suggestions. Any other answer, or a failure, changes nothing. `context` is a widget of the page;
// an answer that arrives after the page has closed is dropped.
QCoro::Task<> getAllFeedback(QPointer<QWidget> context, qint64 page);

// Deletes the suggestion `id`, then fetches the page shown again and says "Feedback Deleted Succesfully".
// Any other answer, or a failure, is reported as "Some issue, please try again".
QCoro::Task<> deleteAssignment(QPointer<QWidget> context, qint64 id);
