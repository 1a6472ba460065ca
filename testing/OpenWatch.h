/*
 * The kernel queues open events on one inotify descriptor, and each WasOpened call drains that
 * queue, so calling it just before the step under test discards earlier opens.
 */
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

// Reports whether anything opened the watched file since the last look.
class OpenWatch
{
public:
    explicit OpenWatch(const char* path) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        m_bWatching = m_fd >= 0 && ::inotify_add_watch(m_fd, path, IN_OPEN | IN_DONT_FOLLOW) >= 0;
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool IsWatching() const { return m_bWatching; }

    bool WasOpened()
    {
        alignas(inotify_event) char buffer[4096];
        bool bOpened = false;
        // The descriptor is non-blocking: once the queue is empty, read returns -1 and ends the
        // loop instead of waiting.
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                bOpened = bOpened || (event->mask & IN_OPEN);
                // Events vary in length, as len bytes of name follow the fixed part.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return bOpened;
    }

private:
    int m_fd;
    bool m_bWatching = false;
};
