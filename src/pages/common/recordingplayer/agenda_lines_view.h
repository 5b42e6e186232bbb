#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QVBoxLayout;

// The agenda of a class as the class screens draw it: a dot before each of its first lines, "Show more" when
// the agenda goes on past its preview, or "No Data" for an empty agenda. `lineSpacing` is the gap between
// the lines. Redrawn only when the agenda text changes.
class AgendaLinesView final : public QWidget {
    Q_OBJECT
public:
    explicit AgendaLinesView(QWidget* parent = nullptr, int lineSpacing = 6);

    void setAgenda(const QString& agenda);
    // The texts shown, "No Data" alone for an empty agenda.
    QStringList shownLines() const;

private:
    QVBoxLayout* m_column;
    QString m_agenda;
    bool m_drawn = false;
};
