#pragma once

#include "apiservices/json/record.h"

// Multipart form uploads to the class service: scheduling and updating live classes, creating solo class
// rooms, and uploading class files, assignments and timetables.
//
// A builder turns a feature's values into a MultipartForm; sendMultipart posts it:
//
//     const UploadResult result = co_await sendMultipart(timetableUploadForm(files), getUserToken(context));
//     if (result.outcome == UploadResult::Outcome::Success) ...
//
// Text fields go first, in the form's order; then one part named "files" per picked file, whose content
// is streamed from disk.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

// A picked file: where it is on disk and the file name it is sent under.
struct UploadFile {
    QString path;
    QString name;

    bool operator==(const UploadFile&) const = default;

    static constexpr auto textFields = std::tuple{field("path", &UploadFile::path), field("name", &UploadFile::name)};
};

// One text field of a form.
struct FormField {
    QString name;
    QString value;

    bool operator==(const FormField&) const = default;
};

// One multipart POST to the class service.
struct MultipartForm {
    QByteArray path{};        // the fixed part of the path, such as "/generic/upload-timetable"
    QStringList pathValues{}; // appended after `path`, each as "/" and one percent-encoded segment
    QList<FormField> fields{};
    QList<UploadFile> files{};
    int successStatus = 200; // the one status the request counts as done

    bool operator==(const MultipartForm&) const = default;
};

// How an upload ended, with the text a caller shows for it.
struct UploadResult {
    enum class Outcome {
        Success,          // an answer with the form's success status
        UnexpectedStatus, // another 2xx status; the caller decides what to say
        NoAnswer,         // no answer at all: message is noAnswerMessage
        ErrorAnswer,      // a status outside 200 to 299: message is the answer's "error" text or
                          // unexpectedErrorMessage
        NotSent,          // a file could not be opened or a path value was refused; nothing was sent
    };

    Outcome outcome = Outcome::NotSent;
    int status = 0;      // 0 without an answer
    QString message;     // what went wrong; "" on success
    nlohmann::json body; // the answer's JSON, null when it had none or it was not JSON

    // The new room's id in the answer of a solo class room create; nullopt when the answer has none.
    std::optional<qint64> soloClassRoomId() const;
};

inline constexpr char noAnswerMessage[] = "Network error or server not reachable";
inline constexpr char unexpectedErrorMessage[] = "An unexpected error occurred";

// Posts the form to the class service of the current settings with "Authorization" set to `authorization`
// (sent even when empty). Never throws for a failed upload: the result says what happened. Redirects are
// not followed and no cookies are kept.
QCoro::Task<UploadResult> sendMultipart(MultipartForm form, QString authorization);

// A choice of the built-in tables: the entry's id and its name as shown.
struct Choice {
    QString value;
    QString label;

    bool operator==(const Choice&) const = default;
};

// The compact JSON text of a choice, {"value":...,"label":...}, as the choice fields carry it.
QString choiceJson(const QString& value, const QString& label);

// The text fields of a live class, shared by create and update.
struct LiveClassFormFields {
    QString classType;
    Choice topic;
    Choice chapter;
    Choice subject;
    QString classLevel;
    QString scheduledDate;      // "yyyy-MM-dd"
    QString scheduledStartTime; // "HH:mm"
    QString scheduledEndTime;   // "HH:mm"
    QString agenda;
    QString lectureNo; // decimal, as the form holds it
    QString description;
    bool muteAllStudents = false;
    bool blockStudentsCamera = false;

    bool operator==(const LiveClassFormFields&) const = default;
};

// The text fields of a new solo class room.
struct SoloClassRoomFormFields {
    QString topic;     // the topic's name as plain text
    QString topicId;   // its id in the built-in topic table
    QString subjectId; // the subject's id in the built-in subject table
    QString agenda;
    QString lectureNo; // decimal, as the form holds it
    QString description;

    bool operator==(const SoloClassRoomFormFields&) const = default;
};

// The requests, one builder each. `deletedFileIds` are the ids of stored files the user removed; the
// field is sent only when there is at least one.
MultipartForm liveClassCreateForm(const LiveClassFormFields& fields, QList<UploadFile> files);
MultipartForm liveClassUpdateForm(qint64 classId, const LiveClassFormFields& fields,
                                  const QList<qint64>& deletedFileIds, QList<UploadFile> files);
MultipartForm soloClassRoomCreateForm(const SoloClassRoomFormFields& fields, QList<UploadFile> files);
// `classKind` is "live" or "solo"; `classroomId` the class id in decimal.
MultipartForm classFileUploadForm(const QString& classKind, const QString& classroomId,
                                  QList<UploadFile> files);
MultipartForm assignmentCreateForm(const Choice& subject, const Choice& topic, const QString& description,
                                   QList<UploadFile> files);
MultipartForm assignmentUpdateForm(qint64 assignmentId, const Choice& subject, const Choice& topic,
                                   const QString& description, const QList<qint64>& deletedFileIds,
                                   QList<UploadFile> files);
MultipartForm timetableUploadForm(QList<UploadFile> files);
