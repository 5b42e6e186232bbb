// The outcome report shared by the teacher upload popups, offscreen over a real window. These fail when an
// outcome closes the popup it should keep (or keeps one it should close), shows another text or kind of
// toast, runs the success action for anything but a success, or loses the answer's own error text.

#include "base/overlay.h"
#include "support/qt_printers.h"
#include "support/shown_toasts.h"
#include "utils/toast.h"
#include "utils/upload_outcome.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(UploadOutcomeTest, EachOutcomeClosesOrKeepsThePopupWithItsOwnToast) {
    const UploadOutcomeTexts texts{QStringLiteral("Test upload"), QStringLiteral("Done it"),
                                   QStringLiteral("Refused it"), QStringLiteral("Could not send it")};
    using Outcome = UploadResult::Outcome;
    // closes and succeeds are separate because an unexpected status closes the popup like a
    // success does, yet must not run the success action.
    struct Case {
        Outcome outcome;
        QString message;
        bool closes;
        bool succeeds;
        ShownToast toast;
    };
    // The toast text has two sources. NoAnswer and ErrorAnswer show the message of the result
    // itself, while the other outcomes show the caller's texts; NotSent does so even though its
    // result carries "cannot open a.pdf".
    const QList<Case> cases{
        {Outcome::Success, QString(), true, true, {texts.success, ToastKind::success}},
        {Outcome::UnexpectedStatus, QString(), true, false, {texts.refused, ToastKind::warning}},
        {Outcome::NoAnswer, QString::fromLatin1(noAnswerMessage), false, false,
         {QString::fromLatin1(noAnswerMessage), ToastKind::error}},
        {Outcome::ErrorAnswer, QStringLiteral("Topic is required"), false, false,
         {QStringLiteral("Topic is required"), ToastKind::error}},
        {Outcome::NotSent, QStringLiteral("cannot open a.pdf"), false, false, {texts.notSent, ToastKind::error}},
    };
    for (const Case& c : cases) {
        // A new window for each row keeps the toasts of one outcome out of the count of the next.
        QWidget window;
        window.resize(800, 600);
        window.show();
        QPointer<QWidget> popup = new QWidget;
        const QPointer<OverlayLayer> layer = showDialog(&window, popup);
        UploadResult result;
        result.outcome = c.outcome;
        result.message = c.message;
        int successRuns = 0;
        reportUploadOutcome(result, popup, &window, texts, [&successRuns] { ++successRuns; });
        // A closed overlay is deleted through a posted event. Without this delivery the layer
        // pointer would still be set for the outcomes that close.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The loop variable is a reference into the list, whose elements lie side by side, so the
        // distance from the first is the row number. With a copy this subtraction would be
        // meaningless.
        const int row = static_cast<int>(&c - cases.data());
        EXPECT_EQ(layer.isNull(), c.closes) << "row " << row;
        EXPECT_EQ(successRuns, c.succeeds ? 1 : 0) << "row " << row;
        QList<ShownToast> shown;
        for (const Toast* toast : window.findChildren<Toast*>())
            shown.push_back({toast->text(), toast->kind()});
        // Comparing whole lists also fails on a second toast or a missing one.
        EXPECT_EQ(shown, QList<ShownToast>{c.toast}) << "row " << row;
    }
}

// Given a success, the failure report must do nothing at all: no toast, and the popup stays for
// the caller to handle.
TEST(UploadOutcomeTest, FailureReportLeavesASuccessToTheCaller) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    QPointer<QWidget> popup = new QWidget;
    const QPointer<OverlayLayer> layer = showDialog(&window, popup);
    UploadResult result;
    result.outcome = UploadResult::Outcome::Success;
    reportUploadFailure(result, popup, &window, {QStringLiteral("Test upload"), QStringLiteral("Done it"),
                                                 QStringLiteral("Refused it"), QStringLiteral("Not sent")});
    // Delivered before the check so that a wrongly scheduled close would show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(layer.isNull());
    EXPECT_TRUE(window.findChildren<Toast*>().isEmpty());
}

// The null popup stands for one that was closed before the answer came. The toast can still appear
// because the window is passed separately. The success action is left empty, as this outcome does
// not run it.
TEST(UploadOutcomeTest, AClosedPopupStillHearsTheOutcomeInItsWindow) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    UploadResult result;
    result.outcome = UploadResult::Outcome::UnexpectedStatus;
    reportUploadOutcome(result, QPointer<QWidget>(), &window,
                        {QStringLiteral("Test upload"), QStringLiteral("Done it"), QStringLiteral("Refused it"),
                         QStringLiteral("Not sent")},
                        {});
    const QList<Toast*> toasts = window.findChildren<Toast*>();
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts.front()->text(), QStringLiteral("Refused it"));
}

} // namespace
