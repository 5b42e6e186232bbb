/*
 * Shows one screen in a layout without margins, so it fills the widget.
 */
#include "base/base_screen.h"

#include <QVBoxLayout>

BaseScreen::BaseScreen(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void BaseScreen::setChild(QWidget* child) {
    m_child = child;
    // The layout makes this widget the child's parent and owner.
    layout()->addWidget(child);
}
