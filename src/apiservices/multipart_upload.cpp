/*
 * Builds the multipart forms for classes, solo rooms, assignments and timetables, and posts them
 * to the class service. A form function only collects the path, fields, files and expected status;
 * sendMultipart then turns them into a body, sends it and sorts the outcome into an UploadResult.
 * Failures met along the way, such as a refused path value or an unreadable file, come back as
 * outcomes with a message. The part helpers rely on each part ending in a line break, because the
 * next boundary must start on a new line.
 */
#include "apiservices/multipart_upload.h"

#include "apiservices/http_result.h"
#include "apiservices/json/record.h"
#include "apiservices/request.h"
#include "apiservices/send_once_body.h"
#include "config/settings.h"

#include <QCoro/QCoroNetworkReply>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUuid>

#include <memory>

namespace {

// Lets a unique_ptr own a QObject while leaving the deletion to the event loop, so events still
// being handled for the object can finish first.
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
    // A file named a"b.pdf comes out as "a%22b.pdf", outer quotes included. A percent sign already
    // in the name is left as it is.
    QByteArray out = text.toUtf8();
    out.replace('\r', "%0D");
    out.replace('\n', "%0A");
    out.replace('"', "%22");
    return '"' + out + '"';
}

// The line that opens a part, with the part's headers and the blank line before its content.
QByteArray partHead(const QByteArray& boundary, const QByteArrayList& headers) {
    QByteArray head = "--" + boundary + "\r\n";
    for (const QByteArray& header : headers)
        head += header + "\r\n";
    return head + "\r\n";
}

// Has no Content-Type line; the value follows as UTF-8 text.
QByteArray textPartHead(const QByteArray& boundary, const FormField& field) {
    return partHead(boundary, {"Content-Disposition: form-data; name=" + quoted(field.name)});
}

QByteArray filePartHead(const QByteArray& boundary, const UploadFile& file) {
    // Static, so the database object is set up once and shared by later calls.
    static const QMimeDatabase mimeTypes;
    // MatchExtension goes by the name alone and does not open the file. An unknown extension
    // yields application/octet-stream.
    return partHead(
        boundary, {"Content-Disposition: form-data; name=\"files\"; filename=" + quoted(file.name),
                   "Content-Type: " +
                       mimeTypes.mimeTypeForFile(file.name, QMimeDatabase::MatchExtension).name().toUtf8()});
}

nlohmann::json jsonOrNull(const QByteArray& raw) {
    // The last argument turns exceptions off, so an empty or malformed body gives a discarded
    // value, which becomes JSON null below.
    nlohmann::json parsed = nlohmann::json::parse(raw.begin(), raw.end(), nullptr, false);
    return parsed.is_discarded() ? nlohmann::json() : parsed;
}

// The text of an error answer: its "error" member, or the general text when it has none or only blanks
// (an empty toast would tell the user nothing).
QString errorText(const nlohmann::json& body) {
    if (body.is_object()) {
        const auto it = body.find("error");
        // The type test comes before get, which would throw on a number or an object.
        if (it != body.end() && it->is_string()) {
            const QString text = QString::fromStdString(it->get<std::string>());
            // Trimming serves the test only; the text is returned with its blanks.
            if (!text.trimmed().isEmpty())
                return text;
        }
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
    // The value and label travel together as JSON text inside one ordinary form field.
    return text(name, choiceJson(value.value, value.label));
}

// Sent only when at least one stored file was removed: no field at all rather than an empty array.
void appendDeletedFileIds(QList<FormField>& fields, const QList<qint64>& ids) {
    if (ids.isEmpty())
        return;
    auto array = nlohmann::json::array();
    for (const qint64 id : ids)
        array.push_back(id);
    // The ids 3 and 7 become the single field value [3,7].
    fields.append(text("deletedFileIds", QString::fromStdString(array.dump())));
}

// Shared by the create and update forms, so a field added here reaches both.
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
        // A body that does not fit, for example one lacking the required key, raises
        // JsonReadError, which becomes an empty optional.
        return fromJson<SoloClassRoomCreated>(body).soloClassRoomId;
    } catch (const JsonReadError&) {
        return std::nullopt;
    }
}

QString choiceJson(const QString& value, const QString& label) {
    // The ordered type keeps "value" ahead of "label"; plain nlohmann::json would sort the keys
    // and put "label" first. Value 5 and label Optics give {"value":"5","label":"Optics"}.
    nlohmann::ordered_json choice = nlohmann::ordered_json::object();
    choice["value"] = value.toStdString();
    choice["label"] = label.toStdString();
    return QString::fromStdString(choice.dump());
}

// Both parameters are taken by value because the coroutine suspends: its frame then owns them, and
// the caller's objects may go away meanwhile.
QCoro::Task<UploadResult> sendMultipart(MultipartForm form, QString authorization) {
    QByteArray path = form.path;
    std::optional<QString> refused;
    try {
        // Each value adds one more segment after a slash, in list order. A value that pathSegment
        // refuses with an ApiError ends the upload before any file is opened.
        for (const QString& value : std::as_const(form.pathValues))
            path += '/' + pathSegment(value);
    } catch (const ApiError& e) {
        refused = QString::fromStdString(e.what());
    }
    if (refused)
        co_return notSent(*refused);

    // The form is sent once (see SendOnceBody): a connection that breaks before the answer fails the upload
    // rather than creating the class or assignment twice. Files are read while the request goes out; a
    // whole file is never in memory.
    const QByteArray boundary = "vesk-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    std::unique_ptr<SendOnceBody, DeleteLater> body(new SendOnceBody);
    for (const FormField& field : std::as_const(form.fields)) {
        body->append(textPartHead(boundary, field));
        body->append(field.value.toUtf8() + "\r\n");
    }
    for (const UploadFile& file : std::as_const(form.files)) {
        body->append(filePartHead(boundary, file));
        QString error;
        // Nothing has been posted yet, so one unreadable file stops the whole form instead of
        // sending it incomplete.
        if (!body->appendFile(file.path, &error))
            co_return notSent(QStringLiteral("Could not read the file %1: %2").arg(file.name, error));
        // Ends the file's content, which may lack a final line break, so that the next boundary
        // starts on its own line.
        body->append("\r\n");
    }
    // The two trailing dashes mark the end of the form. They must follow the last part.
    body->append("--" + boundary + "--\r\n");
    // Comes after the last append and before post, which needs a device that is open for reading.
    body->open();

    QNetworkRequest request(serviceAddress(settings().classServiceBaseUrl, path));
    // Redirects are not followed, so a 302 arrives here as the final status and is reported as an
    // error answer.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Cookies are neither attached to this request nor stored from its answer, although the
    // network manager is shared.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A null QByteArray would drop the header; an empty one sends it with no value.
    const QByteArray authorizationValue = authorization.toUtf8();
    request.setRawHeader("Authorization", authorizationValue.isNull() ? QByteArray("") : authorizationValue);
    // Must name the same boundary as the one written between the parts, or the receiver cannot
    // split the body.
    request.setHeader(QNetworkRequest::ContentTypeHeader, "multipart/form-data; boundary=" + boundary);
    prepareSendOnce(request, *body);

    // The reply reads from the body while sending, so the body has to outlive the transfer. Being
    // declared later, the reply is released first when the scope ends.
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(
        sharedNetworkAccessManager()->post(request, body.get()));
    // Resumes once the reply has finished, whether it succeeded or failed.
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP status no answer began, for example when the connection could not be made.
    if (!status.isValid())
        co_return noAnswer();
    UploadResult result;
    result.status = status.toInt();
    result.body = jsonOrNull(reply->readAll());
    // Tested before reply->error(), because Qt also sets an error for statuses such as 404. In the
    // other order a 404 with a useful "error" text would be reported as no answer.
    if (result.status < 200 || result.status > 299) {
        result.outcome = UploadResult::Outcome::ErrorAnswer;
        result.message = errorText(result.body);
    } else if (reply->error() != QNetworkReply::NoError) {
        co_return noAnswer(); // the answer broke off
    } else if (result.status != form.successStatus) {
        // A 200 for a form that expects 201, such as a new solo room, ends here even though it
        // lies in the success range.
        result.outcome = UploadResult::Outcome::UnexpectedStatus;
        result.message = QStringLiteral("Unexpected status %1").arg(result.status);
    } else {
        result.outcome = UploadResult::Outcome::Success;
    }
    co_return result;
}

MultipartForm liveClassCreateForm(const LiveClassFormFields& fields, QList<UploadFile> files) {
    // Leaves pathValues out, so the path is used without further segments.
    return {.path = "/schedule-live-class/create",
            .fields = liveClassFields(fields),
            .files = std::move(files),
            .successStatus = 200};
}

MultipartForm liveClassUpdateForm(qint64 classId, const LiveClassFormFields& fields,
                                  const QList<qint64>& deletedFileIds, QList<UploadFile> files) {
    // Puts the id ahead of the fields shared with the create form.
    QList<FormField> form{integer("classId", classId)};
    form.append(liveClassFields(fields));
    appendDeletedFileIds(form, deletedFileIds);
    return {.path = "/schedule-live-class/update-schedule-data",
            .fields = std::move(form),
            .files = std::move(files),
            .successStatus = 200};
}

// The topic is plain text with a separate id here, not the value and label JSON of the live class
// form.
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

// Sends no text fields; the kind and id of the classroom go into the path, in that order.
MultipartForm classFileUploadForm(const QString& classKind, const QString& classroomId,
                                  QList<UploadFile> files) {
    return {.path = "/schedule-live-class/upload-assignment-to-class",
            .pathValues = {classKind, classroomId},
            .files = std::move(files),
            .successStatus = 200};
}

MultipartForm assignmentCreateForm(const Choice& subject, const Choice& topic, const QString& description,
                                   QList<UploadFile> files) {
    // Expects 201, whereas the update of an assignment expects 200.
    return {.path = "/assignment/upload-assignments",
            .fields = {choice("subject", subject), choice("topic", topic), text("description", description)},
            .files = std::move(files),
            .successStatus = 201};
}

MultipartForm assignmentUpdateForm(qint64 assignmentId, const Choice& subject, const Choice& topic,
                                   const QString& description, const QList<qint64>& deletedFileIds,
                                   QList<UploadFile> files) {
    // Repeats the create form's fields behind the id; the removed files' ids are appended last, if
    // there are any.
    QList<FormField> form{integer("assignmentId", assignmentId), choice("subject", subject),
                          choice("topic", topic), text("description", description)};
    appendDeletedFileIds(form, deletedFileIds);
    return {.path = "/assignment/update-assignments",
            .fields = std::move(form),
            .files = std::move(files),
            .successStatus = 200};
}

MultipartForm timetableUploadForm(QList<UploadFile> files) {
    // The files are the whole form. An empty list would still post a body, made of the closing
    // boundary alone.
    return {.path = "/generic/upload-timetable", .files = std::move(files), .successStatus = 200};
}
