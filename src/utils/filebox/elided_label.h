#pragma once

#include <QLabel>

// A one-line label for a file name: it may be narrowed to almost nothing and then shows the name cut
// with an ellipsis, with the whole name as its tooltip and accessible name.
class ElidedLabel final : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& fullText, QWidget* parent = nullptr);

    QString fullText() const { return m_fullText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString m_fullText;
};
