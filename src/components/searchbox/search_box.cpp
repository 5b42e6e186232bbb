#include "components/searchbox/search_box.h"

#include "base/layout_form.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace {

// A magnifying glass in the hint's grey, drawn at twice the size for sharp high-density screens.
QIcon searchIcon() {
    constexpr int size = 40;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x75, 0x75, 0x75), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QRectF(7, 7, 19, 19));
    painter.drawLine(QPointF(23.5, 23.5), QPointF(33, 33));
    painter.end();
    pixmap.setDevicePixelRatio(2.0);
    return QIcon(pixmap);
}

} // namespace

SearchBox::SearchBox(const QWidget* context, std::function<void(const QString&)> onChanged, QWidget* parent)
    : QLineEdit(parent), m_context(context) {
    setObjectName(QStringLiteral("searchBox"));
    setPlaceholderText(QStringLiteral("Search..."));
    setAccessibleName(placeholderText());
    QAction* icon = addAction(searchIcon(), QLineEdit::LeadingPosition);
    icon->setText(QStringLiteral("Search"));
    // The line edit shows the action as a small button of its own, which screen readers name too.
    if (auto* button = findChild<QToolButton*>())
        button->setAccessibleName(icon->text());
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, QColor(0x9E, 0x9E, 0x9E));
    setPalette(palette);

    connect(this, &QLineEdit::textEdited, this, [onChanged = std::move(onChanged)](const QString& text) {
        if (onChanged)
            onChanged(text);
    });
    updateWidth();
}

void SearchBox::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    followWindow();
    updateWidth();
}

bool SearchBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        updateWidth();
    return QLineEdit::eventFilter(watched, event);
}

// The box may be created before its screen is placed in the window, so the window is looked up again
// each time the box is shown.
void SearchBox::followWindow() {
    QWidget* window = (m_context ? m_context.data() : this)->window();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_window->installEventFilter(this);
}

void SearchBox::updateWidth() {
    const QWidget* context = m_context ? m_context.data() : this;
    if (isWebOrLandScape(context)) {
        setFixedWidth(context->window()->width() / 5);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

SearchBox* searchBox(const QWidget* context, std::function<void(const QString&)> onChanged, QWidget* parent) {
    return new SearchBox(context, std::move(onChanged), parent);
}
