#pragma once

#include <QString>
#include <QStringList>

// How many of an agenda's lines the class screens show.
inline constexpr int maxAgendaLines = 4;

// The agenda's lines as shown: the first `maxAgendaLines` lines of the "\r\n"-separated text; none for an
// empty agenda.
QStringList parseAgenda(const QString& agenda);
