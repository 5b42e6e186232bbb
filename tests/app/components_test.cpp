// The shared view components: the three text fields and the dropdown in their common frame, the search
// box, the section heading and the card grid. Each is placed in a real (offscreen) window styled with
// the application style sheet and driven with key and mouse events, so a wrong filter, a lost typed text,
// a style rule that does not match, or a layout that ignores the window's width fails here.

#include "components/buildgridview/build_grid_view.h"
#include "components/heading/vesk_heading.h"
#include "components/inputField/dropdown.h"
#include "components/inputField/text_field_default.h"
#include "components/inputField/text_field_suffix.h"
#include "components/inputField/text_field_without_suffix.h"
#include "components/searchbox/search_box.h"
#include "support/qt_printers.h"
#include "support/styled_offline.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A shown, active window with a margin-free column, under the application style sheet (so the tests see
// the outline colours and font sizes the user sees).
class ComponentsTest : public StyledOfflineTest {
protected:
    // The window owns the layout and, as their Qt parent, the widgets placed in it, so the raw
    // pointers here and in the tests stay valid until TearDown resets the window. The window is
    // left hidden, because a test may add its widgets before or after it calls showWindow.
    void SetUp() override {
        window = std::make_unique<QWidget>();
        column = new QVBoxLayout(window.get());
        column->setContentsMargins(0, 0, 0, 0);
        // Spare height goes below the widgets instead of stretching them, so a field keeps its own
        // height in the 400 pixel high window.
        column->setAlignment(Qt::AlignTop);
        // Somewhere for the focus to go when it leaves a field.
        elsewhere = new QLineEdit(window.get());
        elsewhere->setAccessibleName(QStringLiteral("elsewhere"));
        column->addWidget(elsewhere);
    }
    void TearDown() override { window.reset(); }

    // Call this before anything that needs the keyboard focus: a widget counts as focused only
    // while its window is active, and offscreen that state arrives through events. The height is
    // fixed at 400; the tests vary the width alone.
    void showWindow(int width) {
        window->resize(width, 400);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        settle();
    }

    // The height is kept and the new width is awaited before the events are settled, so geometry
    // read after this call belongs to the new width and not to the one before it.
    void resizeWindow(int width) {
        window->resize(width, window->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == width; }, 2000));
        settle();
    }

    // Runs the posted layout requests and re-polishes.
    static void settle() {
        // Handling one event can post another, as when a layout request resizes a child that then
        // has to lay out its own contents. One pass could stop halfway through such a chain, so
        // the queue is run three times.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Needs a window that showWindow has made active, otherwise hasFocus stays false and the wait
    // fails after two seconds. Settling afterwards lets the frame restyle itself before a test
    // reads its outline colour.
    static void focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); }, 2000));
        settle();
    }

    // Goes through the clipboard and the paste shortcut rather than a setter, so the text takes
    // the same path into the field as a user's paste, including whatever filter the field applies.
    // The clipboard's former content is overwritten.
    static void paste(QWidget* target, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

    // Sole owner of the widget tree; column and elsewhere point into it and dangle once it is
    // reset.
    std::unique_ptr<QWidget> window;
    QVBoxLayout* column = nullptr;
    QLineEdit* elsewhere = nullptr;
};

// The colour of the box's outline halfway down its left edge, where the rounded corners do not reach.
QColor outlineColour(QFrame* box) {
    // The widget is rendered as the style sheet paints it, so this reads the colour on screen and
    // not a property. Column 0 is the outline itself; a box whose outline did not start at its
    // very edge would give its background instead.
    const QImage image = box->grab().toImage();
    return image.pixelColor(0, image.height() / 2);
}

// The three colour tests take ranges rather than exact values, so a change of shade in the style
// sheet passes while a change of meaning fails. The ranges do not overlap: red needs a red channel
// above 180 with the others below 90, which neither blue nor grey allows.
bool isRed(const QColor& c) {
    return c.red() > 180 && c.green() < 90 && c.blue() < 90;
}
// Blue must also exceed green, which keeps out cyan: (0, 255, 255) has enough blue and little red
// but fails the last condition.
bool isBlue(const QColor& c) {
    return c.blue() > 150 && c.red() < 110 && c.blue() > c.green();
}
// The channels must lie within 11 of each other and red between 121 and 229, so black and white
// both fail. For example 0x9E9E9E, which is 158 in each channel, passes.
bool isGrey(const QColor& c) {
    return c.red() > 120 && c.red() < 230 && qAbs(c.red() - c.green()) < 12 && qAbs(c.red() - c.blue()) < 12;
}

using TextFieldWithoutSuffixTest = ComponentsTest;
using TextFieldDefaultTest = ComponentsTest;
using TextFieldSuffixTest = ComponentsTest;
using TextFieldFrameTest = ComponentsTest;
using DropdownTest = ComponentsTest;
using SearchBoxTest = ComponentsTest;
using VESKHeadingTest = ComponentsTest;
using BuildGridViewTest = ComponentsTest;

TEST_F(TextFieldWithoutSuffixTest, ReportsEveryEditAndKeepsTypedTextWhenGivenANewInitialText) {
    // Both fields report into this one list, so its final size also shows whether the untouched
    // field has called back.
    QStringList reported;
    auto* typedInto = new TextFieldWithoutSuffix(
        QString(), [&](const QString& text) { reported << text; }, QStringLiteral("Agenda"),
        QStringLiteral("Kinematics"));
    auto* untouched = new TextFieldWithoutSuffix(
        QString(), [&](const QString& text) { reported << text; }, QStringLiteral("Description"),
        QStringLiteral("Old description"));
    column->addWidget(typedInto);
    column->addWidget(untouched);
    showWindow(500);

    EXPECT_EQ(typedInto->text(), QStringLiteral("Kinematics"));
    focus(typedInto->editor());
    // The caret is moved to the end of the document first; the expected texts hold only if the new
    // characters follow "Kinematics".
    QTest::keyClick(typedInto->editor(), Qt::Key_End, Qt::ControlModifier);
    // Each character is a separate key press and so a separate edit: the three characters of " 1D"
    // give three reports, each holding the whole text so far, the first ending in the space.
    QTest::keyClicks(typedInto->editor(), QStringLiteral(" 1D"));
    EXPECT_EQ(reported, (QStringList{QStringLiteral("Kinematics "), QStringLiteral("Kinematics 1"),
                                     QStringLiteral("Kinematics 1D")}));

    // From the first typed character the text belongs to the user, so a later initial text must
    // not replace it. Without this rule an update from outside would wipe out what is being typed.
    typedInto->setInitialText(QStringLiteral("Rotation"));
    EXPECT_EQ(typedInto->text(), QStringLiteral("Kinematics 1D"));

    // A field the user has not touched shows the new initial text; a given text is never reported.
    untouched->setInitialText(QStringLiteral("New description"));
    EXPECT_EQ(untouched->text(), QStringLiteral("New description"));
    // Still the three typed edits: neither setInitialText call has added a report, although the
    // second one did change the text shown.
    EXPECT_EQ(reported.size(), 3);

    // Four lines of the field's font are visible, not one and not five.
    const int line = typedInto->editor()->fontMetrics().lineSpacing();
    // The visible height must lie in the range from four line spacings up to, but not including,
    // five. It is measured in the editor's own font, so the check does not depend on the font's
    // size.
    EXPECT_GE(typedInto->editor()->viewport()->height(), 4 * line);
    EXPECT_LT(typedInto->editor()->viewport()->height(), 5 * line);
}

TEST_F(TextFieldDefaultTest, KeepsOnlyTheDigitsOfTypedAndPastedText) {
    struct Row {
        const char* name;
        QString start;
        bool pasted;
        QString input;
        QString expected;
    };
    // For "pasted after digits" the field starts with "9" and the spaces and the dash are dropped
    // from " 8-7 ", leaving "87" to be added, so the result is "987". "abc" leaves nothing to add,
    // so "5" stays as it was.
    const Row rows[] = {
        {"typed mixed", QString(), false, QStringLiteral("a1b2"), QStringLiteral("12")},
        {"pasted mixed", QString(), true, QStringLiteral("12ab34"), QStringLiteral("1234")},
        {"pasted after digits", QStringLiteral("9"), true, QStringLiteral(" 8-7 "), QStringLiteral("987")},
        {"pasted letters only", QStringLiteral("5"), true, QStringLiteral("abc"), QStringLiteral("5")},
    };
    showWindow(500);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList reported;
        auto* field = new TextFieldDefault(
            row.start, QString(), [&](const QString& text) { reported << text; },
            QStringLiteral("Select no. of options"));
        column->addWidget(field);
        settle();
        focus(field->lineEdit());
        // Puts the caret after the starting text and selects nothing, so the input is added to
        // that text and does not replace it.
        field->lineEdit()->end(false);
        if (row.pasted)
            paste(field->lineEdit(), row.input);
        else
            QTest::keyClicks(field->lineEdit(), row.input);
        EXPECT_EQ(field->text(), row.expected);
        // Only real changes are reported, each with the whole text.
        const QString lastReported = reported.isEmpty() ? row.start : reported.last();
        // With no report at all the starting text stands in for the last one. The row "pasted
        // letters only" takes that way: "5" stays and nothing is reported.
        EXPECT_EQ(lastReported, row.expected);
        // removeDuplicates returns how many entries it removed, so zero means that no text was
        // reported twice, as would happen if a rejected letter still triggered the callback.
        EXPECT_EQ(reported.removeDuplicates(), 0);
        // The callback holds a reference to this round's list, so the field has to go before the
        // list leaves scope. It also takes the field out of the column for the next row.
        delete field;
    }
}

TEST_F(TextFieldDefaultTest, CannotBeEditedWhileDisabled) {
    QStringList reported;
    // The last argument, false, builds the field disabled; it still shows its starting text.
    auto* field = new TextFieldDefault(
        QStringLiteral("7"), QString(), [&](const QString& text) { reported << text; },
        QStringLiteral("Lecture"), false);
    column->addWidget(field);
    showWindow(500);

    EXPECT_FALSE(field->lineEdit()->isEnabled());
    QTest::keyClicks(field->lineEdit(), QStringLiteral("5"));
    paste(field->lineEdit(), QStringLiteral("9"));
    EXPECT_EQ(field->text(), QStringLiteral("7"));
    EXPECT_TRUE(reported.isEmpty());

    // The same input reaches an enabled field, so the checks above are not passing for want of input.
    field->setEnabled(true);
    focus(field->lineEdit());
    field->lineEdit()->end(false);
    QTest::keyClicks(field->lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(field->text(), QStringLiteral("75"));
    // A single report also proves that the earlier attempts on the disabled field left nothing
    // behind that came through once it was enabled.
    EXPECT_EQ(reported, QStringList{QStringLiteral("75")});
}

TEST_F(TextFieldSuffixTest, ShowsEachGivenTextAndRunsTheIconAction) {
    int taps = 0;
    auto* field = new TextFieldSuffix(
        QString(), QString(), [&] { ++taps; }, QStringLiteral("dd/mm/yyyy"),
        QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    column->addWidget(field);
    showWindow(500);

    focus(field->lineEdit());
    QTest::keyClicks(field->lineEdit(), QStringLiteral("typed"));
    // Here a text from outside replaces what the user typed, the opposite of setInitialText in the
    // multi-line field. The typed letters are put in first so that the check would fail if this
    // field kept them.
    field->setText(QStringLiteral("2024-03-15"));
    EXPECT_EQ(field->text(), QStringLiteral("2024-03-15"));

    QTest::mouseClick(field->iconButton(), Qt::LeftButton);
    EXPECT_EQ(taps, 1);
    // The icon button has no text of its own, so its spoken name has to match the tooltip. The
    // wording itself is left open here.
    EXPECT_EQ(field->iconButton()->accessibleName(), field->iconButton()->toolTip());
}

// Every field kind, built with a given error text; `control` is the part that takes the focus.
struct FieldKind {
    const char* name;
    std::function<FieldFrame*(const QString& errorText)> make;
    // Casts the frame to the concrete class that the same entry's make returns, unchecked, so make
    // and control have to be changed together and a field must be passed only to its own entry's
    // control.
    std::function<QWidget*(FieldFrame*)> control;
};

// Both frame tests run over this list, so a field kind added here is checked for its outline and
// its accessible name at once. The expected number of controls in the accessible name test has to
// grow with it. The lambdas capture ignore by value and so remain usable after this function
// returns.
QList<FieldKind> fieldKinds() {
    const auto ignore = [](const QString&) {};
    return {
        {"TextFieldWithoutSuffix",
         [=](const QString& e) { return new TextFieldWithoutSuffix(e, ignore, QStringLiteral("Agenda")); },
         [](FieldFrame* f) -> QWidget* { return static_cast<TextFieldWithoutSuffix*>(f)->editor(); }},
        {"TextFieldDefault",
         [=](const QString& e) {
             return new TextFieldDefault(QString(), e, ignore, QStringLiteral("Lecture"));
         },
         [](FieldFrame* f) -> QWidget* { return static_cast<TextFieldDefault*>(f)->lineEdit(); }},
        {"TextFieldSuffix",
         [](const QString& e) {
             return new TextFieldSuffix(
                 QString(), e, [] {}, QStringLiteral("--:--"),
                 QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton));
         },
         [](FieldFrame* f) -> QWidget* { return static_cast<TextFieldSuffix*>(f)->lineEdit(); }},
        {"Dropdown",
         [=](const QString& e) {
             return new Dropdown({{QStringLiteral("PHYSICS"), QStringLiteral("PHYSICS")}}, std::nullopt, e,
                                 ignore, QStringLiteral("Select Subject..."));
         },
         [](FieldFrame* f) -> QWidget* { return static_cast<Dropdown*>(f)->comboBox(); }},
    };
}

TEST_F(TextFieldFrameTest, ErrorTextTurnsTheOutlineRedAndShowsUnderTheBoxFocusTurnsItBlue) {
    showWindow(500);
    for (const FieldKind& kind : fieldKinds()) {
        SCOPED_TRACE(kind.name);
        FieldFrame* field = kind.make(QStringLiteral("Required"));
        column->addWidget(field);
        settle();
        // Given at construction, an error shows at once.
        EXPECT_TRUE(field->errorLabel()->isVisibleTo(window.get()));
        EXPECT_EQ(field->errorLabel()->text(), QStringLiteral("Required"));
        // The state is kept as a dynamic property on the box, and the outline colour is read
        // separately, so a property that is set but does not restyle the box fails on the colour
        // alone.
        EXPECT_TRUE(field->box()->property("error").toBool());
        EXPECT_PRED1(isRed, outlineColour(field->box()));

        // An empty text means no error: the label disappears and the outline returns to grey,
        // since the focus is not in the field yet.
        field->setErrorText(QString());
        settle();
        EXPECT_FALSE(field->errorLabel()->isVisibleTo(window.get()));
        EXPECT_FALSE(field->box()->property("error").toBool());
        EXPECT_PRED1(isGrey, outlineColour(field->box()));

        focus(kind.control(field));
        EXPECT_TRUE(field->box()->property("focused").toBool());
        EXPECT_PRED1(isBlue, outlineColour(field->box()));
        field->setErrorText(QStringLiteral("Pick one"));
        settle();
        // The field still has the focus at this point, so red has to win over blue when both
        // states hold.
        EXPECT_PRED1(isRed, outlineColour(field->box()));
        EXPECT_EQ(field->errorLabel()->text(), QStringLiteral("Pick one"));

        // The focus moves away before the field is deleted, which shows that the focused state is
        // dropped again and is not merely set once.
        focus(elsewhere);
        EXPECT_FALSE(field->box()->property("focused").toBool());
        delete field;
    }
}

TEST_F(TextFieldFrameTest, EveryControlHasAnAccessibleName) {
    for (const FieldKind& kind : fieldKinds())
        column->addWidget(kind.make(QString()));
    column->addWidget(searchBox(window.get(), [](const QString&) {}));
    showWindow(500);
    QList<QWidget*> controls;
    for (auto* w : window->findChildren<QLineEdit*>())
        controls << w;
    for (auto* w : window->findChildren<QPlainTextEdit*>())
        controls << w;
    for (auto* w : window->findChildren<QComboBox*>())
        controls << w;
    for (auto* w : window->findChildren<QToolButton*>()) {
        // Tool buttons that exist but are hidden are left out of the count, as the user cannot
        // reach them.
        if (w->isVisibleTo(window.get()))
            controls << w;
    }
    // Four line edits, the text editor, the combo box and two icon buttons.
    ASSERT_EQ(controls.size(), 8);
    // The exact count above keeps this loop from passing just because a control was not found. The
    // four line edits are elsewhere, the digit field, the suffix field and the search box.
    for (QWidget* control : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        EXPECT_FALSE(control->accessibleName().isEmpty());
    }
}

TEST_F(DropdownTest, ShowsTheHintUntilAnEntryIsChosenThenCallsBackWithItsValue) {
    QStringList chosen;
    // Each entry is a value followed by its label. The two differ here so that reporting
    // "CHEMISTRY" instead of "c" would fail. nullopt means that nothing is selected, which gives
    // index -1 and the hint.
    auto* dropdown = new Dropdown(
        {{QStringLiteral("p"), QStringLiteral("PHYSICS")},
         {QStringLiteral("c"), QStringLiteral("CHEMISTRY")}},
        std::nullopt, QString(), [&](const QString& value) { chosen << value; },
        QStringLiteral("Select Subject..."));
    column->addWidget(dropdown);
    showWindow(500);
    QComboBox* combo = dropdown->comboBox();
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(combo->property("showingHint").toBool());
    const QColor hintGrey(0x9E, 0x9E, 0x9E);
    EXPECT_EQ(combo->palette().color(QPalette::ButtonText), hintGrey);
    // The column has no margins, so full width means exactly the window's width.
    EXPECT_EQ(dropdown->width(), window->width()) << "full width";

    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000));
    QAbstractItemView* list = combo->view();
    // Row 1 is the second entry, CHEMISTRY. Its rectangle is in viewport coordinates, which is why
    // the mouse events below go to the viewport and not to the list.
    const QRect chemistry = list->visualRect(list->model()->index(1, 0));
    // The list ignores a release that comes too soon after it opened unless the pointer has moved over it.
    QTest::mouseMove(list->viewport(), chemistry.center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, chemistry.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 2000));

    // Exactly one callback for one choice; the same list is checked again at the end to show that
    // no update from outside has added to it.
    EXPECT_EQ(chosen, QStringList{QStringLiteral("c")});
    EXPECT_EQ(dropdown->selectedValue(), QStringLiteral("c"));
    EXPECT_FALSE(combo->property("showingHint").toBool());
    EXPECT_NE(combo->palette().color(QPalette::ButtonText), hintGrey);

    // Updates from outside keep or drop the selection but are never reported as a choice.
    struct Row {
        const char* name;
        std::function<void()> update;
        std::optional<QString> shown;
    };
    // The rows run in order on the same dropdown, each starting from what the one before left. "m"
    // can be selected only because the first row has brought it in, and by the last row the
    // unknown value "x" has already cleared the selection.
    const Row rows[] = {
        {"new entries still holding it",
         [&] {
             dropdown->setEntries({{QStringLiteral("c"), QStringLiteral("CHEMISTRY")},
                                   {QStringLiteral("m"), QStringLiteral("MATHMETICS")}});
         },
         QStringLiteral("c")},
        {"another value", [&] { dropdown->setSelectedValue(QStringLiteral("m")); }, QStringLiteral("m")},
        {"a value not among the entries", [&] { dropdown->setSelectedValue(QStringLiteral("x")); },
         std::nullopt},
        {"none", [&] { dropdown->setSelectedValue(std::nullopt); }, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.update();
        EXPECT_EQ(dropdown->selectedValue(), row.shown);
        // The hint shows exactly when nothing is selected, also after a value that is not among
        // the entries.
        EXPECT_EQ(combo->property("showingHint").toBool(), !row.shown.has_value());
    }
    EXPECT_EQ(chosen.size(), 1);
}

TEST_F(SearchBoxTest, ReportsEveryEditAndIsAFifthOfAWideWindowOrItsFullWidth) {
    QStringList reported;
    SearchBox* box = searchBox(window.get(), [&](const QString& text) { reported << text; });
    column->addWidget(box);
    showWindow(1000);
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Search..."));

    QTest::keyClicks(box, QStringLiteral("kin"));
    EXPECT_EQ(reported, (QStringList{QStringLiteral("k"), QStringLiteral("ki"), QStringLiteral("kin")}));

    struct Row {
        int windowWidth;
        int expected;
    };
    // A window wider than 600 gives a fifth of its width, rounded down: 601 gives 120. At 600 and
    // below the box fills the window. The rows alternate between wide and narrow, so the change is
    // checked in both directions.
    const Row rows[] = {{1000, 200}, {500, 500}, {900, 180}, {600, 600}, {601, 120}, {320, 320}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.windowWidth);
        resizeWindow(row.windowWidth);
        EXPECT_EQ(box->width(), row.expected);
    }
}

TEST_F(VESKHeadingTest, ShowsTheBarAndTheTitleCutWithAnEllipsisWhenNarrow) {
    const QString title = QStringLiteral("Rating & Feedback for the whole physics course");
    auto* heading = new VESKHeading(title);
    column->addWidget(heading);
    showWindow(600);

    EXPECT_EQ(heading->bar()->size(), QSize(12, 25));
    EXPECT_EQ(heading->titleLabel()->font().pixelSize(), 16);
    EXPECT_EQ(heading->titleLabel()->text(), title);

    resizeWindow(160);
    const QString shown = heading->titleLabel()->text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    // Without its last character, the ellipsis, the shown text must be the beginning of the title,
    // so the cut is at the end and no letter is altered.
    EXPECT_TRUE(title.startsWith(shown.chopped(1)));
    EXPECT_LE(heading->titleLabel()->fontMetrics().horizontalAdvance(shown), heading->titleLabel()->width());
    // The cut affects the label alone. title() still returns the whole text, which is needed to
    // show it again when the window widens.
    EXPECT_EQ(heading->title(), title);
}

TEST_F(BuildGridViewTest, LaysOutCellsByWindowWidthKeepingTheSameWidgets) {
    const QStringList items{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                            QStringLiteral("d"), QStringLiteral("e")};
    // Counts calls of the builder, so that rebuilding the cells on a resize shows up at the end as
    // more than five.
    int built = 0;
    auto* grid = new BuildGridView(
        window.get(),
        [&](const QString& item) {
            ++built;
            return new QLabel(item);
        },
        items);
    column->addWidget(grid);
    showWindow(1000);
    // Taken before any resize and compared by pointer and order after each one. New widgets with
    // the same texts would not pass.
    const QList<QWidget*> widgets = grid->itemWidgets();
    ASSERT_EQ(widgets.size(), items.size());

    struct Row {
        int windowWidth;
        int columns;
    };
    // 1000 and 700 give three columns, 600 and 500 give one. The last row leaves a single column,
    // which the checks after the deletion rely on.
    const Row rows[] = {{1000, 3}, {500, 1}, {700, 3}, {600, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.windowWidth);
        resizeWindow(row.windowWidth);
        ASSERT_EQ(grid->columnCount(), row.columns);
        EXPECT_EQ(grid->itemWidgets(), widgets);
        // Division rounded up: five items in three columns need (5 + 3 - 1) / 3 = 2 rows, in one
        // column 5.
        const int rowsNeeded = int((items.size() + row.columns - 1) / row.columns);
        // Cells are 230 high with gaps of 16 between rows and none after the last: two rows take 2
        // * 230 + 16 = 476, five take 5 * 230 + 4 * 16 = 1214.
        EXPECT_EQ(grid->height(), rowsNeeded * 230 + (rowsNeeded - 1) * 16);
        for (int i = 0; i < widgets.size(); ++i) {
            SCOPED_TRACE(i);
            const QRect cell = widgets[i]->geometry();
            EXPECT_EQ(cell.height(), 230);
            // In three columns item 4 lies in row 4 / 3 = 1, so its top is 246.
            EXPECT_EQ(cell.top(), (i / row.columns) * (230 + 16));
            // QRect::right() is the last pixel inside the cell, so the next free one is right() +
            // 1, and the gap of 16 follows. The first cell of a row starts at 0.
            const int left = i % row.columns == 0 ? 0 : widgets[i - 1]->geometry().right() + 1 + 16;
            EXPECT_EQ(cell.left(), left);
            // The last column must end on the grid's last pixel, so whatever the division of the
            // width leaves over may not show as a strip at the right. An unfilled last row has no
            // cell to check here.
            if (i % row.columns == row.columns - 1) {
                EXPECT_EQ(cell.right(), grid->width() - 1);
            }
        }
    }
    EXPECT_EQ(built, items.size()) << "a resize rebuilds no item";

    // An item widget deleted from outside gives up its cell (one column now: four rows).
    delete widgets[2];
    // The list taken earlier still holds the deleted pointer at index 2, so from here on only its
    // other entries may be used.
    EXPECT_EQ(grid->itemWidgets().size(), 4);
    EXPECT_EQ(grid->height(), 4 * 230 + 3 * 16);
    // "d" moves up from the fourth place to the third, so its top is 2 * 246 = 492. No events are
    // run after the deletion: the grid has to close the gap at once.
    EXPECT_EQ(widgets[3]->y(), 2 * (230 + 16));
}

} // namespace
