#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QVBoxLayout;

// The agenda of a class drawn as in the class preview: a dot before each of its first lines, or "No Data"
// for an empty agenda. Redrawn only when the agenda text changes.
class AgendaLinesView final : public QWidget {
    Q_OBJECT
public:
    explicit AgendaLinesView(QWidget* parent = nullptr);

    void setAgenda(const QString& agenda);
    // The texts shown, "No Data" alone for an empty agenda.
    QStringList shownLines() const;

private:
    QVBoxLayout* m_column;
    QString m_agenda;
    bool m_drawn = false;
};
