#include "IniEscapes.h"


namespace {

bool IsHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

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

void ChopTrailingBlanks(std::string& text, std::size_t limit)
{
    std::size_t end = text.size();
    while (end > limit && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    text.resize(end);
}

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
        qsizetype firstDigit = i + 1;
        qsizetype digits = 2;
        if (decoded[firstDigit] == u'U') {
            ++firstDigit;
            digits = 4;
        }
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
    std::string text;
    // Escaped characters are numbers of UTF-16 units, gathered so that a pair of escapes
    // can make one character; the text between escapes is taken byte for byte.
    QString escaped;
    const qsizetype size = raw.size();
    qsizetype i = 0;
    bool inQuotes = false;
    bool quoted = false;
    bool chopAtEnd = true;
    std::size_t chopLimit = 0;
    const auto skipBlanks = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
    };
    const auto flushEscaped = [&] {
        if (escaped.isEmpty())
            return;
        const QByteArray utf8 = escaped.toUtf8();
        text.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        escaped.clear();
        chopLimit = text.size();
    };
    // Adds an escaped character's code; false when the value ends with it.
    const auto appendCode = [&](char16_t code) {
        escaped += QChar(code);
        chopAtEnd = i < size;
        return chopAtEnd;
    };
    skipBlanks();
    while (i < size) {
        const char ch = raw[i];
        if (ch == '\\') {
            ++i;
            if (i >= size) {
                chopAtEnd = false;
                break;
            }
            const char next = raw[i++];
            if (const char simple = SimpleEscape(next)) {
                escaped += QLatin1Char(simple);
                continue;
            }
            if (next == 'x') {
                if (i >= size) {
                    chopAtEnd = false;
                    break;
                }
                if (IsHexDigit(static_cast<char16_t>(raw[i]))) {
                    char16_t code = 0;
                    while (i < size && IsHexDigit(static_cast<char16_t>(raw[i])))
                        code = static_cast<char16_t>((code << 4) + HexValue(raw[i++]));
                    if (!appendCode(code))
                        break;
                    continue;
                }
            } else if (IsOctalDigit(next)) {
                auto code = static_cast<char16_t>(next - '0');
                while (i < size && IsOctalDigit(raw[i]))
                    code = static_cast<char16_t>((code << 3) + (raw[i++] - '0'));
                if (!appendCode(code))
                    break;
                continue;
            } else if (next == '\n' || next == '\r') {
                if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != next)
                    ++i;
            }
            flushEscaped();
            chopLimit = text.size();
            continue;
        }
        flushEscaped();
        if (ch == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopLimit = text.size();
            }
            continue;
        }
        qsizetype runEnd = i + 1;
        while (runEnd < size && raw[runEnd] != '\\' && raw[runEnd] != '"')
            ++runEnd;
        text.append(raw.data() + i, static_cast<std::size_t>(runEnd - i));
        i = runEnd;
    }
    flushEscaped();
    if (chopAtEnd && !quoted)
        ChopTrailingBlanks(text, chopLimit);
    return text;
}

void AppendEscapedText(std::string_view text, QByteArray& out)
{
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeHexDigits = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch == ';' || ch == ',' || ch == '=')
            needsQuotes = true;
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
            // A byte order mark right after an escape would start a run of text that
            // Qt's reader decodes afresh, and be taken for a mark and dropped.
            if (ch <= 0x1F) {
                out += "\\x" + QByteArray::number(ch, 16);
                escapeHexDigits = true;
            } else if (text.substr(i, kByteOrderMark.size()) == kByteOrderMark) {
                out += "\\xfeff";
                escapeHexDigits = true;
                i += kByteOrderMark.size() - 1;
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

} // namespace IniEscapes
