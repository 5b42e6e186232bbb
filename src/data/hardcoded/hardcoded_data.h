#pragma once

#include "data/hardcoded/card_models.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

// The built-in catalogue: choice tables, class level labels, chapter descriptions and the fixed course
// and subject cards. Labels are kept exactly as the servers know them, trailing blanks included, since
// requests look entries up by label.
namespace hardcoded {

// The mentor named on the status line of chapter and topic cards.
inline constexpr QLatin1String defaultMentorName("Rajesh Verma");

const QList<ChapterTopicModel>& subjectList();
const QList<ChapterTopicModel>& soloClassSubjectList();
const QList<ChapterTopicModel>& chapter();
const QList<ChapterTopicModel>& classType();
const QList<ChapterTopicModel>& classLevel();
const QList<ChapterTopicModel>& classLevelGeneral();
const QList<ChapterTopicModel>& pollList();
// The physics topics, sorted by label.
const QList<ChapterTopicModel>& topicList();

// The descriptions of the physics course's chapter cards, first chapter first.
const QStringList& chapterDescriptions();
// The description for the chapter card at `index`; "" past the end of the table.
QString chapterDescription(qsizetype index);

// The courses of the course strip, in the order shown.
const QList<VESKCardModel>& courseStripCards();
// Physics, Mathematics, Chemistry and topic-based recordings; the first is the physics course card.
const QList<VESKCardModel>& subjectCards();

namespace ClassLevel {
// The label shown for a server's class level code, compared without regard to case; "" for an unknown code.
QString getValueFromName(const QString& code);
} // namespace ClassLevel

} // namespace hardcoded
