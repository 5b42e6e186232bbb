/*
 * Builds the cards and the scrolling strip that shows them in a row. A label limited to a number
 * of lines cuts long descriptions to the width it is given. The cards copy their texts from a
 * record they keep; two of them hand that record to a callback when "View Details" is pressed, and
 * the third opens its topic page itself. The strip takes ownership of its cards and sizes them
 * from the window's width, which it follows through an event filter.
 */
#include "components/card/vesk_card.h"

#include "base/layout_form.h"
#include "base/routes.h"
#include "components/card/elided_label.h"
#include "data/hardcoded/hardcoded_data.h"
#include "data/hardcoded/topic_descriptions.h"
#include "utils/formatting.h"
#include "utils/party_text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>

// The width policy lets a layout give the label any width, while the height comes from sizeHint()
// alone.
LinesLabel::LinesLabel(int maxLines, QWidget* parent) : QLabel(parent), m_maxLines(maxLines) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

// The text is kept whole because elide() starts from it again at each new width; the tooltip and
// accessible name get the one-line form.
void LinesLabel::setFullText(const QString& text) {
    m_fullText = text;
    setToolTip(partytext::oneLine(text));
    setAccessibleName(partytext::oneLine(text));
    elide();
}

// The height is that of the full number of lines even for a short text, so cards side by side line
// up. With 3 lines of 15 and no margins it is 49.
QSize LinesLabel::sizeHint() const {
    // A little room under the last line, which the label's text layout draws slightly lower than the font's
    // line spacing alone would place it.
    return {0, fontMetrics().lineSpacing() * m_maxLines + contentsMargins().top() + contentsMargins().bottom() + 4};
}

// Equal to the hint, so a layout is not told that the lines may be squeezed.
QSize LinesLabel::minimumSizeHint() const {
    return sizeHint();
}

void LinesLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

// A new font changes both the height needed and the places where lines break, so the hint and the
// cut are both renewed.
void LinesLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
        elide();
    }
}

// Lets QTextLayout break the preview into lines of the label's width and joins the pieces. The
// last permitted line gets an ellipsis if text remains after it.
void LinesLabel::elide() {
    const int room = contentsRect().width();
    // A text of any length costs the same: only its preview is measured.
    const QString source = partytext::preview(m_fullText).text;
    // Without a width nothing can be broken into lines yet; the resize that brings one cuts the
    // text.
    if (room <= 0) {
        setText(source);
        return;
    }
    // Line feeds break lines in the label; the layout that measures it needs them as line separators.
    QString measured = source;
    // One character replaces one character, so positions found in `measured` are also valid in
    // `source`.
    measured.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(measured, font());
    layout.beginLayout();
    QString shown;
    for (int line = 0; line < m_maxLines; ++line) {
        QTextLine textLine = layout.createLine();
        if (!textLine.isValid())
            break;
        // The width decides how many characters the line takes, so it must be set before the
        // line's length is read.
        textLine.setLineWidth(room);
        const QString piece = source.mid(textLine.textStart(), textLine.textLength());
        const bool last = line == m_maxLines - 1;
        // Compared with the full text, not the preview, so an ellipsis also appears when the
        // preview itself left something out.
        if (last && textLine.textStart() + textLine.textLength() < m_fullText.size()) {
            // The rest cut to the room left; when the rest would fit (the line ended at a line break), the
            // line itself is ended with the ellipsis to show that more follows.
            QString cut = fontMetrics().elidedText(source.mid(textLine.textStart()).simplified(),
                                                   Qt::ElideRight, room);
            if (!cut.endsWith(QChar(0x2026)))
                cut = fontMetrics().elidedText(piece.trimmed() + QChar(0x2026), Qt::ElideRight, room);
            shown += cut;
            break;
        }
        shown += piece;
    }
    layout.endLayout();
    if (shown != text())
        setText(shown);
}

// A fifth of the window in the wide layout, three fifths otherwise: a window 1000 wide gives 200
// or 600. A null context gives 0.
int cardWidth(const QWidget* context) {
    const QWidget* window = context ? context->window() : nullptr;
    const int windowWidth = window ? window->width() : 0;
    return isWebOrLandScape(context) ? windowWidth / 5 : windowWidth * 3 / 5;
}

// The constants are read as alpha, red, green, blue: the first is opaque, the second has alpha
// 0x78, or 120 of 255. Any status but the exact "In Progress" gets the second.
QColor cardStatusColor(const QString& status) {
    if (status == QLatin1String("In Progress"))
        return QColor::fromRgba(0xFF3DE302);
    return QColor::fromRgba(0x782C3329);
}

namespace {

QLabel* smallHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("cardDescriptionTitle"));
    return label;
}

QPushButton* makeViewDetailsButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("View Details"), parent);
    button->setObjectName(QStringLiteral("cardViewDetails"));
    button->setAccessibleName(QStringLiteral("View Details"));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Style sheets take the alpha here on the same 0 to 255 scale as the colours, so "In Progress"
// becomes rgba(61, 227, 2, 255).
void setStatusColour(QLabel* label, const QString& status) {
    const QColor colour = cardStatusColor(status);
    label->setStyleSheet(QStringLiteral("color: rgba(%1, %2, %3, %4);")
                             .arg(colour.red())
                             .arg(colour.green())
                             .arg(colour.blue())
                             .arg(colour.alpha()));
}

} // namespace

// The record has been moved into m_record before the body runs, so the widgets must read the
// member and not the emptied parameter.
VESKCard::VESKCard(VESKCardModel record, OnPressed onPressed, QWidget* parent)
    : QFrame(parent), m_record(std::move(record)) {
    setObjectName(QStringLiteral("veskCard"));
    setAccessibleName(m_record.name);
    m_name = new ElidedLabel(m_record.name, this);
    m_name->setObjectName(QStringLiteral("cardTitle"));
    m_status = new QLabel(m_record.status, this);
    m_status->setObjectName(QStringLiteral("cardStatus"));
    setStatusColour(m_status, m_record.status);
    m_description = new LinesLabel(3, this);
    m_description->setObjectName(QStringLiteral("cardDescription"));
    m_description->setFullText(m_record.description);
    m_viewDetails = makeViewDetailsButton(this);
    // The connection owns the callback. It gets the card, as a context for opening pages, and the
    // stored record; an empty callback is skipped.
    connect(m_viewDetails, &QPushButton::clicked, this, [this, onPressed = std::move(onPressed)] {
        if (onPressed)
            onPressed(this, m_record);
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 8);
    column->setSpacing(6);
    column->addWidget(m_name);
    column->addWidget(m_status);
    column->addWidget(smallHeading(QStringLiteral("Description"), this));
    column->addWidget(m_description);
    // The stretch takes the spare height, which holds the button at the foot of the card.
    column->addStretch(1);
    column->addWidget(m_viewDetails, 0, Qt::AlignRight);
}

// Unlike the other cards, this one fixes its own height. In the top line the name takes the spare
// width and is cut if needed, while the date keeps its size.
VESKLectureCard::VESKLectureCard(LectureCardModel record, OnPressed onPressed, QWidget* parent)
    : QFrame(parent), m_record(std::move(record)) {
    setObjectName(QStringLiteral("veskLectureCard"));
    setAccessibleName(m_record.name);
    setFixedHeight(cardHeight);
    m_name = new ElidedLabel(m_record.name, this);
    m_name->setObjectName(QStringLiteral("cardTitle"));
    m_date = new QLabel(m_record.scheduledDate, this);
    m_date->setObjectName(QStringLiteral("cardDate"));
    m_topic = new ElidedLabel(m_record.topicName, this);
    m_topic->setObjectName(QStringLiteral("cardTopic"));
    m_classLevel = new ElidedLabel(m_record.classLevel, this);
    m_classLevel->setObjectName(QStringLiteral("cardClassLevel"));
    m_description = new LinesLabel(3, this);
    m_description->setObjectName(QStringLiteral("cardDescription"));
    m_description->setFullText(m_record.description);
    m_viewDetails = makeViewDetailsButton(this);
    connect(m_viewDetails, &QPushButton::clicked, this, [this, onPressed = std::move(onPressed)] {
        if (onPressed)
            onPressed(this, m_record);
    });

    auto* top = new QHBoxLayout;
    top->addWidget(m_name, 1);
    top->addWidget(m_date);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 8);
    column->setSpacing(4);
    column->addLayout(top);
    column->addWidget(m_topic);
    column->addWidget(m_classLevel);
    column->addWidget(smallHeading(QStringLiteral("Description"), this));
    column->addWidget(m_description);
    column->addStretch(1);
    column->addWidget(m_viewDetails, 0, Qt::AlignRight);
}

// Takes no callback: pressing the button converts the record to a topic card and navigates from
// here.
LatestSoloClassCard::LatestSoloClassCard(LatestSoloClassCardModel record, QWidget* parent)
    : QFrame(parent), m_record(std::move(record)) {
    setObjectName(QStringLiteral("veskCard"));
    setAccessibleName(m_record.topic);
    auto* topic = new ElidedLabel(m_record.topic, this);
    topic->setObjectName(QStringLiteral("cardTitle"));
    auto* mentor = new ElidedLabel(m_record.mentorName, this);
    mentor->setObjectName(QStringLiteral("cardMentor"));
    auto* description = new LinesLabel(3, this);
    description->setObjectName(QStringLiteral("cardDescription"));
    description->setFullText(m_record.description);
    m_viewDetails = makeViewDetailsButton(this);
    connect(m_viewDetails, &QPushButton::clicked, this, [this] {
        navigate(this, route::SoloClassTopicDetail{topicCardOf(m_record)});
    });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 8);
    column->setSpacing(6);
    column->addWidget(topic);
    column->addWidget(mentor);
    column->addWidget(smallHeading(QStringLiteral("Description"), this));
    column->addWidget(description);
    column->addStretch(1);
    column->addWidget(m_viewDetails, 0, Qt::AlignRight);
}

// An id that is not a number becomes 0 in toInt(), so the description is then looked up for topic
// 0.
VESKCardModel LatestSoloClassCard::topicCardOf(const LatestSoloClassCardModel& record) {
    return {record.topicId, capitalizeFirstLetter(record.topic), QString(hardcoded::defaultMentorName),
            hardcoded::topicDescription(record.topicId.toInt())};
}

// The empty label is put in the row first and stays there at index 0, hidden or shown; setCards()
// counts on that position.
CardStrip::CardStrip(int height, QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("cardStrip"));
    setFixedHeight(height);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_row = new QWidget;
    m_row->setObjectName(QStringLiteral("cardStripRow"));
    auto* row = new QHBoxLayout(m_row);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(16);
    m_empty = new QLabel(QStringLiteral("No items"), m_row);
    m_empty->setObjectName(QStringLiteral("noItems"));
    m_empty->setAlignment(Qt::AlignCenter);
    row->addWidget(m_empty, 1);
    // Gives the row, created without a parent, to the scroll area.
    setWidget(m_row);
}

// A card present in both the old and the new list is kept and moved to its new place; an old card
// not listed again is deleted. Callers must therefore not use a dropped card afterwards.
void CardStrip::setCards(const QList<QWidget*>& cards) {
    auto* row = static_cast<QHBoxLayout*>(m_row->layout());
    for (const auto& old : std::as_const(m_cards)) {
        if (old && !cards.contains(old.data()))
            delete old.data();
    }
    m_cards.clear();
    // Clears everything after the empty label, including the earlier stretch. Deleting a layout
    // item does not delete its widget, so reused cards survive.
    while (row->count() > 1) {
        QLayoutItem* item = row->takeAt(1);
        delete item;
    }
    for (QWidget* card : cards) {
        card->setParent(m_row);
        row->addWidget(card);
        // A widget is hidden when it changes parent, so it has to be shown again.
        card->show();
        m_cards.append(card);
    }
    // The stretch keeps a few cards at the left. Without cards it is left out, so the "no items"
    // label has the whole width to centre in.
    if (!cards.isEmpty())
        row->addStretch(1);
    m_empty->setVisible(cards.isEmpty());
    // New cards have no fixed width from the strip until this call.
    updateCardWidths();
}

// Leaves out entries whose card was deleted elsewhere and has become null.
QList<QWidget*> CardStrip::cards() const {
    QList<QWidget*> shown;
    for (const auto& card : m_cards) {
        if (card)
            shown.append(card.data());
    }
    return shown;
}

// The strip may have moved to another window since it was last shown, so the filter is taken off
// the old window and put on the present one.
void CardStrip::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    // Widths are also set here because the window may have been resized while it was not yet
    // followed.
    updateCardWidths();
}

bool CardStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Resize)
        updateCardWidths();
    // The event is only observed; the base class decides whether it goes on to the window.
    return QScrollArea::eventFilter(watched, event);
}

// At least 160 wide: in the wide layout a window of 600 would give 120, which is raised to 160.
void CardStrip::updateCardWidths() {
    const int width = qMax(cardWidth(this), 160);
    for (const auto& card : std::as_const(m_cards)) {
        if (card)
            card->setFixedWidth(width);
    }
}
