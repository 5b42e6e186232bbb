/*
 * Shows an emoji picker whose single list model is refilled on category and search changes, and
 * hands the chosen emoji to a callback. Category buttons, the search field and the constructor all
 * end in showEmoji, which copies rows from the converted table or the recents into the model. The
 * model applies the skin tone only when the grid asks for text, so a tone change needs no refill.
 * A click or Enter leads to pick, which records the emoji as shown in the recents shared by the
 * whole application, runs the callback and closes the overlay.
 */
#include "pages/common/livestream/mainscreen/emoji/emoji_container.h"

#include "base/overlay.h"
#include "pages/common/livestream/mainscreen/emoji/emoji_table.h"

#include <QAbstractListModel>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

const QString recentsName = QStringLiteral("Recents");
// Indexed by tone number: 0 is the default and 1 to 5 follow the table's light to dark order. It
// needs toneCount + 1 entries, since the menu loop and setSkinTone index it up to toneCount.
const char* const toneNames[] = {"Default", "Light", "Medium-light", "Medium", "Medium-dark", "Dark"};

struct Item {
    QString text;
    QString name;
    int toneVariants = -1; // see emojitable::Emoji
};

// The compiled table as Qt strings, converted once, the first time a picker opens.
const std::vector<Item>& tableItems() {
    static const std::vector<Item> items = [] {
        std::vector<Item> all;
        all.reserve(std::size_t(emojitable::emojiCount));
        for (int i = 0; i < emojitable::emojiCount; ++i) {
            const auto& emoji = emojitable::emojis[i];
            all.push_back({QString::fromUtf8(emoji.text), QString::fromUtf8(emoji.name), emoji.toneVariants});
        }
        return all;
    }();
    return items;
}

// Tone 0 and an emoji without variants give the plain text. Tones count from 1 while the variants
// start at the item's own index, hence the - 1: an item with toneVariants 10 in tone 3 reads entry
// 12.
QString withTone(const Item& item, int tone) {
    if (tone <= 0 || item.toneVariants < 0)
        return item.text;
    return QString::fromUtf8(emojitable::toneVariants[item.toneVariants + tone - 1]);
}

// Whether a word of `name` starts with `query`: "cat" finds "cat face" and "black cat", not "identification
// card".
bool matchesWordStart(const QString& name, const QString& query) {
    // The search resumes one character after the last hit, so a hit inside a word does not hide a
    // later one at a word start. For "cat", "identification card" gives one hit after the letter
    // i, then none, so the result is false. An empty query would match at 0; showEmoji keeps that
    // case out.
    for (qsizetype at = name.indexOf(query, 0, Qt::CaseInsensitive); at >= 0;
         at = name.indexOf(query, at + 1, Qt::CaseInsensitive)) {
        if (at == 0 || !name[at - 1].isLetterOrNumber())
            return true;
    }
    return false;
}

// A raised hand in the given tone (0: its own yellow), the face of the skin tone button and menu.
QString toneSample(int tone) {
    QString hand(QChar(0x270B));
    if (tone > 0) {
        // Tones 1 to 5 map to the modifiers U+1F3FB to U+1F3FF, so tone 3 gives U+1F3FD. They do
        // not fit in one 16-bit QChar, so fromUcs4 builds the surrogate pair.
        const char32_t modifier = U'\U0001F3FB' + char32_t(tone - 1);
        hand += QString::fromUcs4(&modifier, 1);
    }
    return hand;
}

} // namespace

QFont emojiFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Color Emoji"), QStringLiteral("Segoe UI Emoji"),
                      QStringLiteral("Apple Color Emoji")});
    font.setPixelSize(pixelSize);
    return font;
}

// Entries are compared by text alone, and the text carries its tone, so one emoji picked in two
// tones takes two places. Removing the old entry before the prepend prevents duplicates; a new
// emoji added to 28 makes 29, and the resize drops the oldest.
void EmojiRecents::add(const QString& emoji, const QString& name) {
    m_entries.removeIf([&](const Entry& entry) { return entry.emoji == emoji; });
    m_entries.prepend({emoji, name});
    if (m_entries.size() > limit)
        m_entries.resize(limit);
}

void EmojiRecents::clear() {
    m_entries.clear();
    m_skinTone = 0;
}

EmojiRecents& emojiRecents() {
    static EmojiRecents recents;
    return recents;
}

// The emoji of one category or search, shown in the chosen skin tone where an emoji has tones.
class EmojiListModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setItems(std::vector<Item> items) {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }

    // The rows stay as they are, since data applies the tone on reading; the signal only makes the
    // view ask for the text again. An empty model has no first or last index to report, so it
    // emits nothing.
    void setTone(int tone) {
        m_tone = tone;
        if (!m_items.empty())
            emit dataChanged(index(0), index(int(m_items.size()) - 1), {Qt::DisplayRole});
    }

    QString nameAt(int row) const { return m_items[std::size_t(row)].name; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(m_items.size()))
            return {};
        const Item& item = m_items[std::size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return withTone(item, m_tone);
        case Qt::ToolTipRole:
        case Qt::AccessibleTextRole:
            return item.name;
        default:
            return {};
        }
    }

private:
    std::vector<Item> m_items;
    int m_tone = 0;
};

namespace {

// Draws each emoji centred in its cell in the colour emoji font, on a light blue disc under the mouse.
class EmojiDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(0xE8, 0xF2, 0xF9));
            painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 6, 6);
        }
        painter->setFont(m_font);
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {EmojiContainer::emojiSize + 8, EmojiContainer::emojiSize + 8};
    }

private:
    QFont m_font = emojiFont(EmojiContainer::emojiSize);
};

// The grid: ten cells a row across the width, whether or not its scroll bar shows (the bar's room is
// always kept, so showing it never reflows the grid). Enter picks the current emoji.
class EmojiGrid final : public QListView {
public:
    explicit EmojiGrid(std::function<void(const QModelIndex&)> onPick, QWidget* parent = nullptr)
        : QListView(parent), m_onPick(std::move(onPick)) {
        setViewMode(QListView::IconMode);
        setMovement(QListView::Static);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
        setWrapping(true);
        setFlow(QListView::LeftToRight);
        setSelectionMode(QAbstractItemView::NoSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setMouseTracking(true);
        setFrameShape(QFrame::NoFrame);
        setSpacing(0);
        updateCells();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QListView::resizeEvent(event);
        updateCells();
    }

    void keyPressEvent(QKeyEvent* event) override {
        // The container listens to clicked, which a key press does not emit, so Enter takes this
        // callback instead. Without a current emoji the key goes on to the base class.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
            m_onPick(currentIndex());
            return;
        }
        QListView::keyPressEvent(event);
    }

private:
    void updateCells() {
        // The scroll bar's width is subtracted even while the bar is hidden. With a 400 pixel
        // grid, no frame and a 16 pixel bar, room is 384 and a cell 38, so ten cells take 380 and
        // fit. A cell never gets smaller than the emoji size.
        const int room = width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int cell = std::max(EmojiContainer::emojiSize, room / EmojiContainer::columns);
        if (gridSize() != QSize(cell, cell))
            setGridSize(QSize(cell, cell));
    }

    std::function<void(const QModelIndex&)> m_onPick;
};

QToolButton* categoryButton(const QString& face, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("emojiCategory"));
    button->setText(face);
    button->setFont(emojiFont(20));
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(38);
    return button;
}

} // namespace

EmojiContainer::EmojiContainer(std::function<void(QString)> onEmojiSelected, QWidget* parent)
    : QWidget(parent), m_onEmojiSelected(std::move(onEmojiSelected)), m_skinTone(emojiRecents().skinTone()) {
    setObjectName(QStringLiteral("emojiContainer"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(dialogWidth, dialogHeight);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 0);
    bar->setSpacing(0);
    m_categories = new QButtonGroup(this);
    m_categories->setExclusive(true);
    const QString clock = QString::fromUcs4(U"\U0001F558");
    // Button ids are the category numbers: 0 for recents and g + 1 for group g. selectCategory,
    // showEmoji and categoryButtons rely on this numbering.
    m_categories->addButton(categoryButton(clock, recentsName, this), 0);
    for (int g = 0; g < emojitable::groupCount; ++g) {
        const auto& group = emojitable::groups[g];
        m_categories->addButton(categoryButton(QString::fromUtf8(emojitable::emojis[group.first].text),
                                               QString::fromUtf8(group.name), this),
                                g + 1);
    }
    for (QAbstractButton* button : m_categories->buttons())
        bar->addWidget(button);
    // idClicked comes from clicks and not from setChecked, so selectCategory can check a button
    // without being called again.
    connect(m_categories, &QButtonGroup::idClicked, this, &EmojiContainer::selectCategory);

    m_model = new EmojiListModel(this);
    m_model->setTone(m_skinTone);
    m_grid = new EmojiGrid([this](const QModelIndex& index) { pick(index); }, this);
    m_grid->setObjectName(QStringLiteral("emojiGrid"));
    m_grid->setAccessibleName(QStringLiteral("Emoji"));
    m_grid->setItemDelegate(new EmojiDelegate(m_grid));
    m_grid->setModel(m_model);
    connect(m_grid, &QListView::clicked, this, &EmojiContainer::pick);

    m_noRecents = new QLabel(QStringLiteral("No Recents"), this);
    m_noRecents->setObjectName(QStringLiteral("emojiNoRecents"));
    m_noRecents->setAlignment(Qt::AlignCenter);

    auto* middle = new QWidget(this);
    m_stack = new QStackedLayout(middle);
    m_stack->addWidget(m_grid);
    m_stack->addWidget(m_noRecents);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("emojiSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setClearButtonEnabled(true);
    connect(m_search, &QLineEdit::textChanged, this, &EmojiContainer::showEmoji);

    m_toneButton = new QToolButton(this);
    m_toneButton->setObjectName(QStringLiteral("emojiSkinTone"));
    m_toneButton->setFont(emojiFont(20));
    m_toneButton->setToolTip(QStringLiteral("Skin tone"));
    m_toneButton->setAccessibleName(m_toneButton->toolTip());
    m_toneButton->setPopupMode(QToolButton::InstantPopup);
    m_toneButton->setAutoRaise(true);
    auto* tones = new QMenu(m_toneButton);
    tones->setObjectName(QStringLiteral("emojiSkinToneMenu"));
    tones->setFont(emojiFont(20));
    for (int tone = 0; tone <= emojitable::toneCount; ++tone) {
        QAction* action = tones->addAction(toneSample(tone), this, [this, tone] { setSkinTone(tone); });
        action->setToolTip(QString::fromLatin1(toneNames[tone]));
        action->setData(tone);
    }
    m_toneButton->setMenu(tones);

    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(8, 4, 8, 8);
    bottom->setSpacing(6);
    bottom->addWidget(m_search, 1);
    bottom->addWidget(m_toneButton);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(bar);
    column->addWidget(middle, 1);
    column->addLayout(bottom);

    // This call and selectCategory come last because they use the model, the tone button, the
    // search field and the stack, all created above.
    setSkinTone(m_skinTone);
    // Opens on the recently used emoji when there are any.
    selectCategory(emojiRecents().entries().isEmpty() ? 1 : 0);
}

QList<QToolButton*> EmojiContainer::categoryButtons() const {
    QList<QToolButton*> buttons;
    for (int id = 0; id <= emojitable::groupCount; ++id)
        buttons.push_back(static_cast<QToolButton*>(m_categories->button(id)));
    return buttons;
}

void EmojiContainer::selectCategory(int category) {
    if (category < 0 || category > emojitable::groupCount)
        return;
    // The category is stored before the search is cleared: clear emits textChanged, which runs
    // showEmoji at once and reads it. For the same reason showEmoji is called directly only when
    // the field is already empty, so the list is filled once.
    m_category = category;
    m_categories->button(category)->setChecked(true);
    if (!m_search->text().isEmpty())
        m_search->clear(); // shows the category
    else
        showEmoji();
}

void EmojiContainer::setSkinTone(int tone) {
    // Tones out of range are pulled to the nearest end, so -2 becomes 0 and 9 becomes 5, which
    // keeps the index into toneNames below within its bounds.
    m_skinTone = std::clamp(tone, 0, emojitable::toneCount);
    emojiRecents().setSkinTone(m_skinTone);
    m_model->setTone(m_skinTone);
    m_toneButton->setText(toneSample(m_skinTone));
    m_toneButton->setAccessibleDescription(QString::fromLatin1(toneNames[m_skinTone]));
}

void EmojiContainer::showEmoji() {
    const QString query = m_search->text().trimmed();
    std::vector<Item> items;
    if (!query.isEmpty()) {
        for (const Item& item : tableItems()) {
            if (matchesWordStart(item.name, query))
                items.push_back(item);
        }
    } else if (m_category == 0) {
        // Recents are shown as they were picked, tone included.
        for (const auto& recent : emojiRecents().entries())
            items.push_back({recent.emoji, recent.name, -1});
    } else {
        // Category 1 is groups[0] because 0 means recents. A group with first 100 and count 50
        // copies rows 100 to 149.
        const auto& group = emojitable::groups[m_category - 1];
        const auto& all = tableItems();
        items.assign(all.begin() + group.first, all.begin() + group.first + group.count);
    }
    // Worked out before items is moved into the model. A search without hits shows an empty grid,
    // not the label, which is kept for an empty recents category.
    const bool noRecents = query.isEmpty() && m_category == 0 && items.empty();
    m_model->setItems(std::move(items));
    m_stack->setCurrentWidget(noRecents ? static_cast<QWidget*>(m_noRecents) : m_grid);
    m_grid->scrollToTop();
}

void EmojiContainer::pick(const QModelIndex& index) {
    if (m_picked || !index.isValid())
        return;
    // Set before the callback runs, so a second click or Enter, even one arriving during the
    // callback, cannot pick again.
    m_picked = true;
    const QString emoji = index.data(Qt::DisplayRole).toString();
    emojiRecents().add(emoji, m_model->nameAt(index.row()));
    // The callback may delete this picker. The guarded pointer then turns null and closeOverlay is
    // skipped; no member may be touched after the callback without that check.
    QPointer<EmojiContainer> self(this);
    if (m_onEmojiSelected)
        m_onEmojiSelected(emoji);
    if (self)
        closeOverlay(self);
}
