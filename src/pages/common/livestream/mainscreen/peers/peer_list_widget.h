#pragma once

#include "store/app_state.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>

class QLineEdit;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QVariantAnimation;

// A peer's avatar: the first letter of the name in upper case, white on brand blue (empty for an empty
// name).
class PeerAvatar final : public QLabel {
    Q_OBJECT
public:
    explicit PeerAvatar(const QString& name, QWidget* parent = nullptr);

    static QString letterOf(const QString& name);
};

// A scrolling column of one row per shown peer (`filteredPeers`), rebuilt when that list changes.
class PeerRows : public QScrollArea {
    Q_OBJECT
public:
    explicit PeerRows(QWidget* parent = nullptr);

    // The row widgets, in list order.
    QList<QWidget*> rows() const;

protected:
    void showPeers(AppStore& store);
    virtual QWidget* rowFor(const PeersDataModel& peer) = 0;

private:
    QWidget* m_content;
    QVBoxLayout* m_column;
};

// The collapsed column: one avatar tile per peer.
class LivePeersListWidget final : public PeerRows {
    Q_OBJECT
public:
    explicit LivePeersListWidget(AppStore& store, QWidget* parent = nullptr);

protected:
    QWidget* rowFor(const PeersDataModel& peer) override;
};

// The expanded column of a student: one row per peer, a 40 × 40 avatar and the name.
class LivePeersFullListWidget final : public PeerRows {
    Q_OBJECT
public:
    explicit LivePeersFullListWidget(AppStore& store, QWidget* parent = nullptr);

protected:
    QWidget* rowFor(const PeersDataModel& peer) override;
};

// The expanded column of a teacher: the search field and its icon above the rows; each row ends with the
// peer's KickPeerWidget. Typing only stores the keyword (emptying the field shows everybody again at once);
// Enter or the icon filters.
class LivePeersFullListTeacherWidget final : public QWidget {
    Q_OBJECT
public:
    explicit LivePeersFullListTeacherWidget(AppStore& store, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return m_search; }
    QToolButton* searchButton() const { return m_searchButton; }
    PeerRows* list() const { return m_list; }

private:
    QLineEdit* m_search;
    QToolButton* m_searchButton;
    PeerRows* m_list;
};

// The right-hand column of the live class: 80 logical pixels wide with avatar tiles, or 250 wide with the
// full list (the teacher's with search and removal). A click on the column outside its controls switches
// between the two; the width moves over 100 ms. It always starts collapsed.
class PeerListWidget final : public QFrame {
    Q_OBJECT
public:
    explicit PeerListWidget(AppStore& store, QWidget* parent = nullptr);

    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // The list shown now: LivePeersListWidget, LivePeersFullListWidget or LivePeersFullListTeacherWidget.
    QWidget* currentList() const;

    static constexpr int collapsedWidth = 80;
    static constexpr int expandedWidth = 250;
    static constexpr int animationMs = 100;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showList();

    QPointer<AppStore> m_store;
    bool m_expanded = false;
    bool m_isTeacher = false;
    QStackedWidget* m_stack;
    LivePeersListWidget* m_collapsed;
    LivePeersFullListWidget* m_studentList;
    LivePeersFullListTeacherWidget* m_teacherList;
    QVariantAnimation* m_resize;
};
