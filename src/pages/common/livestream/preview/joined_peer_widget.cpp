/*
 * Shows the people in the room as two rows of small tiles, one for teachers and one for students.
 * The widget subscribes to the store's peer list, splits each delivered list by role and gives
 * both halves to their rows. A row does not patch its tiles but makes them anew each time.
 */
#include "pages/common/livestream/preview/joined_peer_widget.h"

#include "components/navbar/user_avatar.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

QLabel* tile(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("peerTile"));
    // Plain text keeps a character taken from a peer's name from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedSize(PeerList::tileSize, PeerList::tileSize);
    label->setAccessibleName(text);
    return label;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("joinedPeerCaption"));
    return label;
}

} // namespace

PeerList::PeerList(const QList<PeersDataModel>& peers, const QString& emptyText, QWidget* parent)
    : QWidget(parent), m_row(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("peerList"));
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(8);
    m_empty = new QLabel(emptyText, this);
    m_empty->setObjectName(QStringLiteral("peerListEmpty"));
    m_row->addWidget(m_empty);
    m_row->addStretch(1);
    // Comes last because setPeers uses both the row and the empty label.
    setPeers(peers);
}

void PeerList::setPeers(const QList<PeersDataModel>& peers) {
    // Deleted tiles leave the layout by themselves; the list must be cleared as well, or it would
    // keep dangling pointers.
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_empty->setVisible(peers.isEmpty());
    // Five peers give three letter tiles and "+2"; three peers give three tiles and no counter.
    const qsizetype shown = qMin<qsizetype>(peers.size(), maxAvatars);
    for (qsizetype i = 0; i < shown; ++i) {
        m_tiles.append(tile(avatarLetter(peers[i].name), this));
    }
    if (peers.size() > maxAvatars)
        m_tiles.append(tile(QStringLiteral("+%1").arg(peers.size() - maxAvatars), this));
    // Inserting at 0, 1, 2 and so on keeps the tiles in order and ahead of the empty label and the
    // stretch, which holds them to the left.
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        m_row->insertWidget(int(i), m_tiles[i]);
}

JoinedPeerWidget::JoinedPeerWidget(AppStore& store, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("joinedPeerWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);
    column->addWidget(caption(QStringLiteral("Mentors Joined"), this));
    m_mentors = new PeerList({}, QStringLiteral("No mentors joined..."), this);
    column->addWidget(m_mentors);
    column->addWidget(caption(QStringLiteral("Student joined"), this));
    m_students = new PeerList({}, QStringLiteral("No students joined..."), this);
    column->addWidget(m_students);

    store.select(
        this, [](const AppState& state) { return state.peersWidgetAppState.allPeers; },
        [this](const QList<PeersDataModel>& peers) {
            QList<PeersDataModel> mentors;
            QList<PeersDataModel> students;
            // The peers keep their order from the store within each group, which decides who gets
            // a tile and who falls under "+N".
            for (const PeersDataModel& peer : peers)
                (peer.isTeacher ? mentors : students).append(peer);
            m_mentors->setPeers(mentors);
            m_students->setPeers(students);
        });
}
