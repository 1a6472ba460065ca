#include "IniFileFormat.h"

#include "IniEscapes.h"

#include <QList>

#include <array>
#include <utility>

namespace {

constexpr std::array<const char*, 6> kTypedPrefixes = {"@ByteArray(", "@Variant(", "@DateTime(",
                                                       "@Rect(",      "@Size(",    "@Point("};

bool IsLineSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

struct LogicalLine
{
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1; // index in the data of the first '=' outside quotes
};

// The next line at or after pos. A line break inside quotes or after a backslash does
// not end it; a ';' that starts a line makes the line a comment, skipped.
bool NextLine(QByteArrayView data, qsizetype& pos, LogicalLine& line)
{
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && IsLineSpace(data[start]))
        ++start;
    qsizetype i = start;
    bool ended = false;
    while (i < size && !ended) {
        const char ch = data[i++];
        switch (ch) {
        case '=':
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
            break;
        case '\n':
        case '\r':
            if (i == start + 1)
                ++start;
            else if (!inQuotes)
                ended = true;
            break;
        case '\\':
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char after = data[i];
                    if ((escaped == '\n' && after == '\r') || (escaped == '\r' && after == '\n'))
                        ++i;
                }
            }
            break;
        case '"':
            inQuotes = !inQuotes;
            break;
        case ';':
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && IsLineSpace(data[i]))
                    ++i;
                start = i;
            }
            break;
        default:
            break;
        }
    }
    if (ended)
        --i;
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

bool HasTypedPrefix(std::string_view text)
{
    for (const char* prefix : kTypedPrefixes) {
        if (text.starts_with(prefix))
            return true;
    }
    return false;
}

// A value whose text leaves no quote open and no backslash waiting for the next
// character, so that it reads the same wherever the writer puts it. A backslash
// before a final line break counts as waiting: it would take the writer's line end too.
bool IsSelfContained(QByteArrayView text)
{
    bool inQuotes = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            if (++i == text.size())
                return false;
            if (i + 1 == text.size() && (text[i] == '\n' || text[i] == '\r'))
                return false;
            continue;
        }
        if (text[i] == '"')
            inQuotes = !inQuotes;
    }
    return !inQuotes;
}

// The value's text to keep: as it stands, without the blanks around it where they do not
// count, unless it would not read the same elsewhere.
QByteArray KeptText(QByteArrayView raw)
{
    const std::string value = IniEscapes::Unescape(raw);
    qsizetype start = 0;
    while (start < raw.size() && (raw[start] == ' ' || raw[start] == '\t'))
        ++start;
    for (const QByteArrayView text : {raw.trimmed(), raw.sliced(start)}) {
        if (IsSelfContained(text) && IniEscapes::Unescape(text) == value)
            return text.toByteArray();
    }
    QByteArray escaped;
    IniEscapes::AppendEscapedText(value, escaped);
    return escaped;
}

// Qt looks keys up with their slashes tidied, so no other key could be read; and a
// key ending in '/' would be written ending in '\', which escapes the '=' after it.
bool IsReachableKey(const QString& key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QLatin1String("//"));
}

QString SectionPrefix(QByteArrayView name)
{
    const QByteArray bytes = name.toByteArray();
    if (bytes.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    QString prefix;
    if (bytes.compare("%general", Qt::CaseInsensitive) == 0)
        prefix = QString::fromLatin1(bytes.sliced(1));
    else
        IniEscapes::AppendUnescapedKey(bytes, prefix);
    return prefix + u'/';
}

} // namespace

CIniFileFormat::Entries CIniFileFormat::Read(QByteArrayView data)
{
    Entries entries;
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    QString section;
    qsizetype pos = 0;
    LogicalLine line;
    while (NextLine(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.length);
        if (text.startsWith('[')) {
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = text.size();
            section = SectionPrefix(text.first(close).sliced(1).trimmed());
            continue;
        }
        if (line.equals < 0)
            continue;
        const qsizetype equals = line.equals - line.start;
        QString key = section;
        IniEscapes::AppendUnescapedKey(text.first(equals).trimmed(), key);
        if (IsReachableKey(key))
            entries.insert(key, KeptText(text.sliced(equals + 1)));
    }
    return entries;
}

QByteArray CIniFileFormat::Write(const Entries& entries)
{
    // Section name to its keys, each with its text; both sorted by name, the keys already
    // by the map's order, as every key of a section starts with the same name and '/'.
    QMap<QString, QList<std::pair<QString, const QByteArray*>>> sections;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const QString& fullKey = entry.key();
        const qsizetype slash = fullKey.indexOf(u'/');
        const QString section = slash < 0 ? QString() : fullKey.first(slash);
        QString key = slash < 0 ? fullKey : fullKey.sliced(slash + 1);
        sections[section].append({std::move(key), &entry.value()});
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!out.isEmpty())
            out += '\n';
        QByteArray name;
        IniEscapes::AppendEscapedKey(section.key(), name);
        if (name.isEmpty())
            out += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            out += "[%General]";
        else
            out += '[' + name + ']';
        out += '\n';
        for (const auto& [key, text] : section.value()) {
            IniEscapes::AppendEscapedKey(key, out);
            out += '=';
            out += *text;
            out += '\n';
        }
    }
    return out;
}

std::optional<std::string> CIniFileFormat::StringOf(QByteArrayView text)
{
    std::string value = IniEscapes::Unescape(text);
    if (!value.starts_with('@'))
        return value;
    if (value.ends_with(')')) {
        if (value.starts_with("@String("))
            return value.substr(8, value.size() - 9);
        if (value == "@Invalid()" || HasTypedPrefix(value))
            return std::nullopt;
    }
    if (value.starts_with("@@"))
        value.erase(0, 1);
    return value;
}

QByteArray CIniFileFormat::TextOf(std::string_view value)
{
    QByteArray text;
    // A string that could pass for one of the notations is marked as a string.
    if (value.find('\0') != std::string_view::npos) {
        IniEscapes::AppendEscapedText("@String(" + std::string(value) + ')', text);
    } else if (value.starts_with('@')) {
        IniEscapes::AppendEscapedText('@' + std::string(value), text);
    } else {
        IniEscapes::AppendEscapedText(value, text);
    }
    return text;
}
