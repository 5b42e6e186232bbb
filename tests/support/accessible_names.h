#pragma once

// What assistive tools are told is on screen below `root`: the accessible names of every node of its
// accessibility tree that is not invisible, depth first.

#include <QAccessible>
#include <QStringList>

#include <functional>

inline QStringList shownAccessibleNames(QObject* root) {
    QStringList names;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node || node->state().invisible)
            return;
        names << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return names;
}
