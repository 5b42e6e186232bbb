#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QWidget;

// Keeps one client per user data folder: the first start listens on a local socket, a later start finds it,
// asks the running client to come forward and ends. Only the user's own processes may connect.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // True when this process is now the one instance; false when another one answered and was asked to come
    // forward. A socket left behind by a client that crashed is removed and taken over. When no socket can be
    // opened at all, the client runs unguarded (true).
    bool claim();

signals:
    // A later start asked this client to come forward.
    void activationRequested();

private:
    bool askRunningInstance();

    QString m_name;
    QLocalServer m_server;
};

// The socket name of the client whose user data live in `dataFolder`: a start with another data folder (a
// test, another HOME) is another instance.
QString instanceName(const QString& dataFolder);

// Shows `window` restored from the task bar, on top and focused.
void bringForward(QWidget& window);
