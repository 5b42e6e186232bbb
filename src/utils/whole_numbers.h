#pragma once

#include <QtGlobal>

#include <limits>

// a + b, stopping at the ends of the range instead of wrapping round: times from the server can be any whole
// number.
constexpr qint64 saturatedSum(qint64 a, qint64 b) {
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    if (b > 0 && a > most - b)
        return most;
    if (b < 0 && a < least - b)
        return least;
    return a + b;
}
