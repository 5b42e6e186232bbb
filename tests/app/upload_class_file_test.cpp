// The class file upload popup without a server: its reducer, the picker it asks for and what a pick
// replaces, where it sits in the window, and what "Upload" does while an upload is in flight. A reducer that
// touches the wrong field, a pick that appends or a popup that is not docked at full height fails here.

#include "base/overlay.h"
#include "components/busyindicator/busy_indicator.h"
#include "components/filebox/picked_file.h"
#include "pages/teacher/uploads/upload_class_file.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/signed_in_fixtures.h"
#include "utils/toast.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace uploadclassfile;

namespace {

// Takes the name from the path itself: section index -1 is the part after the last slash, so
// "/a/n.pdf" is named "n.pdf". An empty path gives an empty name.
UploadFile file(const QString& path) {
    return {path, path.section(QLatin1Char('/'), -1)};
}

// Start state for the reducer rows. Two files from different folders share the name n.pdf, so a
// removal by name meets a duplicate, while m.pdf has to survive it. The class type and classroom
// id are filled in so that a reducer which resets them is noticed.
UploadClassFileAppState picked() {
    UploadClassFileAppState state;
    state.classtype = QStringLiteral("solo");
    state.classroomId = QStringLiteral("301");
    state.pickedFiles = {file(QStringLiteral("/a/n.pdf")), file(QStringLiteral("/b/n.pdf")),
                         file(QStringLiteral("/c/m.pdf"))};
    state.pickedFilesName = {QStringLiteral("n.pdf"), QStringLiteral("n.pdf"), QStringLiteral("m.pdf")};
    return state;
}

} // namespace

TEST(UploadClassFileReducer, EachActionChangesOnlyItsField) {
    struct Row {
        const char* name;
        UploadClassFileAction action;
        // Edits a copy of the start state into what the action should leave behind; an empty body
        // therefore means "unchanged".
        std::function<void(UploadClassFileAppState&)> expect;
    };
    const Row rows[] = {
        {"files are replaced", UpdateLiveClassPickedFiles{{file(QStringLiteral("/d/x.pdf"))}},
         [](UploadClassFileAppState& s) { s.pickedFiles = {file(QStringLiteral("/d/x.pdf"))}; }},
        {"names are replaced", UpdateLiveClassPickedFilesName{{QStringLiteral("x.pdf")}},
         [](UploadClassFileAppState& s) { s.pickedFilesName = {QStringLiteral("x.pdf")}; }},
        {"removing a name drops every equal name and every file of that name",
         RemoveLiveClassFile{QStringLiteral("n.pdf")},
         [](UploadClassFileAppState& s) {
             // Both n.pdf files go although their paths differ, because the action carries a name
             // and not a path.
             s.pickedFiles = {file(QStringLiteral("/c/m.pdf"))};
             s.pickedFilesName = {QStringLiteral("m.pdf")};
         }},
        {"removing an unknown name changes nothing", RemoveLiveClassFile{QStringLiteral("z.pdf")},
         [](UploadClassFileAppState&) {}},
        {"loading", UpdateIsLoading{true}, [](UploadClassFileAppState& s) { s.isLoading = true; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The expected state starts from the same values as the reducer's input, and whole states
        // are compared. A row therefore names only the field that should change, and a change to
        // another one fails too.
        UploadClassFileAppState expected = picked();
        row.expect(expected);
        EXPECT_EQ(uploadClassFileReducer(picked(), row.action), expected);
    }
}

class UploadClassFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake platform outlives a single test, so picks and recorded picker options from an
        // earlier one have to be cleared.
        fakePlatform().reset();
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        window->show();
        // Placement and isVisible() mean something only once the window is really shown, so the
        // tests wait for that first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        // deleteLater() takes effect only when its event is delivered. No event loop runs between
        // tests, so the pending deletions are delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows a new popup and refills layer, popup and store for it. The widget from getScreen()
    // wraps the popup, which is why the popup is looked up among its children.
    QPointer<UploadClassFile> open() {
        QWidget* screen = UploadClassFile::getScreen(QStringLiteral("101"), QStringLiteral("live"), [this] { ++reloads; });
        layer = showDialog(window.get(), screen);
        popup = screen->findChild<UploadClassFile*>();
        store = findStore<UploadClassFileAppState>(popup.data());
        return popup;
    }

    QStringList toasts(ToastKind kind) const { return toastTexts(window.get(), kind); }

    std::unique_ptr<QWidget> window;
    QPointer<OverlayLayer> layer;
    QPointer<UploadClassFile> popup;
    // A plain pointer, unlike the guarded popup: it does not turn null when its target is deleted,
    // so use it only while the popup from the latest open() is there.
    UploadClassFileStore* store = nullptr;
    int reloads = 0;
};

TEST_F(UploadClassFileTest, APickOfOnePdfReplacesTheEarlierOneAndACancelKeepsIt) {
    open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->state().classroomId, QStringLiteral("101"));
    EXPECT_EQ(store->state().classtype, QStringLiteral("live"));

    struct Row {
        const char* name;
        QStringList offered;
        QString kept; // the one picked file afterwards, "" for none
    };
    // The rows share one popup and build on each other, so their order matters: the cancel row
    // expects second.pdf, which the row before it picked.
    const Row rows[] = {
        {"first pick", {QStringLiteral("/tmp/a/first.pdf")}, QStringLiteral("/tmp/a/first.pdf")},
        {"second pick replaces it", {QStringLiteral("/tmp/b/second.pdf")}, QStringLiteral("/tmp/b/second.pdf")},
        {"a cancel keeps it", {}, QStringLiteral("/tmp/b/second.pdf")},
        {"only one of several is taken", {QStringLiteral("/tmp/c/third.pdf"), QStringLiteral("/tmp/d/fourth.pdf")},
         QStringLiteral("/tmp/c/third.pdf")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fake picker answers the next click with these paths; an empty list stands for a
        // cancelled dialog.
        fakePlatform().pickedFiles = row.offered;
        popup->pickedFileList()->selectButton()->click();
        EXPECT_EQ(fakePlatform().pickExtensions, QStringList{QStringLiteral("pdf")});
        EXPECT_FALSE(fakePlatform().pickMultiple);
        // The whole list is compared, so after the second row it must hold just /tmp/b/second.pdf;
        // an appended pick would make two entries. In the last row two paths come back though one
        // was asked for, and the first is kept.
        EXPECT_EQ(store->state().pickedFiles, QList<UploadFile>{file(row.kept)});
        EXPECT_EQ(store->state().pickedFilesName, QStringList{file(row.kept).name});
        // The state is already checked right after the click, but the visible list is given a turn
        // of the event loop to follow it.
        QCoreApplication::processEvents();
        EXPECT_EQ(popup->pickedFileList()->names(), QStringList{file(row.kept).name});
    }

    // The line's close button removes the pick.
    ASSERT_EQ(popup->pickedFileList()->removeButtons().size(), 1);
    // Files and names are separate fields of the state, so a removal has to empty both.
    popup->pickedFileList()->removeButtons().front()->click();
    EXPECT_TRUE(store->state().pickedFiles.isEmpty());
    EXPECT_TRUE(store->state().pickedFilesName.isEmpty());
}

TEST_F(UploadClassFileTest, DockedRightAtFullHeightWithTheButtonSizedByTheWindow) {
    struct Row {
        const char* name;
        QSize window;
        int buttonWidth;
    };
    // The widths follow from the window: 1280 / 5 = 256 and 560 / 2 = 280.
    const Row rows[] = {
        {"wide window: a fifth of its width", {1280, 800}, 256},
        {"narrow window: half of its width", {560, 700}, 280},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window->resize(row.window);
        open();
        QCoreApplication::processEvents();
        // The panel around the popup is what gets docked, so the popup's parent is measured, with
        // its corner converted to window coordinates.
        const QRect placed(popup->parentWidget()->mapTo(window.get(), QPoint(0, 0)), popup->parentWidget()->size());
        // QRect::right() is left + width - 1, so a panel touching the edge of a 1280 wide window
        // ends at 1279.
        EXPECT_EQ(placed.right(), window->width() - 1);
        EXPECT_EQ(placed.top(), 0);
        EXPECT_EQ(placed.height(), window->height());
        EXPECT_LE(popup->sizeHint().width(), popup->width()) << "nothing is cut at the window's edge";
        EXPECT_EQ(popup->uploadButton()->width(), row.buttonWidth);
        EXPECT_EQ(popup->uploadButton()->text(), QStringLiteral("Upload"));
        EXPECT_EQ(popup->uploadButton()->accessibleName(), QStringLiteral("Upload"));

        QTest::mouseClick(popup->closeButton(), Qt::LeftButton);
        // Closing only schedules the deletion. Once it is delivered the guarded pointer turns
        // null, and the next row opens its popup over an empty window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(popup.isNull());
    }
}

TEST_F(UploadClassFileTest, WhileLoadingTheButtonSpinsAndDoesNothing) {
    open();
    // The flag is set directly in the store, so the loading look is tested with no request
    // running.
    store->dispatch(UpdateIsLoading{true});
    QCoreApplication::processEvents();
    EXPECT_TRUE(popup->busyIndicator()->isVisible());
    EXPECT_TRUE(popup->uploadButton()->text().isEmpty());

    QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
    EXPECT_TRUE(toasts(ToastKind::error).isEmpty()) << "a press while loading runs no upload";

    // Ending the load has to bring back the label that the spinner replaced.
    store->dispatch(UpdateIsLoading{false});
    QCoreApplication::processEvents();
    EXPECT_FALSE(popup->busyIndicator()->isVisible());
    EXPECT_EQ(popup->uploadButton()->text(), QStringLiteral("Upload"));
}
