// Any bytes as tumbler-sim's arguments, one word per NUL-separated piece: the
// parser either gives options the simulator can run with, or a one-line error.

#include "FuzzCheck.h"
#include "SimOptions.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    if (!bytes.empty()) {
        for (size_t start = 0;;) {
            const size_t nul = bytes.find('\0', start);
            args.push_back(bytes.substr(start, nul - start));
            if (nul == std::string::npos)
                break;
            start = nul + 1;
        }
    }

    const SimOptions::Result result = SimOptions::Parse(args);
    if (result.options) {
        const SimOptions& o = *result.options;
        FUZZ_CHECK(!o.seats.empty() && o.seats.size() <= 6, "accepted with %zu seats", o.seats.size());
        FUZZ_CHECK(o.nGames >= 1 && o.nGames <= SimOptions::kMaxGames, "accepted with %llu games",
                   static_cast<unsigned long long>(o.nGames));
        FUZZ_CHECK(o.nThreads <= SimOptions::kMaxThreads, "accepted with %u threads", o.nThreads);
        FUZZ_CHECK(result.error.empty(), "accepted, yet with the error \"%s\"", result.error.c_str());
    } else {
        FUZZ_CHECK(!result.error.empty(), "refused without an error");
        FUZZ_CHECK(result.error.find_first_of("\r\n") == std::string::npos,
                   "the error \"%s\" breaks the line it is printed on", result.error.c_str());
    }
    return 0;
}
