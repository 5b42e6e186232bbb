/*
 * Builds a page with one centred label showing the given title, which also serves as the page's
 * accessible name.
 */
#include "components/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent) : QWidget(parent) {
    setAccessibleName(title);
    auto* column = new QVBoxLayout(this);
    auto* label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("placeholderTitle"));
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
}
