/*
 * Keeps the built-in tables as compact literals and turns them into Qt lists on demand. Two
 * helpers, choices() and cards(), do the conversion; each table function calls one of them, or
 * lists its strings directly, to fill a function-local static, then returns a reference to it. A
 * table is thus converted once, on its first use, and shared by its callers afterwards. The order
 * of the rows matters, because some tables are matched by position.
 */
#include "data/hardcoded/hardcoded_data.h"

#include <initializer_list>

namespace hardcoded {

namespace {

// A row as written in the source. Plain pointers to literals keep the tables short to write and
// leave the conversion to QString to choices(); getValueFromName() searches rows of this type
// directly.
struct Entry {
    const char* id;
    const char* name;
};

// Copies the rows in the order given, without sorting or dropping duplicates, so what a table
// function returns is exactly what its literal says. The initializer list lives only for the call,
// which is enough because the strings are converted here.
QList<ChapterTopicModel> choices(std::initializer_list<Entry> entries) {
    QList<ChapterTopicModel> list;
    // The row count is known, so the list allocates once. The cast turns the unsigned size into
    // the signed type Qt containers use.
    list.reserve(qsizetype(entries.size()));
    for (const Entry& e : entries)
        list.push_back({QString::fromUtf8(e.id), QString::fromUtf8(e.name)});
    return list;
}

// The members stand in the same order as the fields of VESKCardModel. All four are strings, so the
// compiler would not notice two of them swapped in a row.
struct Card {
    const char* id;
    const char* name;
    const char* status;
    const char* description;
};

// The counterpart of choices() for four-column rows. A constant such as inProgress can stand in a
// row because the columns are plain character pointers.
QList<VESKCardModel> cards(std::initializer_list<Card> entries) {
    QList<VESKCardModel> list;
    list.reserve(qsizetype(entries.size()));
    for (const Card& c : entries)
        list.push_back({QString::fromUtf8(c.id), QString::fromUtf8(c.name), QString::fromUtf8(c.status),
                        QString::fromUtf8(c.description)});
    return list;
}

// Named once so that the cards agree on the exact text; a comparison with a card's status depends
// on its spelling and case.
const char* const inProgress = "In Progress";
const char* const upcoming = "Upcoming";

// Adjacent literals are joined into one string, so each piece but the last ends in a blank to keep
// the words apart. Two cards of the course strip use this text; editing it changes both.
const char* const olympiadSeries =
    "Unlock your Olympiad potential with our curated solo video series, tailored for INPHO and other "
    "prestigious competitions. Dive deep into physics concepts, problem-solving, and exam strategies to "
    "propel your journey towards excellence. Embark on a path of mastery and prepare to shine on the "
    "international stage.";

} // namespace

// Ids and labels are both strings, so a numeric use of an id needs converting. Built on the first
// call; the reference remains valid until the program ends.
const QList<ChapterTopicModel>& subjectList() {
    static const QList<ChapterTopicModel> list =
        choices({{"1", "PHYSICS"}, {"2", "MATHMETICS"}, {"3", "CHEMISTRY"}, {"4", "GENERAL"}});
    return list;
}

// The first three entries of subjectList(), without "4". It is a table of its own, so a change to
// a shared entry has to be made in both.
const QList<ChapterTopicModel>& soloClassSubjectList() {
    static const QList<ChapterTopicModel> list =
        choices({{"1", "PHYSICS"}, {"2", "MATHMETICS"}, {"3", "CHEMISTRY"}});
    return list;
}

// Ordered by label, not by id. chapterDescriptions() follows the same order, so row 2 here, "HEAT
// & THERMODYNAMICS" with id 3, goes with description 2. Inserting or moving a row means doing the
// same there.
const QList<ChapterTopicModel>& chapter() {
    static const QList<ChapterTopicModel> list = choices({
        {"8", "ELECTRO-MAGNETISM"},
        {"10", "GEOMETRICAL & WAVE OPTICS"},
        {"3", "HEAT & THERMODYNAMICS"},
        {"2", "MECHANICS"},
        {"12", "MODERN PHYSICS"},
    });
    return list;
}

// Id and label are the same text in both rows, so showing the label also shows the value sent.
const QList<ChapterTopicModel>& classType() {
    static const QList<ChapterTopicModel> list =
        choices({{"CRASHCOURSE", "CRASHCOURSE"}, {"REGULARCLASS", "REGULARCLASS"}});
    return list;
}

// The labels repeat the codes, underscores included. For the first three,
// ClassLevel::getValueFromName() gives a more readable text: "Class_11" becomes "Class 11".
const QList<ChapterTopicModel>& classLevel() {
    static const QList<ChapterTopicModel> list = choices({
        {"Class_11", "Class_11"},
        {"Class_12", "Class_12"},
        {"Foundation_Olympiad", "Foundation_Olympiad"},
        {"JEE_Advanced_Mastery_Top_500", "JEE_Advanced_Mastery_Top_500"},
    });
    return list;
}

// A separate table from classLevel(): no entry appears in both, so code that accepts either kind
// has to look in both.
const QList<ChapterTopicModel>& classLevelGeneral() {
    static const QList<ChapterTopicModel> list =
        choices({{"General_Discussion", "General_Discussion"}, {"PTM_Discussion", "PTM_Discussion"}});
    return list;
}

// Here id and label differ, so the two must not be swapped: "tf" is the value and "True/False" the
// text for the user.
const QList<ChapterTopicModel>& pollList() {
    static const QList<ChapterTopicModel> list =
        choices({{"poll", "Poll"}, {"mcq", "MCQ"}, {"tf", "True/False"}});
    return list;
}

// The 51 ids lie between 1 and 54, with 20, 45 and 47 not used, and they are not positions: row 0
// has id 36. Many labels end in a blank, and QString comparison counts it, so "FRICTION" does not
// equal "FRICTION ". The rows of topic_descriptions.cpp carry the same numbers in the same order,
// so a topic added here needs a row there too.
const QList<ChapterTopicModel>& topicList() {
    static const QList<ChapterTopicModel> list = choices({
        {"36", "ALTERNATING CURRENT "},
        {"37", "ATOMIC STRUCTURE "},
        {"44", "BASIC MATHEMATICS & VECTORS "},
        {"18", "CALORIEMETRY"},
        {"32", "CAPACITORS "},
        {"7", "CENTRE OF MASS & CONSERVATION OF MOMENTUM "},
        {"5", "CIRCULAR MOTION"},
        {"43", "COMMUNICATION SYSTEMS & LOGIC GATES "},
        {"3", "CONSTRAINT RELATIONS "},
        {"33", "CURRENT ELECTRICITY "},
        {"24", "DOPPLER'S EFFECT "},
        {"11", "ELASTICITY"},
        {"35", "ELECTRO MAGNETIC INDUCTION [EMI]"},
        {"51", "ELECTROMAGNETIC WAVES "},
        {"31", "ELECTROSTATICS "},
        {"13", "EXPANSION OF SOLIDS & LIQUIDS "},
        {"10", "FLUID MECHANICS"},
        {"53", "FORCED & DAMPED OSCILLATIONS "},
        {"4", "FRICTION "},
        {"46", "GENERAL PHYSICS & DIMENSIONAL ANALYSIS "},
        {"9", "GRAVITATION"},
        {"16", "HEAT CONDUCTION "},
        {"23", "INTERFERENCE & BEATS "},
        {"1", "KINEMATICS "},
        {"14", "KINETIC THEORY OF GASES "},
        {"49", "LAWS OF MOTION"},
        {"54", "MAGNETIC MATERIALS AND CLASSICAL MAGNETISM "},
        {"34", "MAGNETICS "},
        {"2", "NEWTONS LAWS "},
        {"41", "NUCLEAR PHYSICS"},
        {"52", "OPTICAL INSTRUMENTS"},
        {"39", "PHOTO ELECTRIC EFFECT "},
        {"48", "PROPERTIES OF MATTER"},
        {"19", "RADIATION"},
        {"40", "RADIOACTIVITY "},
        {"25", "REFLECTION : SPHERICAL AND PLANE MIRRORS "},
        {"26", "REFRACTION : PLANE AND SPHERICAL SURFACES "},
        {"8", "ROTATIONAL MECHANICS "},
        {"17", "SECOND LAW OF THERMODYNAMICS "},
        {"42", "SEMICONDUCTOR AND TRANSISTORS"},
        {"30", "SIMPLE HARMONIC MOTION "},
        {"50", "SOUND WAVES"},
        {"22", "STATIONARY WAVES [TRANSVERSE & LONGITUDITAL]"},
        {"12", "SURFACE TENSTION AND VISCOSITY"},
        {"27", "THE LENS "},
        {"28", "THE PRISM"},
        {"15", "THERMODYNAMIC PROCESSES "},
        {"21", "TRAVELLING WAVES [TRANSVERSE & LONGITUDINAL]"},
        {"29", "WAVE OPTICS "},
        {"6", "WORK POWER & ENERGY"},
        {"38", "X-RAYS"},
    });
    return list;
}

// The rows have no id; position alone ties a text to its chapter, in the order of chapter().
// QStringLiteral lays the strings out at compile time, so filling the list copies no text.
const QStringList& chapterDescriptions() {
    static const QStringList list = {
        QStringLiteral("This chapter covers the basics of electromagnetism, including its principles and "
                       "applications. Gain insights into the behavior of electric and magnetic fields."),
        QStringLiteral("Learn about geometrical and wave optics in this chapter. Explore the fascinating "
                       "world of light propagation and wave phenomena."),
        QStringLiteral("Explore the fundamental principles of heat transfer and thermodynamics. Dive into "
                       "the study of energy transfer and the laws governing thermal processes."),
        QStringLiteral("Get a deep understanding of mechanics in this chapter. Study the motion, forces, and "
                       "interactions of objects in the physical world."),
        QStringLiteral("Discover modern physics in this comprehensive chapter. Uncover the latest "
                       "advancements and theories shaping our understanding of the physical universe."),
    };
    return list;
}

// Takes a zero-based position, not a chapter id: 2 gives the heat text, although that chapter's id
// is 3.
QString chapterDescription(qsizetype index) {
    const QStringList& list = chapterDescriptions();
    // The index type is signed, so both ends are tested before the list is read; -1 and 5 both
    // give an empty string, since the five rows are 0 to 4.
    return index >= 0 && index < list.size() ? list[index] : QString();
}

// The last three cards share the id "8", so tell cards apart by position or name; a search by id
// would stop at "Class 12th". The ids are also separate from those of subjectCards(), where "4" is
// another card.
const QList<VESKCardModel>& courseStripCards() {
    static const QList<VESKCardModel> list = cards({
        {"4", "Vesk champ crash course", inProgress,
         "Embark on a transformative learning journey with our Vesk Champ Crash Course. Designed for those "
         "seeking an accelerated and focused learning experience, this crash course is your gateway to "
         "mastering key concepts in a short span of time."},
        {"5", "Vesk foundation olympiad", inProgress,
         "Prepare for the Olympiad journey with our Foundation Course, meticulously designed to ignite "
         "curiosity and foster problem-solving skills. Dive into advanced topics and lay a strong foundation "
         "for competitive examinations."},
        {"6", "Inpho / olympiads", inProgress, olympiadSeries},
        {"7", "Class 11th", inProgress,
         "Dive into the core concepts of Class 11th curriculum, designed to provide a solid foundation in "
         "physics, chemistry, and mathematics. Explore fundamental principles, solve intriguing problems, "
         "and embark on a journey of discovery."},
        {"8", "Class 12th", inProgress,
         "Explore the advanced topics of Class 12th curriculum, delving deeper into the realms of physics, "
         "chemistry, and mathematics. Engage with complex concepts, tackle challenging problems, and prepare "
         "yourself for academic excellence."},
        {"8", "Jee advanced mastery: top 500", inProgress, olympiadSeries},
        {"8", "General discussion", inProgress,
         "Join our open discussion sessions, where mentors take up your doubts from any chapter, talk "
         "through exam strategy and study plans, and answer the questions that come up along the way. Bring "
         "your queries, learn from the questions of fellow students, and keep your preparation on track."},
    });
    return list;
}

// Ids 1 to 3 stand for the same subjects as in subjectList(), while "4" is the topic recordings
// here and "GENERAL" there. Two of the cards are upcoming, so code that opens a card should look
// at its status and not assume it can be entered.
const QList<VESKCardModel>& subjectCards() {
    static const QList<VESKCardModel> list = cards({
        {"1", "Physics", inProgress,
         "Explore the fascinating world of Physics with a collection of resources covering classical "
         "mechanics, electromagnetism, thermodynamics, and quantum mechanics. Dive into the fundamental "
         "principles that govern the physical universe."},
        {"2", "Mathematics", upcoming,
         "Discover the power of Mathematics with a variety of topics that range from algebra to calculus. "
         "Explore the world of numbers, equations, and mathematical concepts that underlie a wide range of "
         "scientific and practical applications."},
        {"3", "Chemistry", upcoming,
         "Delve into the realm of Chemistry, where you can learn about chemical reactions, the periodic "
         "table, bonding, and the intriguing properties of matter. Discover the secrets of the elements and "
         "compounds that make up our world"},
        {"4", "Topic Based Recording", inProgress,
         "Access a comprehensive collection of recordings organized by topics. Dive into specific subjects, "
         "explore key concepts, and enhance your understanding with topic-focused recordings tailored to "
         "your learning needs"},
    });
    return list;
}

namespace ClassLevel {

// Despite its name, takes a code and returns a label. It walks the small table and stops at the
// first match: "class_12" passes over "ALL" and "Class_11" and gives "Class 12". Some labels equal
// their codes, so an unchanged result does not mean the code was unknown; an empty one does.
QString getValueFromName(const QString& code) {
    static const Entry labels[] = {
        {"ALL", "ALL"},
        {"Class_11", "Class 11"},
        {"Class_12", "Class 12"},
        {"Foundation_Olympiad", "Foundation Olympiad(9-10)"},
        {"JEE_Advanced_Mastery_Top_500", "JEE_Advanced_Mastery_Top_500"},
        {"General_Discussion", "General_Discussion"},
    };
    for (const Entry& e : labels) {
        // Compares whole strings, so "Class_1" does not match "Class_11". QLatin1String wraps the
        // literal without building a QString for each row; that suits these ids, which are plain
        // ASCII. compare() returns 0 on equality.
        if (code.compare(QLatin1String(e.id), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(e.name);
    }
    // A null QString, for which isEmpty() is true. An empty code ends here too, as no row has an
    // empty id.
    return {};
}

} // namespace ClassLevel

} // namespace hardcoded
