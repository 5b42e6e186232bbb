#pragma once

#include <QAbstractButton>

// The letter shown for a user: the first character of the name in upper case, "" for an empty name.
QString avatarLetter(const QString& name);

// A round brand-blue avatar with the user's letter in white; pressing it opens the user's menu or sheet.
class UserAvatar final : public QAbstractButton {
    Q_OBJECT
public:
    explicit UserAvatar(int diameter, QWidget* parent = nullptr);

    void setName(const QString& name);
    QString letter() const { return text(); }

    QSize sizeHint() const override { return {m_diameter, m_diameter}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter opens the menu too, not only Space.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_diameter;
};
