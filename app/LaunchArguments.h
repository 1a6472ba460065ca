#pragma once

#include <string>
#include <vector>

// The program's arguments as the application reads them, with a tumbler:
// link's text moved out of the memory that /proc/PID/cmdline shows: every
// user of the machine may read a process's command line, and a network
// game's link carries its secret.
class CLaunchArguments
{
public:
    // Blanks each tumbler: argument in argv; the copies keep it.
    CLaunchArguments(int argc, char** argv);
    CLaunchArguments(const CLaunchArguments&) = delete;
    CLaunchArguments& operator=(const CLaunchArguments&) = delete;

    int& Count() { return m_nCount; }
    char** Values() { return m_arrPointers.data(); }

private:
    std::vector<std::string> m_arrCopies;
    std::vector<char*> m_arrPointers;
    int m_nCount;
};
