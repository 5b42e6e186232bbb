#pragma once

// The toasts a window shows, as comparable values: text and kind, oldest first.

#include "utils/toast.h"

#include <QString>
#include <QWidget>

#include <ostream>
#include <vector>

struct ShownToast {
    QString text;
    ToastKind kind;
    bool operator==(const ShownToast&) const = default;
};

inline void PrintTo(const ShownToast& toast, std::ostream* out) {
    *out << '"' << toast.text.toStdString() << "\" kind " << static_cast<int>(toast.kind);
}

inline std::vector<ShownToast> toastsIn(const QWidget& window) {
    std::vector<ShownToast> shown;
    for (const auto* toast : window.findChildren<Toast*>())
        shown.push_back({toast->text(), toast->kind()});
    return shown;
}
