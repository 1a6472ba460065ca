/*
 * Gathers output in one fixed buffer and passes it to write() when the buffer is full, synced or
 * closed. Drain and the direct path for large blocks both end in WriteAll, the one place that
 * calls write(), and the first error stored in m_nError stops all later output.
 */
#include "FdStreamBuf.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

FdStreamBuf::FdStreamBuf(int fd, std::size_t bufferSize) : m_fd(fd), m_buffer(bufferSize)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

FdStreamBuf::~FdStreamBuf()
{
    // After Close() the descriptor is -1 and nothing is left to do. Otherwise the held bytes are
    // written, but the descriptor stays open.
    if (m_fd >= 0)
        Drain();
}

void FdStreamBuf::Fail(int error)
{
    if (m_nError == 0)
        m_nError = error;
}

bool FdStreamBuf::Close()
{
    const bool bDrained = Drain();
    // Linux releases the descriptor even when close() is interrupted.
    const bool bClosed = ::close(m_fd) == 0 || errno == EINTR;
    if (!bClosed)
        Fail(errno);
    m_fd = -1;
    return bDrained && bClosed;
}

FdStreamBuf::int_type FdStreamBuf::overflow(int_type ch)
{
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

std::streamsize FdStreamBuf::xsputn(const char* data, std::streamsize size)
{
    const auto n = static_cast<std::size_t>(size);
    // With a buffer of 10 holding 8, a block of 5 drains the 8 and is then held, while a block of
    // 12 drains and goes straight out.
    if (n > static_cast<std::size_t>(epptr() - pptr())) {
        if (!Drain())
            return 0;
        // Too big to hold: straight through, without a copy.
        if (n >= m_buffer.size())
            return WriteAll(data, n) ? size : 0;
    }
    std::memcpy(pptr(), data, n);
    pbump(static_cast<int>(n));
    return size;
}

int FdStreamBuf::sync()
{
    return Drain() ? 0 : -1;
}

bool FdStreamBuf::Drain()
{
    const auto held = static_cast<std::size_t>(pptr() - pbase());
    // Resetting the pointers leaves the bytes in place for WriteAll. They count as gone even if
    // the write fails.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return held == 0 ? m_nError == 0 : WriteAll(m_buffer.data(), held);
}

bool FdStreamBuf::WriteAll(const char* data, std::size_t size)
{
    // write() may take only part of the data, so the rest is offered again.
    while (size > 0 && m_nError == 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written >= 0) {
            data += written;
            size -= static_cast<std::size_t>(written);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // An output left non-blocking by whoever shares it: wait until it takes more.
            pollfd ready{m_fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else if (errno != EINTR) {
            m_nError = errno;
        }
    }
    return m_nError == 0;
}
