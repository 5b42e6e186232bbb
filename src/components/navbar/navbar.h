#pragma once

#include "apiservices/models/login/login_response_model_result.h"
#include "components/navbar/navbar_items.h"
#include "components/popups/menu/menu_panel.h"

#include <QFrame>
#include <QList>
#include <QPointer>

class QPushButton;
class QToolButton;
class UserAvatar;

namespace navbar {
class NavItemStrip;
}

// The wide layout's top navigation bar: the logo, the item buttons (student or teacher items after the
// stored profile's user type) and the user menu with the profile and logout. It reads the stored profile
// when it is created and uses the empty profile until the read completes.
class Navbar final : public QFrame {
    Q_OBJECT
public:
    explicit Navbar(QWidget* parent = nullptr);

    const LoginResponseModelResult& profile() const { return m_profile; }
    // Takes the stored profile read for this bar: the items, the avatar and the targets follow it.
    void setProfile(const LoginResponseModelResult& profile);

    const QList<navbar::NavItem>& items() const { return m_items; }
    // One button per item, in order; those that do not fit the bar are hidden and offered by the
    // overflow button instead.
    QList<QPushButton*> itemButtons() const;
    QToolButton* overflowButton() const;
    UserAvatar* avatar() const { return m_avatar; }
    // The menu the avatar opens; null until it was first opened.
    MenuPanel* userMenu() const { return m_menu; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void attachStore();
    void openUserMenu();
    void pressItem(const navbar::NavItem& item);

    LoginResponseModelResult m_profile;
    QList<navbar::NavItem> m_items;
    navbar::NavItemStrip* m_strip;
    UserAvatar* m_avatar;
    QPointer<MenuPanel> m_menu;
    QString m_selected;
    bool m_storeAttached = false;
};
