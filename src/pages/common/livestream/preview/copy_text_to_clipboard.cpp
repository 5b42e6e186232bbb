/*
 * Puts the text on the clipboard through the platform service, then shows the toast on `context`.
 */
#include "pages/common/livestream/preview/copy_text_to_clipboard.h"

#include "base/platform_services.h"
#include "utils/toast.h"

void copyTextToClipboard(const QWidget* context, const QString& text) {
    platform().copyToClipboard(text);
    showToast(context, QStringLiteral("Text copied to clipboard!"), ToastKind::success);
}
