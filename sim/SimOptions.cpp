#include "SimOptions.h"

#include <charconv>

namespace {

std::optional<std::uint64_t> ParseUnsigned(const std::string& text, std::uint64_t max)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > max)
        return std::nullopt;
    return value;
}

// A word of the command line as an error message quotes it: the message is one
// line, so control characters, line breaks above all, are shown as escapes.
std::string Printable(const std::string& word)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const unsigned char c : word) {
        if (c == '\n')
            shown += "\\n";
        else if (c == '\r')
            shown += "\\r";
        else if (c < 0x20 || c == 0x7F)
            shown += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
        else
            shown += static_cast<char>(c);
    }
    return shown;
}

std::vector<std::string> SplitSeats(const std::string& text)
{
    std::vector<std::string> words;
    if (text.empty())
        return words;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        words.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return words;
        start = comma + 1;
    }
}

} // namespace

SimOptions::Result SimOptions::Parse(const std::vector<std::string>& args)
{
    SimOptions o;
    auto fail = [](std::string message) { return Result{std::nullopt, std::move(message)}; };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.erase(eq);
        }
        const bool bFlag = name == "--trace" || name == "--json" || name == "--help" || name == "-h";
        if (bFlag) {
            if (inlineValue)
                return fail("option " + name + " takes no value");
            if (name == "--trace")
                o.bTrace = true;
            else if (name == "--json")
                o.bJson = true;
            else
                o.bHelp = true;
            continue;
        }
        if (name != "--seats" && name != "--games" && name != "--seed" && name != "--threads")
            return fail("unknown option: " + Printable(args[i]));
        if (!inlineValue && i + 1 >= args.size())
            return fail("option " + name + " needs a value");
        const std::string value = inlineValue ? *inlineValue : args[++i];

        if (name == "--seats") {
            o.seats = SplitSeats(value);
            if (o.seats.empty())
                return fail("--seats needs at least one skill");
            if (o.seats.size() > 6)
                return fail("--seats takes at most 6 skills, got " + std::to_string(o.seats.size()));
        } else if (name == "--games") {
            const auto n = ParseUnsigned(value, kMaxGames);
            if (!n)
                return fail("--games must be a whole number from 1 to " + std::to_string(kMaxGames) + ": " +
                            Printable(value));
            if (*n < 1)
                return fail("--games must be at least 1");
            o.nGames = *n;
        } else if (name == "--seed") {
            const auto n = ParseUnsigned(value, UINT32_MAX);
            if (!n)
                return fail("--seed must be a whole number from 0 to 4294967295: " + Printable(value));
            o.seed = static_cast<std::uint32_t>(*n);
        } else {
            const auto n = ParseUnsigned(value, kMaxThreads);
            if (!n)
                return fail("--threads must be a whole number from 1 to " + std::to_string(kMaxThreads) + ": " +
                            Printable(value));
            if (*n < 1)
                return fail("--threads must be at least 1");
            o.nThreads = static_cast<unsigned>(*n);
        }
    }
    return Result{o, {}};
}
