/*
 * Turns the records of catalogue answers into the card models the screens draw, and picks from a
 * course's name which lectures to ask for. Two private helpers fill in what several kinds of card
 * share, while a solo class builds its card directly. Nothing is kept between calls, so each
 * result depends only on its arguments and the built-in texts.
 */
#include "pages/common/courses/course_cards.h"

#include "data/hardcoded/hardcoded_data.h"
#include "data/hardcoded/topic_descriptions.h"
#include "utils/formatting.h"

#include <array>

std::optional<CourseLectureQuery> lectureQueryForCourse(const QString& courseName) {
    struct Keyword {
        const char* word;
        const char* classType;
        const char* classLevel;
    };
    // The order decides when a name holds several of these words: "12th Crash Course" is lowered
    // to "12th crash course", meets "crash" first and asks for CRASHCOURSE with ALL, without ever
    // testing "12th". The words must stay in lower case because they are compared with the lowered
    // name.
    static constexpr std::array<Keyword, 6> keywords{{
        {"crash", "CRASHCOURSE", "ALL"},
        {"foundation", "REGULARCLASS", "Foundation_Olympiad"},
        {"11th", "REGULARCLASS", "Class_11"},
        {"12th", "REGULARCLASS", "Class_12"},
        {"mastery", "REGULARCLASS", "JEE_Advanced_Mastery_Top_500"},
        {"discussion", "REGULARCLASS", "General_Discussion"},
    }};
    const QString name = courseName.toLower();
    for (const Keyword& keyword : keywords) {
        if (name.contains(QLatin1String(keyword.word)))
            return CourseLectureQuery{QString::fromLatin1(keyword.classType), QString::fromLatin1(keyword.classLevel)};
    }
    return std::nullopt;
}

namespace {

// The id is a parameter because the two callers take it from different fields; the room id comes
// from the scheduled class in both cases. A lectureNo of 3 gives the heading "Lecture 3".
LectureCardModel lectureCard(QString id, const ScheduledClassFields& lecture, const LiveClassRoomDetail& detail) {
    return LectureCardModel(std::move(id), lecture.roomId,
                            QStringLiteral("Lecture ") + QString::number(detail.lectureNo), QString(),
                            detail.description, detail.topicName, formatDate(lecture.scheduledDate),
                            hardcoded::ClassLevel::getValueFromName(lecture.classLevel));
}

VESKCardModel catalogueCard(const AccountCatalogueEntry& entry, QString description) {
    return {entry.id, capitalizeFirstLetter(entry.name), QString(hardcoded::defaultMentorName),
            std::move(description)};
}

} // namespace

LectureCardModel lectureCardOfCourse(const AllLecturesForCourseResponseModelData& lecture) {
    return lectureCard(lecture.roomId, lecture, lecture.liveClassRoomDetail);
}

LectureCardModel lectureCardOfTopic(const AllLecturesForTopicResponseModelData& lecture) {
    return lectureCard(QString::number(lecture.id), lecture, lecture.liveClassRoomDetail);
}

// The number, topic and description lie on the record itself here, not in a room detail, so
// lectureCard cannot build this card.
LectureCardModel lectureCardOfSoloClass(const AllSoloClassesModelData& soloClass) {
    return LectureCardModel(QString::number(soloClass.id), QString(),
                            QStringLiteral("Lecture ") + QString::number(soloClass.lectureNo), QString(),
                            soloClass.description, soloClass.topic, QString(), QString());
}

// Positions count from zero and follow the order of the answer, so sorting or filtering the
// chapters beforehand would give them other descriptions.
QList<VESKCardModel> chapterCards(const QList<AccountCatalogueEntry>& chapters) {
    QList<VESKCardModel> cards;
    for (qsizetype index = 0; index < chapters.size(); ++index)
        cards.append(catalogueCard(chapters[index], hardcoded::chapterDescription(index)));
    return cards;
}

QList<VESKCardModel> topicCards(const QList<AccountCatalogueEntry>& topics) {
    QList<VESKCardModel> cards;
    for (const auto& topic : topics) {
        bool isNumber = false;
        // toInt returns 0 for text that is not a number, so only the flag tells the id "0" from an
        // id such as "abc", which gets an empty description.
        const int number = topic.id.toInt(&isNumber);
        cards.append(catalogueCard(topic, isNumber ? hardcoded::topicDescription(number) : QString()));
    }
    return cards;
}
