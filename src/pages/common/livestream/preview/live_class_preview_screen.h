#pragma once

#include "store/app_state.h"

#include <QScrollArea>
#include <QString>

class LiveClassPreviowWidget;
class PreviewVideo;
class QBoxLayout;

// The page of a class before joining it: the video placeholder "Live Streaming..." and the preview panel.
// Wide: side by side (7 : 3 of the width), the placeholder 700 high; narrow: the placeholder 200 high
// above the panel. The page scrolls vertically. A change of width moves the same two widgets; the panel is
// never rebuilt, so it never loads or connects again.
class LiveClassPreviewScreen final : public QScrollArea {
    Q_OBJECT
public:
    LiveClassPreviewScreen(AppStore& store, QString roomId, QWidget* parent = nullptr);

    PreviewVideo* video() const { return m_video; }
    LiveClassPreviowWidget* panel() const { return m_panel; }
    bool isWideLayout() const { return m_wide; }

    static constexpr int wideVideoHeight = 700;
    static constexpr int narrowVideoHeight = 200;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateLayout();

    QBoxLayout* m_body;
    PreviewVideo* m_video;
    LiveClassPreviowWidget* m_panel;
    bool m_wide = false;
    bool m_laidOut = false;
};
