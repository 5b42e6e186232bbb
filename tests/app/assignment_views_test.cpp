// The reducers of the assignment pages and panel, and the JSON form of their card records. A reducer that
// keeps the search query after a course change, or sets the wrong field, fails here.

#include "apiservices/json/record.h"
#include "pages/student/assignment/assignment_app_state.h"

#include <gtest/gtest.h>

// Feeds actions to the three reducers as plain function calls, without a store or a widget, and
// compares the results with expected values; the second test compares the card records' JSON as
// exact text. Nothing is shared between the two tests.
TEST(AssignmentViewReducers, EachActionSetsItsField) {
    const VESKCardModel chemistry{QStringLiteral("3"), QStringLiteral("Chemistry"), {}, {}};
    AssignmentScreenAppState page;
    // A query has to be present beforehand, or its clearing by the course change could not be
    // seen.
    page.query = QStringLiteral("opt");
    const AssignmentScreenAppState chosen =
        assignmentscreen::assignmentScreenReducer(page, assignmentscreen::UpdateSelectedItem{chemistry});
    EXPECT_EQ(chosen.selectedItem, chemistry);
    EXPECT_EQ(chosen.query, QString());
    // A default-constructed page already has a course chosen, Physics, before any action arrives.
    EXPECT_EQ(AssignmentScreenAppState{}.selectedItem.name, QStringLiteral("Physics"));
    EXPECT_EQ(AssignmentScreenAppState{}.selectedItem.status, QStringLiteral("In Progress"));

    const QList<TopicAssignmentCardModel> cards{{4, QStringLiteral("d"), QStringLiteral("t"), QStringLiteral("i"), {}}};
    struct Row {
        const char* name;
        assignmenttopic::AssignmentTopicAction action;
        AssignmentTopicScreenAppState expected;
    };
    // The topic is filled so that the list row can prove it survives: that row expects Kinematics
    // to remain next to the new cards.
    const AssignmentTopicScreenAppState start{VESKCardModel{QStringLiteral("1"), QStringLiteral("Kinematics"), {}, {}},
                                              {}};
    const Row rows[] = {
        {"topic", assignmenttopic::UpdateSelectedItem{chemistry}, {chemistry, {}}},
        {"list", assignmenttopic::UpdateAssignmentItem{cards}, {start.selectedtopic, cards}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(assignmenttopic::assignmentTopicReducer(start, row.action), row.expected);
    }

    const QList<LatestAssignmentCardModel> recent{{QStringLiteral("7"), QStringLiteral("Optics"), QStringLiteral("31"),
                                                   QStringLiteral("R"), QStringLiteral("d")}};
    EXPECT_EQ(assignmentwidget::assignmentWidgetReducer({}, assignmentwidget::UpdateAllRecentAssignment{recent})
                  .allRecentAssignment,
              recent);
}

// Comparing the dumped text rather than parsed values makes key order, spelling and value types
// count: the latest card writes its id as the string "7", the topic card as the number 4.
TEST(AssignmentViewReducers, CardRecordsWriteTheirKeysInOrder) {
    LatestAssignmentCardModel latest{QStringLiteral("7"), QStringLiteral("Optics"), QStringLiteral("31"),
                                     QStringLiteral("R"), QStringLiteral("d")};
    EXPECT_EQ(toJson(latest).dump(),
              R"({"id":"7","topicName":"Optics","topicId":"31","instructorName":"R","description":"d"})");
    // The empty file list must still be written, as [] under the capitalised key AssignmentFiles,
    // not left out.
    TopicAssignmentCardModel topic{4, QStringLiteral("d"), QStringLiteral("t"), QStringLiteral("i"), {}};
    EXPECT_EQ(toJson(topic).dump(),
              R"({"id":4,"description":"d","topicName":"t","instructorName":"i","AssignmentFiles":[]})");
}
