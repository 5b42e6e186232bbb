/*
 * Loads the timetables and shows each in its own PDF viewer within a scrolling list, or a label
 * when there are none. The first show starts getAllTimeTable, whose answer goes to setTimetables.
 * That method rebuilds the viewers from scratch, and removeTimetable uses it too. A viewer's
 * delete request opens a confirmation over this dialog, which can report back a timetable deleted
 * after the confirmation was closed.
 */
#include "components/popups/timetable/view_timetable.h"

#include "base/logging.h"
#include "base/overlay.h"
#include "components/pdfviewer/pdf_time_table.h"
#include "components/popups/timetable/delete_time_table_popup.h"
#include "store/services.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

ViewTimetable::ViewTimetable(AppStore& store, QWidget* parent)
    : FormDialog(QStringLiteral("viewTimetable"), QStringLiteral("VESK Time Table"),
                 {.margins = {20, 12, 12, 16}, .closeIconSize = 20}, parent),
      m_store(&store) {
    m_empty = new QLabel(QStringLiteral("There is no time table available"), this);
    m_empty->setObjectName(QStringLiteral("viewTimetableEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);
    addBody(m_empty, 1);

    auto* listHolder = new QWidget;
    listHolder->setObjectName(QStringLiteral("viewTimetableList"));
    m_list = new QVBoxLayout(listHolder);
    m_list->setContentsMargins(0, 0, 8, 0);
    m_list->setSpacing(16);
    // This stretch stays the last item and pushes the viewers to the top; setTimetables inserts in
    // front of it.
    m_list->addStretch(1);
    QScrollArea* scroll = addScrollingBody(listHolder, QStringLiteral("viewTimetableScroll"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->hide();
}

// As wide as the window and 800 high, kept inside a smaller window so the close button stays reachable.
QSize ViewTimetable::sizeHint() const {
    const QWidget* frame = window();
    // Without a surrounding window there is nothing to measure but the dialog itself, so a fixed
    // size is used.
    if (frame == this)
        return {960, contentHeight};
    // In a 1280 by 720 window this gives 1248 by 688; in a 1920 by 1080 window the height stops at
    // 800.
    return {frame->width() - 32, qMin(contentHeight, frame->height() - 32)};
}

void ViewTimetable::showEvent(QShowEvent* event) {
    FormDialog::showEvent(event);
    // A show event comes each time the dialog is shown again, and m_requested limits the load to
    // the first one.
    if (m_requested || !m_store)
        return;
    m_requested = true;
    m_loading = true;
    getAllTimeTable(this);
}

void ViewTimetable::setTimetables(QList<TimeTableDataModel> timetables) {
    if (!m_store)
        return;
    m_timetables = std::move(timetables);
    // Deleting a viewer also takes it out of the layout, so only the stretch is left before the
    // new viewers go in.
    for (PdfTimeTable* viewer : std::as_const(m_viewers))
        delete viewer;
    m_viewers.clear();
    for (const auto& timetable : std::as_const(m_timetables)) {
        auto* viewer = new PdfTimeTable(*m_store, timetable, [this](qint64 id) { openDeleteConfirmation(id); });
        viewer->setFixedHeight(viewerHeight);
        // The index is that of the stretch: with count 1 the first viewer goes to 0, with count 2
        // the next goes to 1, which keeps the order of the list.
        m_list->insertWidget(m_list->count() - 1, viewer);
        m_viewers.push_back(viewer);
    }
    m_empty->setVisible(m_timetables.isEmpty());
    scrollArea()->setVisible(!m_timetables.isEmpty());
}

void ViewTimetable::removeTimetable(qint64 id) {
    QList<TimeTableDataModel> kept = m_timetables;
    kept.removeIf([id](const TimeTableDataModel& timetable) { return timetable.id == id; });
    // An id that is not in the list leaves the sizes equal, and the existing viewers are not
    // rebuilt for nothing.
    if (kept.size() != m_timetables.size())
        setTimetables(std::move(kept));
}

void ViewTimetable::openDeleteConfirmation(qint64 id) {
    if (!m_store)
        return;
    // The callback can run after this view has closed, so it holds a guarded pointer instead of
    // this.
    QPointer<ViewTimetable> view = this;
    showDialog(this, new DeleteTimeTablePopup(*m_store, id, this, [view](qint64 deleted) {
                   if (view)
                       view->removeTimetable(deleted);
               }));
}

QCoro::Task<> getAllTimeTable(QPointer<ViewTimetable> view) {
    RemoteDataSource& remote = services(view).remote();
    const auto answer =
        co_await attempt(remote.getAllTimeTable(), view, lcSchedule, "Timetables could not be loaded");
    if (!view)
        co_return;
    // Cleared for failed answers too; those leave the list as it was.
    view->m_loading = false;
    if (answer.answered())
        view->setTimetables(answer.data().data);
}
