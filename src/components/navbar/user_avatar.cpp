/*
 * Draws a round button whose text is the initial derived from the user's name. setName() stores
 * that letter as the button text, which painting and letter() both read back, and keeps the full
 * name as the tooltip.
 */
#include "components/navbar/user_avatar.h"

#include "components/navbar/nav_icon.h"

#include <QKeyEvent>
#include <QPainter>

QString avatarLetter(const QString& name) {
    if (name.isEmpty())
        return {};
    // A letter outside the basic plane takes two code units.
    const qsizetype length = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
    // "arun" gives "A". Upper-casing can lengthen the text, as "ß" becomes "SS".
    return name.left(length).toUpper();
}

UserAvatar::UserAvatar(int diameter, QWidget* parent) : QAbstractButton(parent), m_diameter(diameter) {
    setObjectName(QStringLiteral("userAvatar"));
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus); // the focus ring shows for keyboard users only
}

void UserAvatar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is not passed on, so one press gives one click.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void UserAvatar::setName(const QString& name) {
    setText(avatarLetter(name));
    setToolTip(name);
    update();
}

void UserAvatar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(brandBlueRgb));
    painter.drawEllipse(rect());
    if (hasFocus()) {
        painter.setPen(QPen(QColor(darkTextRgb), 2));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel so the two-pixel ring stays within the circle.
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    QFont letterFont = font();
    // The letter is 9/20 of the diameter: 40 gives 18, while 20 gives 9 and is raised to 10.
    letterFont.setPixelSize(qMax(10, m_diameter * 9 / 20));
    letterFont.setWeight(QFont::DemiBold);
    painter.setFont(letterFont);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
