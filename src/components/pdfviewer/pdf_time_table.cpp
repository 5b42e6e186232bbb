/*
 * Wraps the document viewer for one timetable and, for a teacher, adds a delete button to the
 * viewer's toolbar. The user kind is read from the store once, during construction, so a later
 * profile change does not add or remove the button.
 */
#include "components/pdfviewer/pdf_time_table.h"

#include "components/pdfviewer/pdf_viewer_from_url_point.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

bool isTeacher(const AppStore& store) {
    const auto& profile = store.state().userDataAppState.userData;
    // An empty id counts as no profile, whatever the user type says.
    return !profile.id.isEmpty() && profile.userType == 1;
}

} // namespace

PdfTimeTable::PdfTimeTable(AppStore& store, TimeTableDataModel timetable, std::function<void(qint64 id)> onDelete,
                           QWidget* parent)
    : QWidget(parent), m_timetable(std::move(timetable)) {
    setObjectName(QStringLiteral("PdfTimeTable"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Reads the url from the member, as the parameter has already been moved from.
    m_viewer = new PdfViewerFromUrlPoint(store, m_timetable.url, PdfViewerFromUrlPoint::Interaction::Select, this);
    column->addWidget(m_viewer);

    if (!isTeacher(store))
        return;
    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("pdfTimeTableDelete"));
    m_delete->setIcon(QIcon(QStringLiteral(":/images/delete.svg")));
    m_delete->setIconSize(QSize(22, 22));
    m_delete->setAutoRaise(true);
    m_delete->setCursor(Qt::PointingHandCursor);
    m_delete->setToolTip(QStringLiteral("Delete"));
    m_delete->setAccessibleName(QStringLiteral("Delete"));
    m_viewer->addToolbarWidget(m_delete);
    const qint64 id = m_timetable.id;
    connect(m_delete, &QToolButton::clicked, this, [onDelete = std::move(onDelete), id] {
        // Calling an empty std::function would throw, so a missing callback makes the click do
        // nothing.
        if (onDelete)
            onDelete(id);
    });
}
