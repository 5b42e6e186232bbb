/*
 * Holds the state change for loaded classes and the table that ties category keys to headings and
 * lists. Panels walk the categories in table order and use each key to fetch the matching list.
 */
#include "pages/common/upcomingclasses/upcoming_widget_app_state.h"

#include "base/action.h"

namespace upcoming {
UpcomingWidgetAppState upcomingWidgetStateReducer(UpcomingWidgetAppState state,
                                                  const UpcomingWidgetAction& action) {
    return std::visit(
        Overload{
            [&](const UpdateWeeklyData& a) {
                state.weeklyData = a.value;
                // The loaded classes are kept only inside weeklyData, which is where
                // lecturesOfCategory reads them; the separate lists are emptied on each update.
                state.ongoing.clear();
                state.today.clear();
                state.week.clear();
                state.completed.clear();
                return state;
            },
        },
        action);
}
} // namespace upcoming

const QList<ClassCategory>& classCategories() {
    // Built once on first use, so the returned reference stays valid. The first text is the lookup
    // key, the second the heading.
    static const QList<ClassCategory> categories{
        {QStringLiteral("Ongoing"), QStringLiteral("Ongoing")},
        {QStringLiteral("Today"), QStringLiteral("Scheduled for today")},
        {QStringLiteral("Week"), QStringLiteral("Scheduled for week")},
        {QStringLiteral("Completed"), QStringLiteral("Completed")},
    };
    return categories;
}

// The result refers into `weeklyData`, so that object must outlive its use.
const QList<AllLecturesForCourseResponseModelData>&
lecturesOfCategory(const UpcomingLectureCardModel& weeklyData, const QString& categoryKey) {
    if (categoryKey == QLatin1String("Ongoing"))
        return weeklyData.ongoing;
    if (categoryKey == QLatin1String("Today"))
        return weeklyData.today;
    if (categoryKey == QLatin1String("Week"))
        return weeklyData.week;
    // Any key not matched above, even a misspelt one, ends here with the completed classes.
    return weeklyData.completed;
}
