#pragma once

#include "store/app_state.h"

#include <QWidget>

class LiveClassDetail;
class LiveLeftPart;

// The live screen's left column: the class box above the tabbed panel.
class LiveChatSectionWidget final : public QWidget {
    Q_OBJECT
public:
    explicit LiveChatSectionWidget(AppStore& store, QWidget* parent = nullptr);

    LiveLeftPart* leftPart() const { return m_leftPart; }

private:
    LiveLeftPart* m_leftPart;
};
