/*
 * Shows the suggestions and brings store, rows and pager in line with the server's answers. A
 * button press or the first showing starts a coroutine that finds the page's store from a widget,
 * awaits the server and dispatches the answer; listeners then update the rows and the page count.
 * Fetches are numbered on the store, so an answer that has been overtaken changes nothing. A
 * successful deletion fetches the page again instead of editing the rows in place.
 */
#include "pages/teacher/suggestion/main_suggestion_page.h"

#include "apiservices/models/assignment/assignment_models.h"
#include "base/base_screen.h"
#include "base/logging.h"
#include "components/text/party_text_label.h"
#include "pages/teacher/suggestion/custom_paginated_table.h"
#include "store/services.h"
#include "utils/party_text.h"
#include "utils/toast.h"

#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Names a dynamic property on the store that counts fetches; unset it reads as 0, so the first
// fetch gets 1.
constexpr char latestFetchKey[] = "latestSuggestionFetch";

// A fetch that brought no page leaves the rows of the page shown (the store's page minus one); the pager,
// which moved when its button was pressed, goes back to that page so that its label matches the rows.
void pagerBackToShownPage(QWidget* context, const SuggestionStore& store) {
    auto* table = qobject_cast<CustomPaginatedTable*>(context);
    if (!table)
        table = context->findChild<CustomPaginatedTable*>();
    // The store's page is one past the page shown and the index one below it, hence minus 2: with
    // page 3 shown the store holds 4 and the index becomes 2. Before a first answer the store
    // holds 1, and setIndex raises the resulting -1 to 0.
    if (table)
        table->setIndex(int(store.state().page - 2));
}

} // namespace

DataTableExampleApp::DataTableExampleApp(SuggestionStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("suggestionTable"));
    // The weights add up to 9. At the table's minimum width of 960, margins and gaps take 32 + 64
    // and leave 864, so one unit is 96 and Feedback gets 288.
    const QList<CustomDataColumn> columns = {
        {QStringLiteral("S.No"), 1},         {QStringLiteral("Date & Time"), 2},
        {QStringLiteral("Student Name"), 2}, {QStringLiteral("Feedback"), 3},
        {QStringLiteral("Action"), 1},
    };
    m_table = new CustomPaginatedTable(
        columns, [this](qint64 page) { getAllFeedback(this, page); }, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);

    store.select(
        this, [](const SuggestionAppState& s) { return s.data; },
        [this](const QList<FeedbackModel>& data) { showData(data); });
    store.select(
        this, [](const SuggestionAppState& s) { return s.totalPages; },
        [this](qint64 totalPages) { m_table->setTotalPages(totalPages); });
}

void DataTableExampleApp::showData(const QList<FeedbackModel>& data) {
    QList<CustomDataRow> rows;
    for (const FeedbackModel& suggestion : data.mid(0, rowsPerPage)) {
        auto* remove = new QToolButton;
        remove->setObjectName(QStringLiteral("suggestionDelete"));
        remove->setAccessibleName(QStringLiteral("Delete"));
        remove->setToolTip(QStringLiteral("Delete"));
        remove->setIcon(QIcon(QStringLiteral(":/images/delete.svg")));
        remove->setIconSize(QSize(22, 22));
        remove->setCursor(Qt::PointingHandCursor);
        // The id is copied because the loop's reference ends before a click can come. The context
        // passed on is this widget, not the button, since the fetch after a deletion replaces the
        // rows and the button with them.
        const qint64 id = suggestion.id;
        connect(remove, &QToolButton::clicked, this, [this, id] { deleteAssignment(this, id); });
        rows.append(CustomDataRow{{
            {new QLabel(QString::number(suggestion.id))},
            {new QLabel(suggestion.createdAt)},
            {new QLabel(partytext::oneLine(suggestion.studentName))},
            {new PartyTextLabel(suggestion.feedback)},
            {remove},
        }});
    }
    m_table->setRows(rows);
}

MainSuggestionPage::MainSuggestionPage(SuggestionStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("mainSuggestionPage"));
    setAttribute(Qt::WA_StyledBackground);
    m_dataTable = new DataTableExampleApp(store, this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 16);
    column->addWidget(m_dataTable);
}

QWidget* MainSuggestionPage::getScreen() {
    QWidget* screen = getBaseScreen<SuggestionAppState>(
        suggestion::suggestionStateReducer, SuggestionAppState{}, [](QWidget* holder) {
            return new MainSuggestionPage(*findStore<SuggestionAppState>(holder), holder);
        });
    screen->setAccessibleName(QStringLiteral("Suggestion"));
    return screen;
}

// The first page is asked for once the page is in the window, where the signed-in user's token is found.
void MainSuggestionPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing the page again after it was hidden doesn't start another first fetch.
    if (m_started)
        return;
    m_started = true;
    getAllFeedback(this, 1);
}

QCoro::Task<> getAllFeedback(QPointer<QWidget> context, qint64 page) {
    if (!context)
        co_return;
    QPointer<SuggestionStore> store = findStore<SuggestionAppState>(context);
    if (!store)
        co_return;
    AllStudentFeedbackRequestModel request;
    request.limit = DataTableExampleApp::rowsPerPage;
    request.page = page;
    request.search = QString();
    RemoteDataSource& remote = services(context).remote();
    // Only the latest fetch is stored: an earlier one answered late would show a page the table has left.
    const qint64 ticket = store->property(latestFetchKey).toLongLong() + 1;
    store->setProperty(latestFetchKey, ticket);
    const auto answer =
        co_await attempt(remote.getAllStudentFeedback(request), store, lcFeedback, "Suggestions failed");
    // Abandoned is tested first, so the store isn't read in that case. After two quick presses
    // with tickets 4 and 5, answer 4 finds 5 stored and is dropped, even if it failed, so it can't
    // pull the pager back.
    if (answer.outcome == CallOutcome::Abandoned || store->property(latestFetchKey).toLongLong() != ticket)
        co_return;
    if (!answer.answered()) {
        if (context)
            pagerBackToShownPage(context, *store);
        co_return;
    }
    // The rows go last, so the page count and page number are already dispatched when they change.
    // An answer for page 3 stores 4.
    store->dispatch(suggestion::UpdateFeedbackData{answer.data().totalPages});
    store->dispatch(suggestion::UpdatePage{answer.data().page + 1});
    store->dispatch(suggestion::UpdateData{answer.data().data});
}

QCoro::Task<> deleteAssignment(QPointer<QWidget> context, qint64 id) {
    if (!context)
        co_return;
    QPointer<SuggestionStore> store = findStore<SuggestionAppState>(context);
    if (!store)
        co_return;
    RemoteDataSource& remote = services(context).remote();
    QPointer<QWidget> window = context->window();
    const auto answer =
        co_await attempt(remote.deleteStudentFeedback(id), store, lcFeedback, "Deleting a suggestion failed");
    if (answer.outcome == CallOutcome::Abandoned || !context || !window)
        co_return;
    // The floor of 1 covers a store that has had no answer yet, where 1 - 1 would ask for page 0.
    // The fetch isn't awaited, so the message doesn't wait for it.
    if (answer.answered()) {
        // The store's page is the one after the page shown.
        getAllFeedback(context, qMax<qint64>(1, store->state().page - 1));
        showToast(window, QStringLiteral("Feedback Deleted Succesfully"), ToastKind::success);
    } else {
        showCallFailure(answer.outcome, window, QStringLiteral("Some issue, please try again"));
    }
}
