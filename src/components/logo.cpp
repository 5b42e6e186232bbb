/*
 * Loads the logo from the application's resources and scales it smoothly to the given height, with
 * the width following in proportion.
 */
#include "components/logo.h"

#include <QLabel>
#include <QPixmap>

QWidget* createLogo(int height, QWidget* parent) {
    auto* logo = new QLabel(parent);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setAccessibleName(QStringLiteral("VESK"));
    const QPixmap image(QStringLiteral(":/images/vesklogo.png"));
    logo->setPixmap(image.scaledToHeight(height, Qt::SmoothTransformation));
    logo->setFixedHeight(height);
    return logo;
}
