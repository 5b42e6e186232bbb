/*
 * Builds the wide navigation bar from a logo, a strip of item buttons and an avatar that opens the
 * user menu. The profile decides which items the strip gets, while the global store decides which
 * one is marked as selected. The constructor starts with an empty profile and then launches an
 * asynchronous read, which calls setProfile again when it succeeds. Buttons in the strip and
 * entries in its overflow menu take the same path, through the strip's press callback to pressItem
 * and on to navbar::openNavItem.
 */
#include "components/navbar/navbar.h"

#include "base/logging.h"
#include "components/logo.h"
#include "components/navbar/nav_icon.h"
#include "components/navbar/user_avatar.h"
#include "components/popups/menu/menu_panel.h"
#include "store/app_state.h"
#include "utils/user_details.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace navbar {

// The item buttons, right-aligned. Buttons that do not fit are hidden and listed in the menu of an
// overflow button, so the bar never forces the window wider than the user made it.
class NavItemStrip final : public QWidget {
public:
    explicit NavItemStrip(QWidget* parent) : QWidget(parent), m_more(new QToolButton(this)) {
        m_more->setObjectName(QStringLiteral("navbarMore"));
        m_more->setAccessibleName(QStringLiteral("More"));
        m_more->setToolTip(QStringLiteral("More"));
        m_more->setIcon(navIcon(QStringLiteral("more_horiz"), QColor(darkTextRgb), 24, devicePixelRatioF()));
        m_more->setIconSize(QSize(24, 24));
        m_more->setCursor(Qt::PointingHandCursor);
        m_more->setPopupMode(QToolButton::InstantPopup);
        // The menu belongs to the button and stays for its lifetime; relayout only replaces the
        // entries in it.
        m_more->setMenu(new QMenu(m_more));
        m_more->menu()->setObjectName(QStringLiteral("navbarMoreMenu"));
        m_more->hide();
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }

    void setItems(const QList<NavItem>& items, const std::function<void(const NavItem&)>& press) {
        // Deletes the old buttons at once, which also ends their connections, so pointers obtained
        // earlier from buttons() are no longer valid after this call.
        qDeleteAll(m_buttons);
        m_buttons.clear();
        m_items = items;
        m_press = press;
        for (const NavItem& item : items) {
            auto* button = new QPushButton(item.name, this);
            button->setObjectName(QStringLiteral("navbarItem"));
            button->setAccessibleName(item.name);
            button->setFlat(true);
            button->setCursor(Qt::PointingHandCursor);
            // The item is captured by value, so the button does not depend on the caller's list,
            // while m_press is looked up at the time of the click.
            connect(button, &QPushButton::clicked, this, [this, item] { m_press(item); });
            m_buttons.append(button);
        }
        // The new buttons start with the default font, so the remembered selection has to be
        // applied to them again.
        setSelected(m_selected);
        updateGeometry();
        relayout();
    }

    // Bold and underlined for the selected item, normal otherwise; always black at size 16.
    void setSelected(const QString& selected) {
        m_selected = selected;
        for (QPushButton* button : std::as_const(m_buttons)) {
            // The selection is matched against the shown text, which setItems took from the item's
            // name. A name that matches no button leaves them all unmarked.
            const bool on = button->text() == selected;
            QFont font = button->font();
            font.setPixelSize(16);
            font.setBold(on);
            font.setUnderline(on);
            button->setFont(font);
            button->setProperty("selected", on);
        }
        // Bold text is wider than normal text, so moving the mark can change how many buttons fit.
        relayout();
    }

    const QList<QPushButton*>& buttons() const { return m_buttons; }
    QToolButton* more() const { return m_more; }

    // Asks for the width at which every item fits without the overflow menu.
    QSize sizeHint() const override {
        int width = 0;
        int height = m_more->sizeHint().height();
        for (const QPushButton* button : m_buttons) {
            width += button->sizeHint().width() + spacing;
            height = qMax(height, button->sizeHint().height());
        }
        return {width, height};
    }
    // Only the overflow button has to fit, which lets the layout shrink the strip until all the
    // items are in the menu.
    QSize minimumSizeHint() const override {
        return {m_more->sizeHint().width(), m_more->sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent*) override { relayout(); }

private:
    static constexpr int spacing = 4;

    // Places the buttons and refills the overflow menu from scratch. For example, widths of 80,
    // 100 and 90 need 84 + 104 + 94 = 282 with spacing. In a strip 240 wide with an overflow
    // button of 30, the room is 240 - 30 - 4 = 206; two items take 188 of it and the third no
    // longer fits. That makes used 188 + 30 = 218, so the row starts at 22 and the overflow button
    // runs from 210 to 240.
    void relayout() {
        const int available = width();
        QList<int> widths;
        int total = 0;
        for (const QPushButton* button : std::as_const(m_buttons)) {
            widths.append(button->sizeHint().width());
            total += widths.last() + spacing;
        }
        int shown = int(m_buttons.size());
        if (total > available) {
            // Keep room for the overflow button and show the leading items that still fit.
            int room = available - m_more->sizeHint().width() - spacing;
            shown = 0;
            while (shown < widths.size() && widths[shown] + spacing <= room) {
                room -= widths[shown] + spacing;
                ++shown;
            }
        }
        int used = 0;
        for (int i = 0; i < shown; ++i)
            used += widths[i] + spacing;
        const bool overflow = shown < m_buttons.size();
        if (overflow)
            used += m_more->sizeHint().width();
        // Stops at 0 when the strip is narrower than the overflow button alone, so the row never
        // starts left of the strip.
        int x = qMax(0, available - used);
        for (int i = 0; i < m_buttons.size(); ++i) {
            QPushButton* button = m_buttons[i];
            if (i >= shown) {
                button->hide();
                continue;
            }
            const int h = button->sizeHint().height();
            button->setGeometry(x, (height() - h) / 2, widths[i], h);
            button->show();
            x += widths[i] + spacing;
        }
        m_more->setVisible(overflow);
        QMenu* menu = m_more->menu();
        // Clearing deletes the old actions along with their connections, so repeated layouts do
        // not pile up entries.
        menu->clear();
        if (!overflow)
            return;
        const QSize more = m_more->sizeHint();
        m_more->setGeometry(x, (height() - more.height()) / 2, more.width(), more.height());
        // m_items and m_buttons have the same order, so the first hidden button's index is also
        // the first item for the menu.
        for (int i = shown; i < m_items.size(); ++i) {
            const NavItem item = m_items[i];
            QAction* action = menu->addAction(item.name);
            QFont font = menu->font();
            font.setBold(item.name == m_selected);
            font.setUnderline(item.name == m_selected);
            action->setFont(font);
            connect(action, &QAction::triggered, this, [this, item] { m_press(item); });
        }
    }

    QList<NavItem> m_items;
    QList<QPushButton*> m_buttons;
    QToolButton* m_more;
    QString m_selected;
    std::function<void(const NavItem&)> m_press;
};

namespace {

// Reads the stored profile for the bar; a bar closed before the read completes is left alone.
QCoro::Task<> readStoredProfile(QPointer<Navbar> bar) {
    LoginResponseModelResult profile;
    try {
        profile = co_await getUserData();
    } catch (const std::exception& e) {
        // A failed read is only logged, and the bar keeps the profile it already has.
        qCDebug(lcSession) << "Stored profile is unreadable:" << e.what();
        co_return;
    }
    // The bar may have been destroyed while the coroutine was suspended; the guarded pointer is
    // null in that case.
    if (bar)
        bar->setProfile(profile);
}

} // namespace

} // namespace navbar

using navbar::NavItem;

Navbar::Navbar(QWidget* parent)
    : QFrame(parent), m_strip(new navbar::NavItemStrip(this)), m_avatar(new UserAvatar(40, this)) {
    setObjectName(QStringLiteral("Navbar"));
    setAccessibleName(QStringLiteral("Navigation bar"));
    setFixedHeight(64);
    m_avatar->setAccessibleName(QStringLiteral("User menu"));
    connect(m_avatar, &UserAvatar::clicked, this, &Navbar::openUserMenu);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(24, 0, 24, 0);
    row->setSpacing(16);
    row->addWidget(createLogo(34, this));
    row->addWidget(m_strip, 1);
    row->addWidget(m_avatar);

    // Fills the strip right away, so the bar has its items while the stored profile is still being
    // read.
    setProfile(LoginResponseModelResult{});
    attachStore();
    navbar::readStoredProfile(this);
}

void Navbar::setProfile(const LoginResponseModelResult& profile) {
    m_profile = profile;
    m_avatar->setName(profile.name);
    const auto items = navbar::wideNavItems(profile.userType != 0);
    // Rebuilding deletes and recreates every button, so it is skipped when the new profile leads
    // to the same items.
    if (items != m_items) {
        m_items = items;
        // The callback goes through pressItem, which reads m_profile at the time of the press, so
        // a profile that changes without changing the items still takes effect.
        m_strip->setItems(m_items, [this](const NavItem& item) { pressItem(item); });
    }
}

QList<QPushButton*> Navbar::itemButtons() const {
    return m_strip->buttons();
}

QToolButton* Navbar::overflowButton() const {
    return m_strip->more();
}

void Navbar::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    attachStore();
}

// The selection lives in the global store; a bar built before it sits in a window finds it when shown.
void Navbar::attachStore() {
    // The constructor and every show come through here; the flag keeps it to one subscription.
    if (m_storeAttached)
        return;
    AppStore* store = appStore(this);
    if (!store)
        return;
    m_storeAttached = true;
    store->select(
        this, [](const AppState& state) { return state.navbarAppState.selectedButton; },
        [this](const QString& selected) { m_strip->setSelected(selected); });
}

void Navbar::pressItem(const NavItem& item) {
    // The mark is not moved here; it follows when selectedButton changes in the store.
    navbar::openNavItem(this, item, m_profile, navbar::NavBar::Wide);
}

void Navbar::openUserMenu() {
    // The menu is built on the first opening and reused afterwards, so whatever depends on the
    // profile is filled in below, outside this block.
    if (!m_menu) {
        m_menu = new MenuPanel(QStringLiteral("User menu"), this);
        m_menu->setObjectName(QStringLiteral("userMenu"));

        auto* card = new QWidget(m_menu);
        card->setObjectName(QStringLiteral("userMenuProfile"));
        card->setAccessibleName(QStringLiteral("Profile"));
        auto* column = new QVBoxLayout(card);
        column->setContentsMargins(24, 12, 24, 12);
        column->setSpacing(8);
        auto* bigAvatar = new UserAvatar(56, card);
        bigAvatar->setObjectName(QStringLiteral("userMenuAvatar"));
        // The avatar widget is clickable by itself; here it is only a picture, so it lets the
        // mouse through and takes no keyboard focus.
        bigAvatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        bigAvatar->setFocusPolicy(Qt::NoFocus);
        auto* name = new QLabel(card);
        name->setObjectName(QStringLiteral("userMenuName"));
        name->setAlignment(Qt::AlignCenter);
        column->addWidget(bigAvatar, 0, Qt::AlignHCenter);
        column->addWidget(name);
        m_menu->addWidget(card);
        m_menu->addSeparator();

        QPushButton* logout =
            m_menu->addEntry(QIcon(navIcon(QStringLiteral("logout"), QColor(darkTextRgb), 20, devicePixelRatioF())),
                             QStringLiteral("Logout"), [this] { navbar::handleLogout(this); });
        logout->setObjectName(QStringLiteral("logoutAction"));
    }
    // Both lookups go by object name and must match the names given when the card was built.
    m_menu->findChild<UserAvatar*>(QStringLiteral("userMenuAvatar"))->setName(m_profile.name);
    m_menu->findChild<QLabel*>(QStringLiteral("userMenuName"))->setText(m_profile.name);
    // Below the avatar, extending to its left.
    m_menu->popup(m_avatar);
}
