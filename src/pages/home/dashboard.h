#pragma once

#include "store/app_state.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <vector>

class QBoxLayout;

// The panels a home dashboard may show.
enum class DashboardPanel {
    MyCourses,
    UpcomingClasses, // the side panel of the wide arrangement
    UpcomingSession, // the block of the narrow arrangement
    Attendance,
    Assignment,
    LibrarySubject,
    Soloclasses,
    MyUpload,
    RatingFeedback,
};

// One node of a dashboard arrangement: a panel, or a row or column of nodes, each with its share of the
// parent's length.
struct DashboardNode {
    enum class Kind { Panel, Row, Column };
    Kind kind = Kind::Panel;
    QWidget* panel = nullptr;
    int stretch = 0;
    std::vector<DashboardNode> children;
};

DashboardNode panelNode(QWidget* panel, int stretch = 0);
DashboardNode rowNode(std::vector<DashboardNode> children, int stretch = 0);
DashboardNode columnNode(std::vector<DashboardNode> children, int stretch = 0);

// A vertically scrolling dashboard that arranges a fixed set of panels in rows and columns after its
// width. The panels are created once with the dashboard; a change of arrangement moves the same panel
// widgets into new rows and columns, so they keep their data and never fetch again.
class Dashboard : public QScrollArea {
    Q_OBJECT
public:
    explicit Dashboard(QWidget* parent = nullptr);

    // The panel of that kind, or null when this dashboard has none.
    QWidget* panel(DashboardPanel kind) const;
    // Which arrangement is shown; -1 before the dashboard first had a size.
    int arrangementKey() const { return m_key; }

protected:
    void addPanel(DashboardPanel kind, QWidget* panel);
    // The arrangement for the current width, by a key that changes only when the arrangement does.
    virtual int currentKey() const = 0;
    virtual DashboardNode arrangement(int key) const = 0;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rearrange();
    void build(QBoxLayout* into, const DashboardNode& node);

    QWidget* m_content;
    QList<QPair<DashboardPanel, QWidget*>> m_panels;
    int m_key = -1;
};

// A dashboard panel that reads the global store. A dashboard is created before it is placed in the window,
// where the store is found, so the panel is built by `build` the first time it is shown, and kept from then
// on (a panel of an arrangement never shown is never built, and loads nothing).
class StorePanel final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget*(AppStore&)>;
    explicit StorePanel(Build build, QWidget* parent = nullptr);

    // The built panel, or null before the first show.
    QWidget* content() const { return m_content; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Build m_build;
    QPointer<QWidget> m_content;
};
