// The built-in catalogue tables and card records. Requests look table entries up by their exact label, so
// the rows pin sizes, order and the labels that are easy to "tidy" by mistake (trailing blanks, misspelt
// words); the description rows fail when a topic of the list has no paragraph or a number outside the list
// gets one; the round trips fail on a dropped field, a misspelt key or a reordered key.

#include "data/hardcoded/card_models.h"
#include "data/hardcoded/hardcoded_data.h"
#include "data/hardcoded/topic_descriptions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <string>

// Pins the built-in tables and card records by comparing them with literal rows. Most tests put
// their cases in a local array of rows and walk it in one loop; where the loop indexes a list, a
// fatal size or bounds check comes first, so a shortened table ends the test instead of reading
// past the end. The topic tests tie two tables together: the numeric ids of the topic list must
// match the numbers the description table is keyed by, position by position. The record tests at
// the end send JSON text through fromJson and toJson and compare it with the input.
static void PrintTo(const ChapterTopicModel& entry, std::ostream* out) {
    *out << "{\"" << entry.id.toStdString() << "\", \"" << entry.name.toStdString() << "\"}";
}

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the same
// namespace as the card type, which is the global one. The description is cut to 40 characters to
// keep a failure readable; the dots are written even when the text is shorter.
static void PrintTo(const VESKCardModel& card, std::ostream* out) {
    *out << "{\"" << card.id.toStdString() << "\", \"" << card.name.toStdString() << "\", \""
         << card.status.toStdString() << "\", \"" << card.description.left(40).toStdString() << "...\"}";
}

namespace {

using namespace hardcoded;

// Both arguments are taken as they stand, without trimming, so a trailing blank in a row's literal
// is part of the expected value.
ChapterTopicModel entry(const char* id, const char* name) {
    return {QString::fromUtf8(id), QString::fromUtf8(name)};
}

// Checks size, first and last entry of each table. Ids are not positions: chapter() has five
// entries but runs from id "8" to id "12", and the last of the 51 topics has id "38".
TEST(HardcodedTables, SizesAndEnds) {
    struct Row {
        const char* table;
        const QList<ChapterTopicModel>& list;
        qsizetype size;
        ChapterTopicModel first;
        ChapterTopicModel last;
    };
    const Row rows[] = {
        {"subjectList", subjectList(), 4, entry("1", "PHYSICS"), entry("4", "GENERAL")},
        {"soloClassSubjectList", soloClassSubjectList(), 3, entry("1", "PHYSICS"), entry("3", "CHEMISTRY")},
        {"chapter", chapter(), 5, entry("8", "ELECTRO-MAGNETISM"), entry("12", "MODERN PHYSICS")},
        {"classType", classType(), 2, entry("CRASHCOURSE", "CRASHCOURSE"),
         entry("REGULARCLASS", "REGULARCLASS")},
        {"classLevel", classLevel(), 4, entry("Class_11", "Class_11"),
         entry("JEE_Advanced_Mastery_Top_500", "JEE_Advanced_Mastery_Top_500")},
        {"classLevelGeneral", classLevelGeneral(), 2, entry("General_Discussion", "General_Discussion"),
         entry("PTM_Discussion", "PTM_Discussion")},
        {"pollList", pollList(), 3, entry("poll", "Poll"), entry("tf", "True/False")},
        {"topicList", topicList(), 51, entry("36", "ALTERNATING CURRENT "), entry("38", "X-RAYS")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.table);
        // Fatal on purpose: first() and last() need a non-empty list, and a wrong size would make
        // the end checks misleading.
        ASSERT_EQ(row.list.size(), row.size);
        EXPECT_EQ(row.list.first(), row.first);
        EXPECT_EQ(row.list.last(), row.last);
    }
}

// Covers labels between the ends, addressed by zero-based position. Inserting or removing a table
// entry shifts the positions after it, so several rows can fail from one change.
TEST(HardcodedTables, MiddleEntriesKeepTheirExactLabels) {
    struct Row {
        const char* table;
        const QList<ChapterTopicModel>& list;
        qsizetype index;
        ChapterTopicModel expected;
    };
    // Near-identical labels are pinned separately because their spelling differs: topic 42 ends in
    // "LONGITUDITAL]" while topic 47 ends in "LONGITUDINAL]". Some rows end in a blank and others
    // do not, and both forms are exact.
    const Row rows[] = {
        {"subjectList", subjectList(), 1, entry("2", "MATHMETICS")},
        {"chapter", chapter(), 1, entry("10", "GEOMETRICAL & WAVE OPTICS")},
        {"chapter", chapter(), 2, entry("3", "HEAT & THERMODYNAMICS")},
        {"chapter", chapter(), 3, entry("2", "MECHANICS")},
        {"classLevel", classLevel(), 2, entry("Foundation_Olympiad", "Foundation_Olympiad")},
        {"pollList", pollList(), 1, entry("mcq", "MCQ")},
        {"topicList", topicList(), 3, entry("18", "CALORIEMETRY")},
        {"topicList", topicList(), 5, entry("7", "CENTRE OF MASS & CONSERVATION OF MOMENTUM ")},
        {"topicList", topicList(), 10, entry("24", "DOPPLER'S EFFECT ")},
        {"topicList", topicList(), 12, entry("35", "ELECTRO MAGNETIC INDUCTION [EMI]")},
        {"topicList", topicList(), 24, entry("14", "KINETIC THEORY OF GASES ")},
        {"topicList", topicList(), 35, entry("25", "REFLECTION : SPHERICAL AND PLANE MIRRORS ")},
        {"topicList", topicList(), 42, entry("22", "STATIONARY WAVES [TRANSVERSE & LONGITUDITAL]")},
        {"topicList", topicList(), 43, entry("12", "SURFACE TENSTION AND VISCOSITY")},
        {"topicList", topicList(), 47, entry("21", "TRAVELLING WAVES [TRANSVERSE & LONGITUDINAL]")},
        {"topicList", topicList(), 49, entry("6", "WORK POWER & ENERGY")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.table) + "[" + std::to_string(row.index) + "]");
        // Stops before the index operator can read outside the list; index 49 of the 51 topics
        // passes, 51 would not.
        ASSERT_LT(row.index, row.list.size());
        EXPECT_EQ(row.list[row.index], row.expected);
    }
}

TEST(HardcodedTables, TopicListIsSortedByLabelWithUniqueIds) {
    const QList<ChapterTopicModel>& topics = topicList();
    // QString's less-than compares code units, not a locale's alphabet, so blanks and punctuation
    // take part in the order. A blank sorts before any letter, and a relabelled topic may
    // therefore have to move.
    EXPECT_TRUE(std::is_sorted(topics.begin(), topics.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
    // Duplicates collapse in a set, so two topics sharing an id would leave 50 ids against 51
    // topics.
    QSet<QString> ids;
    int withTrailingBlank = 0;
    for (const ChapterTopicModel& topic : topics) {
        ids.insert(topic.id);
        // Upper-casing leaves blanks, digits and punctuation alone, so this fails just on
        // lower-case letters.
        EXPECT_EQ(topic.name, topic.name.toUpper());
        if (topic.name.endsWith(QLatin1Char(' ')))
            ++withTrailingBlank;
    }
    EXPECT_EQ(ids.size(), topics.size());
    // An exact count guards the labels that no row spells out: trimming a single one gives 31.
    EXPECT_EQ(withTrailingBlank, 32);
}

// Walks the topic list and the description table in step. Each description is a pair of topic
// number and text, and the text is checked both by position and through the lookup by number.
TEST(TopicDescriptions, EveryListedTopicHasOneParagraphInListOrder) {
    const QList<ChapterTopicModel>& topics = topicList();
    const auto& descriptions = topicDescriptions();
    // Has to be fatal, since the loop runs over the topics but also indexes the descriptions.
    ASSERT_EQ(descriptions.size(), topics.size());
    // A full stop, exclamation mark or question mark counts as a sentence end when white space or
    // the end of the text follows. "(AC). " counts once and a decimal such as 3.5 not at all, but
    // an abbreviation like "e.g. " would add one.
    const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
    for (qsizetype i = 0; i < topics.size(); ++i) {
        SCOPED_TRACE(topics[i].name.toStdString());
        // toInt() gives 0 for text that is not a number, so a malformed id shows up as a mismatch
        // with the description's number below.
        const int number = topics[i].id.toInt();
        EXPECT_EQ(descriptions[i].first, number);
        const QString text = topicDescription(number);
        EXPECT_EQ(text, descriptions[i].second);
        // Empty parts are skipped so that doubled blanks do not inflate the word count; both
        // limits, 60 and 110, are allowed.
        const auto words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        EXPECT_GE(words, 60);
        EXPECT_LE(words, 110);
        EXPECT_EQ(text.count(sentenceEnd), 5);
        // Keeps the paragraphs plain ASCII: a typographic dash or curly quote has a code of 128 or
        // more and fails.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; }));
    }
}

// The ids are collected first, then a range reaching below zero and past the listed numbers is
// probed, skipping those in the set. Topic 36 is skipped, for example, while 0 and -5 are looked
// up.
TEST(TopicDescriptions, NumbersOutsideTheListHaveNone) {
    QSet<int> listed;
    for (const ChapterTopicModel& topic : topicList())
        listed.insert(topic.id.toInt());
    for (int number = -5; number <= 200; ++number) {
        if (!listed.contains(number)) {
            // A null and an empty QString compare equal, so either satisfies this.
            EXPECT_EQ(topicDescription(number), QString()) << "topic " << number;
        }
    }
}

TEST(TopicDescriptions, AlternatingCurrentOpensWithItsFixedSentence) {
    // The closing blank belongs to the expected prefix, so the next sentence has to follow on the
    // same line after one space.
    const QString opening =
        QStringLiteral("This field involves the in-depth study of electric current that "
                       "periodically reverses direction, a phenomenon known as Alternating "
                       "Current (AC). ");
    const QString text = topicDescription(36);
    EXPECT_TRUE(text.startsWith(opening)) << text.toStdString();
    // startsWith() alone would accept a text that consists of the opening and nothing else.
    EXPECT_GT(text.size(), opening.size());
}

// Case is ignored in the code given, but the label comes back in its own fixed spelling. Otherwise
// the match is exact: "Class_11 " with a trailing blank and the label "Class 11" both give an
// empty text, as does "PTM_Discussion", although that is an entry of classLevelGeneral().
TEST(ClassLevelLabels, CodesAreComparedWithoutCase) {
    struct Row {
        const char* code;
        const char* label;
    };
    const Row rows[] = {
        {"ALL", "ALL"},
        {"all", "ALL"},
        {"Class_11", "Class 11"},
        {"class_11", "Class 11"},
        {"CLASS_12", "Class 12"},
        {"Foundation_Olympiad", "Foundation Olympiad(9-10)"},
        {"JEE_Advanced_Mastery_Top_500", "JEE_Advanced_Mastery_Top_500"},
        {"jee_advanced_mastery_top_500", "JEE_Advanced_Mastery_Top_500"},
        {"General_Discussion", "General_Discussion"},
        {"PTM_Discussion", ""},
        {"Class 11", ""},
        {"Class_11 ", ""},
        {"Class_13", ""},
        {"", ""},
    };
    // The quotes around the code in the failure message make a trailing blank or an empty code
    // visible.
    for (const Row& row : rows)
        EXPECT_EQ(ClassLevel::getValueFromName(QString::fromUtf8(row.code)), QString::fromUtf8(row.label))
            << "code: \"" << row.code << '"';
}

// The argument is a position, not a chapter id: the electromagnetism text is at 0, where chapter()
// holds id "8".
TEST(ChapterDescriptions, GivenByPositionAndEmptyPastTheTable) {
    // Fatal because the loop below indexes the table up to position 4.
    ASSERT_EQ(chapterDescriptions().size(), 5);
    EXPECT_TRUE(chapterDescription(0).startsWith(QStringLiteral("This chapter covers the basics of "
                                                                "electromagnetism")));
    EXPECT_TRUE(chapterDescription(4).startsWith(QStringLiteral("Discover modern physics")));
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_EQ(chapterDescription(i), chapterDescriptions()[i]);
    // 5 is the first position past the end and -1 the last before the start, so both bounds checks
    // are exercised.
    EXPECT_EQ(chapterDescription(5), QString());
    EXPECT_EQ(chapterDescription(-1), QString());
}

// The last three cards share the id "8", so an id does not identify a card here; the comparison
// goes by position.
TEST(BuiltInCards, CourseStripInOrder) {
    const QList<VESKCardModel>& cards = courseStripCards();
    struct Row {
        const char* id;
        const char* name;
    };
    const Row rows[] = {
        {"4", "Vesk champ crash course"},
        {"5", "Vesk foundation olympiad"},
        {"6", "Inpho / olympiads"},
        {"7", "Class 11th"},
        {"8", "Class 12th"},
        {"8", "Jee advanced mastery: top 500"},
        {"8", "General discussion"},
    };
    // Guards rows[i] as well as the cards: the loop is bounded by the card count, so an extra card
    // would read past the expected rows. The cast keeps both sides signed.
    ASSERT_EQ(cards.size(), qsizetype(std::size(rows)));
    for (qsizetype i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i].name.toStdString());
        EXPECT_EQ(cards[i].id, QString::fromUtf8(rows[i].id));
        EXPECT_EQ(cards[i].name, QString::fromUtf8(rows[i].name));
        EXPECT_EQ(cards[i].status, QStringLiteral("In Progress"));
        EXPECT_FALSE(cards[i].description.isEmpty());
    }
    EXPECT_TRUE(
        cards[0].description.startsWith(QStringLiteral("Embark on a transformative learning journey")));
    EXPECT_TRUE(
        cards[2].description.endsWith(QStringLiteral("prepare to shine on the international stage.")));
    // The "Jee advanced mastery: top 500" card carries the same description as the "Inpho /
    // olympiads" card, so changing one text means changing both.
    EXPECT_EQ(cards[5].description, cards[2].description);
}

TEST(BuiltInCards, SubjectCardsInOrder) {
    const QList<VESKCardModel>& cards = subjectCards();
    ASSERT_EQ(cards.size(), 4);
    // The first card is compared as a whole, with values in the order id, name, status,
    // description; the other cards are checked by selected fields.
    const VESKCardModel physics{
        QStringLiteral("1"), QStringLiteral("Physics"), QStringLiteral("In Progress"),
        QStringLiteral("Explore the fascinating world of Physics with a collection of resources covering "
                       "classical mechanics, electromagnetism, thermodynamics, and quantum mechanics. Dive "
                       "into the fundamental principles that govern the physical universe.")};
    EXPECT_EQ(cards[0], physics);
    EXPECT_EQ(cards[1].name, QStringLiteral("Mathematics"));
    EXPECT_EQ(cards[1].status, QStringLiteral("Upcoming"));
    EXPECT_EQ(cards[2].name, QStringLiteral("Chemistry"));
    EXPECT_EQ(cards[2].status, QStringLiteral("Upcoming"));
    // Written without a closing full stop.
    EXPECT_TRUE(cards[2].description.endsWith(QStringLiteral("compounds that make up our world")));
    EXPECT_EQ(cards[3].id, QStringLiteral("4"));
    EXPECT_EQ(cards[3].name, QStringLiteral("Topic Based Recording"));
    EXPECT_EQ(cards[3].status, QStringLiteral("In Progress"));
    EXPECT_TRUE(cards[3].description.endsWith(QStringLiteral("tailored to your learning needs")));
}

// dump() without arguments writes compact text, so fixtures must have no blanks between tokens.
// The expected key order is not alphabetical, so toJson must return a value that keeps insertion
// order; a plain nlohmann::json object would sort its keys.
template <class T> std::string roundTrip(const std::string& text) {
    return toJson(fromJson<T>(nlohmann::json::parse(text))).dump();
}

TEST(CardRecords, RoundTripKeepsEveryKeyInOrder) {
    struct Row {
        const char* name;
        // A plain function pointer lets one table hold instantiations for different record types.
        std::string (*roundTrip)(const std::string&);
        std::string json;
    };
    const Row rows[] = {
        {"choice entry", roundTrip<ChapterTopicModel>,
         R"({"id":"12","name":"SURFACE TENSTION AND VISCOSITY"})"},
        {"card", roundTrip<VESKCardModel>,
         R"({"id":"1","name":"Kinematics ","status":"Rajesh Verma","description":"Motion in a line"})"},
        {"lecture card", roundTrip<LectureCardModel>,
         R"({"id":"3f6c2a1e-b001","roomId":"3f6c2a1e-b001","name":"Lecture 3","status":"",)"
         R"("description":"Projectiles","topicName":"KINEMATICS ","scheduledDate":"03/05/2024",)"
         R"("classLevel":"Class 11"})"},
        {"latest solo class card", roundTrip<LatestSoloClassCardModel>,
         R"({"id":"301","topicId":"1","topic":"Kinematics ","mentorName":"Anjali Deshpande",)"
         R"("description":"Olympiad track"})"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The input doubles as the expected output, which works because each fixture gives every
        // key in write order.
        EXPECT_EQ(row.roundTrip(row.json), row.json);
    }
}

// Shows that the lecture card passes its shared values to its base. The constructor takes id, room
// id, name, status, description, topic name, scheduled date and class level.
TEST(CardRecords, LectureCardIsThePlainCardOfItsOwnValues) {
    const LectureCardModel lecture(QStringLiteral("301"), QString(), QStringLiteral("Lecture 0"), QString(),
                                   QStringLiteral("Olympiad track"), QStringLiteral("KINEMATICS "), QString(),
                                   QString());
    // Viewing the lecture through its base makes the comparison below use the plain card's four
    // values; room id, topic name, date and class level play no part.
    const VESKCardModel& asCard = lecture;
    EXPECT_EQ(asCard, (VESKCardModel{QStringLiteral("301"), QStringLiteral("Lecture 0"), QString(),
                                     QStringLiteral("Olympiad track")}));
    EXPECT_EQ(lecture.topicName, QStringLiteral("KINEMATICS "));

    const auto read = fromJson<LectureCardModel>(nlohmann::json::parse(
        R"({"id":"7","roomId":"r-7","name":"Lecture 2","status":"","description":"Vectors","topicName":"X",)"
        R"("scheduledDate":"01/02/2024","classLevel":"Class 12"})"));
    // Almost every text differs, so two constructor arguments swapped in the reader would show.
    // The empty status read from JSON equals the null QString given here.
    EXPECT_EQ(read, LectureCardModel(QStringLiteral("7"), QStringLiteral("r-7"), QStringLiteral("Lecture 2"),
                                     QString(), QStringLiteral("Vectors"), QStringLiteral("X"),
                                     QStringLiteral("01/02/2024"), QStringLiteral("Class 12")));
}

} // namespace
