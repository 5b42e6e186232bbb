/*
 * Sends an upload form and turns its result into toasts, log lines and the closing of the popup.
 * sendUploadForm gives back a result even when sending throws a std::exception, so the report
 * functions need only look at the outcome. reportUploadOutcome handles success itself and leaves
 * the rest to reportUploadFailure. Popup and window come as QPointers, which become null once the
 * widget is destroyed.
 */
#include "utils/upload_outcome.h"

#include "base/logging.h"
#include "base/overlay.h"
#include "utils/toast.h"

QCoro::Task<UploadResult> sendUploadForm(MultipartForm form, QString authorization, QString logName) {
    UploadResult result;
    try {
        result = co_await sendMultipart(std::move(form), authorization);
    } catch (const std::exception& e) {
        qCDebug(lcAssignment) << (logName + QStringLiteral(" failed:")).toUtf8().constData() << e.what();
        result = UploadResult{};
    }
    co_return result;
}

void reportUploadFailure(const UploadResult& result, const QPointer<QWidget>& popup, const QPointer<QWidget>& window,
                         const UploadOutcomeTexts& texts) {
    switch (result.outcome) {
    case UploadResult::Outcome::Success:
        break;
    case UploadResult::Outcome::UnexpectedStatus:
        // The popup may already be gone when the answer arrives.
        if (popup)
            closeOverlay(popup);
        showToast(window, texts.refused, ToastKind::warning);
        break;
    // Unlike a refused upload, these outcomes leave the popup open.
    case UploadResult::Outcome::NoAnswer:
    case UploadResult::Outcome::ErrorAnswer:
        showToast(window, result.message, ToastKind::error);
        break;
    case UploadResult::Outcome::NotSent:
        qCDebug(lcAssignment) << (texts.logName + QStringLiteral(" not sent:")).toUtf8().constData()
                              << result.message;
        showToast(window, texts.notSent, ToastKind::error);
        break;
    }
}

void reportUploadOutcome(const UploadResult& result, const QPointer<QWidget>& popup, const QPointer<QWidget>& window,
                         const UploadOutcomeTexts& texts, const std::function<void()>& onSuccess) {
    if (result.outcome != UploadResult::Outcome::Success) {
        reportUploadFailure(result, popup, window, texts);
        return;
    }
    // Runs while the popup is still open. The popup is tested only afterwards, as the callback
    // could have destroyed it.
    if (onSuccess)
        onSuccess();
    if (popup)
        closeOverlay(popup);
    showToast(window, texts.success, ToastKind::success);
}
