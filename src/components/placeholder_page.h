#pragma once

#include <QWidget>

// A plain page that names a screen still to be built, so navigation can already reach it.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(const QString& title, QWidget* parent = nullptr);
};
