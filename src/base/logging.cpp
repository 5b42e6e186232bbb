/*
 * Defines the categories that the header declares, so a new one needs a line in both files. With
 * no level given, debug messages are on unless a rule disables them.
 */
#include "base/logging.h"

Q_LOGGING_CATEGORY(lcLiveClass, "vesk.liveclass")
Q_LOGGING_CATEGORY(lcSession, "vesk.session")
Q_LOGGING_CATEGORY(lcCatalogue, "vesk.catalogue")
Q_LOGGING_CATEGORY(lcRecording, "vesk.recording")
Q_LOGGING_CATEGORY(lcSchedule, "vesk.schedule")
Q_LOGGING_CATEGORY(lcSoloClass, "vesk.soloclass")
Q_LOGGING_CATEGORY(lcAssignment, "vesk.assignment")
Q_LOGGING_CATEGORY(lcFeedback, "vesk.feedback")
Q_LOGGING_CATEGORY(lcExamPortal, "vesk.examportal")
Q_LOGGING_CATEGORY(lcDocuments, "vesk.documents")
Q_LOGGING_CATEGORY(lcWebview, "vesk.webview")
