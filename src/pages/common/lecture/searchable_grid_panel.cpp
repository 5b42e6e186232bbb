/*
 * Arranges a title, a search box and one body area, and switches that area between a card grid, an
 * empty notice and a coming-soon picture. The panel does no filtering: typed text goes to the
 * callback given at construction, and the owner answers with `showCards`. The header's direction
 * follows the window, which the panel watches through an event filter from the time it is shown.
 * Two free functions tell owners which titles get the picture and which image to use.
 */
#include "pages/common/lecture/searchable_grid_panel.h"

#include "base/layout_form.h"
#include "components/buildgridview/build_grid_view.h"
#include "components/heading/vesk_heading.h"
#include "components/searchbox/search_box.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPixmap>

// The match is a case-sensitive substring: "Class 10 Mathematics" qualifies, "mathematics" does
// not.
bool isComingSoonTitle(const QString& title) {
    return title.contains(QLatin1String("Mathematics")) || title.contains(QLatin1String("Chemistry"));
}

// Mathematics wins when a title names both subjects. Every other title gets the science picture,
// so ask `isComingSoonTitle` first.
QString comingSoonImage(const QString& title) {
    return title.contains(QLatin1String("Mathematics")) ? QStringLiteral(":/images/mathematics.png")
                                                        : QStringLiteral(":/images/science.png");
}

SearchableGridPanel::SearchableGridPanel(const QString& title, std::function<void(const QString&)> onSearch,
                                         QWidget* parent)
    : QWidget(parent) {
    m_heading = new VESKHeading(title, this);
    m_search = searchBox(this, std::move(onSearch), this);
    m_header = new QBoxLayout(QBoxLayout::LeftToRight);
    m_header->setSpacing(12);
    m_header->addWidget(m_heading, 1);
    m_header->addWidget(m_search);

    m_grid = new BuildGridView(this, this);
    m_empty = new QLabel(QStringLiteral("No items"), this);
    m_empty->setObjectName(QStringLiteral("noItems"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setMinimumHeight(120);
    m_empty->hide();

    m_comingSoon = new QWidget(this);
    m_comingSoon->setObjectName(QStringLiteral("comingSoon"));
    m_comingSoonImage = new QLabel(m_comingSoon);
    m_comingSoonImage->setAlignment(Qt::AlignCenter);
    auto* comingSoonText = new QLabel(QStringLiteral("Coming Soon"), m_comingSoon);
    comingSoonText->setObjectName(QStringLiteral("comingSoonText"));
    comingSoonText->setAlignment(Qt::AlignCenter);
    auto* comingSoonColumn = new QVBoxLayout(m_comingSoon);
    comingSoonColumn->addWidget(m_comingSoonImage);
    comingSoonColumn->addWidget(comingSoonText);
    m_comingSoon->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addLayout(m_header);
    column->addWidget(m_grid);
    column->addWidget(m_empty);
    column->addWidget(m_comingSoon);
    // The stretch takes the spare height, keeping the header and body at the top when there is
    // little to show.
    column->addStretch(1);
}

void SearchableGridPanel::setTitle(const QString& title) {
    m_heading->setTitle(title);
}

// The grid and the empty notice get opposite visibility from the same test, so one replaces the
// other; the coming-soon picture is hidden first because it may be left from an earlier title.
void SearchableGridPanel::showCards(const QList<QWidget*>& cards) {
    m_comingSoon->hide();
    m_grid->setItemWidgets(cards);
    m_grid->setVisible(!cards.isEmpty());
    m_empty->setVisible(cards.isEmpty());
}

void SearchableGridPanel::showComingSoon(const QString& imagePath) {
    m_grid->setItemWidgets({});
    m_grid->hide();
    m_empty->hide();
    m_comingSoonImage->setPixmap(QPixmap(imagePath).scaledToHeight(180, Qt::SmoothTransformation));
    m_comingSoon->show();
}

void SearchableGridPanel::clearSearch() {
    // With signals blocked the search callback doesn't run, so the caller must show the unfiltered
    // cards itself.
    const QSignalBlocker blocker(m_search);
    m_search->clear();
}

void SearchableGridPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The top-level window is known for sure only once the panel is shown, and it differs if the
    // panel has been moved to another window. The old filter is then removed, so only the current
    // window's resizes count; `m_window` is null if the old window was destroyed.
    if (window() != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window();
        m_window->installEventFilter(this);
    }
    updateHeader();
}

bool SearchableGridPanel::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed; passing it to the base class lets the window handle its resize
    // as usual.
    if (watched == m_window && event->type() == QEvent::Resize)
        updateHeader();
    return QWidget::eventFilter(watched, event);
}

void SearchableGridPanel::updateHeader() {
    m_header->setDirection(isWebOrLandScape(this) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}
