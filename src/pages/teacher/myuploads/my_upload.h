#pragma once

#include "pages/teacher/myuploads/my_upload_app_state.h"
#include "store/app_state.h"

#include <QFrame>

class CardStrip;
class LatestAssignmentCard;
class QPushButton;

// The teacher dashboard's "My Uploads" panel: the latest uploaded assignments in a row ("No item" when there
// are none) and "+ Add Assignment", which opens the assignment popup; a created assignment reloads the row.
// It loads the assignments when it is created.
class MyUpload final : public QFrame {
    Q_OBJECT
public:
    MyUpload(AppStore& appStore, MyUploadWidgetStore& store, QWidget* parent = nullptr);

    static QWidget* getScreen(AppStore& appStore);

    QPushButton* addAssignmentButton() const { return m_add; }
    CardStrip* strip() const { return m_strip; }
    QList<LatestAssignmentCard*> cards() const;

    static constexpr int stripHeight = 200;

private:
    QPushButton* m_add;
    CardStrip* m_strip;
};
