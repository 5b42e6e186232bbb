#include "components/popups/timetable/view_timetable.h"

#include "base/logging.h"
#include "base/overlay.h"
#include "components/navbar/nav_icon.h"
#include "components/pdfviewer/pdf_time_table.h"
#include "components/popups/timetable/delete_time_table_popup.h"
#include "store/services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

ViewTimetable::ViewTimetable(AppStore& store, QWidget* parent) : QFrame(parent), m_store(&store) {
    setObjectName(QStringLiteral("viewTimetable"));
    setAccessibleName(QStringLiteral("VESK Time Table"));

    auto* title = new QLabel(QStringLiteral("VESK Time Table"), this);
    title->setObjectName(QStringLiteral("dialogTitle"));
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("dialogClose"));
    m_close->setAccessibleName(QStringLiteral("Close"));
    m_close->setToolTip(QStringLiteral("Close"));
    m_close->setIcon(navIcon(QStringLiteral("close"), QColor(darkTextRgb), 20, devicePixelRatioF()));
    m_close->setIconSize(QSize(20, 20));
    m_close->setCursor(Qt::PointingHandCursor);
    connect(m_close, &QToolButton::clicked, this, [this] { closeOverlay(this); });
    auto* header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(m_close);

    m_empty = new QLabel(QStringLiteral("There is no time table available"), this);
    m_empty->setObjectName(QStringLiteral("viewTimetableEmpty"));
    m_empty->setAlignment(Qt::AlignCenter);

    auto* listHolder = new QWidget;
    listHolder->setObjectName(QStringLiteral("viewTimetableList"));
    m_list = new QVBoxLayout(listHolder);
    m_list->setContentsMargins(0, 0, 8, 0);
    m_list->setSpacing(16);
    m_list->addStretch(1);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("viewTimetableScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->setWidget(listHolder);
    m_scroll->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 12, 16);
    column->setSpacing(12);
    column->addLayout(header);
    column->addWidget(m_empty, 1);
    column->addWidget(m_scroll, 1);
}

// As wide as the window and 800 high, kept inside a smaller window so the close button stays reachable.
QSize ViewTimetable::sizeHint() const {
    const QWidget* frame = window();
    if (frame == this)
        return {960, contentHeight};
    return {frame->width() - 32, qMin(contentHeight, frame->height() - 32)};
}

void ViewTimetable::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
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
    for (PdfTimeTable* viewer : std::as_const(m_viewers))
        delete viewer;
    m_viewers.clear();
    for (const auto& timetable : std::as_const(m_timetables)) {
        auto* viewer = new PdfTimeTable(*m_store, timetable, [this](qint64 id) { openDeleteConfirmation(id); });
        viewer->setFixedHeight(viewerHeight);
        m_list->insertWidget(m_list->count() - 1, viewer);
        m_viewers.push_back(viewer);
    }
    m_empty->setVisible(m_timetables.isEmpty());
    m_scroll->setVisible(!m_timetables.isEmpty());
}

void ViewTimetable::removeTimetable(qint64 id) {
    QList<TimeTableDataModel> kept = m_timetables;
    kept.removeIf([id](const TimeTableDataModel& timetable) { return timetable.id == id; });
    if (kept.size() != m_timetables.size())
        setTimetables(std::move(kept));
}

void ViewTimetable::openDeleteConfirmation(qint64 id) {
    if (!m_store)
        return;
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
    view->m_loading = false;
    if (answer.answered())
        view->setTimetables(answer.data().data);
}
