/*
 * Shows a title beside a small bar and cuts the title with an ellipsis when space is short. The
 * label keeps the full title, a one-line form of it for measuring, and the text on display. A
 * change of title, size, font or style cuts the one-line form afresh.
 */
#include "components/heading/vesk_heading.h"

#include "utils/party_text.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// A one-line label that asks for its whole text's width but may be narrowed down to almost nothing, and
// then shows its text cut with an ellipsis.
class ElidedLabel final : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }

    void setFullText(const QString& text) {
        m_fullText = text;
        m_shownSource = partytext::oneLine(text);
        setAccessibleName(m_shownSource);
        setToolTip(m_shownSource);
        updateGeometry();
        elide();
    }
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override {
        const QMargins margins = contentsMargins();
        // Measured from the one-line text, not from the text on display: a label once narrowed
        // would otherwise ask for its cut width and not grow back.
        return {fontMetrics().horizontalAdvance(m_shownSource) + margins.left() + margins.right() + 2 * margin(),
                QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override {
        // A plain QLabel without word wrap asks for its text's width as its minimum, which would
        // keep the row from narrowing.
        return {fontMetrics().horizontalAdvance(QChar(0x2026)) * 2, QLabel::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        elide();
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        // A new font changes the text's width without a resize, so the hint and the cut are both
        // redone.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            updateGeometry();
            elide();
        }
    }

private:
    void elide() {
        const int available = contentsRect().width() - 2 * margin();
        // The margins can exceed the width of a very narrow label, hence the lower bound of 0.
        const QString shown = fontMetrics().elidedText(m_shownSource, Qt::ElideRight, qMax(available, 0));
        // setText can make the layout resize the label and so lead back here; skipping an
        // unchanged text ends that cycle.
        if (shown != text())
            setText(shown);
    }

    QString m_fullText;
    QString m_shownSource; // the bounded start of the title, which is what is measured and elided
};

} // namespace

VESKHeading::VESKHeading(const QString& title, QWidget* parent)
    : QWidget(parent), m_bar(new QFrame(this)), m_label(new ElidedLabel(this)) {
    setObjectName(QStringLiteral("VESKHeading"));
    m_bar->setObjectName(QStringLiteral("headingBar"));
    m_bar->setFixedSize(barSize);
    m_label->setObjectName(QStringLiteral("headingTitle"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_bar, 0, Qt::AlignVCenter);
    row->addWidget(m_label, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setTitle(title);
}

void VESKHeading::setTitle(const QString& title) {
    // The unchecked cast relies on the constructor creating m_label as an ElidedLabel; title()
    // depends on the same type.
    static_cast<ElidedLabel*>(m_label)->setFullText(title);
}

QString VESKHeading::title() const {
    return static_cast<const ElidedLabel*>(m_label)->fullText();
}
