/*
 * Reads a file, or just its first lines, in chunks and gives up once a limit is passed. ReadWhole
 * judges name and size first, then leaves the reading to ReadFrom, which checks the limit again
 * because the file may have grown since.
 */
#include "BoundedRead.h"

#include "JudgedOpen.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// Where line nMostLines ends, searching the bytes from searchFrom on; npos before then.
std::size_t EndOfLine(const std::string& content, std::size_t searchFrom, int nMostLines, int& nLines)
{
    for (std::size_t at = content.find('\n', searchFrom); at != std::string::npos; at = content.find('\n', at + 1)) {
        // nLines carries over between chunks. With nMostLines 2, "a\nb" counts one line; after
        // "c\nd" the second ends at 5, leaving "a\nbc\n".
        if (++nLines == nMostLines)
            return at + 1;
    }
    return std::string::npos;
}

} // namespace

namespace BoundedRead {

bool ReadFrom(int fd, std::size_t maxBytes, int nMostLines, std::string& bytes)
{
    std::string content;
    int nLines = 0;
    for (;;) {
        const std::size_t filled = content.size();
        content.resize(filled + kChunk);
        const ssize_t got = ::read(fd, content.data() + filled, kChunk);
        if (got < 0 && errno == EINTR) {
            content.resize(filled);
            continue;
        }
        if (got < 0)
            return false;
        content.resize(filled + static_cast<std::size_t>(got));
        if (got == 0)
            break;
        if (nMostLines > 0) {
            const std::size_t end = EndOfLine(content, filled, nMostLines, nLines);
            if (end != std::string::npos) {
                content.resize(end);
                break;
            }
        }
        // Checked once the chunk is in, so content may briefly exceed maxBytes by up to kChunk.
        if (content.size() > maxBytes)
            return false;
    }
    bytes = std::move(content);
    return true;
}

Result ReadWhole(const std::string& path, std::size_t maxBytes, std::string& bytes)
{
    bytes.clear();
    JudgedOpen::Opened opened = JudgedOpen::OpenRegular(path, O_RDONLY);
    if (!opened.fd.IsOpen()) {
        if (JudgedOpen::IsMissing(opened.error))
            return Result::Missing;
        // A regular file that would not open, say for lack of permission, still counts as TooLarge
        // when its size is over the limit.
        return opened.error == EINVAL || !S_ISREG(opened.file.st_mode) || std::size_t(opened.file.st_size) <= maxBytes
                   ? Result::Refused
                   : Result::TooLarge;
    }
    if (static_cast<std::size_t>(opened.file.st_size) > maxBytes)
        return Result::TooLarge;
    return ReadFrom(opened.fd.Get(), maxBytes, 0, bytes) ? Result::Read : Result::Refused;
}

} // namespace BoundedRead
