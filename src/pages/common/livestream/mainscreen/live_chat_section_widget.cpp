/*
 * Stacks the class box at a fixed height of 200 above the tabbed panel, whose stretch of 1 gives
 * it the rest of the column; both get the store and are children of this widget.
 */
#include "pages/common/livestream/mainscreen/live_chat_section_widget.h"

#include "pages/common/livestream/mainscreen/live_class_detail.h"
#include "pages/common/livestream/mainscreen/live_left_part.h"

#include <QVBoxLayout>

LiveChatSectionWidget::LiveChatSectionWidget(AppStore& store, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LiveChatSectionWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 0, 8);
    column->setSpacing(8);
    auto* detail = new LiveClassDetail(store, this);
    detail->setFixedHeight(200);
    column->addWidget(detail);
    m_leftPart = new LiveLeftPart(store, this);
    column->addWidget(m_leftPart, 1);
}
