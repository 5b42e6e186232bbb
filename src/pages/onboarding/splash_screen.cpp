#include "pages/onboarding/splash_screen.h"

#include "base/navigation.h"
#include "base/platform_services.h"
#include "components/logo.h"

#include <QVBoxLayout>

SplashScreen::SplashScreen(std::function<QWidget*()> next, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SplashScreen"));
    setAccessibleName(QStringLiteral("VESK"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(createLogo(120, this), 0, Qt::AlignCenter);
    platform().singleShot(entranceMs, this, [this, next = std::move(next)] {
        pushAndRemoveUntilWithoutAnimation(this, next());
    });
}
