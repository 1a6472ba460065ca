#include "IniFileFormat.h"

#include "IniEscapes.h"

#include <QIODevice>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace {

// A value in one of Qt's typed notations, or a list with such an item, as its text
// after unescaping.
struct KeptTypedValue
{
    QStringList items;   // one for a single value
};

} // namespace

Q_DECLARE_METATYPE(KeptTypedValue)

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
    qsizetype equals = -1;   // index in the data of the first '=' outside quotes
};

// The next line at or after pos. A line break inside quotes or after a backslash does
// not end it; a ';' outside quotes does, and a ';' that starts a line makes the line a
// comment, skipped.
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
            } else if (!inQuotes) {
                ended = true;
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

bool HasTypedPrefix(const QString& text)
{
    for (const char* prefix : kTypedPrefixes) {
        if (text.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// What a value's text stands for as a string; nothing for one of Qt's typed notations.
std::optional<QString> AsString(const QString& text)
{
    if (text.startsWith(u'@')) {
        if (text.endsWith(u')')) {
            if (text.startsWith(QLatin1String("@String(")))
                return QStringView(text).sliced(8).chopped(1).toString();
            if (text == QLatin1String("@Invalid()") || HasTypedPrefix(text))
                return std::nullopt;
        }
        if (text.startsWith(QLatin1String("@@")))
            return text.sliced(1);
    }
    return text;
}

QVariant ValueOf(QByteArrayView raw)
{
    const IniEscapes::Value value = IniEscapes::Unescape(raw);
    if (value.isList) {
        QStringList items;
        for (const QString& item : value.list) {
            const std::optional<QString> itemText = AsString(item);
            // Qt's own notation for a list of objects.
            if (!itemText)
                return QVariant::fromValue(KeptTypedValue{value.list});
            items.append(*itemText);
        }
        return items;
    }
    if (const std::optional<QString> text = AsString(value.text))
        return *text;
    if (value.text == QLatin1String("@Invalid()"))
        return QVariant();
    return QVariant::fromValue(KeptTypedValue{{value.text}});
}

// QSettings looks keys up with their slashes tidied, so no other key could be read; and a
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

// A string that could pass for one of the notations is marked as a string.
QString AsStoredString(const QString& text)
{
    if (text.contains(QChar(0)))
        return QLatin1String("@String(") + text + u')';
    if (text.startsWith(u'@'))
        return u'@' + text;
    return text;
}

// Items already in their stored form.
void AppendItems(const QStringList& items, QByteArray& out)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i != 0)
            out += ", ";
        IniEscapes::AppendEscapedText(items[i], out);
    }
}

void AppendValue(const QVariant& value, QByteArray& out)
{
    if (value.metaType() == QMetaType::fromType<KeptTypedValue>()) {
        AppendItems(value.value<KeptTypedValue>().items, out);
        return;
    }
    if (value.metaType().id() == QMetaType::QStringList) {
        QStringList items = value.toStringList();
        if (items.isEmpty())
            out += "@Invalid()";
        for (QString& item : items)
            item = AsStoredString(item);
        AppendItems(items, out);
        return;
    }
    if (!value.isValid() || !value.canConvert<QString>()) {
        out += "@Invalid()";
        return;
    }
    const QString text = value.toString();
    IniEscapes::AppendEscapedText(value.metaType().id() == QMetaType::QString ? AsStoredString(text) : text, out);
}

} // namespace

QSettings::Format CIniFileFormat::Id()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), &CIniFileFormat::Read, &CIniFileFormat::Write);
    return format;
}

bool CIniFileFormat::Read(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    QByteArrayView data(bytes);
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
            map.insert(key, ValueOf(text.sliced(equals + 1)));
    }
    return true;
}

bool CIniFileFormat::Write(QIODevice& device, const QSettings::SettingsMap& map)
{
    // Section name → its keys, each with its value; both sorted by name, the keys already
    // by the map's order, as every key of a section starts with the same name and '/'.
    QMap<QString, QList<std::pair<QString, const QVariant*>>> sections;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        const QString& fullKey = entry.key();
        const qsizetype slash = fullKey.indexOf(u'/');
        const QString section = slash < 0 ? QString() : fullKey.first(slash);
        QString key = slash < 0 ? fullKey : fullKey.sliced(slash + 1);
        sections[section].append({std::move(key), &entry.value()});
    }
    bool first = true;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        QByteArray block;
        if (!first)
            block += '\n';
        first = false;
        QByteArray name;
        IniEscapes::AppendEscapedKey(section.key(), name);
        if (name.isEmpty())
            block += "[General]";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            block += "[%General]";
        else
            block += '[' + name + ']';
        block += '\n';
        for (const auto& [key, value] : section.value()) {
            IniEscapes::AppendEscapedKey(key, block);
            block += '=';
            AppendValue(*value, block);
            block += '\n';
        }
        if (device.write(block) != block.size())
            return false;
    }
    return true;
}
