#pragma once

#include <string>

// An flock() on a lock file of its own, made when missing and removed by its holder
// when it lets go. The kernel drops the lock when its holder ends, however it ends, so
// a file nobody holds is stale whatever it contains. The name is judged before it is
// opened (a FIFO, a device, a folder or a link there is never opened) and the lock is
// held only while the name still leads to the locked file: a holder that removed it in
// between leaves us a file nobody else will open again. A lock held elsewhere is waited
// for a while at most, so a holder that never lets go makes the caller fail, not hang.
class LockFile
{
public:
    enum class Result { Taken, HeldByAnother, Failed };
    enum class Owner { Anyone, ThisUser };

    LockFile() = default;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    // Removes the file while still held, so whoever opens the name next makes a new
    // one; the folder must still be open then.
    ~LockFile();

    // name within the folder folderFd is open on (AT_FDCWD for the working folder).
    // Owner::ThisUser refuses a file another user made.
    Result Take(int folderFd, const std::string& name, int waitMs, Owner owner = Owner::Anyone);
    bool IsHeld() const { return m_nFd >= 0; }
    int Fd() const { return m_nFd; }
    // Why the last Take failed: an errno, EINVAL for a name that is no regular file,
    // EPERM for a file of another user's, EAGAIN for a name that keeps changing.
    int Error() const { return m_nError; }

    // An exclusive flock() on an open file, waited for waitMs at most.
    static bool LockOpenFile(int fd, int waitMs);

private:
    enum class Try { Taken, Busy, Again, Failed };

    Try TryOnce(Owner owner);
    int OpenEntry();
    bool StillNamedBy(int fd) const;

    int m_nFolderFd = -1;
    std::string m_strName;
    int m_nFd = -1;
    int m_nError = 0;
};
