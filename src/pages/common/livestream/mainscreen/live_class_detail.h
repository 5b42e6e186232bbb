#pragma once

#include "components/text/party_text_label.h"
#include "store/app_state.h"

#include <QScrollArea>

class FileBoxComponent;
class QLabel;
class VESKHeading;

// The class box of the live screen's left column: topic, times and the class's files, to which files shared
// during the class are added as they arrive. A teacher shares files from its "+" menu.
class LiveClassDetail final : public QScrollArea {
    Q_OBJECT
public:
    explicit LiveClassDetail(AppStore& store, QWidget* parent = nullptr);

private:
    void render(const PreviewDataAppState& state);

    PartyTextLabel* m_topic;
    QLabel* m_times;
    FileBoxComponent* m_files;
};
