/*
 * Shows the people in the live class as a column that is either narrow with avatar tiles or wide
 * with names. The lists for both widths and both roles are built at once and kept in a stack;
 * PeerRows subscribes each to the filtered peers in the store and asks its subclass for the widget
 * of each peer. The teacher's list also writes the search keyword to the store and starts the
 * filtering, whose result comes back through that same subscription. PeerListWidget picks the page
 * and animates its own width.
 */
#include "pages/common/livestream/mainscreen/peers/peer_list_widget.h"

#include "components/navbar/nav_icon.h"
#include "pages/common/livestream/mainscreen/peers/kick_peer_widget.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "utils/party_text.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {

// A one-line name that ends in an ellipsis when the row is too narrow for it.
class ElidedName final : public QLabel {
public:
    ElidedName(const QString& name, QWidget* parent) : QLabel(parent), m_name(partytext::oneLine(name)) {
        setObjectName(QStringLiteral("peerName"));
        setTextFormat(Qt::PlainText);
        setToolTip(m_name);
        // With the Ignored policy the layout pays no attention to the text's own width, so a long
        // name cannot widen the row and the label may become narrower than its text.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setText(m_name);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // The text is cut from the full m_name, not from what is shown, so a name shortened in a
        // narrow row grows back when the row widens.
        setText(fontMetrics().elidedText(m_name, Qt::ElideRight, width()));
    }

private:
    QString m_name;
};

// A null trailing leaves the rest of the line to the name; otherwise the row becomes its owner
// through the layout. The row itself has no parent until showPeers inserts it into the column.
QWidget* fullRow(const PeersDataModel& peer, QWidget* trailing) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("peerRow"));
    row->setAccessibleName(partytext::oneLine(peer.name));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(8, 4, 4, 4);
    line->setSpacing(10);
    auto* avatar = new PeerAvatar(peer.name, row);
    avatar->setFixedSize(40, 40);
    line->addWidget(avatar);
    line->addWidget(new ElidedName(peer.name, row), 1);
    if (trailing)
        line->addWidget(trailing);
    return row;
}

} // namespace

PeerAvatar::PeerAvatar(const QString& name, QWidget* parent) : QLabel(letterOf(name), parent) {
    setObjectName(QStringLiteral("peerAvatar"));
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setAccessibleName(partytext::oneLine(name));
}

QString PeerAvatar::letterOf(const QString& name) {
    return name.isEmpty() ? QString() : name.left(1).toUpper();
}

PeerRows::PeerRows(QWidget* parent)
    : QScrollArea(parent), m_content(new QWidget), m_column(new QVBoxLayout(m_content)) {
    setObjectName(QStringLiteral("peerRows"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content->setObjectName(QStringLiteral("peerRowsContent"));
    m_column->setContentsMargins(0, 8, 0, 8);
    m_column->setSpacing(6);
    // This stretch stays the last item and pushes the rows to the top.
    m_column->addStretch(1);
    setWidget(m_content);
}

// The layout is the only record of the rows. The closing stretch has no widget, so the null test
// leaves it out.
QList<QWidget*> PeerRows::rows() const {
    QList<QWidget*> out;
    for (int i = 0; i < m_column->count(); ++i) {
        if (QWidget* row = m_column->itemAt(i)->widget())
            out.push_back(row);
    }
    return out;
}

// Called from the subclass constructors, not from the one of PeerRows: should the store call back
// at once, rowFor must already lead to the subclass, and during the base constructor it is still
// pure virtual.
void PeerRows::showPeers(AppStore& store) {
    store.select(
        this, [](const AppState& s) { return s.peersWidgetAppState.filteredPeers; },
        [this](const QList<PeersDataModel>& peers) {
            for (QWidget* row : rows()) {
                // The old row leaves the layout right away, or rows() would go on reporting it. It
                // is hidden because deleteLater() frees it only once control is back in the event
                // loop, which lets a row finish an event it is still handling.
                m_column->removeWidget(row);
                row->hide();
                row->deleteLater();
            }
            // Only the stretch is left in the layout now, so peer i goes in at index i: two peers
            // take 0 and 1, and the stretch moves to 2.
            for (qsizetype i = 0; i < peers.size(); ++i)
                m_column->insertWidget(int(i), rowFor(peers[i]));
        });
}

LivePeersListWidget::LivePeersListWidget(AppStore& store, QWidget* parent) : PeerRows(parent) {
    setObjectName(QStringLiteral("livePeersListWidget"));
    showPeers(store);
}

QWidget* LivePeersListWidget::rowFor(const PeersDataModel& peer) {
    auto* tile = new PeerAvatar(peer.name);
    // Replaces the name "peerAvatar" given by the constructor, so style rules and lookups can tell
    // a tile from the avatar inside a full row.
    tile->setObjectName(QStringLiteral("peerTile"));
    tile->setMaximumWidth(100);
    tile->setFixedHeight(56);
    return tile;
}

LivePeersFullListWidget::LivePeersFullListWidget(AppStore& store, QWidget* parent) : PeerRows(parent) {
    setObjectName(QStringLiteral("livePeersFullListWidget"));
    showPeers(store);
}

QWidget* LivePeersFullListWidget::rowFor(const PeersDataModel& peer) {
    return fullRow(peer, nullptr);
}

namespace {

class TeacherRows final : public PeerRows {
public:
    TeacherRows(AppStore& store, QWidget* parent) : PeerRows(parent) { showPeers(store); }

protected:
    QWidget* rowFor(const PeersDataModel& peer) override {
        // The button has no parent yet; fullRow gives it to the row, so it is deleted with the row
        // at the next rebuild. The ids and the teacher flag are those of the peer at this moment.
        return fullRow(peer, new KickPeerWidget(peer.id, peer.socketId, peer.isTeacher));
    }
};

} // namespace

LivePeersFullListTeacherWidget::LivePeersFullListTeacherWidget(AppStore& store, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("livePeersFullListTeacherWidget"));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("peerSearchField"));
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_search->setAccessibleName(QStringLiteral("Search"));
    // Set before textChanged is connected, so restoring the stored keyword does not dispatch it
    // again.
    m_search->setText(store.state().peersWidgetAppState.searchKeyword);
    m_searchButton = new QToolButton(this);
    m_searchButton->setObjectName(QStringLiteral("peerSearchButton"));
    m_searchButton->setAccessibleName(QStringLiteral("Search"));
    m_searchButton->setToolTip(QStringLiteral("Search"));
    m_searchButton->setIcon(navIcon(QStringLiteral("search"), QColor(darkTextRgb), 20, devicePixelRatioF()));
    m_searchButton->setIconSize(QSize(20, 20));
    m_searchButton->setCursor(Qt::PointingHandCursor);
    m_list = new TeacherRows(store, this);

    // The handlers below hold the store through a QPointer, which becomes null if the store is
    // destroyed before this widget.
    QPointer<AppStore> target = &store;
    connect(m_search, &QLineEdit::textChanged, this, [target](const QString& text) {
        if (!target)
            return;
        // An emptied field shows everybody again at once, without waiting for Enter.
        if (text.isEmpty())
            defaultPeers(*target);
        // filteredPeers is given only the store, so the keyword has to be stored there before
        // Enter or the icon runs the filter.
        target->dispatch(peers::UpdateSearchKeyword{text});
    });
    const auto search = [target] {
        if (target)
            filteredPeers(*target);
    };
    connect(m_search, &QLineEdit::returnPressed, this, search);
    connect(m_searchButton, &QToolButton::clicked, this, search);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(8, 8, 4, 0);
    searchRow->setSpacing(4);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_searchButton);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(searchRow);
    column->addWidget(m_list, 1);
}

PeerListWidget::PeerListWidget(AppStore& store, QWidget* parent)
    : QFrame(parent), m_store(&store), m_stack(new QStackedWidget(this)),
      m_collapsed(new LivePeersListWidget(store)), m_studentList(new LivePeersFullListWidget(store)),
      m_teacherList(new LivePeersFullListTeacherWidget(store)), m_resize(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("peerListWidget"));
    setAccessibleName(QStringLiteral("People"));
    setFixedWidth(collapsedWidth);
    // The lists were created without a parent, and the stack takes them over here. Hidden pages
    // stay subscribed too, so switching shows current rows without a rebuild.
    m_stack->addWidget(m_collapsed);
    m_stack->addWidget(m_studentList);
    m_stack->addWidget(m_teacherList);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_stack);

    m_resize->setDuration(animationMs);
    QEasingCurve easeInOut(QEasingCurve::BezierSpline);
    // These control points give a curve that is slow at both ends; the last point is (1, 1), where
    // an easing spline has to end.
    easeInOut.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    m_resize->setEasingCurve(easeInOut);
    connect(m_resize, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& width) { setFixedWidth(width.toInt()); });

    // The role is followed, not read once: if the user data changes while the column is expanded,
    // the page changes with it. While collapsed only the flag changes, and the next expansion uses
    // it.
    store.select(
        this, [](const AppState& s) { return s.userDataAppState.userData.userType == 1; },
        [this](bool isTeacher) {
            m_isTeacher = isTeacher;
            showList();
        });
}

void PeerListWidget::setExpanded(bool expanded) {
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    // The page changes before the width moves, so the full list is already there while the column
    // opens and the tiles while it closes.
    showList();
    m_resize->stop();
    // Starts from the present width, so a click during a move turns it round on the spot: at 180
    // on the way to 250, the next run goes from 180 down to 80, again over the full duration.
    m_resize->setStartValue(width());
    m_resize->setEndValue(expanded ? expandedWidth : collapsedWidth);
    m_resize->start();
}

void PeerListWidget::showList() {
    if (!m_expanded)
        m_stack->setCurrentWidget(m_collapsed);
    else if (m_isTeacher)
        m_stack->setCurrentWidget(m_teacherList);
    else
        m_stack->setCurrentWidget(m_studentList);
}

QWidget* PeerListWidget::currentList() const {
    return m_stack->currentWidget();
}

// Presses that no control inside took (on the background, a tile, a name) end up here.
void PeerListWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setExpanded(!m_expanded);
        event->accept();
        return;
    }
    QFrame::mousePressEvent(event);
}
