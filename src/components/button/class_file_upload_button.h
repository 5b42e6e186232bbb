#pragma once

#include <QToolButton>

#include <functional>

// The teacher's button beside a class's files: it opens the class file upload for the class (its id in
// decimal and its kind, "live" or "solo"). `onUploaded` is the opener's reload of the class details, run
// after a successful upload.
class ClassFileUploadButton final : public QToolButton {
    Q_OBJECT
public:
    ClassFileUploadButton(QString kind, std::function<void()> onUploaded, QWidget* parent = nullptr);

    // The button is enabled once a class is shown (its id is not 0, the id of a class not loaded yet).
    void setClassId(const QString& classId);
    QString classId() const { return m_classId; }
    QString kind() const { return m_kind; }

private:
    QString m_kind;
    QString m_classId;
    std::function<void()> m_onUploaded;
};

// A section title of a class's files with, for a teacher, the upload button at its right; `upload` is
// set to the button, or null for a student.
QWidget* classFilesTitle(const QString& title, const char* objectName, const QString& kind, bool isTeacher,
                         std::function<void()> onUploaded, ClassFileUploadButton** upload, QWidget* parent);
