#pragma once

#include <QFrame>

class QLabel;

// Where the video of a class goes before it plays: a black box in a light frame with a white text in its
// middle. It takes whatever height it is given.
class PreviewVideo final : public QFrame {
    Q_OBJECT
public:
    explicit PreviewVideo(const QString& text, QWidget* parent = nullptr);

    QString text() const;

private:
    QLabel* m_label;
};
