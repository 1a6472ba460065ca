#pragma once

#include "LockFile.h"

#include <QString>

// The lock a writer holds from reading a file to replacing it, so that two writers
// cannot each put back the file as it was before the other's change. It is an flock()
// on NAME.lock beside the file (for the settings, the lock file Qt's own settings
// writer uses, and Qt's lock files hold one too). It is given up after a short wait: a
// writer that never lets go, or anything but a regular file at that name, makes the
// write fail instead of hanging the program.
class CFileLock
{
public:
    static constexpr int kWaitMs = 1000;

    explicit CFileLock(const QString& lockPath, int waitMs = kWaitMs);
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    bool IsHeld() const { return m_lock.IsHeld(); }

private:
    LockFile m_lock;
};
