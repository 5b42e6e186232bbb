#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;

// The frame of the catalogue screens: their scrolling content at the left and, on wide windows, the
// upcoming-classes panel at the right. `firstShown` runs once, when the screen is first shown (opened).
class CataloguePage : public QWidget {
    Q_OBJECT
public:
    QWidget* upcomingPanel() const { return m_upcoming; }

protected:
    explicit CataloguePage(QWidget* parent = nullptr);

    // Places `content` (the page takes ownership) in the scrolling column.
    void setContent(QWidget* content);
    virtual void firstShown() = 0;

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateLayout();

    QWidget* m_upcoming;
    QScrollArea* m_scroll;
    QPointer<QWidget> m_window;
    bool m_shown = false;
};
