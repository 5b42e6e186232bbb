#pragma once

#include <QLoggingCategory>

// One logging category per feature ("vesk.<feature>"); QT_LOGGING_RULES turns them on and off one by one.
Q_DECLARE_LOGGING_CATEGORY(lcLiveClass)
Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
Q_DECLARE_LOGGING_CATEGORY(lcRecording)
Q_DECLARE_LOGGING_CATEGORY(lcSchedule)
Q_DECLARE_LOGGING_CATEGORY(lcSoloClass)
Q_DECLARE_LOGGING_CATEGORY(lcAssignment)
Q_DECLARE_LOGGING_CATEGORY(lcFeedback)
Q_DECLARE_LOGGING_CATEGORY(lcExamPortal)
Q_DECLARE_LOGGING_CATEGORY(lcDocuments)
Q_DECLARE_LOGGING_CATEGORY(lcWebview)
