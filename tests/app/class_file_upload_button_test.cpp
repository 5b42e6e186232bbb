// The teacher's upload button beside a class's files: only a teacher has it, it carries the shown class's id
// and kind, and it opens the class file upload as a dialog.

#include "base/overlay.h"
#include "frame/navigation.h"
#include "components/button/class_file_upload_button.h"
#include "pages/common/recordingplayer/recording_detail_widget.h"
#include "support/fake_platform.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ClassFileUploadButtonTest, OnlyATeacherUploadsToTheShownClass) {
    struct Row {
        const char* name;
        qint64 userType;
        bool live;
        bool hasButton;
    };
    const Row rows[] = {
        {"teacher, live recording", 1, true, true},
        {"teacher, solo recording", 1, false, true},
        {"student, live recording", 0, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fakePlatform().reset();
        AppStore store(appStateReducer, AppState{});
        LoginResponseModelResult profile;
        profile.id = QStringLiteral("17");
        profile.userType = row.userType;
        store.dispatch(user::UpdateUserData{profile});

        QWidget window;
        window.resize(900, 700);
        // The window's navigator answers the upload dialog the button asks for, as in the application.
        new Navigator(&window);
        RecordedClassDetailColumn* column = nullptr;
        if (row.live) {
            RecordVideoResponseModelData recording;
            recording.id = 101;
            column = new RecordingDetailWidget(store, recording, {}, &window);
        } else {
            RecordSoloVideoResponseModelData recording;
            recording.id = 301;
            column = new SoloRecordingDetailWidget(store, recording, {}, &window);
        }
        window.show();
        ClassFileUploadButton* upload = column->uploadButton();
        ASSERT_EQ(upload != nullptr, row.hasButton);
        if (!upload)
            continue;
        EXPECT_EQ(upload->classId(), row.live ? QStringLiteral("101") : QStringLiteral("301"));
        EXPECT_EQ(upload->kind(), row.live ? QStringLiteral("live") : QStringLiteral("solo"));
        EXPECT_EQ(upload->accessibleName(), QStringLiteral("Upload file"));
        QTest::mouseClick(upload, Qt::LeftButton);
        auto* dialog = window.findChild<OverlayLayer*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->content()->accessibleName(), QStringLiteral("Upload File"));
    }
}

} // namespace
