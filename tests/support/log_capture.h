#pragma once

// Collects the debug log while it lives, so a test can wait until the client has written a line (the only
// trace of a failure that is reported nowhere else). One capture at a time.

#include <QStringList>
#include <QTest>
#include <QtGlobal>

#include <algorithm>

class LogCapture {
public:
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::capture)) { current() = this; }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QStringList& lines() const { return m_lines; }
    bool hasLineStartingWith(const QString& prefix) const {
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const QString& line) { return line.startsWith(prefix); });
    }
    // Waits, at most `ms`, for a line that starts with `prefix`.
    bool waitForLineStartingWith(const QString& prefix, int ms = 5000) const {
        return QTest::qWaitFor([&] { return hasLineStartingWith(prefix); }, ms);
    }

private:
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void capture(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (current())
            current()->m_lines.append(message);
    }

    QtMessageHandler m_previous;
    QStringList m_lines;
};
