#pragma once

#include "store/app_state.h"

#include <QScrollArea>
#include <QString>

class LiveClassPreviowWidget;
class PreviewVideo;
class QBoxLayout;

// The page of a class before joining it: the video placeholder "Live Streaming..." and the preview panel.
// Wide: side by side (7 : 3 of the width), the placeholder 700 high; narrow: the placeholder 200 high
// above the panel, and "Join class" pinned under the scrolling part, so it is in sight without scrolling
// and never under the bottom bar. The page scrolls vertically. A change of width moves the same widgets;
// the panel is never rebuilt, so it never loads or connects again.
class LiveClassPreviewScreen final : public QScrollArea {
    Q_OBJECT
public:
    LiveClassPreviewScreen(AppStore& store, QString roomId, QWidget* parent = nullptr);

    PreviewVideo* video() const { return m_video; }
    LiveClassPreviowWidget* panel() const { return m_panel; }
    bool isWideLayout() const { return m_wide; }

    static constexpr int wideVideoHeight = 700;
    static constexpr int narrowVideoHeight = 200;
    // The strip under the scrolling part that holds "Join class" in the narrow form.
    static constexpr int joinStripHeight = 64;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateLayout();
    void placePinnedJoin();

    QBoxLayout* m_body;
    PreviewVideo* m_video;
    LiveClassPreviowWidget* m_panel;
    bool m_wide = false;
    bool m_laidOut = false;
};
