#pragma once

#include <cstddef>
#include <streambuf>
#include <vector>

// A buffered stream buffer over a file descriptor that checks every write. The
// first failure is kept and every later write fails at once, so a stream over
// it turns bad and stays bad, and the caller can say why.
class FdStreamBuf : public std::streambuf
{
public:
    explicit FdStreamBuf(int fd, std::size_t bufferSize = 64 * 1024);
    ~FdStreamBuf() override; // flushes, but cannot report a failure: call Close() for that
    FdStreamBuf(const FdStreamBuf&) = delete;
    FdStreamBuf& operator=(const FdStreamBuf&) = delete;

    // The errno of the first failed write, or 0 while all have succeeded.
    int Error() const { return m_nError; }
    // Fails the stream as a write would with error, for a reader known to be gone.
    void Fail(int error);
    // Writes what is held and closes the descriptor, whose close can report a
    // write that failed late. False, with Error() set, when anything failed.
    bool Close();

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool Drain();
    bool WriteAll(const char* data, std::size_t size);

    int m_fd;
    std::vector<char> m_buffer;
    int m_nError = 0;
};
