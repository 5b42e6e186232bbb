#pragma once

#include <QLabel>

class QPushButton;

// A wrapped, plain-text label for a text that the servers or other participants supply (a description, an
// agenda line, a feedback text). It lays out at most the text's preview (partytext::preview); when the text
// goes on, the preview ends in an ellipsis and a "Show more" button under it opens the whole text in the
// viewer. text() is what is shown; fullText() is the whole text.
class PartyTextLabel final : public QLabel {
    Q_OBJECT
public:
    explicit PartyTextLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // `viewerTitle` heads the viewer that "Show more" opens.
    void setPartyText(const QString& text, const QString& viewerTitle = QString());
    const QString& fullText() const { return m_fullText; }
    // Null until a text needs it; hidden while the text fits its preview.
    QPushButton* showMoreButton() const { return m_showMore; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeShowMore();

    QString m_fullText;
    QString m_viewerTitle;
    QPushButton* m_showMore = nullptr;
};
