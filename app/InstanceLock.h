#pragma once

#include "LockFile.h"

#include <QString>

// The mark of the running copy: an flock() on Tumbler.lock in the player's
// runtime folder. The kernel drops it when its holder ends, however it ends,
// so a file that nobody holds is stale whatever it contains, and only a live
// process can make a start give way. The file is only ever locked, never
// read, so nothing in it can mislead or stop a start.
class CInstanceLock
{
public:
    enum class Result { Taken, HeldByAnother, Failed };

    static constexpr char kName[] = "Tumbler.lock";

    CInstanceLock() = default;
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;
    // The lock removes the file and lets go; the folder must still be open then.

    // folderFd: the open runtime folder; folderPath names it in Problem().
    Result Take(int folderFd, const QString& folderPath);
    bool IsHeld() const { return m_lock.IsHeld(); }
    // Why the last Take failed.
    QString Problem() const { return m_strProblem; }

private:
    Result Fail(int error);
    void WriteOwner(int fd) const;

    LockFile m_lock;
    QString m_strPath;
    QString m_strProblem;
};
