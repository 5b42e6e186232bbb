#pragma once

#include <QObject>

// The nearest object of type T among the children of `context` and of each of its ancestors, or nullptr.
// The services a screen uses (its store, the live class session) hang in the object tree above it.
template <class T>
T* findAbove(const QObject* context) {
    for (const QObject* node = context; node; node = node->parent()) {
        for (QObject* child : node->children()) {
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        }
    }
    return nullptr;
}
