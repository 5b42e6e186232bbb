#pragma once

// Turning the catalogue answers into the cards the course, chapter and topic screens show.

#include "apiservices/models/library/lecture_models.h"
#include "apiservices/models/mycourses/my_courses_models.h"
#include "apiservices/models/soloclasses/solo_class_models.h"
#include "data/hardcoded/card_models.h"

#include <QList>
#include <QString>

#include <optional>

// The class type and level whose lectures make up a course.
struct CourseLectureQuery {
    QString classType;
    QString classLevel;

    bool operator==(const CourseLectureQuery&) const = default;
};

// The lecture query a course name asks for: the first of "crash", "foundation", "11th", "12th", "mastery"
// and "discussion" that the lower-cased name contains decides; none for any other name.
std::optional<CourseLectureQuery> lectureQueryForCourse(const QString& courseName);

// A lecture of a course list: id and room id are the room id.
LectureCardModel lectureCardOfCourse(const AllLecturesForCourseResponseModelData& lecture);
// A lecture of a topic list: id is the class's numeric id.
LectureCardModel lectureCardOfTopic(const AllLecturesForTopicResponseModelData& lecture);
// A solo class: no room, date or class level.
LectureCardModel lectureCardOfSoloClass(const AllSoloClassesModelData& soloClass);

// The physics course's chapters, described by position.
QList<VESKCardModel> chapterCards(const QList<AccountCatalogueEntry>& chapters);
// Topics, described by their number.
QList<VESKCardModel> topicCards(const QList<AccountCatalogueEntry>& topics);
