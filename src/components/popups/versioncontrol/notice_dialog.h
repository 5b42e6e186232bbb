#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The frame of the session dialogs: a white card with rounded corners, a title, a body of paragraphs
// (left-aligned, at least `bodySize` where the window allows) and one right-aligned brand-blue "Ok"
// button. In the narrow form it reaches the window's edges.
class NoticeDialog : public QFrame {
    Q_OBJECT
public:
    NoticeDialog(const QString& title, const QStringList& paragraphs, QSize bodySize,
                 QWidget* parent = nullptr);

    QPushButton* okButton() const { return m_ok; }
    QVBoxLayout* bodyLayout() const { return m_body; }

    QSize sizeHint() const override;

    static constexpr int okButtonWidth = 100;

private:
    int m_preferredWidth = 0;
    QVBoxLayout* m_body;
    QPushButton* m_ok;
};
