#pragma once

#include "pages/common/lecture/catalogue_page.h"

// The teacher's uploads page: every topic under "My Uploads"; choosing one opens its assignments, where
// they are edited and deleted.
class MyUploads final : public CataloguePage {
    Q_OBJECT
public:
    explicit MyUploads(QWidget* parent = nullptr);

    // The all-topics panel.
    QWidget* topicsPanel() const { return m_topics; }

protected:
    // The topics panel loads itself when shown.
    void firstShown() override {}

private:
    QWidget* m_topics;
};
