// Reading the chat and the questions of a busy class, offscreen, against a global store fed as the live
// class connection feeds it. They fail when a tab that is not shown miscounts what came (past the list's
// cap, or among messages of the same text), when showing it does not clear the count, when new entries move
// what a user who scrolled up is reading or the "New messages" button does not take them to the newest,
// when a message's text cannot be selected and copied, or when anything but an http or https address
// becomes a link or a link does not open in the system's browser.

#include "pages/common/livestream/mainscreen/chat/live_chat.h"
#include "pages/common/livestream/mainscreen/chat/live_chat_card.h"
#include "pages/common/livestream/mainscreen/chat/live_message_list.h"
#include "pages/common/livestream/mainscreen/chat/live_question.h"
#include "pages/common/livestream/mainscreen/live_left_part.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "utils/party_text.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int waitMs = 3000;

nlohmann::json chatPayload(const QString& text) {
    return {{"msg", text.toStdString()}, {"peerDetails", {{"id", "17"}, {"name", "Rajesh Verma"}}}};
}

nlohmann::json questionPayload(const QString& text) {
    return {{"questionMsg", text.toStdString()}, {"peerDetails", {{"id", "1050"}, {"name", "Nisha Rao"}}}};
}

// A shown window holding the widget under test, under the application style sheet, with a signed-in
// student. The user's scrolling is a move of the scroll bar's slider, as a drag of it makes.
class LiveChatReadingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QFile style(QStringLiteral(":/style.qss"));
        ASSERT_TRUE(style.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(style.readAll()));
    }
    static void TearDownTestSuite() { qApp->setStyleSheet(QString()); }

    void SetUp() override {
        fakePlatform().reset();
        LoginResponseModelResult profile;
        profile.id = QStringLiteral("1043");
        profile.name = QStringLiteral("Aarav Mehta");
        store.dispatch(user::UpdateUserData{profile});
        window = std::make_unique<QWidget>();
        column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
    }

    template <class Widget>
    Widget* show(int height = 500) {
        auto* widget = new Widget(store);
        column->addWidget(widget);
        window->resize(320, height);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return widget;
    }

    // Runs the event loop until the store's change notification has reached the widgets.
    void settle() { QCoreApplication::processEvents(); }

    void sayInChat(int count, const QString& prefix) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(addServerChatMessage(store, chatPayload(prefix + QString::number(i))));
    }

    // A full chat list shown at its end.
    LiveMessageList* fullChatAtItsEnd() {
        auto* chat = show<LiveChat>(300);
        sayInChat(int(liveMessageListCap) + 1, QStringLiteral("message "));
        QScrollBar* bar = chat->messageList()->scrollArea()->verticalScrollBar();
        EXPECT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }, waitMs));
        return chat->messageList();
    }

    // The last card of a list, once shown and laid out.
    LiveChatCard* lastCardOnceLaidOut(LiveMessageList* list) {
        settle();
        LiveChatCard* card = list->cards().back();
        EXPECT_TRUE(QTest::qWaitFor([&] { return card->isVisible() && card->messageRect().height() > 0; }, waitMs));
        settle();
        return card;
    }

    AppStore store{appStateReducer, AppState{}};
    std::unique_ptr<QWidget> window;
    QVBoxLayout* column = nullptr;
};

// Arrivals are counted, not the list's length: more messages than the list keeps, all of the same text,
// count one each.
TEST_F(LiveChatReadingTest, TabsNotShownCountWhatCameAndShowingThemClearsTheCount) {
    auto* panel = show<LiveLeftPart>();
    struct Row {
        const char* name;
        LiveLeftPart::Tab tab;
        LiveLeftPart::Tab other;
        std::function<bool()> arrive;
    };
    const Row rows[] = {
        {"Chats", LiveLeftPart::Chats, LiveLeftPart::AskAQuestion,
         [&] { return addServerChatMessage(store, chatPayload(QStringLiteral("same"))); }},
        {"Ask a question", LiveLeftPart::AskAQuestion, LiveLeftPart::Chats,
         [&] { return addServerQuestionMessage(store, questionPayload(QStringLiteral("same"))); }},
    };
    constexpr int arrivals = 120;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        panel->selectTab(row.other);
        QToolButton* tab = panel->tabButton(row.tab);
        auto* badge = tab->findChild<QLabel*>(QStringLiteral("liveTabUnread"));
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(tab->accessibleName(), name);
        EXPECT_FALSE(badge->isVisible());

        for (int i = 0; i < arrivals; ++i)
            ASSERT_TRUE(row.arrive());
        settle();
        EXPECT_EQ(panel->unreadCount(row.tab), arrivals);
        EXPECT_EQ(tab->accessibleName(), QStringLiteral("%1, %2 unread").arg(name).arg(arrivals));
        EXPECT_EQ(tab->toolTip(), tab->accessibleName());
        EXPECT_TRUE(badge->isVisible());
        EXPECT_EQ(badge->text(), QStringLiteral("99+"));
        ASSERT_TRUE(row.arrive());
        settle();
        EXPECT_EQ(panel->unreadCount(row.tab), arrivals + 1) << "one more at the cap, same text: still counted";

        QTest::mouseClick(tab, Qt::LeftButton);
        ASSERT_EQ(panel->currentTab(), row.tab);
        EXPECT_EQ(panel->unreadCount(row.tab), 0);
        EXPECT_EQ(tab->accessibleName(), name);
        EXPECT_FALSE(badge->isVisible());
        ASSERT_TRUE(row.arrive());
        settle();
        EXPECT_EQ(tab->accessibleName(), name) << "what comes while the tab is shown is read";
    }
}

// The user has scrolled up: new entries, and the oldest dropped at the cap, leave the entry at the top edge
// where it was on the screen; when the cap drops that entry, the oldest one kept takes its place.
TEST_F(LiveChatReadingTest, ScrolledUpNewEntriesLeaveWhatIsReadInPlace) {
    struct Row {
        const char* name;
        int readIndex;
        bool readDropped;
    };
    constexpr int arrivals = 5;
    for (const Row row : {Row{"an entry the cap keeps", 20, false}, Row{"an entry the cap drops", 2, true}}) {
        SCOPED_TRACE(row.name);
        store.dispatch(chat::UpdateChatMessages{});
        LiveMessageList* list = fullChatAtItsEnd();
        QScrollBar* bar = list->scrollArea()->verticalScrollBar();
        const int firstTop = list->cards().front()->y();
        QPointer<LiveChatCard> read = list->cards()[row.readIndex];
        bar->setSliderPosition(read->y() + 5);
        const int readOnScreen = read->y() - bar->value();

        sayInChat(arrivals, QStringLiteral("new "));
        const QString oldestKept = QStringLiteral("message %1").arg(arrivals);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto cards = list->cards();
                return cards.front()->message() == oldestKept && cards.front()->y() == firstTop;
            },
            waitMs))
            << "the cap's drop has been laid out";
        settle();
        if (row.readDropped) {
            EXPECT_TRUE(read.isNull());
            EXPECT_EQ(bar->value(), list->cards().front()->y()) << "the oldest entry kept is at the top edge";
        } else {
            ASSERT_FALSE(read.isNull());
            EXPECT_EQ(read->y() - bar->value(), readOnScreen);
        }
        EXPECT_LT(bar->value(), bar->maximum() - LiveMessageList::endSlack) << "not taken to the end";
        EXPECT_TRUE(list->newMessagesButton()->isVisible());
        delete list->parentWidget();
    }
}

// The button shows only once the user has scrolled up and entries have come; it takes the view to the
// newest entry, and so does scrolling to the end by hand. At the end, new entries keep the view there.
TEST_F(LiveChatReadingTest, NewMessagesButtonTakesTheViewToTheNewest) {
    LiveMessageList* list = fullChatAtItsEnd();
    QScrollBar* bar = list->scrollArea()->verticalScrollBar();
    QPushButton* button = list->newMessagesButton();
    EXPECT_EQ(button->text(), QStringLiteral("New messages"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("New messages"));
    const auto atTheEnd = [&] { return bar->value() == bar->maximum(); };

    sayInChat(1, QStringLiteral("at the end "));
    settle();
    ASSERT_TRUE(QTest::qWaitFor(atTheEnd, waitMs));
    EXPECT_FALSE(button->isVisible()) << "at the end there is nothing to go to";

    bar->setSliderPosition(bar->maximum() / 2);
    settle();
    EXPECT_FALSE(button->isVisible()) << "nothing has come since";
    sayInChat(1, QStringLiteral("while away "));
    settle();
    ASSERT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor(atTheEnd, waitMs));
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(list->cards().back()->message(), QStringLiteral("while away 0"));

    bar->setSliderPosition(bar->maximum() / 2);
    sayInChat(1, QStringLiteral("away again "));
    settle();
    ASSERT_TRUE(button->isVisible());
    bar->setSliderPosition(bar->maximum());
    EXPECT_FALSE(button->isVisible()) << "scrolled to the end by hand";
    sayInChat(1, QStringLiteral("followed "));
    settle();
    ASSERT_TRUE(QTest::qWaitFor(atTheEnd, waitMs));
    EXPECT_FALSE(button->isVisible());
}

// Chat and question texts select and copy as a label's would: with the mouse (a drag, a double click on a
// word) and with the keyboard.
TEST_F(LiveChatReadingTest, TextsAreSelectedWithTheMouseAndTheKeyboardAndCopied) {
    const QString text = QStringLiteral("Momentum is conserved in every collision");
    struct Row {
        const char* name;
        std::function<LiveMessageList*()> open;
        std::function<bool()> arrive;
    };
    const Row rows[] = {
        {"chat", [&] { return show<LiveChat>()->messageList(); },
         [&] { return addServerChatMessage(store, chatPayload(text)); }},
        {"questions", [&] { return show<LiveQuestion>()->messageList(); },
         [&] { return addServerQuestionMessage(store, questionPayload(text)); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LiveMessageList* list = row.open();
        ASSERT_TRUE(row.arrive());
        LiveChatCard* card = lastCardOnceLaidOut(list);
        EXPECT_EQ(card->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                                    Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        EXPECT_EQ(card->focusPolicy(), Qt::StrongFocus);

        const QRect message = card->messageRect();
        const QPoint from(message.left() + 1, message.top() + 5);
        const QPoint to(message.left() + 60, message.top() + 5);
        QTest::mousePress(card, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, card->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(card, &move);
        QTest::mouseRelease(card, Qt::LeftButton, {}, to);
        const QString dragged = card->selectedText();
        EXPECT_FALSE(dragged.isEmpty());
        EXPECT_LT(dragged.size(), text.size());
        EXPECT_TRUE(text.startsWith(dragged)) << dragged.toStdString();
        QTest::keySequence(card, QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), dragged);

        QTest::mouseDClick(card, Qt::LeftButton, {}, from);
        EXPECT_EQ(card->selectedText(), QStringLiteral("Momentum"));

        ASSERT_TRUE(card->hasFocus()) << "a click gives the card the keyboard";
        QTest::keySequence(card, QKeySequence::MoveToStartOfDocument);
        EXPECT_FALSE(card->hasSelectedText());
        for (int i = 0; i < 8; ++i)
            QTest::keySequence(card, QKeySequence::SelectNextChar);
        EXPECT_EQ(card->selectedText(), QStringLiteral("Momentum"));
        QTest::keySequence(card, QKeySequence::SelectAll);
        QTest::keySequence(card, QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
        delete list->parentWidget();
    }
}

// Only the http and https addresses of another party's text become links: a click or Enter opens them in
// the system's browser; other schemes, and addresses without a scheme, stay text that opens nothing.
TEST_F(LiveChatReadingTest, OnlyWebAddressesAreLinksAndTheyOpenInTheBrowser) {
    auto* chat = show<LiveChat>();
    ASSERT_TRUE(addServerChatMessage(
        store, chatPayload(QStringLiteral("javascript:alert(1) file:///etc/passwd www.vesk.test data:text/html,x"))));
    LiveChatCard* plain = lastCardOnceLaidOut(chat->messageList());
    EXPECT_TRUE(plain->links().isEmpty());
    const QRect plainText = plain->messageRect();
    for (int x = 1; x < plainText.width(); x += 10)
        QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(x, plainText.top() + 5));
    EXPECT_TRUE(fakePlatform().openedAddresses.isEmpty());

    ASSERT_TRUE(addServerChatMessage(
        store, chatPayload(QStringLiteral("Notes: https://vesk.test/notes_(v2). Quiz at HTTP://Vesk.test/q?a=1"))));
    LiveChatCard* card = lastCardOnceLaidOut(chat->messageList());
    const QList<QUrl> links{QUrl(QStringLiteral("https://vesk.test/notes_(v2)")),
                            QUrl(QStringLiteral("http://vesk.test/q?a=1"))};
    ASSERT_EQ(card->links(), links);
    QTest::mouseClick(card, Qt::LeftButton, {}, card->linkRect(0).center());
    EXPECT_EQ(fakePlatform().openedAddresses, QList<QUrl>{links[0]});
    EXPECT_FALSE(card->hasSelectedText());

    chat->textField()->setFocus();
    card->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(card->selectedText(), QStringLiteral("https://vesk.test/notes_(v2)")) << "Tab reaches the first link";
    QTest::keyClick(card, Qt::Key_Tab);
    EXPECT_EQ(card->selectedText(), QStringLiteral("HTTP://Vesk.test/q?a=1"));
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_EQ(fakePlatform().openedAddresses, links);
    QTest::keyClick(card, Qt::Key_Tab);
    EXPECT_FALSE(card->hasFocus()) << "past the last link Tab leaves the card";
}

TEST(PartyTextTest, WebLinksAreTheHttpAndHttpsAddressesAlone) {
    struct Row {
        const char* text;
        QStringList links;
    };
    const Row rows[] = {
        {"see https://vesk.test/a.", {QStringLiteral("https://vesk.test/a")}},
        {"(http://vesk.test/w_(x)), then", {QStringLiteral("http://vesk.test/w_(x)")}},
        {"\"https://vesk.test/q?a=1&b=2\" and <https://vesk.test/>",
         {QStringLiteral("https://vesk.test/q?a=1&b=2"), QStringLiteral("https://vesk.test/")}},
        {"HTTPS://VESK.TEST/Path", {QStringLiteral("https://vesk.test/Path")}},
        {"javascript:alert('https://vesk.test')", {QStringLiteral("https://vesk.test")}},
        {"javascript://https://vesk.test", {}},
        {"file:///etc/passwd file://vesk.test/x", {}},
        {"data:text/html,https://vesk.test", {}},
        {"ftp://vesk.test mailto:a@vesk.test www.vesk.test", {}},
        {"xhttps://vesk.test https:// http://", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const QString text = QString::fromLatin1(row.text);
        QStringList found;
        for (const partytext::WebLink& link : partytext::webLinks(text)) {
            found << link.url.toString();
            EXPECT_EQ(QUrl(text.mid(link.start, link.length)), link.url) << "the link is where its text is";
        }
        EXPECT_EQ(found, row.links);
    }
}

} // namespace
