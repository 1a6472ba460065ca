#pragma once

#include <QByteArray>
#include <QString>

#include <sched.h>
#include <sys/mount.h>

// A file system mounted for one test. The test process first moves into a
// mount namespace of its own, so whatever it mounts vanishes with it, even
// when it crashes, and nothing outside ever sees it. Needs root; IsMounted()
// is false where mounting is not allowed.
class PrivateMount
{
public:
    // e.g. PrivateMount(dir, "tmpfs", "size=64k")
    PrivateMount(const QString& folder, const char* type, const char* options) : m_folder(folder.toLocal8Bit())
    {
        m_bMounted = EnterOwnNamespace() && ::mount(type, m_folder.constData(), type, 0, options) == 0;
    }

    ~PrivateMount()
    {
        if (m_bMounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }

    PrivateMount(const PrivateMount&) = delete;
    PrivateMount& operator=(const PrivateMount&) = delete;

    bool IsMounted() const { return m_bMounted; }

    bool MakeReadOnly()
    {
        return m_bMounted && ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    static bool EnterOwnNamespace()
    {
        static const bool bEntered =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return bEntered;
    }

    QByteArray m_folder;
    bool m_bMounted = false;
};
