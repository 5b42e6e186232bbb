/*
 * Turns a class status and the user's role into a label, a tone and an enabled flag, then builds a
 * button from them once. The look is not recomputed later, so a changed status needs a new button.
 */
#include "components/button/join_class_btn.h"

// Matching is exact and case-sensitive. The role only changes the label, and only for the first
// two statuses: "SCHEDULED" reads "Start" for a teacher and "Join Class" for a student.
JoinClassBtn::Look JoinClassBtn::lookFor(const QString& status, bool isTeacher) {
    if (status == QLatin1String("SCHEDULED"))
        return {isTeacher ? QStringLiteral("Start") : QStringLiteral("Join Class"), QStringLiteral("start"),
                true};
    if (status == QLatin1String("NOT_STARTED"))
        return {isTeacher ? QStringLiteral("Start") : QStringLiteral("Not Started"), QStringLiteral("start"),
                true};
    if (status == QLatin1String("ONGOING"))
        return {QStringLiteral("Ongoing"), QStringLiteral("ongoing"), true};
    if (status == QLatin1String("FINISHED"))
        return {QStringLiteral("View Recording"), QStringLiteral("finished"), true};
    if (status == QLatin1String("NOT_CONDUCTED"))
        return {QStringLiteral("Not Conducted"), QStringLiteral("notConducted"), false};
    // Any other status, including an empty one, leaves the button pressable but without text.
    return {QString(), QStringLiteral("start"), true};
}

JoinClassBtn::JoinClassBtn(const QString& status, bool isTeacher, std::function<void()> onOpen,
                           QWidget* parent)
    : QPushButton(parent) {
    const Look look = lookFor(status, isTeacher);
    setObjectName(QStringLiteral("joinClassBtn"));
    setProperty("tone", look.tone);
    setText(look.label);
    // An unknown status has no label; the button still needs a name for screen readers and tests.
    setAccessibleName(look.label.isEmpty() ? QStringLiteral("Open class") : look.label);
    setEnabled(look.enabled);
    setCursor(look.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setMinimumHeight(defaultHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The action moves into the connection, which keeps it for the button's life; an empty
    // function makes a press do nothing.
    connect(this, &QPushButton::clicked, this, [onOpen = std::move(onOpen)] {
        if (onOpen)
            onOpen();
    });
}
