#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The list of local files a teacher's popup is about to upload (the popup keeps them as UploadFile records
// and their names): a read-only field (hint "Files to upload")
// with a "Select Files" button that calls `pick`, and under it one line per name with a close button that
// calls `remove` with that name. What a pick or a removal changes is the calling popup's own; it passes
// the new names with setNames.
class PickedFile final : public QWidget {
    Q_OBJECT
public:
    PickedFile(std::function<void()> pick, std::function<void(const QString& name)> remove, QStringList names,
               QWidget* parent = nullptr);

    // Shows `names` in place of the current lines.
    void setNames(QStringList names);
    QStringList names() const { return m_names; }

    QLineEdit* field() const { return m_field; }
    QPushButton* selectButton() const { return m_select; }
    // The close buttons of the lines, in the order of the names.
    QList<QToolButton*> removeButtons() const { return m_removeButtons; }

private:
    void rebuild();

    std::function<void()> m_pick;
    std::function<void(const QString&)> m_remove;
    QStringList m_names;
    QLineEdit* m_field;
    QPushButton* m_select;
    QVBoxLayout* m_lines;
    QList<QWidget*> m_lineWidgets;
    QList<QToolButton*> m_removeButtons;
};
