/*
 * Turns the simulator's command line into checked options, or into one line of text naming the
 * first problem found. Parse() walks the words once, fills a SimOptions that starts from its
 * defaults, and hands the network options to ParseNetworkOption(). Rule changes are held back
 * until the walk is over, and CheckNetworkRun() then judges which options go together, since both
 * depend on words that may come in any order. User text quoted in a message goes through
 * Printable() first.
 */
#include "SimOptions.h"

#include "RuleBooks.h"
#include "RuleSetText.h"

#include <charconv>

namespace {

// Takes digits only, over the whole text: from_chars accepts no sign or space for an unsigned
// type, ptr must reach the end, and a number too big for 64 bits comes back as an error. So "12"
// gives 12, while "", "-1", "+5" and "12x" give nothing.
std::optional<std::uint64_t> ParseUnsigned(const std::string& text, std::uint64_t max)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > max)
        return std::nullopt;
    return value;
}

// The length of the well-formed UTF-8 sequence at text[i] and its code point,
// or a length of 0 where the bytes there are not UTF-8 (stray continuation
// bytes, overlong forms, surrogates, truncated sequences, beyond U+10FFFF).
std::size_t Utf8Sequence(const std::string& text, std::size_t i, char32_t& codePoint)
{
    struct Form
    {
        unsigned char mask, lead;
        std::size_t length;
        char32_t min;
    };
    // A lead byte belongs to the one form whose masked bits match, and its bits outside the mask
    // start the code point. min is the smallest value that needs that length, so C0 80, which
    // decodes to 0 in two bytes, is turned down as overlong.
    static constexpr Form kForms[] = {
        {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const auto lead = static_cast<unsigned char>(text[i]);
    for (const Form& form : kForms) {
        if ((lead & form.mask) != form.lead)
            continue;
        // Checked before any continuation byte is read, so a sequence cut off by the end of the
        // text is not read past it.
        if (text.size() - i < form.length)
            return 0;
        codePoint = lead & static_cast<unsigned char>(~form.mask);
        for (std::size_t k = 1; k < form.length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return 0;
            // Each continuation byte adds six bits: C3 A9 starts at 3, then 3 << 6 | 0x29 gives
            // 0xE9.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const bool bSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
        return codePoint < form.min || codePoint > 0x10FFFF || bSurrogate ? 0 : form.length;
    }
    // A stray continuation byte (80 to BF) or a byte from F8 up matches no form.
    return 0;
}

// A word of the command line as an error message quotes it: the message is one
// line of text for any terminal, so control characters (line breaks above all)
// and bytes that are not UTF-8 are shown as escapes.
std::string Printable(const std::string& word)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (std::size_t i = 0; i < word.size();) {
        char32_t codePoint = 0;
        std::size_t length = Utf8Sequence(word, i, codePoint);
        // Takes in DEL and the C1 controls, which UTF-8 holds in two bytes: U+0085 is shown as
        // \xC2\x85.
        const bool bControl = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
        if (length == 0 || bControl) {
            // An invalid byte is escaped alone, so reading resumes at the very next byte and valid
            // text after it still shows as itself.
            length = length == 0 ? 1 : length;
            for (std::size_t k = 0; k < length; ++k) {
                const auto c = static_cast<unsigned char>(word[i + k]);
                if (c == '\n')
                    shown += "\\n";
                else if (c == '\r')
                    shown += "\\r";
                else
                    shown += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
            }
        } else {
            shown.append(word, i, length);
        }
        i += length;
    }
    return shown;
}

// Exact and case-sensitive: "Normal" is refused.
bool IsSkillWord(const std::string& word)
{
    return word == "DARING" || word == "NORMAL" || word == "CAUTIOUS" || word == "EXPERT";
}

// An empty text gives no words, but an empty word beside a comma is kept: "DARING," gives "DARING"
// and "", which the skill check in Parse() then refuses.
std::vector<std::string> SplitSeats(const std::string& text)
{
    std::vector<std::string> words;
    if (text.empty())
        return words;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // At the last word comma is npos, and substr() cuts the oversized length to what is left.
        words.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return words;
        start = comma + 1;
    }
}

// Joined as in a sentence: three names read "A, B and C", two "A and B".
std::string BookNames()
{
    std::string names;
    const auto books = RuleBooks::Named();
    for (std::size_t i = 0; i < books.size(); ++i)
        names += (i == 0 ? "" : i + 1 == books.size() ? " and " : ", ") + std::string(books[i].name);
    return names;
}

} // namespace

SimOptions::Result SimOptions::Parse(const std::vector<std::string>& args)
{
    SimOptions o;
    auto fail = [](std::string message) { return Result{std::nullopt, std::move(message)}; };
    // The book first, whatever the order: each --rule changes one rule of it.
    std::vector<std::string> ruleAssignments;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Split at the first '=' only, so --rule=KEY=VALUE keeps KEY=VALUE whole as its value.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.erase(eq);
        }
        const bool bFlag =
            name == "--trace" || name == "--json" || name == "--solve" || name == "--help" || name == "-h";
        if (bFlag) {
            if (inlineValue)
                return fail("option " + name + " takes no value");
            if (name == "--trace")
                o.bTrace = true;
            else if (name == "--json")
                o.bJson = true;
            else if (name == "--solve")
                o.bSolve = true;
            else
                o.bHelp = true;
            continue;
        }
        const bool bNetworkOption =
            name == "--host" || name == "--address" || name == "--wait" || name == "--join" || name == "--skill";
        // Tested before a value is looked for, so an unknown last word is reported as unknown and
        // not as lacking a value.
        if (name != "--seats" && name != "--games" && name != "--seed" && name != "--threads" && name != "--rules" &&
            name != "--rule" && !bNetworkOption)
            return fail("unknown option: " + Printable(args[i]));
        if (!inlineValue && i + 1 >= args.size())
            return fail("option " + name + " needs a value");
        // Taking the next word moves i past it, so the loop does not read it again as an option.
        const std::string value = inlineValue ? *inlineValue : args[++i];

        if (bNetworkOption) {
            if (std::string error = ParseNetworkOption(o, name, value); !error.empty())
                return fail(error);
        } else if (name == "--rules") {
            const std::optional<RuleSet> book = RuleBooks::Find(value);
            if (!book)
                return fail("--rules: there is no book \"" + Printable(value) + "\"; the books are " + BookNames());
            // Replaces the whole rule set, so the last --rules given wins.
            o.rules = *book;
        } else if (name == "--rule") {
            ruleAssignments.push_back(value);
        } else if (name == "--seats") {
            o.seats = SplitSeats(value);
            if (o.seats.empty())
                return fail("--seats needs at least one skill");
            if (o.seats.size() > 6)
                return fail("--seats takes at most 6 skills, got " + std::to_string(o.seats.size()));
            // The seats' words end up in the summary's columns and its JSON, so
            // only the four words the computer plays are let through.
            for (std::size_t seat = 0; seat < o.seats.size(); ++seat)
                if (!IsSkillWord(o.seats[seat]) && o.seats[seat] != kNetworkSeat)
                    return fail("--seats: \"" + Printable(o.seats[seat]) + "\" for seat " + std::to_string(seat + 1) +
                                " is not a skill word; the words are DARING, NORMAL, CAUTIOUS and EXPERT");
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
    // Applied in the order given, on the book chosen above or, without one, on the default rules.
    for (const std::string& assignment : ruleAssignments)
        if (const std::optional<std::string> problem = RuleSetText::Apply(o.rules, assignment))
            return fail("--rule: " + Printable(*problem));
    // Needs the finished options: --join may come after the --seats it rules out.
    if (std::string error = CheckNetworkRun(o, args); !error.empty())
        return fail(error);
    // The invitation carries no rules, so every copy plays the game's own.
    if ((o.IsHost() || o.IsGuest()) && !(o.rules == RuleSet{}))
        return fail("--rules and --rule do not go with --host or --join: a network game plays Tumbler's own rules");
    return Result{o, {}};
}

// Returns the message for a refused value, or an empty string once the value is stored in o. The
// length limit comes first, and its message leaves the long value out.
std::string SimOptions::ParseNetworkOption(SimOptions& o, const std::string& name, const std::string& value)
{
    if (value.size() > kLongestArgument)
        return name + " takes at most " + std::to_string(kLongestArgument) + " bytes";
    if (name == "--host") {
        const auto n = ParseUnsigned(value, 65535);
        if (!n)
            return "--host must be a port from 0 (any free one) to 65535: " + Printable(value);
        o.hostPort = static_cast<std::uint16_t>(*n);
    } else if (name == "--wait") {
        const auto n = ParseUnsigned(value, kMostWaitSeconds);
        if (!n || *n < 1)
            return "--wait must be a whole number of seconds from 1 to " + std::to_string(kMostWaitSeconds) + ": " +
                   Printable(value);
        o.waitSeconds = static_cast<unsigned>(*n);
    } else if (name == "--skill") {
        if (!IsSkillWord(value))
            return "--skill: \"" + Printable(value) +
                   "\" is not a skill word; the words are DARING, NORMAL, CAUTIOUS "
                   "and EXPERT";
        o.strJoinSkill = value;
    } else if (value.empty()) {
        // Reached by --address and --join only, as the other names have their own checks above. An
        // empty link must not get through: IsGuest() knows a guest by a link that is not empty, so
        // the run would pass for a local one.
        return name + " needs a value";
    } else if (name == "--address") {
        o.strAddress = value;
    } else {
        o.strJoinLink = value;
    }
    return {};
}

// A NETWORK seat only in a hosted run; a guest takes its game from the host.
std::string SimOptions::CheckNetworkRun(const SimOptions& o, const std::vector<std::string>& args)
{
    // Looks at the words themselves, because an option set to its default, such as --games 1000,
    // leaves no mark in o. Both forms match, --wait 5 and --wait=5.
    auto given = [&args](const char* option) {
        for (const std::string& arg : args)
            if (arg == option || arg.rfind(std::string(option) + "=", 0) == 0)
                return true;
        return false;
    };
    if (!o.IsHost()) {
        for (std::size_t seat = 0; seat < o.seats.size(); ++seat)
            if (o.seats[seat] == kNetworkSeat)
                return "--seats: NETWORK for seat " + std::to_string(seat + 1) + " needs --host";
        if (given("--address"))
            return "--address goes with --host";
        // Unlike --address, a wait has a meaning on either side of a network game, so a guest may
        // give it too.
        if (!o.IsGuest() && given("--wait"))
            return "--wait goes with --host or --join";
    }
    if (o.IsHost() && (o.IsGuest() || o.bSolve))
        return "--host goes with neither --join nor --solve";
    if (!o.IsGuest() && given("--skill"))
        return "--skill goes with --join";
    if (o.IsGuest())
        for (const char* option : {"--seats", "--games", "--seed", "--threads", "--trace", "--json", "--solve"})
            if (given(option))
                return std::string("--join takes the game from the host: ") + option + " goes without it";
    return {};
}
