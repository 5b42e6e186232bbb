#include "components/mobileAppbar/mobile_appbar.h"

#include "components/logo.h"

#include <QHBoxLayout>

Mobileappbar::Mobileappbar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Mobileappbar"));
    setAccessibleName(QStringLiteral("Top bar"));
    setFixedHeight(56);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->addWidget(createLogo(40, this));
    row->addStretch(1);
}
