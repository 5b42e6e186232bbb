/*
 * Splits an agenda at "\r\n" and keeps at most four lines.
 */
#include "pages/common/recordingplayer/agenda_lines.h"

QStringList parseAgenda(const QString& agenda) {
    // Splitting an empty string would give one empty line, and callers rely on an empty list to
    // show "No Data".
    if (agenda.isEmpty())
        return {};
    return agenda.split(QStringLiteral("\r\n")).mid(0, maxAgendaLines);
}
