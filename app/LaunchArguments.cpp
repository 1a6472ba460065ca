/*
 * Copies the arguments before blanking link text in argv.
 */
#include "LaunchArguments.h"

#include <cstring>
#include <strings.h>

CLaunchArguments::CLaunchArguments(int argc, char** argv) : m_nCount(argc)
{
    m_arrCopies.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) {
        m_arrCopies.emplace_back(argv[i]);
        if (i > 0 && ::strncasecmp(argv[i], "tumbler:", 8) == 0)
            std::memset(argv[i] + 8, ' ', std::strlen(argv[i] + 8));
    }
    // Pointers come after all the copies: moving a short string would move its text.
    for (std::string& copy : m_arrCopies)
        m_arrPointers.push_back(copy.data());
    m_arrPointers.push_back(nullptr);
}
