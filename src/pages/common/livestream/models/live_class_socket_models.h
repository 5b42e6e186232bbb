/*
 * Plain value types that pair each member with a name in a static `fields` tuple and compare by
 * value. Smaller records nest inside larger ones, such as the sender inside a chat message, so a
 * nested type has to be declared before the record that holds it. A new member needs an initial
 * value if it is a number or flag, and its own entry in `fields`; the defaulted comparison
 * includes it without further work.
 */
#pragma once

// Records carried by the live class connection's events.

#include "apiservices/json/record.h"

// A person present in a class room.
struct PeersDataModel {
    QString id;
    QString email;
    QString name;
    QString socketId; // needed to remove the person from the class
    // The flags start as false, so a default-made peer is a student with nothing blocked and
    // nothing enabled.
    bool isAudioBlocked = false;
    bool isAudioEnabled = false;
    bool isScreenShareBlocked = false;
    bool isScreenSharingEnabled = false;
    bool isTeacher = false;
    bool isVideoBlocked = false;
    bool isVideoEnabled = false;

    // Compares every member, so a peer whose microphone flag changed is unequal to its earlier
    // copy even though the id is the same.
    bool operator==(const PeersDataModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &PeersDataModel::id),
        field("email", &PeersDataModel::email),
        field("name", &PeersDataModel::name),
        field("socketId", &PeersDataModel::socketId),
        field("isAudioBlocked", &PeersDataModel::isAudioBlocked),
        field("isAudioEnabled", &PeersDataModel::isAudioEnabled),
        field("isScreenShareBlocked", &PeersDataModel::isScreenShareBlocked),
        field("isScreenSharingEnabled", &PeersDataModel::isScreenSharingEnabled),
        field("isTeacher", &PeersDataModel::isTeacher),
        field("isVideoBlocked", &PeersDataModel::isVideoBlocked),
        field("isVideoEnabled", &PeersDataModel::isVideoEnabled),
    };
};

// The sender of a chat message or question.
struct PeerDetail {
    QString id;
    QString name;

    bool operator==(const PeerDetail&) const = default;
    static constexpr auto fields = std::tuple{field("id", &PeerDetail::id), field("name", &PeerDetail::name)};
};

// The text is paired with "msg" here but with "questionMsg" in QuestionMessageModel, so the two
// records are not interchangeable despite their like shape.
struct ChatMessageModel {
    QString msg;
    PeerDetail peerDetails;

    bool operator==(const ChatMessageModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("msg", &ChatMessageModel::msg),
        field("peerDetails", &ChatMessageModel::peerDetails),
    };
};

struct QuestionMessageModel {
    QString questionMsg;
    PeerDetail peerDetails;

    bool operator==(const QuestionMessageModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("questionMsg", &QuestionMessageModel::questionMsg),
        field("peerDetails", &QuestionMessageModel::peerDetails),
    };
};

// A poll: "poll" (several answers allowed), "mcq" (one answer) or "tf" (true/false). It is present exactly
// when `correctAnswers` is not empty.
struct PollDataModel {
    // The order counts in comparisons: [A, C] and [C, A] make two polls unequal. The option
    // chooser reports several answers in ticking order, so compare sorted copies where only the
    // set matters.
    QList<QString> correctAnswers;
    qint64 noOfOptions = 0;
    qint64 questionNo = 0;
    qint64 time = 0; // seconds to answer
    QString questionId;
    QString type;

    // A default-made poll has no correct answers and so counts as absent. Other filled members,
    // such as an id or a time, do not make it present.
    bool isPresent() const { return !correctAnswers.isEmpty(); }

    bool operator==(const PollDataModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("correctAnswers", &PollDataModel::correctAnswers),
        field("noOfOptions", &PollDataModel::noOfOptions),
        field("questionNo", &PollDataModel::questionNo),
        field("time", &PollDataModel::time),
        field("questionId", &PollDataModel::questionId),
        field("type", &PollDataModel::type),
    };
};

// Refers to the poll by its id alone and carries an amount of time, 0 by default, rather than a
// whole PollDataModel.
struct IncreasePollTimeModel {
    QString questionId;
    qint64 timeIncreaseBy = 0;

    bool operator==(const IncreasePollTimeModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("questionId", &IncreasePollTimeModel::questionId),
        field("timeIncreaseBy", &IncreasePollTimeModel::timeIncreaseBy),
    };
};

// Has an e-mail besides the id and name of PeerDetail; it is a separate type, so the two do not
// convert into each other.
struct PeerDetailLeaderboard {
    QString id;
    QString name;
    QString email;

    bool operator==(const PeerDetailLeaderboard&) const = default;
    static constexpr auto fields = std::tuple{
        field("id", &PeerDetailLeaderboard::id),
        field("name", &PeerDetailLeaderboard::name),
        field("email", &PeerDetailLeaderboard::email),
    };
};

// One line of the live leaderboard.
struct LeaderboardModel {
    qint64 combinedResponseTime = 0; // seconds
    qint64 correctAnswers = 0;
    PeerDetailLeaderboard peerDetails;

    bool operator==(const LeaderboardModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("combinedResponseTime", &LeaderboardModel::combinedResponseTime),
        field("correctAnswers", &LeaderboardModel::correctAnswers),
        field("peerDetails", &LeaderboardModel::peerDetails),
    };
};

// The share of the class (a percentage) that chose one option of the last poll.
struct LeaderBoardAnswerModel {
    // Whole per cents only: the share of one student in three cannot be held exactly, so the
    // values of a poll need not add up to 100.
    qint64 value = 0;
    QString key;

    bool operator==(const LeaderBoardAnswerModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("value", &LeaderBoardAnswerModel::value),
        field("key", &LeaderBoardAnswerModel::key),
    };
};
