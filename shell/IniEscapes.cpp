/*
 * Converts the keys and values of INI text between their escaped bytes and QString. Keys go
 * through AppendUnescapedKey and AppendEscapedKey, values through Unescape and AppendEscapedText,
 * and each writer escapes what its reader would otherwise take for syntax. The two writers and the
 * key reader append to what the caller's buffer already holds, so a section prefix or earlier list
 * items stay in front. Unescape instead builds a fresh Value in one pass over the bytes. Nothing
 * is kept between calls.
 */
#include "IniEscapes.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <utility>

namespace {

bool IsHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must have checked c with IsHexDigit: any other character falls through to the last
// return and gives a meaningless number.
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

// Characters before limit stay even if blank, since they came from an escape and were meant.
void ChopTrailingBlanks(QString& text, qsizetype limit)
{
    qsizetype end = text.size();
    while (end > limit && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    text.truncate(end);
}

// Returns 0 when c is not a one-letter escape, so "\0" is not found here and Unescape reads it as
// an octal number.
char SimpleEscape(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case '"': return '"';
    case '?': return '?';
    case '\'': return '\'';
    case '\\': return '\\';
    default: return 0;
    }
}

} // namespace

namespace IniEscapes {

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
        // A '%' in last place was kept above, so there is a character here to test for 'U'.
        qsizetype firstDigit = i + 1;
        qsizetype digits = 2;
        if (decoded[firstDigit] == u'U') {
            ++firstDigit;
            digits = 4;
        }
        // Stays false when too few characters are left; the '%' is then kept as itself and the
        // text after it read normally, so "%4" gives "%4" while "%41" gives "A".
        bool ok = false;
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

// Works on UTF-16 units, so a character above U+FFFF becomes two groups: U+1F600 is written
// "%UD83D%UDE00". A backslash becomes "%5C", or it would read back as '/'.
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

Value Unescape(QByteArrayView raw)
{
    Value value;
    QString& text = value.text;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const qsizetype size = raw.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool itemQuoted = false;
    bool chopAtEnd = true;
    const auto skipBlanks = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    skipBlanks();
    // Length of text that trailing-blank chopping must leave alone. For a value of 'a', the escape
    // "\t" and two spaces, the limit is 2: the spaces go and the tab stays.
    qsizetype chopLimit = 0;
    // Appends an escaped character's code; false when the value ends with it.
    const auto appendCode = [&](char16_t code) {
        text += QChar(code);
        chopLimit = text.size();
        chopAtEnd = i < size;
        return chopAtEnd;
    };
    while (i < size) {
        const char ch = raw[i];
        if (ch == '\\') {
            ++i;
            // A lone backslash at the end is dropped, but the blanks before it are kept.
            if (i >= size) {
                chopAtEnd = false;
                break;
            }
            const char escaped = raw[i++];
            if (const char simple = SimpleEscape(escaped)) {
                text += QLatin1Char(simple);
                chopLimit = text.size();
                continue;
            }
            if (escaped == 'x') {
                if (i >= size) {
                    chopAtEnd = false;
                    break;
                }
                if (IsHexDigit(static_cast<char16_t>(raw[i]))) {
                    // Takes every hex digit that follows and keeps the low 16 bits, so "\x12345"
                    // gives U+2345.
                    char16_t code = 0;
                    while (i < size && IsHexDigit(static_cast<char16_t>(raw[i])))
                        code = static_cast<char16_t>((code << 4) + HexValue(raw[i++]));
                    if (!appendCode(code))
                        break;
                    continue;
                }
            } else if (IsOctalDigit(escaped)) {
                // Octal runs have no three-digit limit as in C; "\101" goes 1, 8, 65 and gives
                // "A".
                auto code = static_cast<char16_t>(escaped - '0');
                while (i < size && IsOctalDigit(raw[i]))
                    code = static_cast<char16_t>((code << 3) + (raw[i++] - '0'));
                if (!appendCode(code))
                    break;
                continue;
            } else if (escaped == '\n' || escaped == '\r') {
                if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != escaped)
                    ++i;
            }
            // Unknown escapes, "\x" without a digit and escaped line breaks add nothing to the
            // text.
            chopLimit = text.size();
            continue;
        }
        if (ch == '"') {
            ++i;
            itemQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
            continue;
        }
        if (ch == ',' && !inQuotes) {
            if (!itemQuoted)
                ChopTrailingBlanks(text, chopLimit);
            value.isList = true;
            value.list.append(std::exchange(text, QString()));
            itemQuoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
            continue;
        }
        // Starts one past i so that a comma inside quotes is taken as text and the loop moves on.
        // The stop bytes are ASCII, so they cannot split a UTF-8 character.
        qsizetype runEnd = i + 1;
        while (runEnd < size && raw[runEnd] != '\\' && raw[runEnd] != '"' && raw[runEnd] != ',')
            ++runEnd;
        text += fromUtf8(raw.sliced(i, runEnd - i));
        i = runEnd;
    }
    if (chopAtEnd && !itemQuoted)
        ChopTrailingBlanks(text, chopLimit);
    // The item after the last comma, possibly empty: "a," gives "a" and "".
    if (value.isList)
        value.list.append(text);
    return value;
}

void AppendEscapedText(const QString& text, QByteArray& out)
{
    // Qt writes these as bytes, one character per byte.
    const bool bytesByNumber = text.startsWith(QLatin1String("@ByteArray(")) ||
                               text.startsWith(QLatin1String("@Variant(")) ||
                               text.startsWith(QLatin1String("@DateTime("));
    // One encoder serves the whole text because it must remember a high surrogate until the low
    // one arrives in the next call.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeHexDigits = false;
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
        // U+0001 followed by "a" is written "\x1\x61"; a plain "\x1a" would read back as U+001A.
        // The flag stays set through the whole run of hex digits.
        if (escapeHexDigits && IsHexDigit(ch)) {
            out += "\\x" + QByteArray::number(ch, 16);
            continue;
        }
        escapeHexDigits = false;
        switch (ch) {
        case '\0':
            out += "\\0";
            escapeHexDigits = true;
            break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(ch);
            break;
        default:
            // A byte order mark in UTF-8 right after an escape would start a run of text
            // the reader decodes afresh, and be taken for a mark and dropped.
            if (ch <= 0x1F || ch == 0xFEFF || (ch >= 0x7F && bytesByNumber)) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeHexDigits = true;
            } else {
                out += toUtf8(QStringView(&qch, 1));
            }
        }
    }
    // Unescape would strip outer spaces and split at a bare comma. Tabs were already escaped, so
    // only spaces are tested, and the size check keeps an empty text from indexing past the end.
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

} // namespace IniEscapes
