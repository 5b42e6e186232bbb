#include "components/navbar/navbar_mobile.h"

NavbarMobile::NavbarMobile(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("NavbarMobile"));
    setAccessibleName(QStringLiteral("Bottom navigation bar"));
    setFixedHeight(70);
}
