// The chat and question tabs and the emoji picker, offscreen, against a global store fed as the live
// class connection feeds it. They fail when an own or a server message shows the wrong sender, when a
// store change loses typed text or focus or rebuilds the cards already shown, when the list stops
// following the newest message once its cap is reached, when a teacher gets a question field, when an
// emoji changes the field, or when the picker's recents, skin tone or search misbehave. What goes out on
// the connection is checked against the simulator (tests/integration/live_chat_sending_test.cpp).

#include "base/overlay.h"
#include "components/card/elided_label.h"
#include "components/text/full_text_view.h"
#include "components/text/party_text_label.h"
#include "config/settings.h"
#include "pages/common/livestream/mainscreen/chat/live_chat.h"
#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"
#include "pages/common/livestream/mainscreen/chat/live_message_field.h"
#include "pages/common/livestream/mainscreen/chat/live_message_list.h"
#include "pages/common/livestream/mainscreen/chat/live_question.h"
#include "pages/common/livestream/mainscreen/emoji/emoji_container.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "pages/common/recordingplayer/agenda_lines.h"
#include "pages/common/recordingplayer/agenda_lines_view.h"
#include "support/qt_printers.h"
#include "support/styled_offline.h"
#include "utils/party_text.h"
#include "utils/toast.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Longest time, in milliseconds, that a condition may take to come true. The waits return as soon
// as it holds, so raising this only makes failing runs slower.
constexpr int waitMs = 3000;

// The sender's id is fixed at 17, so a message given the signed-in user's own name still comes
// with an id other than their 1043.
nlohmann::json chatPayload(const std::string& text, const std::string& name) {
    return {{"msg", text}, {"peerDetails", {{"id", "17"}, {"name", name}}}};
}

// A question carries its text under "questionMsg", where a chat message has "msg"; the two
// payloads are not interchangeable.
nlohmann::json questionPayload(const std::string& text, const std::string& name) {
    return {{"questionMsg", text}, {"peerDetails", {{"id", "1050"}, {"name", name}}}};
}

// Reads the senders from the cards, not from the store, so a comparison also proves that the
// widgets have caught up. Call settle() after the last store change, or the cards may lag behind.
// The name is the whole one, not the cut form that shownSenderName() gives.
QStringList shownSenders(const LiveMessageList* list) {
    QStringList senders;
    for (const auto* card : list->cards())
        senders.push_back(card->senderName());
    return senders;
}

// The texts of the cards in list order, oldest first, as the cards keep them and not as a preview
// cuts them. As with shownSenders(), settle() has to run first.
QStringList shownMessages(const LiveMessageList* list) {
    QStringList messages;
    for (const auto* card : list->cards())
        messages.push_back(card->message());
    return messages;
}

// A shown window holding the tab under test, under the application style sheet, with a signed-in user.
class LiveChatTest : public StyledOfflineTest {
protected:
    void SetUp() override {
        // The recent emoji are held outside the fixture, so picks made by an earlier test would
        // otherwise decide which category the picker opens on.
        emojiRecents().clear();
        window = std::make_unique<QWidget>();
        column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        signIn(0);
    }

    // User type 0 gets the question field and 1 does not. A test that needs another type signs in
    // again before it builds the tab, as QuestionFieldOnlyForStudents does for each row.
    void signIn(qint64 userType) {
        LoginResponseModelResult profile;
        profile.id = QStringLiteral("1043");
        profile.name = QStringLiteral("Aarav Mehta");
        profile.userType = userType;
        store.dispatch(user::UpdateUserData{profile});
    }

    // Builds a tab on the fixture's store and returns once its window is exposed, so that
    // visibility, geometry and simulated input mean something. The small default width of 320
    // makes long messages wrap, and a lower height makes the list overflow sooner.
    template <class Tab>
    Tab* show(int height = 500) {
        auto* tab = new Tab(store);
        // Adding the tab to the window's layout makes the window its parent and owner, so the
        // returned pointer is borrowed and must not be used once the window is gone.
        column->addWidget(tab);
        window->resize(320, height);
        window->show();
        window->activateWindow();
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return tab;
    }

    // Runs the event loop until the store's change notification has reached the tabs.
    void settle() { QCoreApplication::processEvents(); }

    // Declared before the window on purpose: members are destroyed in reverse order, so the window
    // and the tabs in it go first, while the store they were built on still exists.
    AppStore store{appStateReducer, AppState{}};
    std::unique_ptr<QWidget> window;
    // Owned by the window as its layout; this is only a handle for adding tabs.
    QVBoxLayout* column = nullptr;
};

TEST_F(LiveChatTest, OwnMessagesShowYouAndServerMessagesTheSenderName) {
    auto* chat = show<LiveChat>();
    EXPECT_TRUE(chat->messageList()->emptyLabel()->isVisible());
    EXPECT_EQ(chat->messageList()->emptyLabel()->text(), QStringLiteral("No item"));

    // The spaces around the text are typed on purpose: the card is expected to show "hello"
    // without them. Return takes the keyboard route to sending; the question test takes the
    // button.
    QTest::keyClicks(chat->textField(), QStringLiteral("  hello  "));
    QTest::keyClick(chat->textField(), Qt::Key_Return);
    // This payload plays the server sending the user's own text back. It is not matched with the
    // message already listed, so "hello" is expected twice, followed by the message from the other
    // party.
    ASSERT_TRUE(addServerChatMessage(store, chatPayload("hello", "Aarav Mehta")));
    ASSERT_TRUE(addServerChatMessage(store, chatPayload("Welcome, Aarav", "Rajesh Verma")));
    settle();

    EXPECT_EQ(shownMessages(chat->messageList()),
              (QStringList{QStringLiteral("hello"), QStringLiteral("hello"), QStringLiteral("Welcome, Aarav")}));
    EXPECT_EQ(shownSenders(chat->messageList()),
              (QStringList{QStringLiteral("You"), QStringLiteral("Aarav Mehta"), QStringLiteral("Rajesh Verma")}))
        << "the server's echo of an own message shows again, under the server's name";
    EXPECT_FALSE(chat->messageList()->emptyLabel()->isVisible());
    EXPECT_TRUE(chat->textField()->text().isEmpty());
    EXPECT_TRUE(chat->textField()->hasFocus()) << "the field keeps the focus for the next message";
}

TEST_F(LiveChatTest, BlankTextIsNotSent) {
    struct Row {
        const char* typed;
        qsizetype messages;
    };
    // Spaces, tabs and an empty field all count as blank and add nothing, while " a " has
    // something left after trimming and is stored as "a".
    const Row rows[] = {{"   ", 0}, {"\t \t", 0}, {"", 0}, {" a ", 1}};
    for (const auto& row : rows) {
        // Both lists are emptied for each row, so the expected sizes of 0 or 1 do not depend on
        // the rows before it.
        store.dispatch(chat::UpdateChatMessages{});
        store.dispatch(chat::UpdateQuestionMessage{});
        // The tabs are never shown here: sendMessage() is called directly and the result is read
        // from the store, so no window or event loop is involved. Both are destroyed before the
        // next row starts.
        LiveChat chat(store);
        LiveQuestion question(store);
        chat.textField()->setText(QString::fromLatin1(row.typed));
        question.textField()->setText(QString::fromLatin1(row.typed));
        chat.sendMessage();
        question.sendMessage();
        EXPECT_EQ(store.state().chatWidgetAppState.chatMessages.size(), row.messages) << row.typed;
        EXPECT_EQ(store.state().chatWidgetAppState.questionMessages.size(), row.messages) << row.typed;
        if (row.messages == 0) {
            EXPECT_EQ(chat.textField()->text(), QString::fromLatin1(row.typed)) << "an ignored text stays";
        } else {
            EXPECT_EQ(store.state().chatWidgetAppState.chatMessages.back().msg, QStringLiteral("a"));
            EXPECT_EQ(store.state().chatWidgetAppState.questionMessages.back().questionMsg, QStringLiteral("a"));
        }
    }
}

TEST_F(LiveChatTest, QuestionFieldOnlyForStudents) {
    struct Row {
        qint64 userType;
        bool hasField;
    };
    // The tab is built anew after each sign-in, so each row checks what the constructor makes of
    // the user type then in the store.
    for (const Row row : {Row{0, true}, Row{1, false}}) {
        signIn(row.userType);
        LiveQuestion question(store);
        // field() is null for a teacher. The search for a QLineEdit on the next line adds that no
        // input exists anywhere in the tab, even one the accessor does not report.
        EXPECT_EQ(question.field() != nullptr, row.hasField) << row.userType;
        EXPECT_EQ(question.findChild<QLineEdit*>() != nullptr, row.hasField) << row.userType;
        EXPECT_EQ(question.messageList()->emptyLabel()->text(), QStringLiteral("No Questions"));
        // The field may only be looked into when the row expects one; for a teacher there is
        // nothing behind these pointers.
        if (row.hasField) {
            EXPECT_EQ(question.textField()->placeholderText(), QStringLiteral("Ask Something..."));
            EXPECT_EQ(question.field()->emojiButton(), nullptr);
        }
    }
}

TEST_F(LiveChatTest, QuestionsShowSendersAndClearTheField) {
    auto* question = show<LiveQuestion>();
    QTest::keyClicks(question->textField(), QStringLiteral("  Why is the force perpendicular?  "));
    // Sends through the button, where the chat test uses Return; the text has to be trimmed and
    // the field cleared on this route too.
    QTest::mouseClick(question->field()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(addServerQuestionMessage(store, questionPayload("Is it conservative?", "Nisha Rao")));
    settle();
    EXPECT_EQ(shownMessages(question->messageList()),
              (QStringList{QStringLiteral("Why is the force perpendicular?"), QStringLiteral("Is it conservative?")}));
    EXPECT_EQ(shownSenders(question->messageList()), (QStringList{QStringLiteral("You"), QStringLiteral("Nisha Rao")}));
    EXPECT_TRUE(question->textField()->text().isEmpty());
}

// Typed text, the focus and the cards already shown survive store changes; a full list drops its oldest
// card and keeps the others.
TEST_F(LiveChatTest, StoreChangesUpdateTheListInPlace) {
    auto* chat = show<LiveChat>();
    chat->textField()->setFocus();
    QTest::keyClicks(chat->textField(), QStringLiteral("half a thou"));
    // The bound is inclusive, so this sends one message more than liveMessageListCap, which is
    // exactly the number the list holds when full. The next message is the first to push one out.
    for (int i = 0; i <= liveMessageListCap; ++i)
        ASSERT_TRUE(addServerChatMessage(store, chatPayload("m" + std::to_string(i), "Peer")));
    settle();
    auto cards = chat->messageList()->cards();
    ASSERT_EQ(cards.size(), liveMessageListCap + 1);
    // QPointers become null when their card is deleted, so the dropped card can be recognised
    // below without touching freed memory.
    QList<QPointer<LiveChatCard>> before(cards.begin(), cards.end());

    ASSERT_TRUE(addServerChatMessage(store, chatPayload("newest", "Peer")));
    // A change to a part of the state that has nothing to do with the chat. It notifies the tabs
    // too, and must leave the cards, the typed text and the focus as they were.
    store.dispatch(peers::UpdateSearchKeyword{QStringLiteral("an")});
    settle();

    cards = chat->messageList()->cards();
    ASSERT_EQ(cards.size(), liveMessageListCap + 1);
    EXPECT_TRUE(before.front().isNull()) << "the oldest card is dropped";
    // One card left at the front, so each remaining one moved down by one place: the card that was
    // at index 1 is now at 0. Comparing pointers, not texts, is what shows that it is the same
    // widget.
    for (qsizetype i = 1; i < before.size(); ++i)
        EXPECT_EQ(before[i].data(), cards[i - 1]) << "card " << i << " is kept, not rebuilt";
    EXPECT_EQ(cards.back()->message(), QStringLiteral("newest"));
    EXPECT_EQ(chat->textField()->text(), QStringLiteral("half a thou"));
    EXPECT_TRUE(chat->textField()->hasFocus());

    // Resetting the chat empties the list, which has to remove the cards and bring the empty label
    // back.
    setChatInitialData(store);
    settle();
    EXPECT_TRUE(chat->messageList()->cards().isEmpty());
    EXPECT_TRUE(chat->messageList()->emptyLabel()->isVisible());
}

// At its cap a new message leaves the list's length unchanged; a view at the end still scrolls to it.
TEST_F(LiveChatTest, ListFollowsTheNewestMessageAlsoAtTheCap) {
    auto* chat = show<LiveChat>(300);
    for (int i = 0; i <= liveMessageListCap; ++i)
        ASSERT_TRUE(addServerChatMessage(store, chatPayload("message " + std::to_string(i), "Peer")));
    QScrollBar* bar = chat->messageList()->scrollArea()->verticalScrollBar();
    // The check for a maximum above zero matters: before the cards are laid out both value and
    // maximum are 0, and the comparison alone would pass at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }, waitMs))
        << "a growing list follows its newest message";

    // Taller than the one-line message the cap drops, so the end moves on.
    const QString oneMore = QStringLiteral("one more message, long enough to wrap onto several lines of the narrow "
                                           "list, so that the end of the list moves on when it comes");
    // Taken while the view rests at the end of a full list, so any larger value later means that
    // the view has moved on to the new message.
    const int end = bar->value();
    ASSERT_TRUE(addServerChatMessage(store, chatPayload(oneMore.toStdString(), "Peer")));
    // The store still holds the same number of messages, so the list cannot notice the arrival by
    // its length; this confirms that the test really is in that case.
    ASSERT_EQ(store.state().chatWidgetAppState.chatMessages.size(), liveMessageListCap + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > end; }, waitMs)) << "the view starts scrolling";
    // Read as soon as the bar has left its old position, while the scrolling is still under way. A
    // jump would put it at the final maximum already, and the comparison after the second wait
    // would fail.
    const int midway = bar->value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() == bar->maximum(); }, waitMs));
    EXPECT_LT(midway, bar->maximum()) << "animated, not a jump";
    EXPECT_EQ(chat->messageList()->cards().back()->message(), oneMore);
}

TEST_F(LiveChatTest, HiddenListShowsItsEndWhenShown) {
    auto* chat = show<LiveChat>(300);
    // All messages arrive and are handled while the tab is hidden. The position is only checked
    // after show(), which must bring the view to the newest message without a further arrival to
    // trigger it.
    chat->hide();
    for (int i = 0; i <= liveMessageListCap; ++i)
        ASSERT_TRUE(addServerChatMessage(store, chatPayload("message " + std::to_string(i), "Peer")));
    settle();
    QScrollBar* bar = chat->messageList()->scrollArea()->verticalScrollBar();
    chat->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }, waitMs));
}

TEST_F(LiveChatTest, LongSenderNamesAreCutAndMessagesWrap) {
    auto* chat = show<LiveChat>();
    // 400 characters with no place to break, the case in which a label that wraps only between
    // words would demand its full width and stretch the list.
    const std::string longWord(400, 'x');
    ASSERT_TRUE(addServerChatMessage(store, chatPayload(longWord, "Venkata Subramanian Krishnamurthy Iyer")));
    ASSERT_TRUE(addServerChatMessage(store, chatPayload("<b>not bold</b>", "Al")));
    settle();
    const auto cards = chat->messageList()->cards();
    ASSERT_EQ(cards.size(), 2);
    // A cut name ends in the ellipsis character; the short name in the other card has to stay as
    // it is, without one.
    EXPECT_TRUE(cards[0]->shownSenderName().endsWith(QChar(0x2026)));
    EXPECT_EQ(cards[1]->shownSenderName(), QStringLiteral("Al"));
    QScrollArea* scroll = chat->messageList()->scrollArea();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cards[0]->width() > 0; }, waitMs));
    EXPECT_LE(cards[0]->width(), scroll->viewport()->width()) << "a long word wraps instead of widening the list";
    // The second card has a one-line message, so a difference of more than two line heights can
    // only come from the long word taking several lines.
    EXPECT_GT(cards[0]->height(), cards[1]->height() + 2 * cards[0]->fontMetrics().height()) << "over several lines";
    EXPECT_EQ(cards[1]->message(), QStringLiteral("<b>not bold</b>"));
}

// A message of any length is laid out only as far as its preview: the card's height stays bounded, a cut
// message ends in "Show more", which opens the whole text, and copying the message copies all of it.
TEST_F(LiveChatTest, LongMessagesShowABoundedPreviewAndTheWholeTextOnRequest) {
    auto* chat = show<LiveChat>();
    struct Row {
        const char* name;
        QString text;
        bool cut;
    };
    // Forty short lines hold few characters, so this text goes over the limit on lines; the prose
    // and the single long word below go over the one on characters.
    QString manyLines;
    for (int i = 0; i < 40; ++i)
        manyLines += QStringLiteral("line %1\n").arg(i);
    const Row rows[] = {
        {"a sentence", QStringLiteral("Is the tension the same on both sides?"), false},
        {"many short lines", manyLines, true},
        {"long prose", QStringLiteral("Momentum is conserved here. ").repeated(60), true},
        {"one word of a megabyte", QString(1 << 20, QLatin1Char('w')), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(addServerChatMessage(store, chatPayload(row.text.toStdString(), "Nisha")));
        settle();
        LiveChatCard* card = chat->messageList()->cards().back();
        // A new card has no useful size until the list has laid it out; the settle() that follows
        // lets the remaining layout work finish before the height is measured.
        ASSERT_TRUE(QTest::qWaitFor([&] { return card->width() > 0; }, waitMs));
        settle();
        EXPECT_EQ(card->message(), row.text) << "the card keeps the whole message";
        const int lineHeight = QFontMetrics(card->font()).height() + 8;
        // The bound is built from the icon size and the number of preview lines, with some
        // allowance for spacing and two extra lines. The message's length is no part of it, so a
        // word of a megabyte has to fit the same height.
        EXPECT_LE(card->height(), LiveChatCard::iconSize + (partytext::previewLines + 2) * lineHeight);
        // A card whose message fits may have no button at all or a hidden one; both count as not
        // cut.
        ASSERT_EQ(card->showMoreButton() != nullptr && card->showMoreButton()->isVisible(), row.cut);
        // Copying is checked before the uncut rows leave the loop, so it covers both kinds: the
        // clipboard must get the whole message even when the card shows only a preview.
        card->copyMessage();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.text);
        if (!row.cut)
            continue;
        QTest::mouseClick(card->showMoreButton(), Qt::LeftButton);
        auto* dialog = window->findChild<FullTextDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->view()->fullText(), row.text);
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        // Objects waiting for deleteLater() are not removed by an ordinary processEvents() call
        // here, so their deletion is forced. Otherwise the check below would find the closed
        // dialog, and so would the search in the next row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->findChild<FullTextDialog*>(), nullptr);
    }
}

// The viewer holds long lines as several blocks, so it lays out only what is in view; a copy of all or of
// a stretch across those breaks is the text as sent, with the line breaks it had and no others.
TEST(FullTextViewTest, CopiesTheTextAsSentAcrossItsOwnBlockBreaks) {
    // Ten characters repeated blockChars times is ten times blockChars in length, so the line
    // fills ten blocks exactly, with no remainder.
    const QString longLine = QStringLiteral("abcdefghij").repeated(FullTextView::blockChars);
    // The last line has 5 characters for "last " and three blocks' worth more, which spills into a
    // fourth block. With 1 block for the first line, 10 for the long one and 1 for the empty one,
    // that makes 16.
    const QString text = QStringLiteral("first line\n") + longLine + QStringLiteral("\n\nlast ") +
                         QString(3 * FullTextView::blockChars, QChar(0x6F22));
    FullTextView view(text);
    // "first line", ten blocks of the long line, the empty line, and four of the last line.
    EXPECT_EQ(view.document()->blockCount(), 16) << "long lines are split into blocks";
    // QTextBlock::length() counts the separator that ends the block, hence the 1 taken off before
    // comparing.
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        EXPECT_LE(block.length() - 1, FullTextView::blockChars);

    view.selectAll();
    view.copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    // From inside the first line to inside the second block of the long line: the view holds one separator
    // more than the text there, the one between the long line's first two blocks.
    QTextCursor cursor(view.document());
    // Positions count the view's characters, separators included. The selection starts at 5,
    // inside "first line"; its end is 11 for that line and its break, blockChars for the first
    // block, 1 for the separator the view added, and 6 characters of the second block.
    cursor.setPosition(5);
    cursor.setPosition(int(11 + FullTextView::blockChars + 1 + 6), QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
    view.copy();
    // The same stretch in the text as sent ends at 11 + blockChars + 6, because the added
    // separator does not exist there. Taking off the start of 5 leaves blockChars + 12 characters,
    // one fewer than the view has selected.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text.mid(5, 11 + FullTextView::blockChars + 6 - 5));
}

TEST(PartyTextTest, PreviewsStopAtTheirBoundsAndNeverSplitASurrogatePair) {
    struct Row {
        const char* name;
        QString text;
        qsizetype maxChars;
        int maxLines;
        QString preview;
        bool cut;
    };
    // This emoji lies outside the 16-bit range, so it takes two QChars in a QString, and a cut
    // between them would leave half a character.
    const QString smile = QString::fromUtf8("\U0001F600");
    // In the last row nine letters and the pair make 11 units against a bound of 10. Cutting at 10
    // would split the pair, so the preview stops at 9. In the row before, "a\nb\nc\nd" is only 7
    // units long but has four lines, and is cut after the third.
    const Row rows[] = {
        {"short", QStringLiteral("hello"), 10, 3, QStringLiteral("hello"), false},
        {"exactly the bound", QStringLiteral("0123456789"), 10, 3, QStringLiteral("0123456789"), false},
        {"over the bound", QStringLiteral("0123456789ab"), 10, 3, QStringLiteral("0123456789"), true},
        {"over the lines", QStringLiteral("a\nb\nc\nd"), 10, 3, QStringLiteral("a\nb\nc"), true},
        {"pair at the edge", QStringLiteral("abcdefghi") + smile, 10, 3, QStringLiteral("abcdefghi"), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const partytext::Preview preview = partytext::preview(row.text, row.maxChars, row.maxLines);
        EXPECT_EQ(preview.text, row.preview);
        EXPECT_EQ(preview.cut, row.cut);
    }
    EXPECT_EQ(partytext::oneLine(QStringLiteral("Nisha\nSharma")), QStringLiteral("Nisha Sharma"));
    const QString oneLine = partytext::oneLine(QString(100000, QLatin1Char('n')));
    // The one character beyond the bound is the ellipsis that marks the cut.
    EXPECT_EQ(oneLine.size(), partytext::oneLineChars + 1);
    EXPECT_TRUE(oneLine.endsWith(QChar(0x2026)));
}

// Other parties' descriptions, agendas and names cost the same whatever their length: labels lay out a
// preview and offer the rest behind "Show more", agendas list their first lines, names are cut before they
// are measured.
TEST(PartyTextTest, LabelsAgendasAndNamesShowABoundedPartAndTheRestOnRequest) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* shortLabel = new PartyTextLabel(QStringLiteral("Forces on an incline"));
    const QString longText = QStringLiteral("Friction opposes relative motion. ").repeated(300);
    auto* longLabel = new PartyTextLabel;
    longLabel->setPartyText(longText, QStringLiteral("Description"));
    QString agenda;
    // The lines end in "\r\n", so the expected "Topic 1" further down also shows that no carriage
    // return is left on a listed line.
    for (int i = 1; i <= 40; ++i)
        agenda += QStringLiteral("Topic %1\r\n").arg(i);
    auto* agendaView = new AgendaLinesView;
    agendaView->setAgenda(agenda);
    auto* name = new ElidedLabel(QString(1 << 20, QLatin1Char('n')));
    // The list's type is spelled out because the four pointers have different classes, from which
    // a plain braced list could not deduce a common one. Adding each widget to the layout hands it
    // to the window.
    for (QWidget* widget : std::initializer_list<QWidget*>{shortLabel, longLabel, agendaView, name})
        column->addWidget(widget);
    window.resize(480, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(shortLabel->text(), QStringLiteral("Forces on an incline"));
    EXPECT_EQ(shortLabel->showMoreButton(), nullptr);
    EXPECT_LE(longLabel->text().size(), partytext::previewChars + 1);
    EXPECT_EQ(longLabel->fullText(), longText);
    ASSERT_NE(longLabel->showMoreButton(), nullptr);
    ASSERT_TRUE(longLabel->showMoreButton()->isVisible());
    QTest::mouseClick(longLabel->showMoreButton(), Qt::LeftButton);
    auto* dialog = window.findChild<FullTextDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->view()->fullText(), longText);
    // The first dialog has to be closed and really deleted before the agenda's is opened, since
    // both are looked up by type under the same window and the search could return the old one.
    closeOverlay(dialog);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(agendaView->shownLines().size(), maxAgendaLines);
    EXPECT_EQ(agendaView->shownLines().front(), QStringLiteral("Topic 1"));
    auto* more = agendaView->findChild<QPushButton*>(QStringLiteral("agendaShowMore"));
    ASSERT_NE(more, nullptr);
    QTest::mouseClick(more, Qt::LeftButton);
    dialog = window.findChild<FullTextDialog*>();
    ASSERT_NE(dialog, nullptr);
    // The dialog gets the agenda as it was sent, carriage returns included, although the lines
    // listed in the view are without them.
    EXPECT_EQ(dialog->view()->fullText(), agenda);

    // The label keeps all of the name, but its tool tip and size hint come from the cut form. The
    // width limit of 400 letters is far below the million the name has, so measuring the whole
    // name would break it.
    EXPECT_EQ(name->fullText().size(), 1 << 20);
    EXPECT_EQ(name->toolTip().size(), partytext::oneLineChars + 1);
    EXPECT_LE(name->sizeHint().width(), name->fontMetrics().horizontalAdvance(QLatin1Char('n')) * 400);
}

// The fields take at most the configured number of characters: the count shows near the limit, typing stops
// there, and a paste that would go over is refused whole, with a warning, while one that fits goes in.
TEST_F(LiveChatTest, FieldsStopAtTheLimitAndRefuseALongerPasteWhole) {
    const Settings saved = settings();
    Settings limited = saved;
    limited.liveMessageMaxLength = 20;
    // The limit has to be in place before the tab is built. The settings are put back right after,
    // and the field is still expected to stop at 20, so it keeps the limit it was built with.
    // Restoring this early also means that a failing ASSERT below cannot leave the low limit to
    // other tests.
    setSettings(limited);
    auto* chat = show<LiveChat>();
    setSettings(saved);
    QLineEdit* field = chat->textField();
    QLabel* count = chat->field()->countLabel();

    QTest::keyClicks(field, QStringLiteral("0123456789abcdef"));
    EXPECT_FALSE(count->isVisible()) << "far from the limit";
    // Sixteen characters are in the field and six more are typed. Only four fit under 20, so "kl"
    // is lost and the count reads 20/20.
    QTest::keyClicks(field, QStringLiteral("ghijkl"));
    EXPECT_EQ(field->text(), QStringLiteral("0123456789abcdefghij")) << "typing stops at the limit";
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->text(), QStringLiteral("20/20"));
    EXPECT_EQ(window->findChild<Toast*>(), nullptr) << "a typed character over the limit is just not taken";

    field->clear();
    QTest::keyClicks(field, QStringLiteral("abc"));
    // This text has 30 characters and the field already holds 3, well over 20. Later " fits" adds
    // 5 to the same 3, which gives 8 and goes in.
    QGuiApplication::clipboard()->setText(QStringLiteral("a pasted line that is too long"));
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("abc")) << "refused whole, never cut";
    auto* toast = window->findChild<Toast*>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), LiveMessageField::refusedPasteText(20));
    EXPECT_EQ(toast->kind(), ToastKind::warning);

    QGuiApplication::clipboard()->setText(QStringLiteral(" fits"));
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("abc fits"));
}

TEST_F(LiveChatTest, PickedEmojiIsSentAloneAndLeavesTheFieldAlone) {
    auto* chat = show<LiveChat>();
    QTest::keyClicks(chat->textField(), QStringLiteral("half typed "));
    QTest::mouseClick(chat->field()->emojiButton(), Qt::LeftButton);
    // The picker deletes itself when it closes, so it is held by a QPointer, whose turning null is
    // what the test waits for.
    QPointer<EmojiContainer> picker = window->findChild<EmojiContainer*>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->size(), QSize(EmojiContainer::dialogWidth, EmojiContainer::dialogHeight));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    QListView* grid = picker->grid();
    const QModelIndex first = grid->model()->index(0, 0);
    // Copied out before the click, because the picker is gone after it, and its grid with it.
    const QString emoji = first.data().toString();
    // An item view takes its mouse events on the viewport, and visualRect() is in the viewport's
    // coordinates, so the click is sent there and not to the view itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker.isNull(); }, waitMs)) << "picking closes the picker";

    const auto& messages = store.state().chatWidgetAppState.chatMessages;
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front().msg, emoji);
    EXPECT_EQ(messages.front().peerDetails.name, QStringLiteral("You"));
    EXPECT_EQ(chat->textField()->text(), QStringLiteral("half typed "));

    // Closed without a pick: nothing is sent.
    QTest::mouseClick(chat->field()->emojiButton(), Qt::LeftButton);
    // Opening again makes a new picker, as the earlier pointer is null by now. The count of 1 at
    // the end is the message from the first pick.
    picker = window->findChild<EmojiContainer*>();
    ASSERT_TRUE(picker);
    closeOverlay(picker);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker.isNull(); }, waitMs));
    EXPECT_EQ(store.state().chatWidgetAppState.chatMessages.size(), 1);
}

// The picker on its own.
class EmojiContainerTest : public ::testing::Test {
protected:
    void SetUp() override { emojiRecents().clear(); }

    // Reads the grid's model, not what is painted, so it works on a picker that was never shown
    // and includes the rows that would need scrolling to.
    QStringList shown(const EmojiContainer& picker) {
        QStringList emoji;
        const auto* model = picker.grid()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            emoji.push_back(model->index(row, 0).data().toString());
        return emoji;
    }

    // The grid displays the emoji itself; its name is only available as the item's tool tip.
    QString nameAt(const EmojiContainer& picker, int row) {
        return picker.grid()->model()->index(row, 0).data(Qt::ToolTipRole).toString();
    }

    // Looks for the exact name, case included, and gives the first row that has it, or -1. Callers
    // check for -1 before they use the result as an index.
    int rowNamed(const EmojiContainer& picker, const QString& name) {
        const auto* model = picker.grid()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (nameAt(picker, row) == name)
                return row;
        }
        return -1;
    }

    // Filled by the callback given to a picker, in the order of the picks. Tests that do not look
    // at picks pass an empty callback instead.
    QStringList picks;
};

TEST_F(EmojiContainerTest, CategoriesStartWithRecents) {
    EmojiContainer picker([](const QString&) {});
    const auto buttons = picker.categoryButtons();
    // The recents stand at index 0 and the emoji groups follow at 1 to 9, so Flags is both the
    // last button and buttons[9].
    ASSERT_EQ(buttons.size(), 10);
    EXPECT_EQ(buttons.front()->accessibleName(), QStringLiteral("Recents"));
    EXPECT_EQ(buttons[1]->accessibleName(), QStringLiteral("Smileys & Emotion"));
    EXPECT_EQ(buttons.back()->accessibleName(), QStringLiteral("Flags"));
    EXPECT_EQ(picker.searchField()->placeholderText(), QStringLiteral("Search"));
    EXPECT_EQ(picker.currentCategory(), 1) << "with no recents it opens on the first group";
    EXPECT_EQ(shown(picker).front(), QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(nameAt(picker, 0), QStringLiteral("grinning face"));

    buttons[9]->click();
    EXPECT_TRUE(buttons[9]->isChecked());
    EXPECT_EQ(nameAt(picker, 0), QStringLiteral("chequered flag"));
    EXPECT_GE(rowNamed(picker, QStringLiteral("flag: India")), 0);
}

TEST_F(EmojiContainerTest, RecentsListTheLatestPickFirst) {
    {
        EmojiContainer picker([this](const QString& emoji) { picks.push_back(emoji); });
        // With nothing picked yet the picker opens on the first group, so the recents have to be
        // chosen by hand to see their empty state.
        picker.categoryButtons().front()->click();
        EXPECT_EQ(picker.noRecentsLabel()->text(), QStringLiteral("No Recents"));
        EXPECT_EQ(picker.grid()->model()->rowCount(), 0);
        // isVisible() is false for any child of a hidden widget, so the label can only be checked
        // once the picker itself is shown.
        picker.show();
        EXPECT_TRUE(picker.noRecentsLabel()->isVisible());
        EXPECT_FALSE(picker.grid()->isVisible());
    }
    // Each pick is made in a picker of its own, so the recents have to outlive the picker. Picking
    // "rocket" again must move it back to the front and not list it twice: the result is rocket,
    // thumbs up.
    for (const char* name : {"rocket", "thumbs up", "rocket"}) {
        EmojiContainer picker([this](const QString& emoji) { picks.push_back(emoji); });
        // Searching brings the emoji into the grid whatever category the picker opened on, which
        // changes once the first pick is made.
        picker.searchField()->setText(QString::fromLatin1(name));
        const int row = rowNamed(picker, QString::fromLatin1(name));
        ASSERT_GE(row, 0) << name;
        // Emits the view's signal directly, which needs neither a shown window nor a laid out item
        // to click on.
        picker.grid()->clicked(picker.grid()->model()->index(row, 0));
    }
    ASSERT_EQ(picks.size(), 3);
    EmojiContainer picker([](const QString&) {});
    EXPECT_EQ(picker.currentCategory(), 0) << "opens on the recents once there are some";
    EXPECT_EQ(shown(picker), (QStringList{picks[2], picks[1]})) << "newest first, each once";
    EXPECT_EQ(nameAt(picker, 0), QStringLiteral("rocket"));
}

TEST_F(EmojiContainerTest, SkinToneAppliesToEmojiWithTones) {
    EmojiContainer picker([this](const QString& emoji) { picks.push_back(emoji); });
    picker.selectCategory(2); // People & Body
    // The row is looked up once and used again after the tone changes, since a tone alters the
    // emoji in a row but not the order of the rows.
    const int hand = rowNamed(picker, QStringLiteral("waving hand"));
    ASSERT_GE(hand, 0);
    const QString plain = QString::fromUcs4(U"\U0001F44B");
    EXPECT_EQ(shown(picker)[hand], plain);

    // The tone menu's fourth entry: medium skin tone.
    QMenu* tones = picker.skinToneButton()->menu();
    ASSERT_EQ(tones->actions().size(), 6);
    // The menu has six entries, no tone first and then the five tones from light to dark, so index
    // 3 is the medium one and the same number is expected from skinTone().
    tones->actions()[3]->trigger();
    EXPECT_EQ(picker.skinTone(), 3);
    // A tone is a modifier character placed after the base emoji: U+1F44B followed by U+1F3FD.
    EXPECT_EQ(shown(picker)[hand], plain + QString::fromUcs4(U"\U0001F3FD"));
    picker.selectCategory(1);
    EXPECT_EQ(shown(picker).front(), QString::fromUcs4(U"\U0001F600")) << "emoji without tones stay as they are";

    picker.selectCategory(2);
    picker.grid()->clicked(picker.grid()->model()->index(hand, 0));
    EXPECT_EQ(picks, QStringList{plain + QString::fromUcs4(U"\U0001F3FD")});
    EmojiContainer again([](const QString&) {});
    EXPECT_EQ(again.skinTone(), 3) << "the tone is kept for the next picker";
}

// Toned forms are variants of their emoji, not entries of their own; two-person emoji take the one tone
// for both.
TEST_F(EmojiContainerTest, ToneVariantsComeFromTheUnicodeTable) {
    struct Row {
        const char* name;
        int tone;
        std::u32string expected;
    };
    // Tone n stands for the modifier U+1F3FA + n, so 1 gives U+1F3FB and 5 gives U+1F3FF. In the
    // first row it follows both people, while the handshake between the zero-width joiners stays
    // plain. Tone 0 adds nothing, and neither does any tone to an emoji that has no toned forms.
    const Row rows[] = {
        {"people holding hands", 5, U"\U0001F9D1\U0001F3FF\u200D\U0001F91D\u200D\U0001F9D1\U0001F3FF"},
        {"thumbs up", 1, U"\U0001F44D\U0001F3FB"},
        {"thumbs up", 0, U"\U0001F44D"},
        {"grinning face", 4, U"\U0001F600"},
    };
    for (const auto& row : rows) {
        EmojiContainer picker([](const QString&) {});
        picker.setSkinTone(row.tone);
        picker.searchField()->setText(QString::fromLatin1(row.name));
        // A search may return other emoji as well, so only the rows with exactly this name are
        // counted. More than one would mean that toned forms are listed as entries of their own.
        int named = 0;
        for (int i = 0; i < picker.grid()->model()->rowCount(); ++i)
            named += nameAt(picker, i) == QString::fromLatin1(row.name) ? 1 : 0;
        EXPECT_EQ(named, 1) << row.name;
        EXPECT_EQ(rowNamed(picker, QString::fromLatin1(row.name) + QStringLiteral(": light skin tone")), -1) << row.name;
        const int at = rowNamed(picker, QString::fromLatin1(row.name));
        ASSERT_GE(at, 0) << row.name;
        EXPECT_EQ(shown(picker)[at], QString::fromUcs4(row.expected.data(), qsizetype(row.expected.size())))
            << row.name << " in tone " << row.tone;
    }
}

TEST_F(EmojiContainerTest, SearchNarrowsByName) {
    EmojiContainer picker([](const QString&) {});
    struct Row {
        const char* query;
        int atLeast;
    };
    // The upper-case query shows that case is ignored, and "flag: ind" that punctuation and a
    // space within a name can be searched for.
    for (const Row row : {Row{"cat", 5}, Row{"GRINNING", 5}, Row{"flag: ind", 1}}) {
        picker.searchField()->setText(QString::fromLatin1(row.query));
        const int count = picker.grid()->model()->rowCount();
        EXPECT_GE(count, row.atLeast) << row.query;
        // Guards against a search that lets nearly everything through, which the lower bound alone
        // would accept.
        EXPECT_LT(count, 300) << row.query;
        for (int i = 0; i < count; ++i)
            EXPECT_TRUE(nameAt(picker, i).contains(QString::fromLatin1(row.query), Qt::CaseInsensitive))
                << row.query << ": " << nameAt(picker, i).toStdString();
    }
    picker.searchField()->setText(QStringLiteral("cat"));
    EXPECT_GE(rowNamed(picker, QStringLiteral("black cat")), 0);
    // "identification" contains "cat" in its middle, so a plain substring search would list this
    // card; "black cat" has it at the start of its second word.
    EXPECT_EQ(rowNamed(picker, QStringLiteral("identification card")), -1) << "names match at the start of a word";
    picker.searchField()->setText(QStringLiteral("no such emoji"));
    EXPECT_EQ(picker.grid()->model()->rowCount(), 0);
    picker.searchField()->clear();
    EXPECT_EQ(nameAt(picker, 0), QStringLiteral("grinning face")) << "clearing the search shows the category again";
}

} // namespace
