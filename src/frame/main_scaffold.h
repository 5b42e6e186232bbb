#pragma once

#include <QPointer>
#include <QWidget>

// The frame around every signed-in screen: the wide top navigation bar above the content, or in the narrow
// form the top bar above and the bottom navigation bar below. It follows the window's width.
class MainScaffold final : public QWidget {
    Q_OBJECT
public:
    explicit MainScaffold(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void updateBars();
    void requestBack();

    QWidget* m_content;
    QWidget* m_wideBar = nullptr;
    QWidget* m_narrowTopBar = nullptr;
    QWidget* m_narrowBottomBar = nullptr;
    QPointer<QWidget> m_watchedWindow;
};
