#pragma once

#include "AddressSanitizer.h"

#include <cstdio>

#include <unistd.h>

// The process's resident set in KiB, from /proc/self/statm; 0 when unknown.
// Under AddressSanitizer freed memory sits in quarantine for a while, so the
// figure then says little about leaks: LeakSanitizer answers that instead.
inline long ResidentKiB()
{
    long size = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    const bool bRead = std::fscanf(statm, "%ld %ld", &size, &resident) == 2;
    std::fclose(statm);
    return bRead ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

constexpr bool kResidentMemoryMeansLeaks = !kUnderAddressSanitizer;
