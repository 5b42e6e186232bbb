#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QStackedLayout;
class QToolButton;

class EmojiListModel;

// A colour emoji font at `pixelSize`: Noto Color Emoji on Linux, Segoe UI Emoji on Windows.
QFont emojiFont(int pixelSize);

// The emoji the user picked lately, newest first, and the skin tone last chosen. They are kept in memory
// for as long as the application runs.
class EmojiRecents final {
public:
    struct Entry {
        QString emoji;
        QString name;
        bool operator==(const Entry&) const = default;
    };

    const QList<Entry>& entries() const { return m_entries; }
    // Puts `emoji` first; an emoji already listed moves to the front, and the oldest fall off the end.
    void add(const QString& emoji, const QString& name);
    void clear();

    int skinTone() const { return m_skinTone; }
    void setSkinTone(int tone) { m_skinTone = tone; }

    static constexpr int limit = 28;

private:
    QList<Entry> m_entries;
    int m_skinTone = 0;
};

// The recents of the running application.
EmojiRecents& emojiRecents();

// The emoji picker dialog, 400 by 300 logical pixels: the category bar on top (the recently used first),
// the grid of emoji in the middle (10 a row, emoji size 28; "No Recents" for an empty recents category)
// and at the bottom the search field (hint "Search") with the skin tone choice. Picking an emoji calls
// `onEmojiSelected` with it and closes the dialog it is shown in; closing the dialog otherwise calls
// nothing.
class EmojiContainer final : public QWidget {
    Q_OBJECT
public:
    explicit EmojiContainer(std::function<void(QString)> onEmojiSelected, QWidget* parent = nullptr);

    // The category buttons: "Recents" first, then one per emoji group.
    QList<QToolButton*> categoryButtons() const;
    int currentCategory() const { return m_category; }
    void selectCategory(int category);

    // 0 for the emoji's own colour, 1 to 5 for the skin tones light to dark.
    int skinTone() const { return m_skinTone; }
    void setSkinTone(int tone);

    QListView* grid() const { return m_grid; }
    QLabel* noRecentsLabel() const { return m_noRecents; }
    QLineEdit* searchField() const { return m_search; }
    QToolButton* skinToneButton() const { return m_toneButton; }

    static constexpr int dialogWidth = 400;
    static constexpr int dialogHeight = 300;
    static constexpr int emojiSize = 28;
    static constexpr int columns = 10;

private:
    void showEmoji();
    void pick(const QModelIndex& index);

    std::function<void(QString)> m_onEmojiSelected;
    QButtonGroup* m_categories;
    QStackedLayout* m_stack;
    QListView* m_grid;
    EmojiListModel* m_model;
    QLabel* m_noRecents;
    QLineEdit* m_search;
    QToolButton* m_toneButton;
    int m_category = 0;
    int m_skinTone = 0;
    bool m_picked = false;
};
