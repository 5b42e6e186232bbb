#pragma once

#include <QLabel>

// A one-line label that may be narrowed below its text's width and then shows the text cut with an
// ellipsis; the full text is its tooltip and accessible name. Only the text's first
// partytext::oneLineChars characters are ever measured or shown, so a name or title of any length costs
// the same.
class ElidedLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = QString(), QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_fullText;
    QString m_shownSource; // the bounded start of the text that is elided to the width
};
