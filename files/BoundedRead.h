#pragma once

#include <cstddef>
#include <string>

// Reading no more than a caller needs: a file that is larger than its limit, or grows
// past it while it is read, is refused rather than read on without end.
namespace BoundedRead {

enum class Result {
    Read,     // bytes holds the whole file
    Missing,  // nothing at the name, or a folder on the way is missing or a file
    TooLarge, // a regular file larger than the limit
    Refused   // a FIFO, a device, a folder, a link to one, or a file that cannot be read
};

// The whole file at path, opened as JudgedOpen opens; bytes is empty unless Read.
Result ReadWhole(const std::string& path, std::size_t maxBytes, std::string& bytes);

// From an open file: all of it, or up to the end of line nMostLines when nMostLines > 0.
// False when it ends in an error or runs on past maxBytes; bytes is untouched then.
bool ReadFrom(int fd, std::size_t maxBytes, int nMostLines, std::string& bytes);

} // namespace BoundedRead
