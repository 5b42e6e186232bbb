/*
 * Shows the logo and the user's avatar, and on a tap builds a bottom sheet with the name, the
 * email and a logout button. The avatar's name follows the global store through a single
 * subscription, made in the constructor or, when no store is found yet, on a later show. The sheet
 * reads the profile once while it is being built, so an open sheet keeps the values it started
 * with.
 */
#include "components/mobileAppbar/mobile_appbar.h"

#include "base/overlay.h"
#include "components/logo.h"
#include "components/navbar/nav_icon.h"
#include "components/navbar/navbar_items.h"
#include "components/navbar/user_avatar.h"
#include "store/app_state.h"
#include "utils/user_details.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Mobileappbar::Mobileappbar(QWidget* parent) : QFrame(parent), m_avatar(new UserAvatar(40, this)) {
    setObjectName(QStringLiteral("Mobileappbar"));
    setAccessibleName(QStringLiteral("Top bar"));
    setFixedHeight(60);
    m_avatar->setAccessibleName(QStringLiteral("User profile"));
    connect(m_avatar, &UserAvatar::clicked, this, &Mobileappbar::openProfileSheet);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(createLogo(40, this));
    row->addStretch(1);
    row->addWidget(m_avatar);
    attachStore();
}

void Mobileappbar::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    attachStore();
}

void Mobileappbar::attachStore() {
    // Without this check every show would add one more subscription.
    if (m_storeAttached)
        return;
    AppStore* store = appStore(this);
    if (!store)
        return;
    m_storeAttached = true;
    // The selected state only serves as the trigger here; the callback fetches the profile through
    // getUserDataFromStore, as the sheet does.
    store->select(
        this, [](const AppState& state) { return state.userDataAppState; },
        [this](const UserDataAppState&) { m_avatar->setName(getUserDataFromStore(this).name); });
}

void Mobileappbar::openProfileSheet() {
    // The guarded pointer turns null when the sheet is destroyed, so further taps do nothing until
    // then, and the next one builds a new sheet.
    if (m_sheet)
        return;
    const LoginResponseModelResult profile = getUserDataFromStore(this);
    // Created without a parent and handed to showBottomSheet at the end, once its content is
    // complete.
    auto* sheet = new QFrame;
    sheet->setObjectName(QStringLiteral("profileSheet"));
    sheet->setAccessibleName(QStringLiteral("User Profile"));

    auto* title = new QLabel(QStringLiteral("User Profile"), sheet);
    title->setObjectName(QStringLiteral("profileSheetTitle"));
    auto* divider = new QFrame(sheet);
    divider->setObjectName(QStringLiteral("profileSheetDivider"));
    divider->setFixedHeight(1);

    auto* person = new QLabel(sheet);
    person->setPixmap(navIcon(QStringLiteral("person"), QColor(brandBlueRgb), 28, devicePixelRatioF()));
    person->setFixedSize(28, 28);
    auto* name = new QLabel(profile.name, sheet);
    name->setObjectName(QStringLiteral("profileSheetName"));
    auto* email = new QLabel(profile.email, sheet);
    email->setObjectName(QStringLiteral("profileSheetEmail"));
    auto* identity = new QVBoxLayout;
    identity->setSpacing(2);
    identity->addWidget(name);
    identity->addWidget(email);
    auto* personRow = new QHBoxLayout;
    personRow->setSpacing(12);
    personRow->addWidget(person, 0, Qt::AlignVCenter);
    personRow->addLayout(identity, 1);

    auto* logout = new QPushButton(QStringLiteral("Logout"), sheet);
    logout->setObjectName(QStringLiteral("profileSheetLogout"));
    logout->setAccessibleName(QStringLiteral("Logout"));
    logout->setIcon(QIcon(navIcon(QStringLiteral("logout"), Qt::white, 20, devicePixelRatioF())));
    logout->setIconSize(QSize(20, 20));
    logout->setCursor(Qt::PointingHandCursor);
    // The sheet closes first: it lies over the window, not inside the screen that the logout replaces.
    connect(logout, &QPushButton::clicked, this, [this, sheet] {
        closeOverlay(sheet);
        navbar::handleLogout(this);
    });

    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(20, 16, 20, 16);
    column->setSpacing(10);
    column->addWidget(title);
    column->addWidget(divider);
    column->addLayout(personRow);
    // The stretch takes up the spare height and pushes the logout button to the bottom edge of the
    // sheet.
    column->addStretch(1);
    column->addWidget(logout);
    m_sheet = sheet;
    showBottomSheet(this, sheet, sheetHeight);
}
