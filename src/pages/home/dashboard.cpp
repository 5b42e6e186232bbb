/*
 * Lays a fixed set of panel widgets out in nested rows and columns. A subclass registers its
 * panels with addPanel; show and resize events then ask it for a key, and a changed key makes
 * rearrange fetch the node tree, drop the old layout and build the next. StorePanel puts off
 * creating a panel that needs the store until a show event finds one.
 */
#include "pages/home/dashboard.h"

#include <QBoxLayout>
#include <QScrollBar>

#include <set>

namespace {
constexpr int gap = 16;
}

DashboardNode panelNode(QWidget* panel, int stretch) {
    return {DashboardNode::Kind::Panel, panel, stretch, {}};
}

DashboardNode rowNode(std::vector<DashboardNode> children, int stretch) {
    return {DashboardNode::Kind::Row, nullptr, stretch, std::move(children)};
}

DashboardNode columnNode(std::vector<DashboardNode> children, int stretch) {
    return {DashboardNode::Kind::Column, nullptr, stretch, std::move(children)};
}

Dashboard::Dashboard(QWidget* parent) : QScrollArea(parent), m_content(new QWidget) {
    setObjectName(QStringLiteral("dashboard"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setObjectName(QStringLiteral("dashboardContent"));
    setWidget(m_content);
    verticalScrollBar()->setSingleStep(24);
}

QWidget* Dashboard::panel(DashboardPanel kind) const {
    for (const auto& [k, widget] : m_panels) {
        if (k == kind)
            return widget;
    }
    return nullptr;
}

void Dashboard::addPanel(DashboardPanel kind, QWidget* panel) {
    // The arrangement alone decides the widths (the shares of a row), not what each panel would prefer.
    QSizePolicy policy = panel->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    panel->setSizePolicy(policy);
    panel->setParent(m_content);
    // Hidden until an arrangement places it; build shows it then.
    panel->hide();
    m_panels.append({kind, panel});
}

void Dashboard::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    rearrange();
}

void Dashboard::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    rearrange();
}

void Dashboard::rearrange() {
    const int key = currentKey();
    if (key == m_key)
        return;
    // Stored first, so a resize event raised while the panels move finds the same key and returns.
    m_key = key;
    const DashboardNode root = arrangement(key);

    // Collects the panels the new tree places, using an explicit stack; the node pointers stay
    // valid because root is not changed meanwhile.
    std::set<QWidget*> used;
    std::vector<const DashboardNode*> pending{&root};
    while (!pending.empty()) {
        const DashboardNode* node = pending.back();
        pending.pop_back();
        if (node->panel)
            used.insert(node->panel);
        for (const DashboardNode& child : node->children)
            pending.push_back(&child);
    }
    // The old rows and columns go; the panels stay children of the content widget.
    delete m_content->layout();
    // A panel left out of the new tree is still a child of the content widget, so without this it
    // would stay visible at its old place with no layout managing it.
    for (const auto& [kind, widget] : std::as_const(m_panels)) {
        if (!used.count(widget))
            widget->hide();
    }
    auto* top = new QVBoxLayout(m_content);
    top->setContentsMargins(gap, gap, gap, gap);
    top->setSpacing(gap);
    build(top, root);
    // Takes the spare height, so the panels stay at the top.
    top->addStretch(1);
}

// Works depth first, so children appear in list order. A node's stretch counts only against its
// siblings in the same row or column.
void Dashboard::build(QBoxLayout* into, const DashboardNode& node) {
    if (node.kind == DashboardNode::Kind::Panel) {
        into->addWidget(node.panel, node.stretch);
        node.panel->show();
        return;
    }
    auto* box = new QBoxLayout(node.kind == DashboardNode::Kind::Row ? QBoxLayout::LeftToRight
                                                                     : QBoxLayout::TopToBottom);
    box->setSpacing(gap);
    into->addLayout(box, node.stretch);
    for (const DashboardNode& child : node.children)
        build(box, child);
}

StorePanel::StorePanel(Build build, QWidget* parent) : QWidget(parent), m_build(std::move(build)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
}

void StorePanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Without a store nothing is marked as done, so a later show event tries again.
    if (m_content || !m_build)
        return;
    AppStore* store = appStore(this);
    if (!store)
        return;
    m_content = m_build(*store);
    // Frees what the function captured and rules out a second build, even if the content is
    // deleted later.
    m_build = nullptr;
    setAccessibleName(m_content->accessibleName());
    layout()->addWidget(m_content);
}
