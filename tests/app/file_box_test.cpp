// The file box and the picked-files list, offscreen in a real window. These fail when the empty text is
// missing, the columns ignore the layout or the window's width, a file shows a download icon it is not
// allowed, a click opens the wrong viewer (or the viewer for the wrong file or kind), the list is not
// updated in place, the picked-files list merges equal names or removes by anything but the name, or the
// PDF picker asks for other files, keeps more than one file when one is wanted, or loses the file names.

#include "base/overlay.h"
#include "components/filebox/file_box_component.h"
#include "components/filebox/picked_file.h"
#include "components/pdfviewer/pdf_viewer_dialogs.h"
#include "store/app_state.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "utils/filebox/pick_pdf_files.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The key ends in the id and the name, such as "/901/Notes_1.pdf". The item tests expect only the
// last part as the file name.
LiveClassRoomFile file(qint64 id, const QString& name) {
    LiveClassRoomFile f;
    f.id = id;
    f.key = QStringLiteral("https://storage.example/live/101/%1/").arg(id) + name;
    return f;
}

// Ids start at 901 and names at 1, so the item at index 1 has id 902 and the name "Notes_2.pdf". A
// count of 0 gives an empty list.
QList<LiveClassRoomFile> files(int count) {
    QList<LiveClassRoomFile> list;
    for (int i = 1; i <= count; ++i)
        list << file(900 + i, QStringLiteral("Notes_%1.pdf").arg(i));
    return list;
}

// Each test gets its own window. The layout and the boxes are children of it, so the raw pointers
// stay valid until the window goes, and a test may delete a box earlier itself.
class FileBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        store = new AppStore(appStateReducer, AppState{}, window.get());
        column = new QVBoxLayout(window.get());
        // Packs the boxes at the top, so spare height in the 700 pixel window does not stretch
        // them.
        column->setAlignment(Qt::AlignTop);
    }

    // Call this after box(), since visibility and positions mean something only once the window is
    // shown and laid out. It waits for the real width because a resize may take effect later. A
    // failed wait ends only this helper, not the test.
    void show(int width) {
        window->resize(width, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == width; }, 2000));
        // Runs the posted shows and layout requests.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // The box joins the window's column and stays there until deleted. Tests that loop delete it
    // at the end of each round, so the next box is measured alone.
    FileBoxComponent* box(QList<LiveClassRoomFile> list, const char* layout, bool download = true,
                          bool windowViewer = false) {
        auto* component = new FileBoxComponent(*store, std::move(list), QStringLiteral("live"),
                                               QString::fromLatin1(layout), download, windowViewer, window.get());
        column->addWidget(component);
        return component;
    }

    // Takes the last overlay among the window's children. Returns null when there is no overlay or
    // when its content is not a PDF viewer, so tests use it both to find a dialog and to wait for
    // it to close.
    PdfViewerDialog* openDialog() const {
        const auto layers = window->findChildren<OverlayLayer*>();
        return layers.isEmpty() ? nullptr : qobject_cast<PdfViewerDialog*>(layers.last()->content());
    }

    std::unique_ptr<QWidget> window;
    AppStore* store = nullptr;
    QVBoxLayout* column = nullptr;
};

TEST_F(FileBoxTest, EmptyListShowsOnlyItsTextInEitherLayout) {
    for (const char* layout : {"horizontal", "vertical"}) {
        FileBoxComponent* component = box({}, layout);
        show(1000);
        auto* text = component->findChild<QLabel*>(QStringLiteral("fileBoxEmpty"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isVisible()) << layout;
        EXPECT_EQ(text->text(), QStringLiteral("No files or notes for this topic."));
        EXPECT_TRUE(component->items().isEmpty());
        // Removes the box from the column as well; otherwise the second layout would be shown
        // below the first.
        delete component;
    }
}

TEST_F(FileBoxTest, ColumnsFollowTheLayoutAndTheWindowWidth) {
    struct Row {
        const char* layout;
        int width;
        int columns;
    };
    // Four columns need both the horizontal layout and the wide window; changing either one gives
    // a single column.
    const Row rows[] = {{"horizontal", 1000, 4}, {"horizontal", 500, 1}, {"vertical", 1000, 1}, {"vertical", 500, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.layout) + " " + std::to_string(row.width));
        FileBoxComponent* component = box(files(6), row.layout);
        show(row.width);
        EXPECT_EQ(component->columnCount(), row.columns);
        const auto items = component->items();
        ASSERT_EQ(items.size(), 6);
        // Items in one row share a top edge; the next row starts 50 + 5 below.
        EXPECT_EQ(items[0]->height(), FileBoxComponent::itemHeight);
        // With n columns, index n is the first item of the second row: item 4 for four columns,
        // item 1 for one. Six files are enough for both.
        const int secondRowIndex = row.columns;
        EXPECT_EQ(items[secondRowIndex]->y() - items[0]->y(), FileBoxComponent::itemHeight + FileBoxComponent::rowSpacing);
        if (row.columns == 4) {
            EXPECT_EQ(items[1]->y(), items[0]->y());
            // QRect::right() is x + width - 1, hence the extra 1. An item at 0 that is 200 wide
            // has its right edge at 199; a neighbour at 210 gives 210 - 199 - 1 = 10, the true
            // gap.
            EXPECT_EQ(items[1]->x() - items[0]->geometry().right() - 1, FileBoxComponent::columnSpacing);
        }
        delete component;
    }
}

TEST_F(FileBoxTest, ResizingTheWindowChangesTheColumnsOfTheSameItems) {
    FileBoxComponent* component = box(files(5), "horizontal");
    show(1000);
    // These are widget pointers, so the comparison at the end fails if the items are rebuilt
    // instead of moved.
    const auto before = component->items();
    ASSERT_EQ(component->columnCount(), 4);
    window->resize(520, 700);
    // The new column count may come with a later layout pass, so the test waits for it instead of
    // reading it right after the resize.
    ASSERT_TRUE(QTest::qWaitFor([&] { return component->columnCount() == 1; }, 2000));
    EXPECT_EQ(component->items(), before);
}

TEST_F(FileBoxTest, ItemsShowTheStoredNameAndTheDownloadIconOnlyWhenAllowed) {
    const QString longName = QStringLiteral("Rotational_Dynamics_and_Angular_Momentum_Complete_Notes_Part_1.pdf");
    for (const bool allowed : {true, false}) {
        FileBoxComponent* component = box({file(901, longName)}, "horizontal", allowed);
        show(1000);
        // value(0) gives null for an empty list, so a missing item fails the next check instead of
        // crashing the test.
        FileBoxItem* item = component->items().value(0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->fileName(), longName);
        EXPECT_EQ(item->toolTip(), longName);
        EXPECT_EQ(item->downloadButton() != nullptr, allowed);
        // Counts the tool buttons in the whole box, so an icon that exists but is not returned by
        // downloadButton() is also noticed.
        EXPECT_EQ(component->findChildren<QToolButton*>().size(), allowed ? 1 : 0);
        if (allowed) {
            EXPECT_EQ(item->downloadButton()->accessibleName(), QStringLiteral("Download file"));
        }
        // The narrow column cuts the name with an ellipsis.
        auto* label = item->findChild<QLabel*>(QStringLiteral("fileBoxName"));
        EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();

        // A click still opens the viewer for the file.
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(10, item->height() / 2));
        PdfViewerDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // The document id is the file's numeric id as text, and the type is the "live" that box()
        // passes to the component.
        EXPECT_EQ(dialog->docId(), QStringLiteral("901"));
        EXPECT_EQ(dialog->docType(), QStringLiteral("live"));
        closeOverlay(dialog);
        // The overlay may go away only after the event loop has run. Without the wait, the next
        // round could find the old dialog and check the wrong one.
        ASSERT_TRUE(QTest::qWaitFor([&] { return openDialog() == nullptr; }, 2000));
        delete component;
    }
}

TEST_F(FileBoxTest, WindowFlagChoosesTheViewerForm) {
    for (const bool windowViewer : {false, true}) {
        FileBoxComponent* component = box(files(2), "vertical", false, windowViewer);
        show(1000);
        // Opens the second item by keyboard, which covers the Return key and shows, through id
        // 902, that the chosen item decides the file and not the first one.
        QTest::keyClick(component->items()[1], Qt::Key_Return);
        PdfViewerDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        // Both casts are checked, so exactly one of the two viewer forms must match the flag.
        EXPECT_EQ(qobject_cast<WindowPdfViewerFromUrl*>(dialog) != nullptr, windowViewer);
        EXPECT_EQ(qobject_cast<PdfViewerFromUrl*>(dialog) != nullptr, !windowViewer);
        EXPECT_EQ(dialog->docId(), QStringLiteral("902"));
        // Half the window docked right, or the whole width; 80 % of the height either way.
        EXPECT_EQ(dialog->height(), 560);
        if (windowViewer) {
            EXPECT_EQ(dialog->width(), 500);
            // right() names the last pixel inside the dialog, so a dialog docked to the edge ends
            // at 999 in a window 1000 wide.
            EXPECT_EQ(dialog->geometry().right(), window->width() - 1);
        } else {
            EXPECT_EQ(dialog->x() + dialog->width() / 2, window->width() / 2);
            // Allows up to 32 pixels less than the window, so at least 968 here. The line before
            // checks that what is left over is split evenly between both sides.
            EXPECT_GE(dialog->width(), window->width() - 32);
        }
        closeOverlay(dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return openDialog() == nullptr; }, 2000));
        delete component;
    }
}

TEST_F(FileBoxTest, SetFilesUpdatesTheListInPlace) {
    // Starts empty and returns to empty at the end, so the text must be hidden and shown again by
    // setFiles() and not only set up in the constructor.
    FileBoxComponent* component = box({}, "horizontal");
    show(1000);
    component->setFiles(files(3));
    EXPECT_EQ(component->items().size(), 3);
    EXPECT_FALSE(component->findChild<QLabel*>(QStringLiteral("fileBoxEmpty"))->isVisible());
    // The second call passes a newly built list with equal content. The same widget pointers must
    // remain, so an unchanged list must not rebuild its items.
    const auto same = component->items();
    component->setFiles(files(3));
    EXPECT_EQ(component->items(), same);
    component->setFiles({});
    EXPECT_TRUE(component->items().isEmpty());
    EXPECT_TRUE(component->findChild<QLabel*>(QStringLiteral("fileBoxEmpty"))->isVisible());
}

TEST(PickedFileTest, ShowsOneLinePerNameAndRemovesByName) {
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    int picks = 0;
    QStringList removed;
    // The callbacks only count and record. They do not change the list, so the later checks can
    // tell a click from an update through setNames().
    auto* list = new PickedFile([&] { ++picks; }, [&](const QString& name) { removed << name; }, {}, &window);
    column->addWidget(list);
    window.resize(400, 300);
    window.show();

    // No names: the field and the button only.
    EXPECT_TRUE(list->removeButtons().isEmpty());
    EXPECT_TRUE(list->findChildren<QLabel*>(QStringLiteral("pickedFileName")).isEmpty());
    EXPECT_EQ(list->field()->placeholderText(), QStringLiteral("Files to upload"));
    EXPECT_TRUE(list->field()->isReadOnly());
    EXPECT_EQ(list->selectButton()->text(), QStringLiteral("Select Files"));
    QTest::mouseClick(list->selectButton(), Qt::LeftButton);
    EXPECT_EQ(picks, 1);

    // Two equal names are two lines; each close button passes that name.
    const QString name = QStringLiteral("Kinematics worksheet.pdf");
    list->setNames({name, QStringLiteral("Other.pdf"), name});
    ASSERT_EQ(list->removeButtons().size(), 3);
    // Clicks the last line before the middle one, so the recorded order differs from the order on
    // screen and shows which button passed which name.
    QTest::mouseClick(list->removeButtons()[2], Qt::LeftButton);
    QTest::mouseClick(list->removeButtons()[1], Qt::LeftButton);
    EXPECT_EQ(removed, (QStringList{name, QStringLiteral("Other.pdf")}));
    // The list shows what its caller passes, not what was clicked.
    EXPECT_EQ(list->names().size(), 3);
    // Going from three lines to one must also remove a line whose name equals the one that stays.
    list->setNames({name});
    EXPECT_EQ(list->removeButtons().size(), 1);
}

TEST(PickPdfFilesTest, AsksForPdfFilesAndNamesThemAfterTheirFileNames) {
    const QString first = QStringLiteral("/tmp/notes/forces.pdf");
    const QString second = QStringLiteral("/tmp/gauss law.pdf");
    struct Case {
        QStringList chosen;
        bool multiple;
        QList<UploadFile> files;
    };
    // In the second case the fake chooser returns two files although one was wanted, so
    // pickPdfFiles() itself must keep just the first. The name with a space checks that the last
    // path part is taken whole. The empty cases stand for a cancelled chooser.
    const QList<Case> cases{
        {{first, second}, true, {{first, QStringLiteral("forces.pdf")}, {second, QStringLiteral("gauss law.pdf")}}},
        {{first, second}, false, {{first, QStringLiteral("forces.pdf")}}},
        {{}, true, {}},
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        fakePlatform().pickedFiles = c.chosen;
        const PickedPdfFiles picked = pickPdfFiles(nullptr, c.multiple);
        // The extension is passed without a dot, and the same filter is expected whether one or
        // several files are wanted.
        EXPECT_EQ(fakePlatform().pickExtensions, QStringList{QStringLiteral("pdf")});
        EXPECT_EQ(fakePlatform().pickMultiple, c.multiple);
        EXPECT_EQ(picked.files, c.files) << c.chosen.join(u',').toStdString() << " multiple " << c.multiple;
        // Built from the expected files in order, so the name at an index must belong to the file
        // at that index.
        QStringList names;
        for (const UploadFile& file : c.files)
            names.push_back(file.name);
        EXPECT_EQ(picked.names, names);
        EXPECT_EQ(picked.isEmpty(), c.files.isEmpty());
    }
    // The fake platform is shared between tests, so the choice is reset to keep it from reaching a
    // later one.
    fakePlatform().pickedFiles = {};
}

} // namespace
