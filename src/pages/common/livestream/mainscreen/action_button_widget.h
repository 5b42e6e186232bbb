#pragma once

#include "store/app_state.h"

#include <QFrame>

#include <functional>

class QPushButton;
class QToolButton;

// The bar under the live video: the teacher's poll button, the red Leave (student) or End (teacher) button
// and the full-screen toggle at the far right.
class ActionButtonWidget final : public QFrame {
    Q_OBJECT
public:
    ActionButtonWidget(AppStore& store, bool isTeacher, bool isFullScreen, std::function<void()> toggleFullScreen,
                       QWidget* parent = nullptr);

    void setFullScreen(bool isFullScreen);

private:
    void openPollPopup();

    AppStore& m_store;
    bool m_isTeacher;
    QPushButton* m_leaveOrEnd;
    QToolButton* m_fullScreen;
};
