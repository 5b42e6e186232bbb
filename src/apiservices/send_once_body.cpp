/*
 * Streams a request body out of byte blocks and opened files, in the order they were appended.
 * Each append adds to the length that prepareSendOnce announces, so the body must be complete
 * before it is opened and sent. Reading moves forward through the segments and cannot return.
 */
#include "apiservices/send_once_body.h"

#include <QNetworkRequest>

#include <algorithm>
#include <cstring>

SendOnceBody::SendOnceBody(QObject* parent) : QIODevice(parent) {}

void SendOnceBody::append(const QByteArray& bytes) {
    m_segments.emplace_back(bytes);
    m_length += bytes.size();
}

bool SendOnceBody::appendFile(const QString& path, QString* error) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        *error = file->errorString();
        return false;
    }
    // The size is taken once, because it counts towards the announced length; bytes added to the
    // file later are not sent.
    const qint64 size = file->size();
    m_segments.emplace_back(FilePart{std::move(file), size});
    m_length += size;
    return true;
}

bool SendOnceBody::open(OpenMode mode) {
    if (mode != ReadOnly)
        return false;
    return QIODevice::open(mode);
}

qint64 SendOnceBody::bytesAvailable() const {
    // The base class adds the bytes it has buffered: they count as sent here, but the reader has
    // not had them yet.
    return m_length - m_sent + QIODevice::bytesAvailable();
}

qint64 SendOnceBody::readData(char* data, qint64 maxSize) {
    qint64 done = 0;
    while (done < maxSize && m_current < m_segments.size()) {
        Segment& segment = m_segments[m_current];
        qint64 read = 0;
        qint64 segmentSize = 0;
        if (const auto* bytes = std::get_if<QByteArray>(&segment)) {
            segmentSize = bytes->size();
            // With segments of 3 and 5 bytes and a maxSize of 6, this takes 3 and then 3, leaving
            // 2 for the next call.
            read = std::min(maxSize - done, segmentSize - m_offset);
            std::memcpy(data + done, bytes->constData() + m_offset, size_t(read));
        } else {
            auto& part = std::get<FilePart>(segment);
            segmentSize = part.size;
            read = part.file->read(data + done, std::min(maxSize - done, segmentSize - m_offset));
            // A file that shrank or failed while it was sent cannot fill the length already announced: the
            // error fails the request.
            if (read < 0 || (read == 0 && m_offset < segmentSize)) {
                setErrorString(
                    QStringLiteral("the file %1 could not be read to its end").arg(part.file->fileName()));
                return -1;
            }
        }
        done += read;
        m_offset += read;
        // An empty segment also ends here, as 0 equals 0, so the loop moves on.
        if (m_offset == segmentSize) {
            if (auto* part = std::get_if<FilePart>(&segment))
                part->file->close();
            ++m_current;
            m_offset = 0;
        }
    }
    m_sent += done;
    return done;
}

void prepareSendOnce(QNetworkRequest& request, const SendOnceBody& body) {
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.length());
}
