#pragma once

#include "FileDescriptor.h"

#include <cerrno>
#include <string>

#include <sys/stat.h>

// Opening a name only when it stands for a regular file, so that nothing found there
// can hang or fool the program: what the name stands for is judged before the open (a
// FIFO would wait for a writer, a device would talk to its driver, and neither is ever
// opened), and the open is judged after it, so that a name pointed elsewhere in between
// is caught. The open never waits and never takes a terminal.
namespace JudgedOpen {

enum class Links { Follow, Refuse };

struct Opened
{
    FileDescriptor fd;
    struct stat file = {};     // what is open, or what was found when it is not
    bool bThroughLink = false; // the name is a symbolic link to the file
    // Why nothing is open: the errno of the look or the open, or EINVAL for a name
    // that stands for something other than a regular file.
    int error = 0;
};

// flags as for open(); O_CREAT is not for here. A name that keeps being pointed
// elsewhere fails with EAGAIN.
Opened OpenRegular(const std::string& path, int flags, Links links = Links::Follow);

// Nothing at the name: the errno of a look or an open said the name leads nowhere.
inline bool IsMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

} // namespace JudgedOpen
