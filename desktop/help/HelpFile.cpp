/*
 * Reads a help file's text into topics, popups, contents and index, and answers lookups by name or
 * context number. Load() checks and decodes the bytes, Parse() builds a fresh object, and Build()
 * first cuts the text into sections, then reads them in file order, and last checks the references
 * between them. Any failure goes through Fail() and ends the whole load, leaving an empty object
 * that holds only the error text. The lookups return pointers into the object's own lists, so
 * these must not be kept across another Load(), Parse() or Clear().
 */
#include "HelpFile.h"

#include "HelpMarkup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

// One bracketed section as Build() cuts it out, before its meaning is checked. The kind is in
// lower case, and the argument is whatever follows it inside the brackets.
struct CHelpFile::Section
{
    QString kind;
    QString argument;
    // Line of the section header, counted from 1, for errors that concern the section as a whole.
    int line = 0;
    std::vector<std::pair<int, QString>> lines; // line number and text, comments removed
};

namespace {

// A help file is a few dozen kilobytes; anything far larger is not one.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

const QRegularExpression& SectionLine()
{
    // The lazy second group leaves trailing blanks to the pattern after it: "[Popup 0x10 0x11 ]"
    // captures "Popup" and "0x10 0x11". An argument cannot contain ']'.
    static const QRegularExpression re(QStringLiteral(R"(^\[\s*([A-Za-z]+)(?:\s+([^\]]*?))?\s*\]\s*$)"));
    return re;
}

const QRegularExpression& KeyValueLine()
{
    // The key must start in the first column and consist of letters only. The value loses the
    // blanks at both ends and may be empty, so callers check for that themselves.
    static const QRegularExpression re(QStringLiteral(R"(^([A-Za-z]+)\s*=\s*(.*?)\s*$)"));
    return re;
}

bool IsTopicName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9_-]+$)"));
    return re.match(name).hasMatch();
}

bool ToContextNumber(const QString& text, quint32* value)
{
    bool ok = false;
    // Base 0 lets the prefix choose: "0x20087" is read as hexadecimal and gives 131207, while
    // "010" is octal and gives 8. The number is read as 64 bits so that one above 0xFFFFFFFF is
    // refused instead of being cut to 32 bits.
    const qulonglong number = text.toULongLong(&ok, 0);
    if (!ok || number > 0xFFFFFFFFull)
        return false;
    *value = static_cast<quint32>(number);
    return true;
}

// Joins a section's lines from `first` on, without the blank lines at either end.
QString JoinBody(const std::vector<std::pair<int, QString>>& lines, std::size_t first)
{
    // Blank lines between text lines stay: "", "a", "", "b", "" becomes "a", "", "b". When all
    // lines are blank, first meets end and the result is empty, which ReadPopup() relies on to
    // detect a popup without text.
    std::size_t end = lines.size();
    while (first < end && lines[first].second.trimmed().isEmpty())
        ++first;
    while (end > first && lines[end - 1].second.trimmed().isEmpty())
        --end;
    QStringList body;
    for (std::size_t i = first; i < end; ++i)
        body << lines[i].second;
    return body.join(QLatin1Char('\n'));
}

} // namespace

QString CHelpFile::HelpFilePathFor(const QString& programPath)
{
    if (programPath.isEmpty())
        return {};
    // Without a slash, lastIndexOf gives -1 and the name starts at 0. For "/opt/my.app/game" the
    // name starts at 12 and the last dot is at 7, in a folder, so the suffix is appended;
    // "/opt/app/game.exe" becomes "/opt/app/game.HLP".
    const qsizetype nameStart = programPath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = programPath.lastIndexOf(QLatin1Char('.'));
    // A dot that opens the file name marks a hidden file, not an extension.
    if (dot > nameStart)
        return programPath.left(dot) + QStringLiteral(".HLP");
    return programPath + QStringLiteral(".HLP");
}

// A file beside the program wins over one in the data folder. When neither exists the path beside
// the program is returned, so a later Load() names that one in its error.
QString CHelpFile::FindHelpFile(const QString& programPath, const QString& dataFolder)
{
    const QString beside = HelpFilePathFor(programPath);
    if (beside.isEmpty() || dataFolder.isEmpty() || QFileInfo(beside).isFile())
        return beside;
    const QFileInfo besideInfo(beside);
    // A relative data folder is taken from the program's folder, not the working directory:
    // "/opt/bin/game" with "../share/game" gives "/opt/share/game/game.HLP".
    const QString installed =
        QDir::cleanPath(QDir(besideInfo.path()).filePath(dataFolder)) + QLatin1Char('/') + besideInfo.fileName();
    return QFileInfo(installed).isFile() ? installed : beside;
}

bool CHelpFile::Load(const QString& path)
{
    Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(0, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    if (file.size() > kMaxFileSize)
        return Fail(0, QStringLiteral("%1 is too large to be a help file").arg(path));
    // Asks for one byte more than the limit, so a file that holds more than its reported size is
    // still noticed, without reading all of it.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileSize)
        return Fail(0, QStringLiteral("cannot read %1").arg(path));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // The decoder would replace bad bytes and carry on; its error flag is what turns them into a
    // refusal.
    if (decoder.hasError())
        return Fail(0, QStringLiteral("%1 is not UTF-8 text").arg(path));
    return Parse(text);
}

bool CHelpFile::Parse(const QString& text)
{
    // Built in a separate object, so that this one is replaced in one step and is never left with
    // half a file. A success also clears an earlier error, since the new object has none.
    CHelpFile parsed;
    if (!parsed.Build(text)) {
        const QString error = parsed.m_error;
        Clear();
        m_error = error;
        return false;
    }
    *this = std::move(parsed);
    return true;
}

void CHelpFile::Clear()
{
    *this = CHelpFile();
}

bool CHelpFile::Fail(int line, const QString& reason)
{
    m_error = line > 0 ? QStringLiteral("line %1: %2").arg(line).arg(reason) : reason;
    return false;
}

bool CHelpFile::Build(const QString& text)
{
    QString source = text;
    // A leading byte order mark would keep the first line from starting with '[' and make it count
    // as text before the first section.
    if (source.startsWith(QChar(0xFEFF)))
        source.remove(0, 1);
    if (source.contains(QChar(0)))
        return Fail(0, QStringLiteral("the text holds a NUL character"));

    std::vector<Section> sections;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Only a ';' in the first column starts a comment, inside topic bodies too. Such a line is
        // dropped entirely but still counted, so the line numbers in errors match the file.
        if (line.startsWith(QLatin1Char(';')))
            continue;
        // A body line may start with '[' as long as it does not also end with ']'. "[a] and more"
        // is text, but "[a] or [b]" is taken for a section line and refused as malformed.
        if (line.startsWith(QLatin1Char('[')) && line.trimmed().endsWith(QLatin1Char(']'))) {
            const QRegularExpressionMatch match = SectionLine().match(line);
            if (!match.hasMatch())
                return Fail(lineNumber, QStringLiteral("malformed section line"));
            sections.push_back({match.captured(1).toLower(), match.captured(2), lineNumber, {}});
            continue;
        }
        if (sections.empty()) {
            if (!line.trimmed().isEmpty())
                return Fail(lineNumber, QStringLiteral("text before the first section"));
            continue;
        }
        sections.back().lines.emplace_back(lineNumber, line);
    }

    for (const Section& section : sections)
        if (!ReadSection(section))
            return false;
    if (m_topics.empty())
        return Fail(0, QStringLiteral("the file has no topic"));
    // Without any contents entries, the topics are listed in file order. This has to wait until
    // every section has been read.
    if (m_contents.empty())
        for (const Topic& topic : m_topics)
            m_contents.push_back({false, topic.title, topic.name});
    // ReadIndex() has already merged keywords that differ only in case, so no two entries compare
    // equal here.
    std::stable_sort(m_index.begin(), m_index.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
    });
    return CheckReferences();
}

bool CHelpFile::ReadSection(const Section& section)
{
    if (section.kind == QLatin1String("topic"))
        return ReadTopic(section);
    if (section.kind == QLatin1String("popup"))
        return ReadPopup(section);
    if (section.kind == QLatin1String("contents"))
        return ReadContents(section);
    if (section.kind == QLatin1String("index"))
        return ReadIndex(section);
    return Fail(section.line, QStringLiteral("unknown section [%1]").arg(section.kind));
}

bool CHelpFile::ReadTopic(const Section& section)
{
    Topic topic;
    topic.name = section.argument;
    if (!IsTopicName(topic.name))
        return Fail(section.line, QStringLiteral("a topic needs a name of letters, digits, '-' and '_'"));
    // Names are compared with case, so "Intro" and "intro" are two topics.
    if (TopicNamed(topic.name))
        return Fail(section.line, QStringLiteral("a second topic named %1").arg(topic.name));

    // The key = value lines directly under the section line; the body follows.
    std::size_t first = 0;
    // The header ends at the first line that is not a title or context line, a blank one included.
    // A line such as "Note = see below" has the right form but an unknown key, so it opens the
    // body instead of being an error. A repeated title replaces the one before, while repeated
    // context lines add up.
    for (; first < section.lines.size(); ++first) {
        const auto& [lineNumber, line] = section.lines[first];
        const QRegularExpressionMatch match = KeyValueLine().match(line);
        if (!match.hasMatch())
            break;
        const QString key = match.captured(1).toLower();
        if (key == QLatin1String("title")) {
            topic.title = match.captured(2);
        } else if (key == QLatin1String("context")) {
            for (const QString& word : match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                quint32 id = 0;
                if (!ToContextNumber(word, &id))
                    return Fail(lineNumber, QStringLiteral("%1 is not a context number").arg(word));
                // Looks only at topics already stored; the one being read joins them at the end of
                // this method.
                if (TopicForContext(id))
                    return Fail(lineNumber, QStringLiteral("context %1 belongs to two topics").arg(word));
                topic.contexts.push_back(id);
            }
        } else {
            break;
        }
    }
    if (topic.title.isEmpty())
        return Fail(section.line, QStringLiteral("topic %1 has no title").arg(topic.name));
    topic.body = JoinBody(section.lines, first);
    m_topics.push_back(std::move(topic));
    return true;
}

bool CHelpFile::ReadPopup(const Section& section)
{
    const QStringList words = section.argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return Fail(section.line, QStringLiteral("a popup needs at least one context number"));
    const QString text = JoinBody(section.lines, 0);
    if (text.isEmpty())
        return Fail(section.line, QStringLiteral("the popup has no text"));
    for (const QString& word : words) {
        quint32 id = 0;
        if (!ToContextNumber(word, &id))
            return Fail(section.line, QStringLiteral("%1 is not a context number").arg(word));
        if (PopupText(id))
            return Fail(section.line, QStringLiteral("a second popup for %1").arg(word));
        // Each number gets its own entry with the same text. It is stored before the next word is
        // checked, so a number repeated within one section line is refused as well.
        m_popups.push_back({id, text});
    }
    return true;
}

bool CHelpFile::ReadContents(const Section& section)
{
    if (!section.argument.isEmpty())
        return Fail(section.line, QStringLiteral("[contents] takes no argument"));
    for (const auto& [lineNumber, line] : section.lines) {
        if (line.trimmed().isEmpty())
            continue;
        // Trimmed first, so contents lines may be indented, unlike the header lines of a topic. A
        // failed match gives empty captures, which the check below turns into an error.
        const QRegularExpressionMatch match = KeyValueLine().match(line.trimmed());
        const QString key = match.captured(1).toLower();
        const QString value = match.captured(2);
        if (!match.hasMatch() || value.isEmpty())
            return Fail(lineNumber, QStringLiteral("expected title =, book = or topic ="));
        if (key == QLatin1String("title"))
            m_title = value;
        else if (key == QLatin1String("book"))
            m_contents.push_back({true, value, {}});
        else if (key == QLatin1String("topic"))
            m_contents.push_back({false, {}, value}); // the title is filled in once all topics are read
        else
            return Fail(lineNumber, QStringLiteral("expected title =, book = or topic ="));
    }
    return true;
}

bool CHelpFile::ReadIndex(const Section& section)
{
    if (!section.argument.isEmpty())
        return Fail(section.line, QStringLiteral("[index] takes no argument"));
    for (const auto& [lineNumber, line] : section.lines) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // When there is no '=', equals is -1: left() then returns the whole line and mid() starts
        // at 0. Both results are harmless, because the check on equals below refuses the line.
        const QString keyword = line.left(equals).trimmed();
        QStringList topics;
        for (const QString& name : line.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!name.trimmed().isEmpty())
                topics << name.trimmed();
        if (equals < 0 || keyword.isEmpty() || topics.isEmpty())
            return Fail(lineNumber, QStringLiteral("expected keyword = topic, topic, ..."));
        auto same = std::find_if(m_index.begin(), m_index.end(), [&](const IndexEntry& entry) {
            return entry.keyword.compare(keyword, Qt::CaseInsensitive) == 0;
        });
        if (same == m_index.end()) {
            m_index.push_back({keyword, topics});
        } else {
            // A keyword given again, in whatever case, adds its new topics to the first entry,
            // which keeps its spelling. "Dice = a, b" followed by "dice = b, c" leaves "Dice" with
            // a, b and c.
            for (const QString& name : topics)
                if (!same->topics.contains(name))
                    same->topics << name;
        }
    }
    return true;
}

// Runs after all sections are read, so contents, index and links may name topics that come later
// in the file. It also fills in the titles of contents entries, which ReadContents() leaves empty.
bool CHelpFile::CheckReferences()
{
    for (ContentsEntry& entry : m_contents) {
        if (entry.isBook)
            continue;
        const Topic* topic = TopicNamed(entry.topic);
        if (!topic)
            return Fail(0, QStringLiteral("the contents name an unknown topic %1").arg(entry.topic));
        entry.text = topic->title;
    }
    for (const IndexEntry& entry : m_index)
        for (const QString& name : entry.topics)
            if (!TopicNamed(name))
                return Fail(0,
                            QStringLiteral("index keyword \"%1\" names an unknown topic %2").arg(entry.keyword, name));
    // Shared by topic bodies and popup texts; the second argument says in the error where the bad
    // link stands.
    auto checkLinks = [this](const QString& markup, const QString& where) {
        for (const QString& target : HelpMarkup::LinkTargets(markup))
            if (!TopicNamed(target))
                return Fail(0, QStringLiteral("%1 links to an unknown topic %2").arg(where, target));
        return true;
    };
    for (const Topic& topic : m_topics)
        if (!checkLinks(topic.body, QStringLiteral("topic ") + topic.name))
            return false;
    for (const Popup& popup : m_popups)
        if (!checkLinks(popup.text, QStringLiteral("popup 0x") + QString::number(popup.contextId, 16)))
            return false;
    return true;
}

const CHelpFile::Topic* CHelpFile::TopicNamed(const QString& name) const
{
    for (const Topic& topic : m_topics)
        if (topic.name == name)
            return &topic;
    return nullptr;
}

// At most one topic can match, since ReadTopic() refuses a number that an earlier topic holds.
const CHelpFile::Topic* CHelpFile::TopicForContext(quint32 contextId) const
{
    for (const Topic& topic : m_topics)
        if (std::find(topic.contexts.begin(), topic.contexts.end(), contextId) != topic.contexts.end())
            return &topic;
    return nullptr;
}

// Null means no popup for that number. A popup that is found has text, because ReadPopup() refuses
// empty ones.
const QString* CHelpFile::PopupText(quint32 contextId) const
{
    for (const Popup& popup : m_popups)
        if (popup.contextId == contextId)
            return &popup.text;
    return nullptr;
}
