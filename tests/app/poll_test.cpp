// Polls: the teacher's poll popup (its checks in order, the options it offers), the option chooser, the
// student's answer box and its countdown on the platform clock, the teacher's countdown, and the result and
// leaderboard views. The answer box and the countdowns only move when the test advances the fake clock, so
// every second shown is checked exactly.

#include "base/overlay.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "pages/common/livestream/mainscreen/poll/lecture_leaderboard_card.h"
#include "pages/common/livestream/mainscreen/poll/live_leaderboard.h"
#include "pages/common/livestream/mainscreen/poll/live_poll_result.h"
#include "pages/common/livestream/mainscreen/poll/live_question_answer.h"
#include "pages/common/livestream/mainscreen/poll/middle_widget.h"
#include "pages/common/livestream/mainscreen/poll/poll_options.h"
#include "pages/common/livestream/mainscreen/poll/poll_timer.h"
#include "pages/common/livestream/mainscreen/poll/poll_view_widget.h"
#include "pages/common/livestream/mainscreen/poll/question_generate.h"
#include "pages/common/livestream/mainscreen/poll/question_generate_actions.h"
#include "pages/common/livestream/mainscreen/poll/question_option.h"
#include "pages/common/livestream/state/live_class_actions.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "utils/toast.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Lets the store's coalesced notifications reach the widgets.
void settle() {
    // A notification handled in one pass may post further events for the next, so the loop runs
    // three passes. The fake clock is not moved by this.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Keeps the order of the buttons in the chooser, so comparing the result checks both which options
// are offered and how they are arranged.
QStringList buttonTexts(const QuestionOption& chooser) {
    QStringList texts;
    for (auto* button : chooser.buttons())
        texts.push_back(button->text());
    return texts;
}

// Matches the whole label. The result is null when the option is not offered, so check it before
// use wherever that is possible.
QAbstractButton* optionButton(const QuestionOption& chooser, const QString& text) {
    for (auto* button : chooser.buttons()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The poll popup in a dialog over a shown window; `sent` receives what "Send" hands over.
class QuestionGenerateTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    // A fresh window with a fresh popup (and so a fresh store).
    void open() {
        // Polls sent by an earlier popup are dropped, so a count of one in a row of the table
        // means this row's poll.
        sent.clear();
        // Assigning a new window destroys the previous one with its dialog and popup. The guarded
        // pointers to those become null by themselves until they are set again below.
        window = std::make_unique<QWidget>();
        window->resize(1000, 700);
        window->show();
        // The callback takes the place of the socket: whatever "Send" hands over is appended to
        // the list, so a test can check both the content and the number of calls.
        layer = showDialog(window.get(), QuestionGenerate::getScreen([this](PollDataModel poll) { sent.push_back(poll); }));
        popup = window->findChild<QuestionGenerate*>();
        // An ASSERT in a helper leaves only the helper. When called from SetUp the test is then
        // skipped, but a test that calls open() itself has to check the popup again.
        ASSERT_NE(popup, nullptr);
        store = findStore<QuestionGenerateAppState>(popup.data());
        ASSERT_NE(store, nullptr);
    }

    void chooseKind(const QString& kind) {
        // The item is looked up by its stored value first and by its visible label second, so the
        // tests can name a kind by its value in either case.
        QComboBox* combo = popup->typeField()->comboBox();
        const int index = combo->findData(kind) >= 0 ? combo->findData(kind) : combo->findText(labelOf(kind));
        ASSERT_GE(index, 0) << kind.toStdString();
        // Setting the index in code does not emit activated, which Qt reserves for a choice made
        // by the user. It is emitted by hand so that a listener on either signal sees the choice.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        settle();
    }

    // Translates a kind's value to the text shown for it, or to an empty string when the list has
    // no such kind.
    static QString labelOf(const QString& kind) {
        for (const auto& entry : pollList()) {
            if (entry.value == kind)
                return entry.label;
        }
        return QString();
    }

    // Edits as a user would, with real key presses, so handlers of typed changes run. The old text
    // is selected and deleted first, and an empty new text therefore leaves the field cleared.
    // Typing "12" passes through the empty field and "1" on the way.
    static void retype(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        settle();
    }

    void tick(const QString& option) {
        // Without a chosen kind there is no chooser, so chooseKind has to come before this.
        ASSERT_NE(popup->chooser(), nullptr);
        auto* button = optionButton(*popup->chooser(), option);
        ASSERT_NE(button, nullptr) << option.toStdString();
        // Clicks 8 pixels from the left edge because a check box or radio button in Qt reacts only
        // over its indicator and text. The middle of a wide button may lie beyond both.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        settle();
    }

    // Presses "Send"; the store holds the outcome at once, the widgets show it once settled.
    void send() { QTest::mouseClick(popup->sendButton(), Qt::LeftButton); }

    const QuestionGenerateAppState& state() const { return store->state(); }

    std::unique_ptr<QWidget> window;
    // Guarded pointers, because closing the popup may delete the dialog and what is in it. The
    // tests accept either outcome by checking for null before asking whether it is hidden.
    QPointer<OverlayLayer> layer;
    QPointer<QuestionGenerate> popup;
    QPointer<QuestionGenerateStore> store;
    // What the popup has handed over since the last open().
    QList<PollDataModel> sent;
};

// Starts from a state in which all four errors are set. An action that cleared a neighbour's error
// as well, or forgot its own, would then differ from the expected state.
TEST(QuestionGenerateStateReducer, EachActionSetsItsFieldAndClearsItsError) {
    using namespace questiongenerate;
    QuestionGenerateAppState withErrors;
    withErrors.questionTypeError = QStringLiteral("x");
    withErrors.timeError = QStringLiteral("x");
    withErrors.noOfOptionsError = QStringLiteral("x");
    withErrors.correctAnswersError = QStringLiteral("x");
    struct Row {
        QuestionGenerateAction action;
        // Applied to a copy of the starting state, so each row spells out only what its action
        // changes and everything else must stay equal.
        std::function<void(QuestionGenerateAppState&)> expect;
    };
    // An error action without a text uses its standard message. Updating the offered options is
    // the exception among the value actions, as it clears no error.
    const Row rows[] = {
        {UpdateQuestionType{QStringLiteral("mcq")},
         [](auto& s) { s.questionType = QStringLiteral("mcq");
             s.questionTypeError.clear(); }},
        {UpdateQuestionTypeError{}, [](auto& s) { s.questionTypeError = QStringLiteral("Please select question type"); }},
        {UpdateTime{std::nullopt}, [](auto& s) { s.time = std::nullopt;
             s.timeError.clear(); }},
        {UpdateTimeError{QStringLiteral("Please enter time")}, [](auto& s) { s.timeError = QStringLiteral("Please enter time"); }},
        {UpdateNoOfOptions{7}, [](auto& s) { s.noOfOptions = 7;
             s.noOfOptionsError.clear(); }},
        {UpdateNoOfOptionsError{},
         [](auto& s) { s.noOfOptionsError = QStringLiteral("Please enter number of options"); }},
        {Updatedropdown{{QStringLiteral("A")}}, [](auto& s) { s.dropdownItem = {QStringLiteral("A")}; }},
        {UpdateCorrectAnswers{{QStringLiteral("B")}},
         [](auto& s) { s.correctAnswers = {QStringLiteral("B")};
             s.correctAnswersError.clear(); }},
        {UpdateCorrectAnswersError{},
         [](auto& s) { s.correctAnswersError = QStringLiteral("Please choose correct answer"); }},
    };
    for (const auto& row : rows) {
        // The position of the action type in its variant, which tells the rows apart in a failure
        // message.
        SCOPED_TRACE(row.action.index());
        QuestionGenerateAppState expected = withErrors;
        row.expect(expected);
        EXPECT_EQ(questionGenerateStateReducer(withErrors, row.action), expected);
    }
    // The defaults differ in effect: a time of 0 is refused when sending, so the teacher has to
    // enter one, while 4 options are accepted as they are.
    const QuestionGenerateAppState initial;
    EXPECT_EQ(initial.time, std::optional<qint64>(0));
    EXPECT_EQ(initial.noOfOptions, std::optional<qint64>(4));
}

// Each row fills a fresh popup and presses "Send": the first failing check shows its text and nothing is
// sent; a valid poll is sent once and the popup closes.
TEST_F(QuestionGenerateTest, SendChecksTheFieldsInOrder) {
    struct Row {
        const char* name;
        QString kind;
        QString time;
        std::optional<QString> options; // none keeps the initial "4"
        QStringList ticks;
        // The expected text of each error. An empty string means that the field must show none, so
        // every row checks that only the first problem is reported.
        QString typeError, optionsError, timeError, correctError;
        // Set only for the rows that are accepted, which also selects the branch taken in the loop
        // below.
        std::optional<PollDataModel> poll;
    };
    // These texts are compared letter by letter with what the popup shows, so their wording has to
    // match it exactly.
    const QString pleaseTime = QStringLiteral("Please enter time");
    const QString tooLong = QStringLiteral("Time should not greater then 100 sec");
    const QString pleaseOptions = QStringLiteral("Please enter number of options");
    const QString pleaseCorrect = QStringLiteral("Please choose correct answer");
    const QString mcq = QStringLiteral("mcq");
    // The early rows have more than one problem on purpose: with "options 0" no answer is ticked
    // either, yet only the options text is expected. The time limit lies between 100, which is
    // sent, and 101, which is refused. With 12 options the number passes its check, but no boxes
    // are offered, so the answer is what is missing. "F" before "A" shows that answers keep the
    // order of ticking.
    const Row rows[] = {
        {"no type", {}, QStringLiteral("30"), {}, {}, QStringLiteral("Please select question type"), {}, {}, {}, {}},
        {"options cleared", mcq, QStringLiteral("30"), QString(), {}, {}, pleaseOptions, {}, {}, {}},
        {"options 0", mcq, QStringLiteral("30"), QStringLiteral("0"), {}, {}, pleaseOptions, {}, {}, {}},
        {"time abc", mcq, QStringLiteral("abc"), {}, {QStringLiteral("B")}, {}, {}, pleaseTime, {}, {}},
        {"time 0", mcq, QStringLiteral("0"), {}, {QStringLiteral("B")}, {}, {}, pleaseTime, {}, {}},
        {"time 101", mcq, QStringLiteral("101"), {}, {QStringLiteral("B")}, {}, {}, tooLong, {}, {}},
        {"no answer", mcq, QStringLiteral("30"), {}, {}, {}, {}, {}, pleaseCorrect, {}},
        {"12 options", mcq, QStringLiteral("30"), QStringLiteral("12"), {}, {}, {}, {}, pleaseCorrect, {}},
        {"time 100", mcq, QStringLiteral("100"), {}, {QStringLiteral("B")}, {}, {}, {}, {},
         PollDataModel{{QStringLiteral("B")}, 4, 1, 100, QString(), mcq}},
        {"poll of 6", QStringLiteral("poll"), QStringLiteral("45"), QStringLiteral("6"),
         {QStringLiteral("F"), QStringLiteral("A")}, {}, {}, {}, {},
         PollDataModel{{QStringLiteral("F"), QStringLiteral("A")}, 6, 1, 45, QString(), QStringLiteral("poll")}},
        {"tf keeps the options number", QStringLiteral("tf"), QStringLiteral("20"), {}, {QStringLiteral("false")}, {},
         {}, {}, {}, PollDataModel{{QStringLiteral("false")}, 4, 1, 20, QString(), QStringLiteral("tf")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A popup that has sent its poll is closed, and errors would linger in its store, so each
        // row gets a new one.
        open();
        ASSERT_NE(popup, nullptr);
        // The order of filling matters. The boxes exist only after a kind is chosen, and a later
        // change of the kind or number of options would untick them, so the ticks come last.
        if (!row.kind.isEmpty())
            chooseKind(row.kind);
        if (row.options)
            retype(popup->optionsField()->lineEdit(), *row.options);
        retype(popup->timeField()->lineEdit(), row.time);
        for (const QString& option : row.ticks)
            tick(option);
        send();
        // Read before settling, because the store is up to date as soon as the click returns.
        EXPECT_EQ(state().questionTypeError, row.typeError);
        EXPECT_EQ(state().noOfOptionsError, row.optionsError);
        EXPECT_EQ(state().timeError, row.timeError);
        EXPECT_EQ(state().correctAnswersError, row.correctError);
        if (row.poll) {
            ASSERT_EQ(sent.size(), 1);
            // Compares the whole poll. For true/false the number of options is still the default 4
            // although only two answers exist.
            EXPECT_EQ(sent.front(), *row.poll);
            settle();
            EXPECT_TRUE(!layer || layer->isHidden()) << "a sent poll closes the popup";
            continue;
        }
        settle();
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_TRUE(layer && layer->isVisible()) << "the popup stays open with its error";
        // What the user sees: the texts under the fields and over the options.
        EXPECT_EQ(popup->typeField()->errorText(), row.typeError);
        EXPECT_EQ(popup->optionsField()->errorText(), row.optionsError);
        EXPECT_EQ(popup->timeField()->errorText(), row.timeError);
        // isVisibleTo asks whether the label would show if the popup did, which leaves the state
        // of the surrounding window out of it.
        EXPECT_EQ(popup->correctAnswersErrorLabel()->isVisibleTo(popup), !row.correctError.isEmpty());
        EXPECT_EQ(popup->correctAnswersErrorLabel()->text(), row.correctError);
    }
}

// Follows one popup through changes of kind and number. Both the store's list of options and the
// buttons made from it are checked, since the chooser is built from the former.
TEST_F(QuestionGenerateTest, OffersTheOptionsOfTheKindAndNumber) {
    EXPECT_EQ(popup->chooser(), nullptr) << "nothing to tick before a kind is chosen";
    // The number of options is still the default 4, hence A to D.
    chooseKind(QStringLiteral("mcq"));
    EXPECT_EQ(state().dropdownItem, QStringList({"A", "B", "C", "D"}));
    ASSERT_NE(popup->chooser(), nullptr);
    EXPECT_EQ(buttonTexts(*popup->chooser()), QStringList({"A", "B", "C", "D"}));

    // Twelve is above the limit of ten: the list becomes the single entry "No option", and the
    // chooser shows a notice in place of any button.
    retype(popup->optionsField()->lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(state().dropdownItem, QStringList{"No option"});
    EXPECT_EQ(popup->chooser()->notice(), QStringLiteral("Options should we less then 10"));
    EXPECT_TRUE(popup->chooser()->buttons().isEmpty());

    // Ten is the largest number still offered, and its last letter is "J". It also shows that the
    // chooser recovers from the notice.
    retype(popup->optionsField()->lineEdit(), QStringLiteral("10"));
    EXPECT_EQ(buttonTexts(*popup->chooser()).last(), QStringLiteral("J"));

    chooseKind(QStringLiteral("tf"));
    EXPECT_FALSE(popup->optionsField()->isVisibleTo(popup)) << "a true/false question has no options field";
    EXPECT_EQ(buttonTexts(*popup->chooser()), QStringList({"true", "false"}));
    // The number entered before the switch to true/false is kept, even though its field is hidden.
    EXPECT_EQ(state().noOfOptions, std::optional<qint64>(10));
}

// Ticks the chooser no longer shows are not sent: a changed number of options or kind unticks every box and
// empties the correct answers with them.
TEST_F(QuestionGenerateTest, ChangingTheOptionsDropsTheTicks) {
    chooseKind(QStringLiteral("poll"));
    tick(QStringLiteral("D"));
    EXPECT_EQ(state().correctAnswers, QStringList{"D"});
    // With three options "D" no longer exists, so a tick left in the state would send an answer
    // that nobody can choose.
    retype(popup->optionsField()->lineEdit(), QStringLiteral("3"));
    EXPECT_TRUE(state().correctAnswers.isEmpty());
    for (auto* button : popup->chooser()->buttons())
        EXPECT_FALSE(button->isChecked());
    tick(QStringLiteral("C"));
    chooseKind(QStringLiteral("tf"));
    EXPECT_TRUE(state().correctAnswers.isEmpty());
    // A valid time makes the missing answer the only thing wrong, so the error below can only come
    // from the dropped tick.
    retype(popup->timeField()->lineEdit(), QStringLiteral("30"));
    send();
    settle();
    EXPECT_EQ(state().correctAnswersError, QStringLiteral("Please choose correct answer"));
    EXPECT_TRUE(sent.isEmpty());
}

// A kind is chosen but the other fields are left incomplete, so the close button must work without
// running the checks or calling the callback.
TEST_F(QuestionGenerateTest, CloseSendsNothing) {
    chooseKind(QStringLiteral("mcq"));
    QTest::mouseClick(popup->closeButton(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(!layer || layer->isHidden());
    EXPECT_TRUE(sent.isEmpty());
}

// Fills in a valid poll so that all checks pass and the sending function is really reached.
TEST_F(QuestionGenerateTest, AFailingSendShowsTheErrorAndStaysOpen) {
    chooseKind(QStringLiteral("mcq"));
    retype(popup->timeField()->lineEdit(), QStringLiteral("30"));
    tick(QStringLiteral("A"));
    // Called directly with a function that throws, in place of the fixture's callback. The
    // exception must be caught on the way and turned into a toast, since one that escaped would
    // end the test.
    questionGenerateapi(popup, [](PollDataModel) { throw std::runtime_error("socket gone"); });
    settle();
    auto* toast = window->findChild<Toast*>();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), QStringLiteral("Some issue, please try again"));
    EXPECT_EQ(toast->kind(), ToastKind::error);
    // The popup remains with its contents, so the poll can be sent again without retyping it.
    EXPECT_TRUE(layer && layer->isVisible());
}

// Uses the chooser alone, without the popup and its store, and records each call of its callback.
TEST(QuestionOptionTest, ReportsTheChosenListAfterEveryChange) {
    struct Row {
        const char* name;
        QString kind;
        qint64 noOfOptions;
        QStringList offered;
        QStringList clicks;
        QStringList shown;
        // One entry per click, each with the complete list chosen at that time, not just the
        // option that changed.
        QList<QStringList> reports;
        QString notice;
    };
    const QStringList abcd{"A", "B", "C", "D"};
    // For a poll each click toggles: B gives {B}, D gives {B, D}, and a second B leaves {D}. For
    // "mcq" a new choice replaces the old one. A number below the offered list cuts it short, so 2
    // of A to D shows A and B, while "tf" ignores both the list and the number. More than ten
    // options or an unknown kind give a notice and no buttons.
    const Row rows[] = {
        {"poll ticks in order", QStringLiteral("poll"), 4, abcd, {"B", "D", "B"}, abcd, {{"B"}, {"B", "D"}, {"D"}}, {}},
        {"mcq one answer", QStringLiteral("mcq"), 4, abcd, {"B", "C"}, abcd, {{"B"}, {"C"}}, {}},
        {"fewer options than offered", QStringLiteral("mcq"), 2, abcd, {"B"}, {"A", "B"}, {{"B"}}, {}},
        {"tf whatever is offered", QStringLiteral("tf"), 4, abcd, {"false"}, {"true", "false"}, {{"false"}}, {}},
        {"above ten", QStringLiteral("poll"), 11, {"No option"}, {}, {}, {},
         QStringLiteral("Options should we less then 10")},
        {"unknown kind", QStringLiteral("essay"), 4, abcd, {}, {}, {}, QStringLiteral("Invalid question type")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QList<QStringList> reports;
        // The callback refers to the list declared just above, which is new for each row, so
        // reports do not mix between rows.
        QuestionOption chooser(row.kind, row.noOfOptions, row.offered,
                               [&](QList<QString> chosen) { reports.push_back(chosen); });
        // Shown so that its buttons are laid out, as the clicks below use positions inside them.
        chooser.show();
        EXPECT_EQ(buttonTexts(chooser), row.shown);
        EXPECT_EQ(chooser.notice(), row.notice);
        for (const QString& click : row.clicks) {
            auto* button = optionButton(chooser, click);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        }
        EXPECT_EQ(reports, row.reports);
    }
}

// The chooser does not announce that its ticks are gone. Whoever holds a copy of the answers has
// to empty it when changing the options, as the popup does in the test above that drops its ticks.
TEST(QuestionOptionTest, ANewNumberOfOptionsUnticksEverything) {
    QList<QStringList> reports;
    QuestionOption chooser(QStringLiteral("poll"), 4, {"A", "B", "C", "D"},
                           [&](QList<QString> chosen) { reports.push_back(chosen); });
    chooser.show();
    // click() acts on the button itself, so no position is needed here.
    optionButton(chooser, QStringLiteral("C"))->click();
    chooser.setOptions(QStringLiteral("poll"), 3, {"A", "B", "C"});
    EXPECT_EQ(buttonTexts(chooser), QStringList({"A", "B", "C"}));
    for (auto* button : chooser.buttons())
        EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(reports.size(), 1) << "unticking by a new number reports nothing";
    // The new report holds "A" alone, which proves that the earlier "C" was forgotten and not just
    // hidden.
    optionButton(chooser, QStringLiteral("A"))->click();
    EXPECT_EQ(reports.last(), QStringList{"A"});
}

// The student's side: a video column with the answer box laid over it, on a store the test feeds.
class AnswerBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is shared by all tests, so anything left from an earlier one is cleared before
        // the view is built.
        fakePlatform().reset();
        column = std::make_unique<QWidget>();
        column->resize(900, 600);
        // The column is the parent and deletes the view. The size set before gives the numbers
        // from which the box's position is worked out.
        view = new PollViewWidget(store, column.get());
        column->show();
    }

    // Plays the part of the server by putting a question into the store.
    void ask(const PollDataModel& poll) {
        store.dispatch(chat::UpdateQuestionFromServer{poll});
        settle();
    }

    // Takes seconds and passes milliseconds to the fake clock. A jump of several seconds counts as
    // that many ticks: after advance(18) a box at 30 shows 12.
    void advance(int seconds) {
        fakePlatform().advance(seconds * 1000);
        settle();
    }

    // Null while no poll is shown. Fetch it again after moving the clock, because the box goes
    // away when its time is up.
    LiveQuestionAnswer* box() const { return view->answerBox(); }
    // Needs a box to exist, so it must not be called before a question or after the poll is over.
    QString seconds() const { return box()->secondsLabel()->text(); }

    // Declared before the column, so it is destroyed after it and the view never outlives the
    // store it uses.
    AppStore store{appStateReducer, AppState{}};
    std::unique_ptr<QWidget> column;
    PollViewWidget* view = nullptr;
};

// A poll with four options and "B" as its answer, in which only the time and the id vary between
// tests.
PollDataModel mcqPoll(qint64 time, const char* id = "q1") {
    return PollDataModel{{QStringLiteral("B")}, 4, 1, time, QString::fromLatin1(id), QStringLiteral("mcq")};
}

// Walks through the whole life of a box one second at a time, so each text is seen exactly once.
TEST_F(AnswerBoxTest, CountsDownThenShowsTheAnswerForFiveSecondsAndGoes) {
    EXPECT_EQ(box(), nullptr);
    ask(PollDataModel{{QStringLiteral("A"), QStringLiteral("C")}, 4, 1, 3, QStringLiteral("q1"), QStringLiteral("poll")});
    ASSERT_NE(box(), nullptr);
    // The box is 300 by 300 and sits 10 pixels from the right and lower edges, so its corner is at
    // (590, 290) in the 900 by 600 column.
    EXPECT_EQ(view->geometry(), QRect(900 - 10 - 300, 600 - 10 - 300, 300, 300));
    EXPECT_EQ(box()->headingLabel()->text(), QStringLiteral("poll"));
    EXPECT_EQ(box()->offeredOptions(), QStringList({"A", "B", "C", "D"}));
    EXPECT_TRUE(box()->submitButton()->isVisible());

    // Three seconds to answer shown as 3, 2, 1, 0; then the answer with 4 down to 0.
    const QStringList answering{"3 s", "2 s", "1 s", "0 s"};
    for (const QString& expected : answering) {
        // Checked before the clock moves, so the first round sees the starting value. "0 s" stays
        // for a full second too, so a poll of 3 seconds takes four ticks before the answer
        // appears.
        EXPECT_EQ(seconds(), expected);
        EXPECT_FALSE(box()->isShowingResult());
        advance(1);
    }
    for (const QString& expected : QStringList{"4 s", "3 s", "2 s", "1 s", "0 s"}) {
        // Also confirms that the box lasts through the final "0 s". It goes on the tick after it,
        // the ninth in total: four for answering and five for the answer.
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->headingLabel()->text(), QStringLiteral("Correct answer is"));
        EXPECT_EQ(seconds(), expected);
        EXPECT_EQ(box()->answerLabel()->text(), QStringLiteral("A,C"));
        EXPECT_FALSE(box()->submitButton()->isVisible());
        advance(1);
    }
    // The view itself removes the question from the store at the end, so no message from a server
    // is needed to finish a poll.
    EXPECT_FALSE(store.state().chatWidgetAppState.questionFromServer.isPresent()) << "the poll is over";
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(view->isVisible());

    // The box follows the column.
    ask(mcqPoll(10));
    // The position is worked out again on each resize. In a 700 by 500 column the corner moves to
    // (390, 190).
    column->resize(700, 500);
    settle();
    EXPECT_EQ(view->geometry(), QRect(700 - 10 - 300, 500 - 10 - 300, 300, 300));
}

TEST_F(AnswerBoxTest, SubmitNeedsAChoiceAndHappensOnce) {
    ask(PollDataModel{{QStringLiteral("true")}, 4, 1, 30, QStringLiteral("q1"), QStringLiteral("tf")});
    EXPECT_EQ(box()->headingLabel()->text(), QStringLiteral("True/False"));
    EXPECT_EQ(box()->offeredOptions(), QStringList({"true", "false"}));
    // Without a choice the button has no effect, and the box remains open for an answer.
    QTest::mouseClick(box()->submitButton(), Qt::LeftButton);
    EXPECT_FALSE(box()->isSubmitted()) << "nothing chosen, nothing happens";
    // Three seconds pass before the answer, so the final check can tell a running countdown from
    // one restarted by submitting.
    advance(3);
    optionButton(*box()->chooser(), QStringLiteral("false"))->click();
    // After this the button gives way to a notice, which rules out a second submission by
    // clicking.
    QTest::mouseClick(box()->submitButton(), Qt::LeftButton);
    EXPECT_TRUE(box()->isSubmitted());
    EXPECT_TRUE(box()->submittedLabel()->isVisible());
    EXPECT_EQ(box()->submittedLabel()->text(), QStringLiteral("Answer will display after poll ends."));
    EXPECT_FALSE(box()->submitButton()->isVisible());
    // 30 - 3 = 27: submitting neither stops nor resets the countdown.
    EXPECT_EQ(seconds(), QStringLiteral("27 s"));
}

TEST_F(AnswerBoxTest, AnExtensionAddsItsSeconds) {
    // An extension received before the box is not the box's.
    store.dispatch(chat::UpdateIncreasePollTimeModel{{QStringLiteral("old"), 10}});
    ask(mcqPoll(30));
    // Still the poll's own 30 seconds, so the ten seconds that were already in the store when the
    // box appeared are not added.
    EXPECT_EQ(seconds(), QStringLiteral("30 s"));
    advance(18);
    EXPECT_EQ(seconds(), QStringLiteral("12 s"));
    // The ten seconds are added to what is left, 12 + 10 = 22, and not to the original time.
    store.dispatch(chat::UpdateIncreasePollTimeModel{{QStringLiteral("q1"), 10}});
    settle();
    EXPECT_EQ(seconds(), QStringLiteral("22 s"));
    // Another extension of equal content is another ten seconds.
    store.dispatch(chat::UpdateIncreasePollTimeModel{{QStringLiteral("q1"), 10}});
    settle();
    // The second extension equals the first in id and seconds, so a listener that only compared
    // values would miss it and stay at 22.
    EXPECT_EQ(seconds(), QStringLiteral("32 s"));
    // One tick takes off one second after two extensions, so they did not start extra countdowns.
    advance(1);
    EXPECT_EQ(seconds(), QStringLiteral("31 s"));
}

TEST_F(AnswerBoxTest, ANewPollStartsTheBoxAfresh) {
    ask(mcqPoll(30));
    // Remembered only to compare addresses later and see whether the same widget is reused.
    LiveQuestionAnswer* first = box();
    advance(5);
    optionButton(*box()->chooser(), QStringLiteral("B"))->click();
    QTest::mouseClick(box()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(box()->isSubmitted());

    // Differs from the first poll in id, kind, number of options, answers and time, so anything
    // carried over from the old one would show up in the checks below.
    ask(PollDataModel{{QStringLiteral("A"), QStringLiteral("B")}, 2, 1, 20, QStringLiteral("q2"), QStringLiteral("poll")});
    EXPECT_EQ(box(), first) << "the box is kept";
    EXPECT_FALSE(box()->isSubmitted());
    EXPECT_EQ(box()->headingLabel()->text(), QStringLiteral("poll"));
    EXPECT_EQ(buttonTexts(*box()->chooser()), QStringList({"A", "B"}));
    for (auto* button : box()->chooser()->buttons())
        EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(seconds(), QStringLiteral("20 s"));
    // If the first poll's countdown were still running as well, this second would take off two and
    // show 18.
    advance(1);
    EXPECT_EQ(seconds(), QStringLiteral("19 s")) << "one countdown, restarted";
    // A poll of 20 seconds lasts 26 ticks: 21 for the values 20 to 0 and 5 for the answer. With
    // the one above, 25 have passed here, so the box shows its last second and goes with the next
    // tick.
    advance(19 + 5);
    EXPECT_NE(box(), nullptr);
    advance(1);
    EXPECT_EQ(box(), nullptr);
}

TEST_F(AnswerBoxTest, ANegativeTimeStillEnds) {
    // The time counts as zero, which leaves one tick at "0 s" and five for the answer, six in all.
    // A box that waited for a negative number to reach zero would never go.
    ask(mcqPoll(-7));
    EXPECT_EQ(seconds(), QStringLiteral("0 s"));
    advance(6);
    EXPECT_EQ(box(), nullptr);
}

class PollPanelsTest : public ::testing::Test {
protected:
    void SetUp() override { fakePlatform().reset(); }
    // New for each test. The widgets are local to the tests and so are destroyed before the store.
    AppStore store{appStateReducer, AppState{}};
};

TEST_F(PollPanelsTest, TeacherCountdownWithItsDetailsAndAddTenSeconds) {
    MiddleWidget middle(store);
    middle.resize(320, 600);
    middle.show();
    EXPECT_EQ(middle.current(), middle.leaderboard()) << "no poll runs";
    // The timer panel exists even while the leaderboard is the current one, and it then shows its
    // placeholder.
    EXPECT_TRUE(middle.pollTimer()->showsNoData());

    const PollDataModel poll{{QStringLiteral("A"), QStringLiteral("C")}, 4, 1, 30, QStringLiteral("q9"),
                             QStringLiteral("poll")};
    store.dispatch(chat::UpdatePollData{poll});
    // The poll and the remaining time are set separately: the first supplies the details, the
    // second starts the countdown at 30.
    setTimerValue(store, poll.time);
    settle();
    PollTimer* timer = middle.pollTimer();
    ASSERT_EQ(middle.current(), timer);
    EXPECT_EQ(timer->secondsLabel()->text(), QStringLiteral("30"));
    EXPECT_EQ(timer->questionType()->value(), QStringLiteral("poll"));
    // Comes from the third value of the poll, the 1 after the number of options.
    EXPECT_EQ(timer->questionNumber()->value(), QStringLiteral("1"));
    EXPECT_EQ(timer->noOfOptions()->value(), QStringLiteral("4"));
    // Joined with a comma and a space here, unlike "A,C" in the student's box.
    EXPECT_EQ(timer->correctOptions()->value(), QStringLiteral("A, C"));
    EXPECT_EQ(timer->correctOptions()->label(), QStringLiteral("Correct options"));

    fakePlatform().advance(5000);
    settle();
    EXPECT_EQ(timer->secondsLabel()->text(), QStringLiteral("25"));
    // Ten seconds are added to the time left, 25 + 10 = 35.
    QTest::mouseClick(timer->addTenSecondsButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(timer->secondsLabel()->text(), QStringLiteral("35"));

    fakePlatform().advance(35000);
    settle();
    EXPECT_EQ(timer->secondsLabel()->text(), QStringLiteral("0"));
    // At zero the timer stays for one more second. Only the following tick ends the poll and
    // brings the leaderboard back, the same rhythm as in the student's box.
    EXPECT_EQ(middle.current(), timer);
    fakePlatform().advance(1000);
    settle();
    EXPECT_EQ(middle.current(), middle.leaderboard()) << "the poll is over";
}

TEST_F(PollPanelsTest, PollResultRows) {
    LivePollResult result(store);
    result.show();
    EXPECT_TRUE(result.showsNoData());
    store.dispatch(chat::UpdateLeaderboardMessages{
        {{40, QStringLiteral("A")}, {60, QStringLiteral("B")}, {0, QStringLiteral("C")}}});
    settle();
    EXPECT_FALSE(result.showsNoData());
    // Stops here on a wrong count, because the loop below takes the rows by index.
    ASSERT_EQ(result.rows().size(), 3);
    struct Row {
        QString option, percent;
        qint64 fill;
    };
    // The text has one decimal while the bar takes the whole number. An option that nobody chose
    // still gets its row, with an empty bar.
    const Row expected[] = {{"A", "40.0%", 40}, {"B", "60.0%", 60}, {"C", "0.0%", 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QWidget* row = result.rows().at(i);
        EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("livePollResultOption"))->text(), expected[i].option);
        EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("livePollResultPercent"))->text(), expected[i].percent);
        EXPECT_EQ(row->findChild<PercentBar*>()->percent(), expected[i].fill);
    }
    // An empty list removes the rows and brings the placeholder back, so results of an earlier
    // poll do not linger.
    store.dispatch(chat::UpdateLeaderboardMessages{});
    settle();
    EXPECT_TRUE(result.showsNoData());
    EXPECT_TRUE(result.rows().isEmpty());
}

TEST_F(PollPanelsTest, LeaderboardBadgesByPosition) {
    LiveLeaderboard board(store);
    board.show();
    QList<LeaderboardModel> lines;
    // Line i gets a time of 40 + i and 13 - i correct answers. The first student therefore has 41
    // and 12, the last 52 and 1, so each row differs in every value that is checked.
    for (int i = 1; i <= 12; ++i)
        lines.push_back(LeaderboardModel{40 + i, 13 - i, {QString::number(i), QStringLiteral("Student %1").arg(i), {}}});
    store.dispatch(chat::UpdateLeaderBoard{lines});
    settle();
    ASSERT_EQ(board.rows().size(), 12);
    // From the tenth position on, all rows share the last badge, which is why it appears three
    // times for twelve students.
    const QStringList badges{"first", "second", "third",  "fourth", "fifth", "sixth",
                             "seventh", "eighth", "ninth", "tenth", "tenth", "tenth"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        QWidget* row = board.rows().at(i);
        auto* badge = row->findChild<QLabel*>(QStringLiteral("liveLeaderboardBadge"));
        EXPECT_EQ(badge->property("badgePath").toString(),
                  QStringLiteral(":/images/leaderboardranks/%1.png").arg(badges.at(i)));
        // A path that names no resource gives a null pixmap, so this catches a missing or
        // misspelled image that the path check alone would let through.
        EXPECT_FALSE(badge->pixmap().isNull()) << "the badge image is a resource";
        EXPECT_EQ(badge->size(), QSize(20, 20));
        EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("liveLeaderboardName"))->text(),
                  QStringLiteral("Student %1").arg(i + 1));
        // The loop counts from 0 while the students are numbered from 1, so 13 - (i + 1) becomes
        // 12 - i, and the time 40 + (i + 1) becomes 41 + i.
        EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("liveLeaderboardCorrect"))->text(), QString::number(12 - i));
        EXPECT_EQ(row->findChild<QLabel*>(QStringLiteral("liveLeaderboardTime"))->text(),
                  QStringLiteral("%1 s").arg(41 + i));
    }
}

TEST(LectureLeaderboardCardTest, EmptyTextOrOneRowPerStudent) {
    // The second argument is the total shown after the slash in a score. It has no effect on an
    // empty card, which shows only its text.
    LectureLeaderboardCard empty({}, 5);
    ASSERT_NE(empty.emptyLabel(), nullptr);
    EXPECT_EQ(empty.emptyLabel()->text(), QStringLiteral("No Leaderboard for this topic."));
    EXPECT_TRUE(empty.rows().isEmpty());
    EXPECT_EQ(empty.height(), 400);

    LeaderBoards priya;
    priya.peerName = QStringLiteral("Priya Sharma");
    priya.correctAnswers = 5;
    priya.combinedResponseTime = 41;
    LeaderBoards aarav;
    aarav.peerName = QStringLiteral("Aarav Mehta");
    aarav.correctAnswers = 4;
    aarav.combinedResponseTime = 37;
    // With a total of 6, a student with 5 correct answers is shown as "5 / 6".
    LectureLeaderboardCard card({priya, aarav}, 6);
    EXPECT_EQ(card.emptyLabel(), nullptr);
    ASSERT_EQ(card.rows().size(), 2);
    // Finds a label in a row by its object name. Both the row and the label must exist, which the
    // count checked above ensures for the rows.
    const auto text = [&](int row, const char* name) {
        return card.rows().at(row)->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    // The number in front is the position in the list passed in, starting at 1, and not a value
    // from the student's record.
    EXPECT_EQ(text(0, "lectureLeaderboardName"), QStringLiteral("1. Priya Sharma"));
    EXPECT_EQ(text(0, "lectureLeaderboardScore"), QStringLiteral("5 / 6"));
    EXPECT_EQ(text(0, "lectureLeaderboardTime"), QStringLiteral("41 sec"));
    EXPECT_EQ(text(1, "lectureLeaderboardName"), QStringLiteral("2. Aarav Mehta"));
    EXPECT_EQ(text(1, "lectureLeaderboardTime"), QStringLiteral("37 sec"));
    // Same height as the empty card, so the card does not grow or shrink with the number of
    // students.
    EXPECT_EQ(card.height(), 400);
}

} // namespace
