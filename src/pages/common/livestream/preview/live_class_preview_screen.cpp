/*
 * Arranges the video preview and the class panel side by side on wide screens and one above the
 * other on narrow ones, where the join button is pinned to the bottom edge. Show and resize events
 * both lead to updateLayout, which does its work only on the first pass or when the wide/narrow
 * answer changes. A resize also places the pinned button again, since its geometry is set by hand.
 */
#include "pages/common/livestream/preview/live_class_preview_screen.h"

#include "base/layout_form.h"
#include "pages/common/livestream/preview/live_class_previow_widget.h"
#include "pages/common/livestream/preview/preview_video.h"

#include <QBoxLayout>
#include <QPushButton>

LiveClassPreviewScreen::LiveClassPreviewScreen(AppStore& store, QString roomId, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("LiveClassPreviewScreen"));
    setAccessibleName(QStringLiteral("Live class preview"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("previewContent"));
    m_body = new QBoxLayout(QBoxLayout::TopToBottom, content);
    m_body->setContentsMargins(16, 16, 16, 16);
    m_body->setSpacing(16);
    m_video = new PreviewVideo(QStringLiteral("Live Streaming..."), content);
    m_panel = new LiveClassPreviowWidget(store, std::move(roomId), content);
    m_body->addWidget(m_video);
    m_body->addWidget(m_panel);
    // The content gets its layout before it is handed over; the scroll area then owns it.
    setWidget(content);
}

void LiveClassPreviewScreen::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    updateLayout();
    placePinnedJoin();
}

void LiveClassPreviewScreen::placePinnedJoin() {
    if (m_wide)
        return;
    QPushButton* join = m_panel->joinButton();
    const int side = 16;
    const int buttonHeight = joinStripHeight - 20;
    // The button is 20 less than the strip in height, so 10 pixels stay free above and below it.
    // At a width of 400 it is 400 - 2 * 16 = 368 wide, and qMax stops a tiny window from giving a
    // negative width.
    join->setGeometry(side, height() - joinStripHeight + (joinStripHeight - buttonHeight) / 2,
                      qMax(width() - 2 * side, 0), buttonHeight);
    join->raise();
}

void LiveClassPreviewScreen::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    updateLayout();
}

void LiveClassPreviewScreen::updateLayout() {
    const bool wide = isWebOrLandScape(this);
    if (m_laidOut && wide == m_wide)
        return;
    // Both members are set before the calls below, because new viewport margins can raise another
    // resize event, which must find the layout settled and return early.
    m_laidOut = true;
    m_wide = wide;
    m_panel->pinJoinButton(wide ? nullptr : this);
    // Reserves the strip under the viewport, so scrolled content does not end up behind the pinned
    // button.
    setViewportMargins(0, 0, 0, wide ? 0 : joinStripHeight);
    placePinnedJoin();
    if (wide) {
        m_body->setDirection(QBoxLayout::LeftToRight);
        m_body->setStretchFactor(m_video, 7);
        m_body->setStretchFactor(m_panel, 3);
        m_body->setAlignment(m_video, Qt::AlignTop);
        m_body->setAlignment(m_panel, Qt::AlignTop);
        m_video->setFixedHeight(wideVideoHeight);
        // Ignoring the width hints lets the 7 to 3 stretch decide: of 1000 pixels, 952 remain
        // after margins and spacing, about 666 for the video and 286 for the panel.
        m_video->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        m_panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    } else {
        m_body->setDirection(QBoxLayout::TopToBottom);
        // The stretch, alignment and size policies of the wide layout have to be undone one by
        // one, as they would otherwise persist after the direction changes.
        m_body->setStretchFactor(m_video, 0);
        m_body->setStretchFactor(m_panel, 0);
        m_body->setAlignment(m_video, Qt::Alignment());
        m_body->setAlignment(m_panel, Qt::Alignment());
        m_video->setFixedHeight(narrowVideoHeight);
        m_video->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        m_panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
}
