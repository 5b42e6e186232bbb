#include "components/inputField/dropdown.h"

#include <QComboBox>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

namespace {

// The style sheet greys the shown text while the hint is shown, keyed on the "showingHint" property.
void syncHintState(QComboBox* combo) {
    const bool showingHint = combo->currentIndex() < 0;
    if (combo->property("showingHint").isValid() && combo->property("showingHint").toBool() == showingHint)
        return;
    combo->setProperty("showingHint", showingHint);
    combo->style()->unpolish(combo);
    combo->style()->polish(combo);
    combo->update();
}

// A combo box that draws its shown text (an entry's label or the hint) itself, cut with an ellipsis
// instead of clipped, and a chevron at its right end; the outline around it is the field box's.
class ElidingComboBox final : public QComboBox {
public:
    explicit ElidingComboBox(QWidget* parent) : QComboBox(parent) {
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(4);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(this, &QComboBox::currentIndexChanged, this, [this] { syncHintState(this); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int arrowWidth = 24;
        constexpr int textIndent = 3;
        QPainter painter(this);
        // The style sheet's colour for the current state: light grey for the hint, greyed when disabled.
        const QColor colour = palette().color(QPalette::ButtonText);
        const QRect textRect = rect().adjusted(textIndent, 0, -arrowWidth, 0);
        const QString shown = currentIndex() < 0 ? placeholderText() : currentText();
        painter.setPen(colour);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(shown, Qt::ElideRight, textRect.width()));

        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(isEnabled() ? QColor(0x61, 0x61, 0x61) : colour, 1.6, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        const QPointF centre(width() - arrowWidth / 2.0, height() / 2.0);
        painter.drawPolyline(
            QList<QPointF>{centre + QPointF(-4.5, -2), centre + QPointF(0, 2.5), centre + QPointF(4.5, -2)});
    }
};

} // namespace

Dropdown::Dropdown(const QList<DropdownEntry>& entries, const std::optional<QString>& selectedValue,
                   const QString& errorText, std::function<void(const QString&)> onChanged,
                   const QString& hint, QWidget* parent)
    : FieldFrame(parent), m_combo(new ElidingComboBox(this)), m_selected(selectedValue),
      m_onChanged(std::move(onChanged)) {
    m_combo->setObjectName(QStringLiteral("dropdown"));
    setHint(hint);
    setEntries(entries);
    setErrorText(errorText);
    addToBox(m_combo, 1);

    // `activated` comes only from the user's choice, never from the setters.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= m_entries.size())
            return;
        m_selected = m_entries.at(index).value;
        if (m_onChanged)
            m_onChanged(m_entries.at(index).value);
    });
}

void Dropdown::setEntries(const QList<DropdownEntry>& entries) {
    if (entries == m_entries && m_combo->count() == entries.size())
        return;
    m_entries = entries;
    {
        const QSignalBlocker blocker(m_combo);
        m_combo->clear();
        for (const auto& entry : entries)
            m_combo->addItem(entry.label, entry.value);
    }
    showSelection();
}

void Dropdown::setSelectedValue(const std::optional<QString>& value) {
    m_selected = value;
    showSelection();
}

std::optional<QString> Dropdown::selectedValue() const {
    const int index = m_combo->currentIndex();
    if (index < 0 || index >= m_entries.size())
        return std::nullopt;
    return m_entries.at(index).value;
}

void Dropdown::setHint(const QString& hint) {
    m_combo->setPlaceholderText(hint);
    m_combo->setAccessibleName(hint);
    m_combo->update();
}

void Dropdown::showSelection() {
    int index = -1;
    for (qsizetype i = 0; m_selected && i < m_entries.size(); ++i) {
        if (m_entries.at(i).value == *m_selected) {
            index = int(i);
            break;
        }
    }
    m_combo->setCurrentIndex(index);
    // Also when the index did not change while the entries were replaced with signals blocked.
    syncHintState(m_combo);
}
