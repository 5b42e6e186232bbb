#pragma once

#include "components/popups/versioncontrol/notice_dialog.h"

class QPushButton;

// The new-version dialog. It blocks the client: "Ok" leaves it open and a click beside it does not close
// it. When the version check's answer names a web address to download from, a link opens it in the
// system browser.
class VersionControlPopup final : public NoticeDialog {
    Q_OBJECT
public:
    explicit VersionControlPopup(QString downloadLink = {}, QWidget* parent = nullptr);

    // nullptr when the answer gave no usable address.
    QPushButton* downloadLinkButton() const { return m_download; }

private:
    QPushButton* m_download = nullptr;
};
