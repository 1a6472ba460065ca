#pragma once

#include <QString>

#include <optional>
#include <sys/un.h>

// The player's own folder for the single-instance lock and socket: the
// session's runtime folder when it is the player's alone, otherwise one made
// for the player in the temporary folder. A folder that another user owns or
// may enter is never used, so nobody else can squat the lock or listen on
// the socket. The folder stays open, and its entries are reached through it.
class CRuntimeFolder
{
public:
    // runtimeDir: the session's runtime folder (XDG_RUNTIME_DIR), empty when unset;
    // tempDir: where the fallback folder tumbler-<uid> lives.
    static CRuntimeFolder Find(const QString& runtimeDir, const QString& tempDir);
    static CRuntimeFolder FindForThisSession();
    // A given folder, checked as the runtime folder is.
    static CRuntimeFolder Use(const QString& folder);

    CRuntimeFolder() = default;
    CRuntimeFolder(CRuntimeFolder&& other) noexcept;
    CRuntimeFolder& operator=(CRuntimeFolder&& other) noexcept;
    CRuntimeFolder(const CRuntimeFolder&) = delete;
    CRuntimeFolder& operator=(const CRuntimeFolder&) = delete;
    ~CRuntimeFolder();

    bool IsOpen() const { return m_nFd >= 0; }
    int Fd() const { return m_nFd; }
    // The folder's path, also when it could not be used.
    QString Path() const { return m_strPath; }
    // Why no folder could be used; empty when one is open.
    QString Problem() const { return m_strProblem; }

    // A socket address for the entry name: its path, or, when that path is too
    // long for a socket address, the same entry reached through this process's
    // open folder, which is short whatever the folder's path.
    std::optional<sockaddr_un> SocketAddress(const char* name) const;

private:
    bool Open(const QString& path, bool bFollowLink);

    int m_nFd = -1;
    QString m_strPath;
    QString m_strProblem;
};
