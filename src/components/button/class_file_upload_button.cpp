#include "components/button/class_file_upload_button.h"

#include "base/overlay.h"
#include "components/placeholder_page.h"

#include <QHBoxLayout>
#include <QLabel>

ClassFileUploadButton::ClassFileUploadButton(QString kind, QWidget* parent)
    : QToolButton(parent), m_kind(std::move(kind)) {
    setObjectName(QStringLiteral("classFileUpload"));
    setIcon(QIcon(QStringLiteral(":/icons/upload.svg")));
    setIconSize(QSize(20, 20));
    setToolTip(QStringLiteral("Upload file"));
    setAccessibleName(toolTip());
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, [this] {
        auto* standIn = new PlaceholderPage(QStringLiteral("Upload class file"));
        standIn->setObjectName(QStringLiteral("classFileUploadStandIn"));
        standIn->setAttribute(Qt::WA_StyledBackground);
        standIn->setFixedSize(360, 160);
        showDialog(this, standIn);
    });
}

QWidget* classFilesTitle(const QString& title, const char* objectName, const QString& kind, bool isTeacher,
                         ClassFileUploadButton** upload, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, row);
    label->setObjectName(QString::fromLatin1(objectName));
    layout->addWidget(label);
    layout->addStretch(1);
    *upload = isTeacher ? new ClassFileUploadButton(kind, row) : nullptr;
    if (*upload)
        layout->addWidget(*upload);
    return row;
}
