#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Lets file permissions apply to this thread although it runs as root, by
// lowering the capabilities that override them for one test; they stay
// permitted and are raised again afterwards. Without root the permissions
// apply anyway, so IsActive() is then true as well.
class NoRootOverride
{
public:
    NoRootOverride()
    {
        if (::geteuid() != 0) {
            m_bActive = true;
            return;
        }
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_bLowered = ::syscall(SYS_capset, &m_header, lowered) == 0;
        m_bActive = m_bLowered;
    }

    ~NoRootOverride()
    {
        if (m_bLowered)
            ::syscall(SYS_capset, &m_header, m_saved);
    }

    NoRootOverride(const NoRootOverride&) = delete;
    NoRootOverride& operator=(const NoRootOverride&) = delete;

    bool IsActive() const { return m_bActive; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_bLowered = false;
    bool m_bActive = false;
};
