#pragma once

#include <QPushButton>
#include <QString>

#include <functional>

// The status button of a scheduled class: its label, colours and whether it can be pressed follow the
// class status and the user's role. Pressing an enabled button runs the open action; a disabled one
// ignores presses.
class JoinClassBtn final : public QPushButton {
    Q_OBJECT
public:
    // How a button looks for one status and role. `tone` selects the colours in the style sheet.
    struct Look {
        QString label;
        QString tone; // "start", "ongoing", "finished" or "notConducted"
        bool enabled = true;

        bool operator==(const Look&) const = default;
    };
    static Look lookFor(const QString& status, bool isTeacher);

    JoinClassBtn(const QString& status, bool isTeacher, std::function<void()> onOpen,
                 QWidget* parent = nullptr);

    static constexpr int defaultHeight = 48;
};
