#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace hardcoded {

// One paragraph describing each physics topic, keyed by the topic's number, in the order of the topic list.
const QList<std::pair<int, QString>>& topicDescriptions();

// The description of the topic with this number; "" for a number that is no topic of the list.
QString topicDescription(int topic);

} // namespace hardcoded
