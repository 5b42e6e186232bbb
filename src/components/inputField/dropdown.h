#pragma once

#include "components/inputField/field_frame.h"

#include <QList>

#include <functional>
#include <optional>

class QComboBox;

struct DropdownEntry {
    QString value;
    QString label;

    bool operator==(const DropdownEntry&) const = default;
};

// A full-width drop-down list. While no entry is selected it shows the hint in light grey, cut with an
// ellipsis when it does not fit. Choosing an entry calls `onChanged` with its value; setting the entries
// or the selection from outside never calls it.
class Dropdown final : public FieldFrame {
    Q_OBJECT
public:
    Dropdown(const QList<DropdownEntry>& entries, const std::optional<QString>& selectedValue,
             const QString& errorText, std::function<void(const QString&)> onChanged, const QString& hint,
             QWidget* parent = nullptr);

    // Keeps the selected value when it is still among the entries.
    void setEntries(const QList<DropdownEntry>& entries);
    QList<DropdownEntry> entries() const { return m_entries; }
    // A value that is none or not among the entries shows the hint.
    void setSelectedValue(const std::optional<QString>& value);
    std::optional<QString> selectedValue() const;
    void setHint(const QString& hint);

    QComboBox* comboBox() const { return m_combo; }

private:
    void showSelection();

    QComboBox* m_combo;
    QList<DropdownEntry> m_entries;
    std::optional<QString> m_selected;
    std::function<void(const QString&)> m_onChanged;
};
