/*
 * Draws an agenda as a column of dotted lines. setAgenda compares the new text with the last one,
 * empties the column and rebuilds it from the shortened preview, while the full text stays in
 * m_agenda for "Show more". shownLines reads the texts back from the labels themselves, so the
 * object names given to them matter.
 */
#include "pages/common/recordingplayer/agenda_lines_view.h"

#include "components/text/full_text_view.h"
#include "pages/common/recordingplayer/agenda_lines.h"
#include "utils/party_text.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QLabel* lineLabel(const QString& text, const char* objectName, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    // Agenda text is shown as written; automatic detection could render markup in it.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

AgendaLinesView::AgendaLinesView(QWidget* parent, int lineSpacing) : QWidget(parent) {
    setObjectName(QStringLiteral("agendaLines"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(lineSpacing);
    // Draws "No Data" at once, so the view is not blank before its first agenda arrives.
    setAgenda(QString());
}

void AgendaLinesView::setAgenda(const QString& agenda) {
    // m_agenda starts empty too, so without m_drawn the constructor's call would count as
    // unchanged and draw nothing.
    if (m_drawn && agenda == m_agenda)
        return;
    m_drawn = true;
    m_agenda = agenda;
    // takeAt only detaches the item, so the widget must be deleted as well, and before the item
    // that leads to it. Deleting a row takes its dot and text label along. Immediate deletion also
    // keeps old labels out of shownLines.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Only the agenda's preview is laid out here; the rest is behind "Show more".
    const partytext::Preview preview = partytext::preview(agenda);
    // Two limits apply in turn: the preview shortens the text, then parseAgenda keeps four lines,
    // so a preview of six lines shows the first four.
    const QStringList lines = parseAgenda(preview.text);
    if (lines.isEmpty()) {
        m_column->addWidget(lineLabel(QStringLiteral("No Data"), "previewAgendaEmpty", this));
        return;
    }
    for (const QString& line : lines) {
        auto* row = new QWidget(this);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(8);
        auto* dot = new QLabel(row);
        dot->setObjectName(QStringLiteral("previewAgendaDot"));
        dot->setFixedSize(6, 6);
        rowLayout->addWidget(dot, 0, Qt::AlignTop);
        rowLayout->addWidget(lineLabel(line, "previewAgendaLine", row), 1);
        m_column->addWidget(row);
    }
    if (preview.cut) {
        // The click handler reads m_agenda when pressed, so it opens the whole agenda currently
        // set, not the preview.
        m_column->addWidget(showMoreButton("agendaShowMore", QStringLiteral("Show more of the agenda"),
                                           [this] { showFullText(this, QStringLiteral("Agenda"), m_agenda); }, this),
                            0, Qt::AlignLeft);
    }
}

QStringList AgendaLinesView::shownLines() const {
    QStringList lines;
    // The search is recursive because the line labels sit inside row widgets, while "No Data" is a
    // direct child. The dots are labels too and are left out by name.
    for (const QLabel* label : findChildren<QLabel*>()) {
        if (label->objectName() != QLatin1String("previewAgendaDot"))
            lines << label->text();
    }
    return lines;
}
