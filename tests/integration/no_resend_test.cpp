// A POST whose connection breaks before the answer is never sent a second time: the simulator, which records
// every request it reads, must see it exactly once. Qt Network on its own sends such a request again on a
// new connection (it treats the break as a kept-alive connection the server closed), and with a drop
// override for one answer only, the repeat would even be answered and reported as a success. Each case
// runs on a fresh connection and on one that has already served a request.

#include "apiservices/models/versioncontrol/version_control_models.h"
#include "apiservices/multipart_upload.h"
#include "apiservices/request.h"
#include "support/qt_printers.h"
#include "support/remote_as.h"
#include "support/run_task.h"
#include "support/simulator.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString versionPath = QStringLiteral("/generic/get-version-update");
const QString timetablePath = QStringLiteral("/generic/upload-timetable");

// The recorded requests to `path`.
std::vector<nlohmann::json> requestsTo(const QString& path) {
    std::vector<nlohmann::json> found;
    for (const auto& request : simulator::requests()) {
        if (request["path"] == path.toStdString())
            found.push_back(request);
    }
    return found;
}

class NoResendTest : public ::testing::Test {
protected:
    void SetUp() override {
        simulator::useSimulatorSettings();
        simulator::reset();
        token =
            QStringLiteral("Token ") + simulator::signIn(simulator::teacherEmail, simulator::teacherPassword);
        ASSERT_TRUE(dir.isValid());
        notes = {dir.filePath(QStringLiteral("notes.pdf")), QStringLiteral("notes.pdf")};
        QFile file(notes.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n" + QByteArray(64 * 1024, 'x'));
    }

    // A JSON POST through the REST client; true when it succeeded.
    static bool postVersionCheck() {
        try {
            runTask(remoteAs().checkIsNewVersionAvailable(VersionControlRequestModel{}));
            return true;
        } catch (const ApiError& e) {
            EXPECT_EQ(e.kind(), ApiError::Kind::NoAnswer) << e.what();
            return false;
        }
    }

    UploadResult upload() const { return runTask(sendMultipart(timetableUploadForm({notes}), token)); }

    QString token;
    QTemporaryDir dir;
    UploadFile notes;
};

TEST_F(NoResendTest, ADroppedPostArrivesOnce) {
    struct Row {
        const char* name;
        bool multipart;
        bool warmConnection; // an earlier request has used the connection
    };
    const Row rows[] = {
        {"JSON, fresh connection", false, false},
        {"JSON, reused connection", false, true},
        {"multipart, fresh connection", true, false},
        {"multipart, reused connection", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        simulator::reset();
        const QString path = row.multipart ? timetablePath : versionPath;
        if (!row.warmConnection)
            sharedNetworkAccessManager()->clearConnectionCache();
        if (row.warmConnection) {
            ASSERT_TRUE(postVersionCheck());
        }
        const auto warmUp = requestsTo(versionPath);
        // Only the first delivery is dropped: a repeat would be answered normally.
        simulator::override(
            {.method = QStringLiteral("POST"), .path = path, .dropConnection = true, .times = 1});
        if (row.multipart) {
            const UploadResult result = upload();
            EXPECT_EQ(result.outcome, UploadResult::Outcome::NoAnswer);
            EXPECT_EQ(result.message, QString::fromLatin1(noAnswerMessage));
        } else {
            EXPECT_FALSE(postVersionCheck()) << "the break is reported, not hidden behind a repeat";
        }
        const auto sent = requestsTo(path);
        const std::size_t before = row.multipart ? 0 : warmUp.size();
        ASSERT_EQ(sent.size(), before + 1) << "the dropped POST reached the simulator exactly once";
        if (row.warmConnection) {
            EXPECT_EQ(sent.back()["remotePort"], warmUp.back()["remotePort"])
                << "the POST went over the connection the earlier request had used";
        }

        // The client goes on working: the next request is sent and answered.
        if (row.multipart) {
            EXPECT_EQ(upload().outcome, UploadResult::Outcome::Success);
        } else {
            EXPECT_TRUE(postVersionCheck());
        }
    }
}

// The body announces its length before the files are read: a file that shrinks in between cannot fill it,
// and the upload must fail (in time) rather than send a short body or wait for bytes that never come.
TEST_F(NoResendTest, AFileThatShrinksWhileItIsSentFailsTheUpload) {
    auto task = sendMultipart(timetableUploadForm({notes}), token); // runs up to sending, then waits
    ASSERT_TRUE(QFile::resize(notes.path, 10));
    const UploadResult result = runTask(std::move(task));
    EXPECT_EQ(result.outcome, UploadResult::Outcome::NoAnswer);
    EXPECT_TRUE(requestsTo(timetablePath).empty()) << "no complete request reached the simulator";
}

} // namespace
