#include "components/navbar/navbar.h"

#include "components/logo.h"

#include <QHBoxLayout>

Navbar::Navbar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Navbar"));
    setAccessibleName(QStringLiteral("Navigation bar"));
    setFixedHeight(64);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(createLogo(34, this));
    row->addStretch(1);
}
