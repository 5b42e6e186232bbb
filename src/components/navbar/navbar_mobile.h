#pragma once

#include "components/navbar/navbar_items.h"

#include <QAbstractButton>
#include <QFrame>
#include <QList>

// One icon item of the narrow bar: a white rounded tile with a brand-blue icon when selected, a white
// icon on the bar's blue otherwise.
class NavbarMobileButton final : public QAbstractButton {
    Q_OBJECT
public:
    NavbarMobileButton(const navbar::NavItem& item, QWidget* parent);

    const navbar::NavItem& item() const { return m_item; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override { return {56, 52}; }
    // The white tile behind the selected icon.
    QRect tileRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    navbar::NavItem m_item;
    bool m_selected = false;
};

// The narrow layout's bottom navigation bar: a brand-blue rounded bar of icon items for the student or the
// teacher (after the global store's profile).
class NavbarMobile final : public QFrame {
    Q_OBJECT
public:
    explicit NavbarMobile(QWidget* parent = nullptr);

    QList<NavbarMobileButton*> buttons() const { return m_buttons; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void attachStore();
    void setTeacher(bool teacher);
    void applySelection();

    QList<NavbarMobileButton*> m_buttons;
    QString m_selected;
    int m_teacher = -1; // not yet known
    bool m_storeAttached = false;
};
