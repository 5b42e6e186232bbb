// One client per data folder: a second start asks the first to come forward and ends, another data folder is
// another instance, and a socket left behind by a crash is taken over.

#include "frame/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

QString freshName() { return instanceName(QDir::tempPath() + QStringLiteral("/") + QUuid::createUuid().toString()); }

TEST(SingleInstanceTest, ASecondStartBringsTheFirstForwardAndEnds) {
    const QString name = freshName();
    SingleInstance first(name);
    ASSERT_TRUE(first.claim());
    QSignalSpy asked(&first, &SingleInstance::activationRequested);

    // The second start blocks on the first one's answer, so the first must serve it meanwhile: the second
    // runs on a thread of its own.
    bool secondRuns = true;
    std::unique_ptr<QThread> second(QThread::create([&] {
        SingleInstance later(name);
        secondRuns = later.claim();
    }));
    second->start();
    EXPECT_TRUE(asked.wait(5000));
    second->wait();
    EXPECT_FALSE(secondRuns);
    EXPECT_EQ(asked.size(), 1);
}

TEST(SingleInstanceTest, OtherDataFoldersAreOtherInstances) {
    EXPECT_NE(instanceName(QStringLiteral("/home/a/.local/share/VESK/VESK")),
              instanceName(QStringLiteral("/home/b/.local/share/VESK/VESK")));
    EXPECT_EQ(instanceName(QStringLiteral("/x")), instanceName(QStringLiteral("/x")));
    SingleInstance one(freshName());
    SingleInstance other(freshName());
    EXPECT_TRUE(one.claim());
    EXPECT_TRUE(other.claim());
}

TEST(SingleInstanceTest, ASocketLeftByACrashIsTakenOver) {
    const QString name = freshName();
    // What a crashed client leaves: the socket's file, with nobody listening.
    QFile stale(QDir::tempPath() + QStringLiteral("/") + name);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    SingleInstance next(name);
    EXPECT_TRUE(next.claim());
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    std::unique_ptr<QThread> later(QThread::create([&] { EXPECT_FALSE(SingleInstance(name).claim()); }));
    later->start();
    EXPECT_TRUE(asked.wait(5000)) << "the new client listens where the stale socket was";
    later->wait();
}

TEST(SingleInstanceTest, OnlyTheOneRequestBringsItForward) {
    const QString name = freshName();
    SingleInstance running(name);
    ASSERT_TRUE(running.claim());
    QSignalSpy asked(&running, &SingleInstance::activationRequested);
    std::atomic<bool> answered = false;
    std::unique_ptr<QThread> stranger(QThread::create([&] {
        QLocalSocket socket;
        socket.connectToServer(name);
        socket.waitForConnected(5000);
        socket.write("open /etc/passwd\n");
        socket.waitForBytesWritten(5000);
        // The running client reads the line and closes the connection without acting on it.
        answered = socket.waitForDisconnected(5000);
    }));
    stranger->start();
    const QDeadlineTimer deadline(5000);
    while (!answered && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    stranger->wait();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace
