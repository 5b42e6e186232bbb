/*
 * Paints the bottom bar and its icon buttons and keeps both in step with the global store. The bar
 * subscribes to the store once, either in its constructor or on a later show. A profile change
 * rebuilds the buttons if the user kind differs, and a selection change just marks the button
 * whose name matches. A click goes to openNavItem(), which dispatches the new selection, so the
 * highlight comes back through the store and is not set by the click itself.
 */
#include "components/navbar/navbar_mobile.h"

#include "components/navbar/nav_icon.h"
#include "store/app_state.h"
#include "utils/user_details.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int barHeight = 70;
constexpr int sideMargin = 8;
constexpr int bottomMargin = 8;
constexpr int iconSide = 26;
} // namespace

NavbarMobileButton::NavbarMobileButton(const navbar::NavItem& item, QWidget* parent)
    : QAbstractButton(parent), m_item(item) {
    setObjectName(QStringLiteral("navbarMobileItem"));
    // Item names are not shown; readers and tooltips get the readable name.
    setAccessibleName(item.displayName);
    setToolTip(item.displayName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The early return avoids needless repaints. Painting reads m_selected; the dynamic property
// mirrors it for code outside the class.
void NavbarMobileButton::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    setProperty("selected", selected);
    update();
}

QRect NavbarMobileButton::tileRect() const {
    // The shorter side decides, so the tile stays square: at the hinted 56 by 52 it is 52 - 4 = 48
    // pixels wide, centred in the button.
    const int side = qMin(width(), height()) - 4;
    QRect tile(0, 0, side, side);
    tile.moveCenter(rect().center());
    return tile;
}

void NavbarMobileButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(brandBlueRgb);
    if (m_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(tileRect(), 14, 14);
    }
    if (hasFocus()) {
        // The ring takes the colour that contrasts with what lies under it: blue on the white
        // tile, white on the blue bar. The one-pixel inset below keeps the two-pixel pen inside
        // the tile.
        painter.setPen(QPen(m_selected ? blue : QColor(Qt::white), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(tileRect()).adjusted(1, 1, -1, -1), 14, 14);
    }
    const QPixmap icon =
        navIcon(m_item.icon, m_selected ? blue : QColor(Qt::white), iconSide, devicePixelRatioF());
    QRect target(0, 0, iconSide, iconSide);
    target.moveCenter(rect().center());
    painter.drawPixmap(target, icon);
}

NavbarMobile::NavbarMobile(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("NavbarMobile"));
    setAccessibleName(QStringLiteral("Bottom navigation bar"));
    // 70 for the blue body plus 8 below it, 78 in all.
    setFixedHeight(barHeight + bottomMargin);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(shadow);

    auto* row = new QHBoxLayout(this);
    // The bottom margin matches the strip left unpainted, so the buttons are centred in the blue
    // body and not in the whole widget.
    row->setContentsMargins(sideMargin + 8, 0, sideMargin + 8, bottomMargin);
    row->setSpacing(0);
    attachStore();
    // Without a store the bar starts with the student items; showEvent() tries to attach again.
    if (!m_storeAttached)
        setTeacher(false);
}

void NavbarMobile::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    attachStore();
}

// The bar paints its own rounded blue body, leaving the margin below and beside it free for the shadow.
void NavbarMobile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(brandBlueRgb));
    // A bar 400 wide gets a body from x = 8 to x = 392.
    painter.drawRoundedRect(QRectF(sideMargin, 0, width() - 2 * sideMargin, barHeight), 18, 18);
}

// The items follow the global store's profile (teacher or not) and its selected button.
void NavbarMobile::attachStore() {
    if (m_storeAttached)
        return;
    AppStore* store = appStore(this);
    if (!store)
        return;
    // Set before subscribing and never cleared, so showing the bar again cannot add a second pair
    // of subscriptions.
    m_storeAttached = true;
    store->select(
        this, [](const AppState& state) { return state.userDataAppState; },
        [this](const UserDataAppState&) { setTeacher(isTeacherLogin(this)); });
    store->select(
        this, [](const AppState& state) { return state.navbarAppState.selectedButton; },
        [this](const QString& selected) {
            m_selected = selected;
            applySelection();
        });
}

void NavbarMobile::setTeacher(bool teacher) {
    // m_teacher starts at -1, which equals neither 0 nor 1, so the first call builds the buttons
    // for either kind.
    if (m_teacher == int(teacher))
        return;
    m_teacher = int(teacher);
    // Deleting a button also removes its entry from the layout, which leaves the stretches for the
    // loop below to take out.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    auto* row = static_cast<QHBoxLayout*>(layout());
    while (QLayoutItem* spacer = row->takeAt(0))
        delete spacer;
    // Equal stretches before, between and after the buttons spread them evenly: six items get
    // seven stretches.
    row->addStretch(1);
    for (const navbar::NavItem& item : navbar::narrowNavItems(teacher)) {
        auto* button = new NavbarMobileButton(item, this);
        // The item is captured by copy because the list it comes from ends with the loop.
        connect(button, &QAbstractButton::clicked, this,
                [this, item] { navbar::openNavItem(this, item, getUserDataFromStore(this), navbar::NavBar::Narrow); });
        row->addWidget(button, 0, Qt::AlignVCenter);
        row->addStretch(1);
        m_buttons.append(button);
    }
    // New buttons start unselected, so the known selection has to be applied again.
    applySelection();
}

void NavbarMobile::applySelection() {
    // A selection that matches no name leaves the whole bar unhighlighted.
    for (NavbarMobileButton* button : std::as_const(m_buttons))
        button->setSelected(button->item().name == m_selected);
}
