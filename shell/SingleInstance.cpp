#include "SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr char kRaise[] = "raise\n";
constexpr int kTimeoutMs = 1000;

QString RuntimeFolder(const QString& folder)
{
    if (!folder.isEmpty())
        return folder;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}
} // namespace

CSingleInstance::CSingleInstance(const QString& folder)
    : m_folder(RuntimeFolder(folder)), m_lock(m_folder + QStringLiteral("/Tumbler.lock"))
{
    // Only a dead holder makes a lock stale; a live copy may run for days.
    m_lock.setStaleLockTime(0);
}

CSingleInstance::~CSingleInstance() = default;

bool CSingleInstance::Acquire()
{
    QDir().mkpath(m_folder);
    if (!m_lock.tryLock(0))
        return false;
    // Only the lock's holder may clear a socket left by a copy that died.
    QLocalServer::removeServer(SocketPath());
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
    m_server->listen(SocketPath());
    return true;
}

bool CSingleInstance::AskFirstToRaise() const
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(kTimeoutMs))
        return false;
    socket.write(kRaise);
    const bool bSent = socket.waitForBytesWritten(kTimeoutMs);
    socket.disconnectFromServer();
    return bSent;
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->canReadLine() && socket->readLine() == kRaise)
                emit raiseRequested();
        });
    }
}
