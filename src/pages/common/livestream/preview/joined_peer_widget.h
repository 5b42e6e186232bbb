#pragma once

#include "pages/common/livestream/models/live_class_socket_models.h"
#include "store/app_state.h"

#include <QFrame>
#include <QList>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// A row of avatar tiles for the first three peers, each the first letter of the name, and a fourth tile
// "+N" for the N peers beyond them; the empty text when there is nobody.
class PeerList final : public QWidget {
    Q_OBJECT
public:
    PeerList(const QList<PeersDataModel>& peers, const QString& emptyText, QWidget* parent = nullptr);

    void setPeers(const QList<PeersDataModel>& peers);
    // The tiles shown, left to right (none while the empty text shows).
    QList<QLabel*> tiles() const { return m_tiles; }
    QLabel* emptyLabel() const { return m_empty; }

    static constexpr int maxAvatars = 3;
    static constexpr int tileSize = 50;

private:
    QHBoxLayout* m_row;
    QLabel* m_empty;
    QList<QLabel*> m_tiles;
};

// Who is already in the room: "Mentors Joined" with the teachers, "Student joined" with the students,
// following the peers of the global store.
class JoinedPeerWidget final : public QFrame {
    Q_OBJECT
public:
    explicit JoinedPeerWidget(AppStore& store, QWidget* parent = nullptr);

    PeerList* mentors() const { return m_mentors; }
    PeerList* students() const { return m_students; }

private:
    PeerList* m_mentors;
    PeerList* m_students;
};
