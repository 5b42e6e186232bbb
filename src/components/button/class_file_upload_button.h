#pragma once

#include <QToolButton>

// The teacher's button beside a class's files: it opens the class file upload for the class (its id in
// decimal and its kind, "live" or "solo"). Until the upload form exists it opens a titled stand-in dialog.
class ClassFileUploadButton final : public QToolButton {
    Q_OBJECT
public:
    ClassFileUploadButton(QString kind, QWidget* parent = nullptr);

    void setClassId(const QString& classId) { m_classId = classId; }
    QString classId() const { return m_classId; }
    QString kind() const { return m_kind; }

private:
    QString m_kind;
    QString m_classId;
};

// A section title of a class's files with, for a teacher, the upload button at its right; `upload` is
// set to the button, or null for a student.
QWidget* classFilesTitle(const QString& title, const char* objectName, const QString& kind, bool isTeacher,
                         ClassFileUploadButton** upload, QWidget* parent);
