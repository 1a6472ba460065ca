// Any bytes as the help file: reading never crashes, and a file that reads
// well has every contents entry, index keyword, link and context number lead to its topic.

#include "FuzzCheck.h"
#include "HelpFile.h"
#include "HelpMarkup.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

// Made once by LLVMFuzzerInitialize and shared by every run; only the step that reads from disk,
// at the end of a run, writes into it.
QTemporaryDir* g_scratch = nullptr;

QByteArray Shown(const QString& text)
{
    // Cutting to 200 UTF-16 units keeps a huge name from flooding the message. The array returned
    // is a temporary, so its constData() is good only inside the fprintf call that prints it.
    return text.left(200).toUtf8();
}

void CheckLinks(const CHelpFile& help, const QString& markup, const QString& where)
{
    for (const QString& target : HelpMarkup::LinkTargets(markup))
        FUZZ_CHECK(help.TopicNamed(target), "%s links to the missing topic \"%s\"", Shown(where).constData(),
                   Shown(target).constData());
    // The HTML is thrown away: the conversion runs only so that a crash in it shows up for this
    // markup too.
    HelpMarkup::ToHtml(markup);
}

// The context numbers that the file's popup section lines name, as far as they can be told.
std::set<quint32> PopupContextsNamed(const QString& text)
{
    std::set<quint32> contexts;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (!line.startsWith(QLatin1Char('[')) || !line.endsWith(QLatin1Char(']')))
            continue;
        // Word 0 is the kind of section and is skipped; "[popup 2 0x10]" gives 2 and 16, as base 0
        // takes C prefixes. The kind is not compared, so "[topic 5]" gives 5 as well, which does
        // no harm because the caller passes over numbers without a popup.
        const QStringList words = line.mid(1, line.size() - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < words.size(); ++i) {
            bool ok = false;
            const qulonglong id = words[i].toULongLong(&ok, 0);
            // Without the bound the cast would wrap, and 0x100000001 would be looked up as context
            // 1.
            if (ok && id <= 0xFFFFFFFFull)
                contexts.insert(static_cast<quint32>(id));
        }
    }
    return contexts;
}

// Call this only after Parse returned true, and with the very text it was given: the popup numbers
// are scanned from that text again.
void CheckWellFormed(const CHelpFile& help, const QString& text)
{
    FUZZ_CHECK(!help.IsEmpty() && help.Error().isEmpty(), "a file that read well has no topic or an error");

    std::set<QString> names;
    for (const CHelpFile::Topic& topic : help.Topics()) {
        FUZZ_CHECK(names.insert(topic.name).second, "two topics named \"%s\"", Shown(topic.name).constData());
        FUZZ_CHECK(!topic.title.isEmpty(), "topic \"%s\" has no title", Shown(topic.name).constData());
        // Comparing addresses asks for this very element, not merely one with an equal name, so
        // the loop has to bind topics by reference.
        FUZZ_CHECK(help.TopicNamed(topic.name) == &topic, "topic \"%s\" is not found by its name",
                   Shown(topic.name).constData());
        // A number listed under two topics fails here, since the lookup can return only one of
        // them.
        for (quint32 id : topic.contexts)
            FUZZ_CHECK(help.TopicForContext(id) == &topic, "context 0x%x does not open topic \"%s\"", id,
                       Shown(topic.name).constData());
        CheckLinks(help, topic.body, QStringLiteral("topic ") + topic.name);
    }

    FUZZ_CHECK(!help.Contents().empty(), "the contents are empty");
    for (const CHelpFile::ContentsEntry& entry : help.Contents()) {
        // A book is checked for its title alone; the topic lookup below is for the other entries.
        if (entry.isBook) {
            FUZZ_CHECK(!entry.text.isEmpty(), "a book of the contents has no title");
            continue;
        }
        const CHelpFile::Topic* topic = help.TopicNamed(entry.topic);
        // This has to come before the title comparison, which dereferences the pointer; a failed
        // check traps and never gets there.
        FUZZ_CHECK(topic, "the contents name the missing topic \"%s\"", Shown(entry.topic).constData());
        FUZZ_CHECK(entry.text == topic->title, "the contents show \"%s\" for topic \"%s\"",
                   Shown(entry.text).constData(), Shown(topic->name).constData());
    }

    for (std::size_t i = 0; i < help.Index().size(); ++i) {
        const CHelpFile::IndexEntry& entry = help.Index()[i];
        FUZZ_CHECK(!entry.keyword.isEmpty() && !entry.topics.isEmpty(), "index entry %zu is empty", i);
        // Strictly less, so "Dice" followed by "dice" fails as a duplicate. The test on i keeps i
        // - 1 from wrapping at the first entry.
        if (i > 0)
            FUZZ_CHECK(help.Index()[i - 1].keyword.compare(entry.keyword, Qt::CaseInsensitive) < 0,
                       "index keyword \"%s\" is out of order or twice", Shown(entry.keyword).constData());
        for (const QString& name : entry.topics)
            FUZZ_CHECK(help.TopicNamed(name), "index keyword \"%s\" names the missing topic \"%s\"",
                       Shown(entry.keyword).constData(), Shown(name).constData());
    }

    for (quint32 id : PopupContextsNamed(text))
        if (const QString* popup = help.PopupText(id)) {
            FUZZ_CHECK(!popup->isEmpty(), "the popup for 0x%x is empty", id);
            CheckLinks(help, *popup, QStringLiteral("popup 0x") + QString::number(id, 16));
        }
}

// Used on a fresh object and on a reused one, so a failed Parse must also clear what an earlier
// successful one stored.
void CheckEmpty(const CHelpFile& help)
{
    FUZZ_CHECK(help.IsEmpty() && help.Topics().empty() && help.Contents().empty() && help.Index().empty() &&
                   help.Title().isEmpty(),
               "a file that did not read left something behind");
    FUZZ_CHECK(!help.Error().isEmpty(), "a file that did not read gives no reason");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The X's are replaced by a unique suffix, so fuzzers running side by side do not overwrite
    // each other's file.
    g_scratch = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tumbler-fuzz-help-XXXXXX"));
    if (!g_scratch->isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // Ask only after the conversion to QString above, which does the decoding. Invalid bytes
    // become replacement characters, so Parse still gets a text to work on.
    const bool bUtf8 = !decoder.hasError();

    CHelpFile help;
    const bool bParsed = help.Parse(text);
    if (bParsed)
        CheckWellFormed(help, text);
    else
        CheckEmpty(help);

    // A second file read into the same object replaces the first whole.
    CHelpFile reused;
    // Offers one topic, context number 1 and popup 2, so that anything the next Parse fails to
    // drop can be noticed below.
    reused.Parse(QStringLiteral("[topic a]\ntitle = A\ncontext = 1\n\n[b](a)\n[popup 2]\nB\n"));
    FUZZ_CHECK(reused.Parse(text) == bParsed, "the result depends on what the object held before");
    if (bParsed) {
        FUZZ_CHECK(reused.Topics().size() == help.Topics().size(), "the topics of an earlier file are kept");
        // Popup 2 may be present only if the input defines it too, which the fresh object tells.
        FUZZ_CHECK(reused.PopupText(2) == nullptr || help.PopupText(2), "a popup of an earlier file is kept");
    } else {
        CheckEmpty(reused);
    }

    // From disk the same bytes read the same, or not at all when they are not UTF-8.
    // Load sets aside room for the largest help file it takes, 4 MB, on every call,
    // which would cost most of the run: one input in four, chosen by its size, goes to disk.
    if (size % 4 != 0)
        return 0;
    const QString path = g_scratch->filePath(QStringLiteral("Tumbler.HLP"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    // Closing flushes QFile's buffer; were the file still open, Load could see fewer bytes than
    // were written.
    file.close();
    CHelpFile loaded;
    const bool bLoaded = loaded.Load(path);
    // Parse may accept a text whose bad bytes were replaced, but Load must refuse those bytes:
    // with bParsed true and bUtf8 false, the expected result is false.
    FUZZ_CHECK(bLoaded == (bParsed && bUtf8), "Load gave %d where Parse gave %d (UTF-8: %d)", bLoaded, bParsed, bUtf8);
    if (bLoaded)
        FUZZ_CHECK(loaded.Topics().size() == help.Topics().size(), "Load read other topics than Parse");
    return 0;
}
