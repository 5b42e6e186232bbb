#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class QObject;

// Asks the class service, through the facade of `context` (see services()), for a short-lived address of the
// document `docId` (decimal text) of kind `docType`. Answers nullopt when the id is not a number, the call
// fails or the answer's status is not true; the reason goes to the debug log only ("Error fetching PDF URL",
// or "Error: " and the failure).
QCoro::Task<std::optional<QString>> fetchDocumentUrl(const QObject* context, QString docId, QString docType);
