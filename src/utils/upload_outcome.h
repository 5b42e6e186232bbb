#pragma once

#include "apiservices/multipart_upload.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// What an upload popup says about the ways its send can end, and the name of the upload in the debug log
// (such as "Assignment upload").
struct UploadOutcomeTexts {
    QString logName;
    QString success; // success toast, once the popup has closed
    QString refused; // warning toast for another 2xx status, once the popup has closed
    QString notSent; // error toast when nothing could be sent; the popup stays open
};

// Sends `form` with sendMultipart; an exception is logged as "<logName> failed:" and gives a result that
// counts as not sent.
QCoro::Task<UploadResult> sendUploadForm(MultipartForm form, QString authorization, QString logName);

// Reports a send that did not succeed (nothing for a success): another 2xx status closes `popup` with the `refused` warning; no
// answer or an error answer shows the result's message as an error; a form that was not sent is logged
// as "<logName> not sent:" and shows the `notSent` error. Toasts go to `window`, which outlives the popup.
void reportUploadFailure(const UploadResult& result, const QPointer<QWidget>& popup, const QPointer<QWidget>& window,
                         const UploadOutcomeTexts& texts);

// Reports any send: a success runs `onSuccess`, closes `popup` and shows the `success` toast; the rest as
// reportUploadFailure.
void reportUploadOutcome(const UploadResult& result, const QPointer<QWidget>& popup, const QPointer<QWidget>& window,
                         const UploadOutcomeTexts& texts, const std::function<void()>& onSuccess);
