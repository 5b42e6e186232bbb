/*
 * Provides the parts of a sign-in form: a text field, a button with a busy state, and a scrolling
 * page that centres a logo, a heading and a form column. Labels and fields are added to the form
 * column in the order they should appear. The page hands the store to bind once, at the first show
 * event that finds one, and recomputes the form's width on each show and resize.
 */
#include "pages/login/auth_page.h"

#include "components/logo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVariantAnimation>
#include <QVBoxLayout>

AuthField::AuthField(const QString& hint, std::function<void(const QString&)> onEdited, QWidget* parent)
    : FieldFrame(parent), m_edit(new QLineEdit(this)) {
    m_edit->setObjectName(QStringLiteral("authField"));
    m_edit->setPlaceholderText(hint);
    m_edit->setAccessibleName(hint);
    useHintColour(m_edit);
    addToBox(m_edit, 1);
    // textEdited fires for the user's input but not for setText, so text written by the program
    // does not come back through the callback. The callback may be empty.
    connect(m_edit, &QLineEdit::textEdited, this, [onEdited = std::move(onEdited)](const QString& text) {
        if (onEdited)
            onEdited(text);
    });
}

// Equal text is skipped because QLineEdit::setText moves the cursor to the end and clears the undo
// history, which would disturb someone typing in the middle of the text.
void AuthField::setText(const QString& text) {
    if (m_edit->text() != text)
        m_edit->setText(text);
}

QString AuthField::text() const {
    return m_edit->text();
}

// The button comes back without an icon or a click handler; the caller sets both.
QToolButton* AuthField::addTrailingButton() {
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("fieldIconButton"));
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    addToBox(button);
    return button;
}

Spinner::Spinner(QWidget* parent) : QWidget(parent), m_turn(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("spinner"));
    setAccessibleName(QStringLiteral("Loading"));
    setFixedSize(22, 22);
    // Lets clicks on the ring reach the button beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(900);
    // Repeats until stopped; 360 and 0 degrees look alike, so the turn has no visible jump.
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

bool Spinner::isSpinning() const {
    return m_turn->state() == QAbstractAnimation::Running;
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal pen = 2.5;
    // The line is centred on the ellipse, so the inset keeps it inside the widget: 22 wide less
    // 2.5 on each side leaves a ring 17 across.
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(QColor(255, 255, 255, 70), pen));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Qt::white, pen, Qt::SolidLine, Qt::RoundCap));
    // Angles in 1/16 degree, counter-clockwise from three o'clock; the arc runs clockwise.
    const int start = -qRound(m_turn->currentValue().toReal() * 16);
    // At a turn of 90 degrees start is -1440, which is six o'clock, and the arc covers the next
    // 100 degrees clockwise.
    painter.drawArc(ring, start, -100 * 16);
}

// The animation runs only while the spinner is visible; otherwise a hidden one would keep asking
// for repaints.
void Spinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_turn->start();
}

void Spinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_turn->stop();
}

LoadingButton::LoadingButton(const QString& label, QWidget* parent)
    : QPushButton(label, parent), m_label(label), m_spinner(new Spinner(this)) {
    setObjectName(QStringLiteral("authButton"));
    // Set explicitly because the button's text is empty while loading, when assistive tools still
    // need a name.
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_spinner->hide();
}

void LoadingButton::setLoading(bool loading) {
    if (m_loading == loading)
        return;
    m_loading = loading;
    setText(loading ? QString() : m_label);
    m_spinner->setVisible(loading);
}

// The spinner is in no layout, so it is centred by hand: in a button of 300 by 48 it goes to 139,
// 13.
void LoadingButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    m_spinner->move((width() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
}

AuthPage::AuthPage(const QString& heading, QWidget* parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)) {
    setObjectName(QStringLiteral("authPage"));
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);

    m_scroll->setObjectName(QStringLiteral("authScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("authContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 32, 24, 32);
    column->setSpacing(0);
    // Together with the equal stretch at the end this centres the content on a tall page; on a
    // short one both shrink to nothing and the page scrolls.
    column->addStretch(1);
    column->addWidget(createLogo(96, content), 0, Qt::AlignHCenter);
    column->addSpacing(20);

    auto* title = new QLabel(heading, content);
    title->setObjectName(QStringLiteral("authHeading"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);
    column->addSpacing(28);

    m_form = new QWidget(content);
    m_form->setObjectName(QStringLiteral("authForm"));
    m_form->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_formLayout = new QVBoxLayout(m_form);
    m_formLayout->setContentsMargins(0, 0, 0, 0);
    m_formLayout->setSpacing(8);
    column->addWidget(m_form, 0, Qt::AlignHCenter);
    column->addStretch(1);

    m_scroll->setWidget(content);
}

// Call this before adding the field, since rows keep the order of adding. With a buddy set, an "&"
// in the text marks a shortcut key that moves the focus there.
QWidget* AuthPage::addFieldLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, m_form);
    label->setObjectName(QStringLiteral("authFieldLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    m_formLayout->addWidget(label);
    return label;
}

void AuthPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateFormWidth();
    if (m_bound)
        return;
    if (auto* store = appStore(this)) {
        // Set before the call, so a show event raised inside bind cannot bind twice.
        m_bound = true;
        bind(*store);
    }
}

void AuthPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateFormWidth();
}

// Above 600 the form takes 30 percent of the page, so 1000 gives 300. Up to 600 it takes the width
// less the 24 margins on both sides, so 400 gives 352. Below 48 that would be negative, hence the
// floor of 0.
void AuthPage::updateFormWidth() {
    const int available = width();
    const auto margins = m_scroll->widget()->layout()->contentsMargins();
    const int whole = available - margins.left() - margins.right();
    m_form->setFixedWidth(qMax(0, available > 600 ? qRound(available * 0.3) : whole));
}
