#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// Colours the bars paint themselves (the style sheet has the same values).
inline constexpr QRgb brandBlueRgb = 0xFF3C8DBC;
inline constexpr QRgb darkTextRgb = 0xFF2C3329;

// The line icon ":/icons/<name>.svg" drawn in one colour, `size` logical pixels square, sharp at the
// given device pixel ratio.
QPixmap navIcon(const QString& name, const QColor& color, int size, qreal devicePixelRatio = 1.0);
