/*
 * Lists the names of picked files and forwards button presses to two callbacks, without changing
 * the list itself. A close button hands its name to the owner, and the lines change only when the
 * owner passes a new list to setNames. Each new list replaces all the lines rather than just those
 * that differ.
 */
#include "components/filebox/picked_file.h"

#include "components/card/elided_label.h"
#include "components/inputField/field_frame.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The read-only field in the shared field frame, so it looks like the popups' other fields.
class FilesField final : public FieldFrame {
public:
    FilesField(QLineEdit* edit, QWidget* parent) : FieldFrame(parent) { addToBox(edit, 1); }
};

} // namespace

PickedFile::PickedFile(std::function<void()> pick, std::function<void(const QString& name)> remove,
                       QStringList names, QWidget* parent)
    : QWidget(parent), m_pick(std::move(pick)), m_remove(std::move(remove)) {
    setObjectName(QStringLiteral("PickedFile"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("pickedFileField"));
    m_field->setReadOnly(true);
    m_field->setPlaceholderText(QStringLiteral("Files to upload"));
    m_field->setAccessibleName(QStringLiteral("Files to upload"));
    useHintColour(m_field);
    row->addWidget(new FilesField(m_field, this), 1);
    m_select = new QPushButton(QStringLiteral("Select Files"), this);
    m_select->setObjectName(QStringLiteral("pickedFileSelect"));
    m_select->setAccessibleName(QStringLiteral("Select Files"));
    m_select->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_select, 0, Qt::AlignTop);
    column->addLayout(row);

    m_lines = new QVBoxLayout;
    m_lines->setSpacing(2);
    column->addLayout(m_lines);

    connect(m_select, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so without a callback the button simply does
        // nothing.
        if (m_pick)
            m_pick();
    });

    m_names = std::move(names);
    rebuild();
}

void PickedFile::setNames(QStringList names) {
    // Order counts in this comparison: the same names in another order rebuild the lines.
    if (names == m_names)
        return;
    m_names = std::move(names);
    rebuild();
}

void PickedFile::rebuild() {
    // A line may be going because its own close button was pressed: it is deleted once that click is over.
    for (QWidget* line : std::as_const(m_lineWidgets)) {
        // Deferred deletion leaves the old line in the layout until the event loop runs. Hidden,
        // it takes no room there, so old and new lines are not shown together.
        line->hide();
        line->deleteLater();
    }
    // Both lists are emptied at once, so removeButtons() does not return buttons that are waiting
    // for deletion.
    m_lineWidgets.clear();
    m_removeButtons.clear();
    for (const QString& name : std::as_const(m_names)) {
        auto* line = new QWidget(this);
        line->setObjectName(QStringLiteral("pickedFileLine"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(4, 0, 0, 0);
        row->setSpacing(6);
        auto* label = new ElidedLabel(name, line);
        label->setObjectName(QStringLiteral("pickedFileName"));
        auto* close = new QToolButton(line);
        close->setObjectName(QStringLiteral("pickedFileRemove"));
        close->setIcon(QIcon(QStringLiteral(":/images/close.svg")));
        close->setIconSize(QSize(16, 16));
        close->setAutoRaise(true);
        close->setCursor(Qt::PointingHandCursor);
        close->setToolTip(QStringLiteral("Remove ") + name);
        close->setAccessibleName(QStringLiteral("Remove ") + name);
        row->addWidget(label, 1);
        row->addWidget(close);
        // The name is captured by value because the loop variable refers into m_names, which
        // setNames may replace while the button still exists. If a name occurs twice, both lines
        // pass the same text, so the callback cannot tell them apart.
        connect(close, &QToolButton::clicked, this, [this, name] {
            if (m_remove)
                m_remove(name);
        });
        m_lines->addWidget(line);
        m_lineWidgets.append(line);
        m_removeButtons.append(close);
    }
}
