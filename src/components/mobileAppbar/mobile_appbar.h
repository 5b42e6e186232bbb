#pragma once

#include <QFrame>
#include <QPointer>

class UserAvatar;

// The narrow layout's top bar: the logo and the avatar of the global store's profile, which opens the
// profile sheet with the logout.
class Mobileappbar final : public QFrame {
    Q_OBJECT
public:
    explicit Mobileappbar(QWidget* parent = nullptr);

    UserAvatar* avatar() const { return m_avatar; }
    // The open profile sheet, or null.
    QWidget* profileSheet() const { return m_sheet; }

    static constexpr int sheetHeight = 200;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void attachStore();
    void openProfileSheet();

    UserAvatar* m_avatar;
    QPointer<QWidget> m_sheet;
    bool m_storeAttached = false;
};
