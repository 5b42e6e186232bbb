#include "apiservices/multipart_upload.h"

#include "apiservices/http_result.h"
#include "apiservices/json/record.h"
#include "apiservices/request.h"
#include "config/settings.h"

#include <QCoro/QCoroNetworkReply>
#include <QFile>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace {

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// The member the solo class room create answers with.
struct SoloClassRoomCreated {
    qint64 soloClassRoomId = 0;
    static constexpr auto fields =
        std::tuple{required("soloClassRoomId", &SoloClassRoomCreated::soloClassRoomId)};
};

// A name or file name as a quoted Content-Disposition parameter, the way browsers send it: UTF-8, with
// line breaks and double quotes percent-escaped so that they cannot end the parameter or the header.
QByteArray quoted(const QString& text) {
    QByteArray out = text.toUtf8();
    out.replace('\r', "%0D");
    out.replace('\n', "%0A");
    out.replace('"', "%22");
    return '"' + out + '"';
}

QHttpPart textPart(const FormField& field) {
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=" + quoted(field.name));
    part.setBody(field.value.toUtf8());
    return part;
}

// A file part whose content is read from `device` while the request is sent.
QHttpPart filePart(const UploadFile& file, QIODevice* device) {
    static const QMimeDatabase mimeTypes;
    QHttpPart part;
    part.setRawHeader("Content-Disposition", "form-data; name=\"files\"; filename=" + quoted(file.name));
    part.setRawHeader("Content-Type",
                      mimeTypes.mimeTypeForFile(file.name, QMimeDatabase::MatchExtension).name().toUtf8());
    part.setBodyDevice(device);
    return part;
}

nlohmann::json jsonOrNull(const QByteArray& raw) {
    nlohmann::json parsed = nlohmann::json::parse(raw.begin(), raw.end(), nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

// The text of an error answer: its "error" member, or the general text when it has none.
QString errorText(const nlohmann::json& body) {
    if (body.is_object()) {
        const auto it = body.find("error");
        if (it != body.end() && it->is_string())
            return QString::fromStdString(it->get<std::string>());
    }
    return QString::fromLatin1(unexpectedErrorMessage);
}

UploadResult notSent(QString message) {
    UploadResult result;
    result.outcome = UploadResult::Outcome::NotSent;
    result.message = std::move(message);
    return result;
}

UploadResult noAnswer() {
    UploadResult result;
    result.outcome = UploadResult::Outcome::NoAnswer;
    result.message = QString::fromLatin1(noAnswerMessage);
    return result;
}

FormField text(const char* name, QString value) {
    return {QString::fromLatin1(name), std::move(value)};
}

FormField flag(const char* name, bool value) {
    return text(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

FormField integer(const char* name, qint64 value) {
    return text(name, QString::number(value));
}

FormField choice(const char* name, const Choice& value) {
    return text(name, choiceJson(value.value, value.label));
}

// Sent only when at least one stored file was removed: no field at all rather than an empty array.
void appendDeletedFileIds(QList<FormField>& fields, const QList<qint64>& ids) {
    if (ids.isEmpty())
        return;
    auto array = nlohmann::json::array();
    for (const qint64 id : ids)
        array.push_back(id);
    fields.append(text("deletedFileIds", QString::fromStdString(array.dump())));
}

QList<FormField> liveClassFields(const LiveClassFormFields& f) {
    return {
        text("classType", f.classType),
        choice("topic", f.topic),
        choice("chapter", f.chapter),
        choice("subject", f.subject),
        text("classLevel", f.classLevel),
        text("scheduledDate", f.scheduledDate),
        text("scheduledStartTime", f.scheduledStartTime),
        text("scheduledEndTime", f.scheduledEndTime),
        text("agenda", f.agenda),
        text("lectureNo", f.lectureNo),
        text("description", f.description),
        flag("muteAllStudents", f.muteAllStudents),
        flag("blockStudentsCamera", f.blockStudentsCamera),
    };
}

} // namespace

std::optional<qint64> UploadResult::soloClassRoomId() const {
    try {
        return fromJson<SoloClassRoomCreated>(body).soloClassRoomId;
    } catch (const JsonReadError&) {
        return std::nullopt;
    }
}

QString choiceJson(const QString& value, const QString& label) {
    nlohmann::ordered_json choice = nlohmann::ordered_json::object();
    choice["value"] = value.toStdString();
    choice["label"] = label.toStdString();
    return QString::fromStdString(choice.dump());
}

QCoro::Task<UploadResult> sendMultipart(MultipartForm form, QString authorization) {
    QByteArray path = form.path;
    std::optional<QString> refused;
    try {
        for (const QString& value : std::as_const(form.pathValues))
            path += '/' + pathSegment(value);
    } catch (const ApiError& e) {
        refused = QString::fromStdString(e.what());
    }
    if (refused)
        co_return notSent(*refused);

    std::unique_ptr<QHttpMultiPart, DeleteLater> multiPart(new QHttpMultiPart(QHttpMultiPart::FormDataType));
    for (const FormField& field : std::as_const(form.fields))
        multiPart->append(textPart(field));
    for (const UploadFile& file : std::as_const(form.files)) {
        // The part reads the open file while the request goes out; the whole file is never in memory.
        auto* device = new QFile(file.path, multiPart.get());
        if (!device->open(QIODevice::ReadOnly))
            co_return notSent(
                QStringLiteral("Could not read the file %1: %2").arg(file.name, device->errorString()));
        multiPart->append(filePart(file, device));
    }

    QNetworkRequest request(serviceAddress(settings().classServiceBaseUrl, path));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A null QByteArray would drop the header; an empty one sends it with no value.
    const QByteArray authorizationValue = authorization.toUtf8();
    request.setRawHeader("Authorization", authorizationValue.isNull() ? QByteArray("") : authorizationValue);
    // The Content-Type, "multipart/form-data" with the boundary, comes from the multipart object.

    const std::unique_ptr<QNetworkReply, DeleteLater> reply(
        sharedNetworkAccessManager()->post(request, multiPart.get()));
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        co_return noAnswer();
    UploadResult result;
    result.status = status.toInt();
    result.body = jsonOrNull(reply->readAll());
    if (result.status < 200 || result.status > 299) {
        result.outcome = UploadResult::Outcome::ErrorAnswer;
        result.message = errorText(result.body);
    } else if (reply->error() != QNetworkReply::NoError) {
        co_return noAnswer(); // the answer broke off
    } else if (result.status != form.successStatus) {
        result.outcome = UploadResult::Outcome::UnexpectedStatus;
        result.message = QStringLiteral("Unexpected status %1").arg(result.status);
    } else {
        result.outcome = UploadResult::Outcome::Success;
    }
    co_return result;
}

MultipartForm liveClassCreateForm(const LiveClassFormFields& fields, QList<UploadFile> files) {
    return {.path = "/schedule-live-class/create",
            .fields = liveClassFields(fields),
            .files = std::move(files),
            .successStatus = 200};
}

MultipartForm liveClassUpdateForm(qint64 classId, const LiveClassFormFields& fields,
                                  const QList<qint64>& deletedFileIds, QList<UploadFile> files) {
    QList<FormField> form{integer("classId", classId)};
    form.append(liveClassFields(fields));
    appendDeletedFileIds(form, deletedFileIds);
    return {.path = "/schedule-live-class/update-schedule-data",
            .fields = std::move(form),
            .files = std::move(files),
            .successStatus = 200};
}

MultipartForm soloClassRoomCreateForm(const SoloClassRoomFormFields& fields, QList<UploadFile> files) {
    return {.path = "/solo-lecture/create-room",
            .fields =
                {
                    text("topic", fields.topic),
                    text("topicId", fields.topicId),
                    text("subjectId", fields.subjectId),
                    text("agenda", fields.agenda),
                    text("lectureNo", fields.lectureNo),
                    text("description", fields.description),
                },
            .files = std::move(files),
            .successStatus = 201};
}

MultipartForm classFileUploadForm(const QString& classKind, const QString& classroomId,
                                  QList<UploadFile> files) {
    return {.path = "/schedule-live-class/upload-assignment-to-class",
            .pathValues = {classKind, classroomId},
            .files = std::move(files),
            .successStatus = 200};
}

MultipartForm assignmentCreateForm(const Choice& subject, const Choice& topic, const QString& description,
                                   QList<UploadFile> files) {
    return {.path = "/assignment/upload-assignments",
            .fields = {choice("subject", subject), choice("topic", topic), text("description", description)},
            .files = std::move(files),
            .successStatus = 201};
}

MultipartForm assignmentUpdateForm(qint64 assignmentId, const Choice& subject, const Choice& topic,
                                   const QString& description, const QList<qint64>& deletedFileIds,
                                   QList<UploadFile> files) {
    QList<FormField> form{integer("assignmentId", assignmentId), choice("subject", subject),
                          choice("topic", topic), text("description", description)};
    appendDeletedFileIds(form, deletedFileIds);
    return {.path = "/assignment/update-assignments",
            .fields = std::move(form),
            .files = std::move(files),
            .successStatus = 200};
}

MultipartForm timetableUploadForm(QList<UploadFile> files) {
    return {.path = "/generic/upload-timetable", .files = std::move(files), .successStatus = 200};
}
