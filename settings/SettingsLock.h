#pragma once

#include <QString>

// The lock that a write of the settings holds from reading the file to replacing it, so
// that two writers cannot each put back the file as it was before the other's change.
// It is an flock() on NAME.lock beside the file, the lock file Qt's own settings writer
// uses, and Qt's lock files hold one too. It is given up after a short wait: a writer
// that never lets go, or a folder or a FIFO at that name, makes the write fail instead
// of hanging the program.
class CSettingsLock
{
public:
    static constexpr int kWaitMs = 1000;

    explicit CSettingsLock(const QString& lockPath, int waitMs = kWaitMs);
    ~CSettingsLock();
    CSettingsLock(const CSettingsLock&) = delete;
    CSettingsLock& operator=(const CSettingsLock&) = delete;

    bool IsHeld() const { return m_fd >= 0; }

private:
    // 1 held, 0 held by someone else for now, -1 cannot be had at all.
    int TryOnce();

    QByteArray m_path;
    int m_fd = -1;
};
