#include "utils/download_pdf.h"

#include "apiservices/request.h"
#include "base/logging.h"
#include "base/platform_services.h"
#include "utils/file_names.h"
#include "utils/toast.h"

#include <QCoro/QCoroNetworkReply>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace {

void logFailure(const QString& failure) {
    qCWarning(lcDocuments).noquote() << QStringLiteral("Error downloading PDF: ") + failure;
}

// Storage addresses may carry a signature in their query, which must not reach the log.
QString withoutSecrets(QString text, const QUrl& url) {
    const QUrl shown = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    text.replace(url.toString(), shown.toString());
    text.replace(url.toString(QUrl::FullyEncoded), shown.toString());
    return text;
}

// The coroutine resumes inside the reply's `finished` signal, so the reply is deleted only once that signal
// has returned.
struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

} // namespace

QCoro::Task<> downloadPdfToFolder(QPointer<QWidget> context, QString url, QString fileName) {
    const QString folder = platform().chooseFolder(context);
    if (folder.isEmpty()) {
        showToast(context, QStringLiteral("No directory selected."), ToastKind::error);
        co_return;
    }

    const QDir directory(folder);
    const QString path = directory.absoluteFilePath(sanitizeDownloadFileName(fileName));
    if (QDir::cleanPath(QFileInfo(path).absolutePath()) != QDir::cleanPath(directory.absolutePath())) {
        logFailure(QStringLiteral("the file name leads outside the chosen folder"));
        co_return;
    }

    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        logFailure(QStringLiteral("not a web address"));
        co_return;
    }

    // Written beside the target and renamed over it only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        logFailure(file.errorString());
        co_return;
    }

    // On the shared manager, so a download still running when the application quits is aborted with it.
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(sharedNetworkAccessManager()->get(request));
    // Written to disk as it arrives; a write failure stops the transfer.
    const QMetaObject::Connection writer =
        QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [reply = reply.get(), &file] {
            const QByteArray data = reply->readAll();
            if (file.write(data) != data.size())
                reply->abort();
        });
    co_await reply.get();
    // The file lives in this frame; the reply outlives it until its deletion.
    QObject::disconnect(writer);
    file.write(reply->readAll());

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (file.error() != QFileDevice::NoError) {
        logFailure(file.errorString());
    } else if (reply->error() != QNetworkReply::NoError) {
        logFailure(withoutSecrets(reply->errorString(), address));
    } else if (status < 200 || status > 299) {
        logFailure(QStringLiteral("HTTP status %1").arg(status));
    } else if (!file.commit()) {
        logFailure(file.errorString());
    } else if (context) {
        showToast(context, QStringLiteral("file downloaded successfully"), ToastKind::success);
    }
}
