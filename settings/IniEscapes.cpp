/*
 * Converts INI keys and values between their written form and plain text. Keys work on UTF-16
 * characters, while values work on bytes, so that text which is not UTF-8 survives the round trip.
 * Unescape hands a value to a ValueReader, whose Read loop sends each backslash, quote or plain
 * run to its own method; these share the position m_i, the output m_text and the pending
 * m_escaped. The other three functions append to a buffer the caller owns and leave what it
 * already holds untouched.
 */
#include "IniEscapes.h"

namespace {

bool IsHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that IsHexDigit accepted; anything else falls through to the upper-case
// branch and gives a meaningless number.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// Bytes before limit stay even when they are blanks, which protects blanks that came from an
// escape.
void ChopTrailingBlanks(std::string& text, std::size_t limit)
{
    std::size_t end = text.size();
    while (end > limit && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    text.resize(end);
}

// Returns 0 for a character that has no simple escape. A written \0 therefore also gets 0 here and
// is read as an octal number instead.
char SimpleEscape(char c)
{
    switch (c) {
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    case 'v':
        return '\v';
    case '"':
        return '"';
    case '?':
        return '?';
    case '\'':
        return '\'';
    case '\\':
        return '\\';
    default:
        return 0;
    }
}

// Reads one value: runs of plain bytes are taken as they stand, escaped
// characters are gathered as UTF-16 units so that a pair of escapes can make
// one character, and quotes group blanks that would otherwise be dropped.
class ValueReader
{
public:
    explicit ValueReader(QByteArrayView raw) : m_raw(raw), m_size(raw.size()) {}

    // Good for one call per reader, since the result is moved out of m_text and the position stays
    // at the end.
    std::string Read()
    {
        SkipBlanks();
        bool bGoOn = true;
        while (bGoOn && m_i < m_size) {
            const char ch = m_raw[m_i];
            if (ch == '\\') {
                ++m_i;
                bGoOn = ReadEscape();
                continue;
            }
            // Pending escapes must reach m_text before any plain bytes do, or the output would be
            // out of order. Consecutive escapes skip this, so \xd83d\xde00 is converted as a pair
            // into one four-byte character.
            FlushEscaped();
            if (ch == '"')
                ReadQuote();
            else
                ReadRun();
        }
        FlushEscaped();
        // A single quote anywhere in the value turns this trimming off, even for blanks outside
        // the quotes.
        if (m_bChopAtEnd && !m_bQuoted)
            ChopTrailingBlanks(m_text, m_chopLimit);
        return std::move(m_text);
    }

private:
    void SkipBlanks()
    {
        while (m_i < m_size && (m_raw[m_i] == ' ' || m_raw[m_i] == '\t'))
            ++m_i;
    }

    void FlushEscaped()
    {
        if (m_escaped.isEmpty())
            return;
        const QByteArray utf8 = m_escaped.toUtf8();
        m_text.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        m_escaped.clear();
        // Whatever an escape produced is now out of reach of the trimming: a value ending in \t
        // keeps its tab.
        m_chopLimit = m_text.size();
    }

    // Adds an escaped character's code; false when the value ends with it.
    bool AppendCode(char16_t code)
    {
        m_escaped += QChar(code);
        m_bChopAtEnd = m_i < m_size;
        return m_bChopAtEnd;
    }

    // After a backslash; false when the value ends inside the escape.
    bool ReadEscape()
    {
        if (m_i >= m_size) {
            m_bChopAtEnd = false;
            return false;
        }
        const char next = m_raw[m_i++];
        if (const char simple = SimpleEscape(next)) {
            m_escaped += QLatin1Char(simple);
            return true;
        }
        if (next == 'x') {
            if (m_i >= m_size) {
                m_bChopAtEnd = false;
                return false;
            }
            if (IsHexDigit(static_cast<char16_t>(m_raw[m_i]))) {
                char16_t code = 0;
                // Takes as many hex digits as follow, keeping the low 16 bits: \x12345 gives
                // 0x2345.
                while (m_i < m_size && IsHexDigit(static_cast<char16_t>(m_raw[m_i])))
                    code = static_cast<char16_t>((code << 4) + HexValue(m_raw[m_i++]));
                return AppendCode(code);
            }
        } else if (IsOctalDigit(next)) {
            auto code = static_cast<char16_t>(next - '0');
            while (m_i < m_size && IsOctalDigit(m_raw[m_i]))
                code = static_cast<char16_t>((code << 3) + (m_raw[m_i++] - '0'));
            return AppendCode(code);
        } else if (next == '\n' || next == '\r') {
            // A backslash before a line break joins the lines.
            if (m_i < m_size && (m_raw[m_i] == '\n' || m_raw[m_i] == '\r') && m_raw[m_i] != next)
                ++m_i;
        }
        // Reached by joined lines, by \x without a hex digit and by unknown escapes; none adds a
        // character, so \q vanishes whole.
        FlushEscaped();
        // Set here as well because FlushEscaped returns early, leaving the limit alone, when
        // nothing is pending.
        m_chopLimit = m_text.size();
        return true;
    }

    void ReadQuote()
    {
        ++m_i;
        m_bQuoted = true;
        m_bInQuotes = !m_bInQuotes;
        if (!m_bInQuotes) {
            // Blanks after a closing quote are dropped, so "a" "b" reads as ab.
            SkipBlanks();
            m_chopLimit = m_text.size();
        }
    }

    void ReadRun()
    {
        // The first byte needs no test, as Read has already ruled out a backslash or quote there;
        // starting one further on also guarantees progress.
        qsizetype runEnd = m_i + 1;
        while (runEnd < m_size && m_raw[runEnd] != '\\' && m_raw[runEnd] != '"')
            ++runEnd;
        m_text.append(m_raw.data() + m_i, static_cast<std::size_t>(runEnd - m_i));
        m_i = runEnd;
    }

    QByteArrayView m_raw;
    qsizetype m_size;
    qsizetype m_i = 0;
    std::string m_text;
    QString m_escaped;
    bool m_bInQuotes = false;
    bool m_bQuoted = false;
    bool m_bChopAtEnd = true;
    std::size_t m_chopLimit = 0;
};

} // namespace

namespace IniEscapes {

// Appends, so key may already hold a section prefix. UTF-8 is decoded before the escapes, which
// means that each escape names one UTF-16 unit and not a byte.
void AppendUnescapedKey(QByteArrayView raw, QString& key)
{
    const QString decoded = QString::fromUtf8(raw);
    const qsizetype size = decoded.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar ch = decoded[i];
        if (ch == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == size - 1) {
            key += ch;
            ++i;
            continue;
        }
        qsizetype firstDigit = i + 1;
        qsizetype digits = 2;
        if (decoded[firstDigit] == u'U') {
            ++firstDigit;
            digits = 4;
        }
        bool ok = false;
        // A short or malformed number leaves ok false; the '%' is then kept as text and reading
        // resumes just after it, so "%4" stays "%4".
        const ushort code =
            firstDigit + digits <= size ? QStringView(decoded).sliced(firstDigit, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = firstDigit + digits;
    }
}

// Works per UTF-16 unit: é becomes %E9, and a character above U+FFFF becomes two %U escapes, one
// per surrogate. A literal '%' or '\' is escaped by number too, so neither can be mistaken for
// notation when read back.
void AppendEscapedKey(QStringView key, QByteArray& out)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == '/') {
            out += '\\';
        } else if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                   ch == '-' || ch == '.') {
            out += static_cast<char>(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += kHex[ch >> 4];
            out += kHex[ch & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(ch >> shift) & 0xF];
        }
    }
}

std::string Unescape(QByteArrayView raw)
{
    return ValueReader(raw).Read();
}

void AppendEscapedText(std::string_view text, QByteArray& out)
{
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Marks where this value begins, so that the quoting below looks at and wraps only its own
    // text.
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeHexDigits = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // The flag stays set through a whole row of hex digits, as each is itself written as a
        // number. Byte 1 followed by "ab" becomes \x1\x61\x62; a plain 'a' would have been read as
        // \x1a.
        if (escapeHexDigits && IsHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeHexDigits = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            // The reader takes any octal digits that follow, so a '1' after a zero byte is written
            // \x31 to keep it out of the number.
            escapeHexDigits = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(ch);
            break;
        default:
            // A byte order mark right after an escape would start a run of text that
            // Qt's reader decodes afresh, and be taken for a mark and dropped.
            if (ch <= 0x1F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeHexDigits = true;
            } else if (text.substr(i, kByteOrderMark.size()) == kByteOrderMark) {
                out += "\\xfeff";
                escapeHexDigits = true;
                // Skips the mark's other two bytes; the loop's own step covers the first.
                i += kByteOrderMark.size() - 1;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    // Testing for spaces is enough, since tabs have already become \t. The size check keeps empty
    // text from reading out[start], and it is written as nothing, without quotes.
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

} // namespace IniEscapes
