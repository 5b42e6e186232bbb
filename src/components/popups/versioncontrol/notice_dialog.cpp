#include "components/popups/versioncontrol/notice_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NoticeDialog::NoticeDialog(const QString& title, const QStringList& paragraphs, QSize bodySize,
                           QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("noticeDialog"));
    setAccessibleName(title);
    // The overlay lets a dialog that asks for it fill the width of a narrow window.
    setProperty("edgeToEdgeWhenNarrow", true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 16);
    column->setSpacing(12);

    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("noticeTitle"));
    heading->setTextFormat(Qt::PlainText);
    column->addWidget(heading);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("noticeBody"));
    // The body asks for its size but gives way to a narrower window; its text then wraps.
    body->setMinimumHeight(bodySize.height());
    body->setMaximumWidth(bodySize.width());
    body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(12);
    for (const QString& paragraph : paragraphs) {
        auto* text = new QLabel(paragraph, body);
        text->setObjectName(QStringLiteral("noticeText"));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_body->addWidget(text);
    }
    m_body->addStretch(1);
    column->addWidget(body);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setObjectName(QStringLiteral("noticeOk"));
    m_ok->setAccessibleName(QStringLiteral("Ok"));
    m_ok->setCursor(Qt::PointingHandCursor);
    m_ok->setFixedWidth(okButtonWidth);
    buttons->addWidget(m_ok);
    column->addLayout(buttons);

    m_preferredWidth =
        bodySize.width() + column->contentsMargins().left() + column->contentsMargins().right();
}

QSize NoticeDialog::sizeHint() const {
    // The body's width where the window has room for it, else the window's width (less the wide form's
    // inset); the height that the wrapped text needs at that width.
    int width = m_preferredWidth;
    if (const QWidget* host = window(); host && host != this)
        width = qMin(width, host->width() - (host->width() > 600 ? 32 : 0));
    return QSize(width, qMax(heightForWidth(width), minimumSizeHint().height()));
}
