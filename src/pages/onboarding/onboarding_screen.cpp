/*
 * Shows the introduction pages between a top bar and a "Next" button, and leads on to sign-in. The
 * buttons do not change the index themselves: they ask `PageView` to move, and its
 * `currentPageChanged` signal comes back to `setCurrentIndex`, which updates the index and the
 * dots. Swipes and arrow keys in the page view come back the same way, so the buttons continue
 * from the page last chosen. Every page carries its own row of dots, and all the rows change
 * together.
 */
#include "pages/onboarding/onboarding_screen.h"

#include "base/routes.h"
#include "components/logo.h"
#include "components/popups/versioncontrol/session_checks.h"
#include "pages/onboarding/page_view.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QtMath>
#include <QToolButton>
#include <QVBoxLayout>

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// length of the list sets the number of pages, the dots in each row and the point where "Next"
// leads to sign-in, so these follow when an entry is added.
const QList<OnboardingPage>& onboardingPages() {
    static const QList<OnboardingPage> pages{
        {QStringLiteral(":/images/Onboarding1.png"), QStringLiteral("Get access to the test notes"),
         QStringLiteral(
             " Welcome to VESK! Gain access to a wealth of knowledge through our curated test notes. "
             "Explore and enhance your learning experience with comprehensive study materials")},
        {QStringLiteral(":/images/Onboarding2.png"), QStringLiteral("Join from anywhere"),
         QStringLiteral(
             "Join from anywhere, anytime! Our platform offers the flexibility to access study materials "
             "and connect with fellow learners from  the comfort of your own space. Your education, "
             "your rules")},
        {QStringLiteral(":/images/Onboarding3.png"), QStringLiteral("Clear your doubts in no time"),
         QStringLiteral(
             " Have questions? Clear your doubts in no time! Connect with educators and peers "
             "effortlessly, ensuring a smooth learning journey. Say goodbye to uncertainties, embrace "
             "clarity!")},
    };
    return pages;
}

namespace {

// A picture shown at a fixed height, narrower (keeping its proportions) when the page is not wide enough.
class PageImage final : public QWidget {
public:
    PageImage(const QString& path, int height, QWidget* parent) : QWidget(parent), m_image(path) {
        setFixedHeight(height);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Covers a picture that could not be loaded; its height of 0 would otherwise be the
        // divisor below.
        if (m_image.isNull())
            return;
        // Starts from the full height and shrinks only if the width does not fit. A 600 x 400
        // picture at height 300 becomes 450 x 300; on a page 360 wide it is scaled to 360 x 240
        // and drawn 30 below the top.
        QSizeF size(m_image.width() * qreal(height()) / m_image.height(), height());
        if (size.width() > width())
            size.scale(width(), height(), Qt::KeepAspectRatio);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(
            QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), m_image,
            QRectF(m_image.rect()));
    }

private:
    QPixmap m_image;
};

// Returns the page without a parent; `PageView::addPage` gives it one. The new row of dots is also
// appended to `dots`, as a plain pointer: the page's body owns the row.
QWidget* buildPage(const OnboardingPage& content, int count, QList<PageDots*>& dots) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("onboardingPage"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the size of the page, so the labels wrap at its width and the stretches
    // can centre the content. Content that is too tall scrolls vertically.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAccessibleName(content.title);

    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("onboardingPageBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 8, 24, 8);
    column->setSpacing(0);
    // This stretch and the equal one at the end share the spare height, which centres the content.
    column->addStretch(1);
    auto* image = new PageImage(content.image, OnboardingScreen::imageHeight, body);
    image->setAccessibleName(content.title);
    column->addWidget(image);
    column->addSpacing(24);

    auto* title = new QLabel(content.title, body);
    title->setObjectName(QStringLiteral("onboardingTitle"));
    // Without this QLabel would guess the format and could read the text as markup.
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addSpacing(12);

    auto* description = new QLabel(content.description, body);
    description->setObjectName(QStringLiteral("onboardingDescription"));
    description->setTextFormat(Qt::PlainText);
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    column->addWidget(description);
    column->addSpacing(20);

    auto* pageDots = new PageDots(count, body);
    dots.append(pageDots);
    column->addWidget(pageDots, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // The scroll area takes ownership of the body. The layout has to be in place before this call,
    // or the body would not show.
    scroll->setWidget(body);
    return scroll;
}

} // namespace

OnboardingScreen::OnboardingScreen(QWidget* parent) : QWidget(parent), m_pages(new PageView(this)) {
    setObjectName(QStringLiteral("OnboardingScreen"));
    setAccessibleName(QStringLiteral("Welcome"));
    // A subclass of QWidget paints no style sheet background unless this is set.
    setAttribute(Qt::WA_StyledBackground);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);

    auto* topBar = new QWidget(this);
    topBar->setObjectName(QStringLiteral("onboardingTopBar"));
    auto* top = new QHBoxLayout(topBar);
    top->setContentsMargins(8, 4, 8, 4);
    m_back = new QToolButton(topBar);
    m_back->setObjectName(QStringLiteral("onboardingBack"));
    m_back->setIcon(QIcon(QStringLiteral(":/images/chevron_left.svg")));
    m_back->setIconSize(QSize(24, 24));
    m_back->setAutoRaise(true);
    m_back->setCursor(Qt::PointingHandCursor);
    m_back->setToolTip(QStringLiteral("Back"));
    m_back->setAccessibleName(QStringLiteral("Back"));
    top->addWidget(m_back);
    top->addStretch(1);
    m_skip = new QPushButton(QStringLiteral("Skip"), topBar);
    m_skip->setObjectName(QStringLiteral("onboardingSkip"));
    m_skip->setFlat(true);
    m_skip->setCursor(Qt::PointingHandCursor);
    top->addWidget(m_skip);
    column->addWidget(topBar);

    column->addWidget(createLogo(48, this), 0, Qt::AlignHCenter);
    column->addSpacing(8);

    // Filled by `buildPage` while the pages are made, one row per page in page order.
    QList<PageDots*> dots;
    const auto& pages = onboardingPages();
    for (const auto& page : pages)
        m_pages->addPage(buildPage(page, int(pages.size()), dots));
    // The only stretch factor in this column, so the pages take the height that the bar, logo and
    // button leave.
    column->addWidget(m_pages, 1);

    m_next = new QPushButton(QStringLiteral("Next"), this);
    m_next->setObjectName(QStringLiteral("onboardingNext"));
    m_next->setCursor(Qt::PointingHandCursor);
    m_next->setFixedHeight(56);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(16, 8, 16, 0);
    bottom->addWidget(m_next);
    column->addLayout(bottom);

    connect(m_pages, &PageView::currentPageChanged, this, &OnboardingScreen::setCurrentIndex);
    connect(m_back, &QToolButton::clicked, this, &OnboardingScreen::previous);
    connect(m_next, &QPushButton::clicked, this, &OnboardingScreen::next);
    connect(m_skip, &QPushButton::clicked, this, &OnboardingScreen::toLogin);

    // No call to `setCurrentIndex` is needed here: each row marks dot 0 in its constructor, which
    // matches the initial `m_index`.
    m_dots = dots;
    checkVersion(this);
}

// Called when a move starts, not when it ends. Updating every row means that the page sliding in
// already shows the right dot.
void OnboardingScreen::setCurrentIndex(int index) {
    m_index = index;
    // as_const keeps the loop from detaching the list, which would copy it if its data were
    // shared.
    for (auto* row : std::as_const(m_dots))
        row->setCurrent(index);
}

void OnboardingScreen::previous() {
    if (m_index == 0)
        return;
    // `m_index` changes during this call, through the signal that `animateToPage` emits. A second
    // quick press therefore counts from the new page, even while the first move is still running.
    m_pages->animateToPage(m_index - 1, pageAnimationMs, QEasingCurve::InCubic);
}

void OnboardingScreen::next() {
    // With three pages the last index is 2, and 2 + 1 equals the size, so the press opens sign-in
    // instead of moving on.
    if (m_index + 1 == int(onboardingPages().size())) {
        toLogin();
        return;
    }
    m_pages->animateToPage(m_index + 1, pageAnimationMs, QEasingCurve::InCubic);
}

void OnboardingScreen::toLogin() {
    navigate(this, route::SignIn{}, RouteMode::ReplaceAll);
}

PageDots::PageDots(int count, QWidget* parent) : QWidget(parent), m_count(count) {
    setObjectName(QStringLiteral("pageDots"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The size can be fixed once, because exactly one dot is wide whichever page is current.
    // `m_count` is already set at this point, and `sizeHint` depends on it.
    setFixedSize(sizeHint());
    setCurrent(0);
}

void PageDots::setCurrent(int index) {
    m_current = index;
    // Indexes count from zero but the spoken page number from one: index 0 of three pages reads
    // "Page 1 of 3".
    setAccessibleName(QStringLiteral("Page %1 of %2").arg(index + 1).arg(m_count));
    update();
}

// Each dot starts where the one before it ends, plus the gap. With three dots and the middle one
// current, they start at 0, 15.9 and 39.8 and are 10, 18 and 10 wide.
QList<QRectF> PageDots::dotRects() const {
    QList<QRectF> rects;
    qreal x = 0;
    for (int i = 0; i < m_count; ++i) {
        const qreal width = i == m_current ? currentWidth : otherWidth;
        rects.append(QRectF(x, 0, width, dotHeight));
        x += width + gap;
    }
    return rects;
}

QSize PageDots::sizeHint() const {
    // One wide dot, plus a small dot and a gap for each of the others: three dots need 18 + 2 *
    // 15.9 = 49.8. Rounding up to 50 keeps the last dot from being cut off.
    const qreal total = currentWidth + (m_count - 1) * (otherWidth + gap);
    return QSize(qCeil(total), qCeil(dotHeight));
}

void PageDots::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto rects = dotRects();
    for (int i = 0; i < rects.size(); ++i) {
        painter.setBrush(i == m_current ? QColor(0x3C, 0x8D, 0xBC) : QColor(0xC4, 0xC9, 0xCC));
        // A radius of half the height turns the 10 wide dots into circles and the 18 wide one into
        // a pill.
        painter.drawRoundedRect(rects[i], dotHeight / 2, dotHeight / 2);
    }
}
