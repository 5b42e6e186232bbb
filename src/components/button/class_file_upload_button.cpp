/*
 * Offers an upload button that opens the upload dialog for one class, and a title row that can
 * hold it. The button starts disabled and becomes usable once setClassId receives an id other than
 * empty or "0".
 */
#include "components/button/class_file_upload_button.h"

#include "base/routes.h"

#include <QHBoxLayout>
#include <QLabel>

ClassFileUploadButton::ClassFileUploadButton(QString kind, std::function<void()> onUploaded, QWidget* parent)
    : QToolButton(parent), m_kind(std::move(kind)), m_onUploaded(std::move(onUploaded)) {
    setObjectName(QStringLiteral("classFileUpload"));
    setIcon(QIcon(QStringLiteral(":/icons/upload.svg")));
    setIconSize(QSize(20, 20));
    setToolTip(QStringLiteral("Upload file"));
    setAccessibleName(toolTip());
    setCursor(Qt::PointingHandCursor);
    setEnabled(false);
    // The route is built from the members at the moment of the click, so it carries the latest
    // class id, not the one at construction.
    connect(this, &QToolButton::clicked, this, [this] {
        navigate(this, route::UploadClassFile{m_classId, m_kind, m_onUploaded}, RouteMode::Dialog);
    });
}

void ClassFileUploadButton::setClassId(const QString& classId) {
    m_classId = classId;
    setEnabled(!classId.isEmpty() && classId != QLatin1String("0"));
}

// `upload` is written in both cases and so must not be null. The row owns the button through its
// parent; the caller only gets a pointer to it.
QWidget* classFilesTitle(const QString& title, const char* objectName, const QString& kind, bool isTeacher,
                         std::function<void()> onUploaded, ClassFileUploadButton** upload, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, row);
    label->setObjectName(QString::fromLatin1(objectName));
    layout->addWidget(label);
    layout->addStretch(1);
    *upload = isTeacher ? new ClassFileUploadButton(kind, std::move(onUploaded), row) : nullptr;
    if (*upload)
        layout->addWidget(*upload);
    return row;
}
