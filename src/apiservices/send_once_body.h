#pragma once

// A request body that can be sent only once.
//
// Qt Network sends a request again, on a new connection, when the connection breaks before the answer
// begins (it takes the break for a kept-alive connection that the server closed), whatever the method. Before
// each such repeat it rewinds the body through QIODevice::reset(), and when that fails it gives up with
// QNetworkReply::ContentReSendError instead (QHttpNetworkConnectionChannel::resetUploadData). This body
// refuses to rewind, so a POST whose connection breaks fails rather than arriving twice. The request must
// carry DoNotBufferUploadDataAttribute and its Content-Length (see prepareSendOnce), or the manager would
// copy the body into a buffer of its own, which rewinds.

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

class QNetworkRequest;

class SendOnceBody final : public QIODevice {
    Q_OBJECT
public:
    explicit SendOnceBody(QObject* parent = nullptr);

    // Appends bytes to the body.
    void append(const QByteArray& bytes);
    // Appends the content of the file at `path`, read while the body is sent. False, with the reason in
    // `error`, when the file cannot be opened.
    bool appendFile(const QString& path, QString* error);

    // The whole length of the body, fixed once it is built.
    qint64 length() const { return m_length; }

    // Opens the body for reading; call it once the body is built.
    bool open(OpenMode mode = ReadOnly) override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct FilePart {
        std::unique_ptr<QFile> file;
        qint64 size = 0;
    };
    using Segment = std::variant<QByteArray, FilePart>;

    std::vector<Segment> m_segments;
    std::size_t m_current = 0; // the segment being read
    qint64 m_offset = 0;       // bytes of it already read
    qint64 m_length = 0;
    qint64 m_sent = 0;
};

// Marks `request` for a send-once body of `body`'s length: no buffering by the manager, and the
// Content-Length that unbuffered bodies need.
void prepareSendOnce(QNetworkRequest& request, const SendOnceBody& body);
