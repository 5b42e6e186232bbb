#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class PageDots;
class PageView;
class QPushButton;
class QToolButton;

// One introduction page: its picture (a resource path), title and description.
struct OnboardingPage {
    QString image;
    QString title;
    QString description;
};

// The three introduction pages, in order.
const QList<OnboardingPage>& onboardingPages();

// The narrow form's introduction before sign-in: a back chevron and "Skip" on top, the logo, the swiping
// pages (picture, title, description, a dot per page) and "Next". "Next" on the last page and "Skip" on
// any page lead to sign-in, with no way back. When created it checks whether this version is current.
class OnboardingScreen final : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingScreen(QWidget* parent = nullptr);

    int currentIndex() const { return m_index; }
    PageView* pageView() const { return m_pages; }
    QToolButton* backButton() const { return m_back; }
    QPushButton* skipButton() const { return m_skip; }
    QPushButton* nextButton() const { return m_next; }

    static constexpr int pageAnimationMs = 300;
    static constexpr int imageHeight = 300;

private:
    void setCurrentIndex(int index);
    void previous();
    void next();
    void toLogin();

    int m_index = 0;
    PageView* m_pages;
    QList<PageDots*> m_dots;
    QToolButton* m_back;
    QPushButton* m_skip;
    QPushButton* m_next;
};

// The row of dots under each page: the current page's dot is wide and blue, the others small and grey.
class PageDots final : public QWidget {
    Q_OBJECT
public:
    PageDots(int count, QWidget* parent = nullptr);

    void setCurrent(int index);
    int current() const { return m_current; }
    // The dots' rectangles, left to right, for painting and tests.
    QList<QRectF> dotRects() const;

    static constexpr qreal dotHeight = 10;
    static constexpr qreal currentWidth = 18;
    static constexpr qreal otherWidth = 10;
    static constexpr qreal gap = 5.9;

protected:
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    int m_count;
    int m_current = 0;
};
