#pragma once

#include "store/app_state.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

// The "Authorization" value of the signed-in user in `store`: "Token " and the token, or "" when nobody
// is signed in.
QString documentAuthorization(const AppStore& store);

// Asks the class service for a short-lived address of the document `docId` (decimal text) of kind
// `docType`. Answers nullopt when the id is not a number, the call fails or the answer's status is not
// true; the reason goes to the debug log only ("Error fetching PDF URL", or "Error: " and the failure).
QCoro::Task<std::optional<QString>> fetchDocumentUrl(QString docId, QString docType, QString authorization);
