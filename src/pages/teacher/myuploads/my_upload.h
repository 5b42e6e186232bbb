#pragma once

#include "components/card/card_strip_panel.h"
#include "pages/teacher/myuploads/my_upload_app_state.h"
#include "store/app_state.h"

class LatestAssignmentCard;

// The teacher dashboard's "My Uploads" panel: the latest uploaded assignments in a row ("No item" when there
// are none) and "+ Add Assignment", which opens the assignment popup; a created assignment reloads the row.
// It loads the assignments when it is created.
class MyUpload final : public CardStripPanel {
    Q_OBJECT
public:
    MyUpload(AppStore& appStore, MyUploadWidgetStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore);

    QPushButton* addAssignmentButton() const { return actionButton(); }
    QList<LatestAssignmentCard*> cards() const;

    static constexpr int stripHeight = 200;
};
