// The class file upload against the simulator: the exact request (one part named "files", the class kind and
// id in the path, the teacher's token), what each answer makes of the popup, the callback and the toasts,
// an upload that ends after its popup was closed (its opener reloads, no toast), and a teacher's file
// reaching the file box of the lecture detail and of the solo recording player, for the teacher and for a
// student. A wrong path or part, a callback run on failure, a popup that closes when it should stay (or the
// reverse) or a file box that is not reloaded fails here.

#include "components/filebox/file_box_component.h"
#include "components/filebox/picked_file.h"
#include "frame/my_app.h"
#include "frame/navigation.h"
#include "base/overlay.h"
#include "components/button/class_file_upload_button.h"
#include "pages/common/lecture/lecture_detail_widget.h"
#include "pages/common/recordingplayer/recording_detail_widget.h"
#include "pages/common/recordingplayer/recording_player_desktop_screen.h"
#include "pages/student/library/library_lecture_details_screen.h"
#include "pages/teacher/uploads/upload_class_file.h"
#include "support/fake_platform.h"
#include "support/qt_printers.h"
#include "support/signed_in_fixtures.h"
#include "support/simulator.h"
#include "utils/toast.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using simulator::partsOf;
using simulator::requestsTo;

constexpr int waitMs = 5000;

class UploadClassFileSimulatorTest : public SignedInAppTest {
protected:
    UploadClassFileSimulatorTest() : SignedInAppTest(true) {}

    QString writePdf(const QString& name, int size) { return writeTestPdf(dir, name, size); }

    // Opens the popup for a class over the app's window with `name` picked.
    QPointer<UploadClassFile> openWithPick(const QString& kind, const QString& classId, const QString& name, int size) {
        QWidget* screen = UploadClassFile::getScreen(classId, kind, [this] { ++reloads; });
        showDialog(app.get(), screen);
        QPointer<UploadClassFile> popup = screen->findChild<UploadClassFile*>();
        fakePlatform().pickedFiles = {writePdf(name, size)};
        popup->pickedFileList()->selectButton()->click();
        return popup;
    }

    // Presses "Upload" and waits until the answer has been dealt with.
    void upload(UploadClassFile* popup) {
        QPointer<UploadClassFile> guard = popup;
        auto* own = findStore<UploadClassFileAppState>(popup);
        QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
        ASSERT_TRUE(own->state().isLoading);
        ASSERT_TRUE(QTest::qWaitFor([&] { return guard.isNull() || !own->state().isLoading; }, waitMs));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    int reloads = 0;
};

TEST_F(UploadClassFileSimulatorTest, SendsOneFilePartToTheClassAndReportsSuccess) {
    struct Row {
        const char* kind;
        const char* classId;
    };
    for (const Row& row : {Row{"live", "101"}, Row{"solo", "301"}}) {
        SCOPED_TRACE(row.kind);
        simulator::reset();
        qDeleteAll(app->findChildren<Toast*>());
        reloads = 0;
        QPointer<UploadClassFile> popup =
            openWithPick(QString::fromLatin1(row.kind), QString::fromLatin1(row.classId), QStringLiteral("notes.pdf"), 700);
        upload(popup);

        const std::string path = std::string("/schedule-live-class/upload-assignment-to-class/") + row.kind + "/" +
                                 row.classId;
        const auto sent = requestsTo(path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["method"], "POST");
        EXPECT_EQ(sent[0]["headers"].value("authorization", "<none>"), token.toStdString());
        EXPECT_TRUE(QString::fromStdString(sent[0]["headers"].value("content-type", ""))
                        .startsWith(QLatin1String("multipart/form-data; boundary=")));
        EXPECT_EQ(partsOf(sent[0]), std::vector<std::string>{"files <- notes.pdf (700)"});
        EXPECT_TRUE(popup.isNull());
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(toastTexts(app.get(), ToastKind::success), QStringList{QStringLiteral("File upload successfully")});
    }
}

// With nothing picked the form goes out without a file part, and the class service's answer is what the
// teacher is told: the simulator refuses it with its error text, and the popup stays for a pick.
TEST_F(UploadClassFileSimulatorTest, AnUploadWithNothingPickedIsSentAndReportedByItsAnswer) {
    QWidget* screen = UploadClassFile::getScreen(QStringLiteral("101"), QStringLiteral("live"), [this] { ++reloads; });
    showDialog(app.get(), screen);
    QPointer<UploadClassFile> popup = screen->findChild<UploadClassFile*>();
    upload(popup);
    const auto sent = requestsTo("/schedule-live-class/upload-assignment-to-class/live/101");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(partsOf(sent[0]).empty()) << "no file part";
    EXPECT_EQ(sent[0]["status"], 400);
    EXPECT_FALSE(popup.isNull());
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(toastTexts(app.get(), ToastKind::error), QStringList{QStringLiteral("Please select at least one file")});
}

TEST_F(UploadClassFileSimulatorTest, OutcomesTellTheirToastAndWhetherThePopupStays) {
    struct Row {
        const char* name;
        simulator::Override answer;
        QString toast;
        ToastKind kind;
        bool staysOpen;
    };
    const QString path = QStringLiteral("/schedule-live-class/upload-assignment-to-class/live/101");
    const Row rows[] = {
        {"another 2xx", {"POST", path, 201, {}, nlohmann::json::object()}, QStringLiteral("Please try again"),
         ToastKind::warning, false},
        {"refused with an error text", {"POST", path, 400, {}, nlohmann::json{{"error", "File too large"}}},
         QStringLiteral("File too large"), ToastKind::error, true},
        {"refused without an error text", {"POST", path, 500, {}, nlohmann::json::object()},
         QStringLiteral("An unexpected error occurred"), ToastKind::error, true},
        {"no answer", {"POST", path, 200, {}, {}, true}, QStringLiteral("Network error or server not reachable"),
         ToastKind::error, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        qDeleteAll(app->findChildren<Toast*>());
        simulator::override(row.answer);
        reloads = 0;
        QPointer<UploadClassFile> popup =
            openWithPick(QStringLiteral("live"), QStringLiteral("101"), QStringLiteral("x.pdf"), 100);
        upload(popup);
        EXPECT_EQ(!popup.isNull(), row.staysOpen);
        EXPECT_EQ(reloads, 0);
        EXPECT_EQ(toastTexts(app.get(), row.kind), QStringList{row.toast});
        if (popup) {
            QCoreApplication::processEvents();
            EXPECT_EQ(popup->uploadButton()->text(), QStringLiteral("Upload"));
            EXPECT_EQ(popup->pickedFileList()->names(), QStringList{QStringLiteral("x.pdf")}) << "the pick is kept";
            closeOverlay(popup);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(UploadClassFileSimulatorTest, ClosingThePopupDuringTheUploadStillReloadsTheOpener) {
    const QString path = QStringLiteral("/schedule-live-class/upload-assignment-to-class/live/101");
    simulator::override({"POST", path, 200, {}, nlohmann::json{{"status", true}}, false, 0, 300});
    QPointer<UploadClassFile> popup =
        openWithPick(QStringLiteral("live"), QStringLiteral("101"), QStringLiteral("late.pdf"), 100);
    QTest::mouseClick(popup->uploadButton(), Qt::LeftButton);
    closeOverlay(popup);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(popup.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return reloads == 1; }, waitMs));
    // The popup is gone, so nothing more is said about it.
    EXPECT_TRUE(app->findChildren<Toast*>().isEmpty());
}

// The names in a file box.
QStringList fileNames(const FileBoxComponent* box) {
    QStringList names;
    for (const FileBoxItem* item : box->items())
        names << item->fileName();
    return names;
}

// A teacher uploads from each opener of the popup; the opener's reload shows the file at once, and a student
// opening the same class later sees it too.
TEST_F(UploadClassFileSimulatorTest, ATeachersFileAppearsInTheOpenersFileBoxForTeacherAndStudent) {
    struct Row {
        const char* name;
        std::function<QWidget*(AppStore&)> screen;
        // The file box of the opened screen once its class has loaded, else null.
        std::function<FileBoxComponent*(QWidget* top)> loadedFiles;
    };
    const QString roomId = QStringLiteral("3f6c2a1e-8b4d-4e7a-9c15-2d7e91a4b001");
    const LectureCardModel lecture{QStringLiteral("101"), roomId, QStringLiteral("Lecture 1"), {}, {},
                                   QStringLiteral("Kinematics"), QStringLiteral("01/01/2026"),
                                   QStringLiteral("Class 11")};
    const Row rows[] = {
        {"lecture detail",
         [&](AppStore& store) { return LibraryLectureDetailsScreen::getScreen(store, lecture, {lecture}); },
         [](QWidget* top) -> FileBoxComponent* {
             auto* screen = top->findChild<LibraryLectureDetailsScreen*>();
             return screen && screen->detail()->lectureData().liveClassRoom.id == 101 ? screen->detail()->files()
                                                                                       : nullptr;
         }},
        {"solo recording player",
         [](AppStore& store) { return new SoloRecordingDesktopPlayerScreen(store, QStringLiteral("301")); },
         [this](QWidget* top) -> FileBoxComponent* {
             auto* screen = top->findChild<SoloRecordingDesktopPlayerScreen*>();
             const auto& shown = app->store().state().recordingPlayerAppState.soloRecordedVideoData;
             const bool loaded = screen && shown.id == 301 &&
                                 screen->detail()->fileBox()->files() == shown.soloClassRoomFiles;
             return loaded ? screen->detail()->fileBox() : nullptr;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        startApp(true);
        auto openScreen = [&]() -> FileBoxComponent* {
            pushWithoutAnimation(context, row.screen(app->store()));
            FileBoxComponent* files = nullptr;
            const bool loaded =
                QTest::qWaitFor([&] { return (files = row.loadedFiles(app->navigator().top())) != nullptr; }, waitMs);
            return loaded ? files : nullptr;
        };
        FileBoxComponent* files = openScreen();
        ASSERT_NE(files, nullptr);
        const QStringList before = fileNames(files);
        ASSERT_FALSE(before.contains(QStringLiteral("extra_notes.pdf")));
        auto* button = app->navigator().top()->findChild<ClassFileUploadButton*>();
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        auto* popup = app->findChild<UploadClassFile*>();
        ASSERT_NE(popup, nullptr);
        fakePlatform().pickedFiles = {writePdf(QStringLiteral("extra_notes.pdf"), 400)};
        popup->pickedFileList()->selectButton()->click();
        upload(popup);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fileNames(files).size() == before.size() + 1; }, waitMs));
        EXPECT_TRUE(fileNames(files).contains(QStringLiteral("extra_notes.pdf")))
            << fileNames(files).join(", ").toStdString();
        EXPECT_EQ(toastTexts(app.get(), ToastKind::success), QStringList{QStringLiteral("File upload successfully")});

        startApp(false);
        files = openScreen();
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(app->navigator().top()->findChild<ClassFileUploadButton*>(), nullptr);
        EXPECT_TRUE(fileNames(files).contains(QStringLiteral("extra_notes.pdf")))
            << fileNames(files).join(", ").toStdString();
        simulator::reset();
    }
}

} // namespace
