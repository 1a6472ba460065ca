#pragma once

#include <string>
#include <string_view>

#include <sys/stat.h>

// Replacing a file's content so that a reader, a crash or a full disk finds the old
// content or the new, never a mix: the new bytes go to a temporary beside the file,
// are synced, and the temporary is renamed over it.
namespace AtomicReplace {

enum class Result {
    Done,
    Failed, // the old file is as it was
    NotHere // the folder takes no new file from us, or the group cannot be kept
};

// The temporary gets pKeep's permission bits and group (a new file, when pKeep is
// null, what the umask allows) before it takes target's place. Temporaries that saves
// killed half-way left behind are removed, those of live processes kept.
Result ByRename(const std::string& target, std::string_view bytes, const struct stat* pKeep);

// A new file at target that appears whole or not at all: made beside the name, then
// linked to it, as a link, unlike a rename, never takes the place of a file that
// appeared there in the meantime. mode: its permission bits.
bool CreateWhole(const std::string& target, std::string_view bytes, mode_t mode);

// For a file that must keep its inode, owner and links: written over from the start,
// then cut to length and synced. A write killed before the cut leaves the new bytes
// first, followed by the end of the old ones.
bool InPlace(int fd, std::string_view bytes);

} // namespace AtomicReplace
