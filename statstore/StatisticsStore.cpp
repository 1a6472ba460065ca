/*
 * Keeps the totals of one rule book in memory and in one file, and hands games of other books to
 * stores of their own. The first use loads the file; Record counts a game in memory, queues it and
 * saves. Save locks the file, reads it again, adds the queued games, takes the result as the
 * totals in memory and writes it. Queued games and a pending clear last until a write succeeds. A
 * file that can be neither used nor moved aside turns writing off for the rest of the run.
 */
#include "StatisticsStore.h"

#include "FileLock.h"
#include "MessageBoxes.h"
#include "RegularFile.h"
#include "RuleBooks.h"
#include "StatisticsFormat.h"
#include "StoredText.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString Quoted(const QString& text)
{
    return QStringLiteral("\u201C%1\u201D").arg(text);
}

// A named book's from its mark alone; none for a Custom set's or a mark of no book.
std::optional<StatisticsFormat::Book> BookOfMark(const std::string& mark)
{
    // A book with an empty mark is passed over, as its games have no marked file.
    for (const RuleBook& book : RuleBooks::Named())
        if (!RuleBooks::RecordsMark(book.name, {}).empty() && RuleBooks::RecordsMark(book.name, {}) == mark)
            return StatisticsFormat::Book{std::string(book.name), {}};
    return std::nullopt;
}

} // namespace

CStatisticsStore::CStatisticsStore(IMessageBoxes& boxes, QString filePath, StatisticsFormat::Book book)
    : m_boxes(boxes), m_file(std::move(filePath)), m_book(std::move(book))
{}

CStatisticsStore& CStatisticsStore::OfBook(const StatisticsFormat::Book& book)
{
    if (book == m_book)
        return *this;
    const std::string mark = RuleBooks::RecordsMark(book.strName, book.strRules);
    // The map owns the stores by pointer, so a reference given out stays valid as more are added.
    // For statistics.txt and the mark -Farkle the file is statistics-Farkle.txt.
    std::unique_ptr<CStatisticsStore>& pStore = m_besides[mark];
    if (!pStore) {
        const QFileInfo file(m_file.Path());
        const QString name =
            file.completeBaseName() + QString::fromStdString(mark) + QStringLiteral(".") + file.suffix();
        pStore = std::make_unique<CStatisticsStore>(m_boxes, file.dir().filePath(name), book);
    }
    return *pStore;
}

std::vector<StatisticsFormat::Book> CStatisticsStore::BooksBeside() const
{
    const QFileInfo file(m_file.Path());
    const QString prefix = file.completeBaseName() + QStringLiteral("-");
    const QString suffix = QStringLiteral(".") + file.suffix();
    std::vector<StatisticsFormat::Book> books;
    const QStringList names =
        file.dir().entryList({prefix + QStringLiteral("*") + suffix}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString& name : names) {
        // The cut starts one place early to keep the hyphen, which belongs to the mark: in
        // statistics-Farkle.txt it starts at 10 and takes 21 - 11 + 1 - 4 = 7 characters, -Farkle.
        const std::string mark =
            name.mid(prefix.size() - 1, name.size() - prefix.size() + 1 - suffix.size()).toStdString();
        std::optional<StatisticsFormat::Book> book = BookOfMark(mark);
        if (!book) {
            // A Custom set's rules are known only from its file.
            QByteArray bytes;
            if (RegularFile::Read(file.dir().filePath(name), qint64(StatisticsFormat::kLargestFile), bytes) !=
                CStatisticsFile::ReadResult::Read)
                continue;
            book = StatisticsFormat::Parse(std::string_view(bytes.constData(), std::size_t(bytes.size()))).book;
        }
        // The mark worked out from the book must match the one in the name, so a file renamed to
        // another mark is not listed, nor is one that names no book or this store's own.
        if (!book->strName.empty() && RuleBooks::RecordsMark(book->strName, book->strRules) == mark &&
            !(*book == m_book))
            books.push_back(std::move(*book));
    }
    return books;
}

const PlayerStatistics& CStatisticsStore::Statistics(QWidget* pParent)
{
    Load(pParent);
    return m_statistics;
}

void CStatisticsStore::Record(const GameSummary& game, QWidget* pParent)
{
    // A store made for the game's book gets itself back from OfBook, so the game is handed on once
    // and counted there.
    if (CStatisticsStore& store = OfBook({game.strBook, game.strRules}); &store != this) {
        store.Record(game, pParent);
        return;
    }
    Load(pParent);
    Count(m_statistics, game, pParent);
    // Without writing, the queue would grow with nothing to empty it; the game still counts in
    // memory.
    if (m_bWritable)
        m_unsaved.push_back(game);
    Save(pParent);
}

bool CStatisticsStore::Clear(QWidget* pParent)
{
    Load(pParent);
    m_statistics.Clear();
    // Games waiting from before the clear must not come back with the next save. The flag makes
    // Save start from nothing instead of the file, and stays set if the write fails, so a later
    // save still clears.
    m_unsaved.clear();
    m_bClearUnsaved = true;
    return Save(pParent);
}

void CStatisticsStore::Load(QWidget* pParent)
{
    if (m_bLoaded)
        return;
    // Set before reading, since a message shown while reading may let other code run, and a call
    // made meanwhile must not read and tell again.
    m_bLoaded = true;
    if (std::optional<PlayerStatistics> stored = ReadFile(pParent))
        m_statistics = std::move(*stored);
}

std::optional<PlayerStatistics> CStatisticsStore::ReadFile(QWidget* pParent)
{
    const QString name = Quoted(m_file.Path());
    QByteArray bytes;
    switch (m_file.Read(qint64(StatisticsFormat::kLargestFile), bytes)) {
    // No file yet is the normal first start: an empty record, and no message.
    case CStatisticsFile::ReadResult::Missing:
        return PlayerStatistics();
    case CStatisticsFile::ReadResult::TooLarge:
        return SetAside(pParent, tr("The statistics file %1 is far larger than any this game writes.").arg(name));
    case CStatisticsFile::ReadResult::Refused:
        m_bWritable = false;
        Tell(pParent, tr("The statistics file %1 could not be read. It is left as it is, and "
                         "the games played until Tumbler closes will not be added to it.")
                          .arg(name));
        return std::nullopt;
    case CStatisticsFile::ReadResult::Read:
        break;
    }
    StatisticsFormat::Parsed parsed = StatisticsFormat::Parse(std::string_view(bytes.constData(), bytes.size()));
    switch (parsed.verdict) {
    case StatisticsFormat::Verdict::Read:
        // A file of other rules' games is not one to count these rules' games on.
        if (!(parsed.book == m_book))
            return SetAside(pParent, tr("The file %1 is not a statistics file of this game.").arg(name));
        return std::move(parsed.statistics);
    case StatisticsFormat::Verdict::Foreign:
        return SetAside(pParent, tr("The file %1 is not a statistics file of this game.").arg(name));
    case StatisticsFormat::Verdict::Newer:
        return SetAside(pParent, tr("The statistics file %1 was written by a later version of Tumbler.").arg(name));
    case StatisticsFormat::Verdict::TooManyPlayers:
        return SetAside(pParent, tr("The statistics file %1 holds more players than the %2 this game keeps.")
                                     .arg(name, QLocale().toString(qulonglong(PlayerStatistics::kMostPlayers))));
    case StatisticsFormat::Verdict::Damaged:
        break;
    }
    return SetAside(pParent, tr("The statistics file %1 is damaged and could not be read.").arg(name));
}

std::optional<PlayerStatistics> CStatisticsStore::SetAside(QWidget* pParent, const QString& problem)
{
    const QString kept = m_file.KeepAside();
    if (kept.isEmpty()) {
        m_bWritable = false;
        Tell(pParent, tr("%1 It could not be moved aside, so it is left as it is, and the games played "
                         "until Tumbler closes will not be added to it.")
                          .arg(problem));
        return std::nullopt;
    }
    Tell(pParent, tr("%1 It has been kept, unchanged, as %2 in the same folder, and a new record of "
                     "statistics begins now.")
                      .arg(problem, Quoted(QFileInfo(kept).fileName())));
    return PlayerStatistics();
}

void CStatisticsStore::Count(PlayerStatistics& statistics, const GameSummary& game, QWidget* pParent)
{
    // Add returns the names it had no room for. The flag also matters because Record and Save each
    // count the same game, on different totals, and would tell of it twice.
    const std::vector<std::string> left = statistics.Add(game);
    if (left.empty() || m_bToldNoRoom)
        return;
    m_bToldNoRoom = true;
    QStringList names;
    for (const std::string& name : left)
        names << Quoted(StoredText::ToIsolatedDisplay(name));
    Tell(pParent, tr("The statistics already hold %1 players, as many as they keep, so new players are not "
                     "counted: the games of %2 are left out. Clear Statistics makes room.")
                      .arg(QLocale().toString(qulonglong(PlayerStatistics::kMostPlayers)),
                           QLocale().createSeparatedList(names)));
}

// Under the lock from reading the file again to replacing it, so that what another
// copy of the game added since is kept.
bool CStatisticsStore::Save(QWidget* pParent)
{
    if (!m_bWritable)
        return false;
    const CFileLock lock = m_file.Lock();
    std::optional<PlayerStatistics> stored;
    if (lock.IsHeld())
        stored = m_bClearUnsaved ? PlayerStatistics() : ReadFile(pParent);
    else
        TellNotSaved(pParent);
    // There are no statistics here when the lock was not had or the file was left alone; the queue
    // is kept for the next try.
    if (!stored)
        return false;
    // The file lacks just these games. If it now holds 5 of Ann's, one of them from another copy,
    // and one game waits here, the result is 6.
    for (const GameSummary& game : m_unsaved)
        Count(*stored, game, pParent);
    m_statistics = std::move(*stored);
    const std::string text = StatisticsFormat::Serialize(m_statistics, m_book);
    if (!m_file.Replace(QByteArrayView(text.data(), qsizetype(text.size())))) {
        TellNotSaved(pParent);
        return false;
    }
    // Emptied once the file holds the games: earlier, a failed write would lose them; left full,
    // the next save would count them twice.
    m_unsaved.clear();
    m_bClearUnsaved = false;
    return true;
}

// Over a window, said without waiting, so that nothing the window runs (a
// game's end among them) waits on it; with no window left, as the program
// closes, said and waited for.
void CStatisticsStore::Tell(QWidget* pParent, const QString& text)
{
    if (pParent)
        m_boxes.Open(pParent, text, QMessageBox::Warning, {});
    else
        m_boxes.Show(pParent, text);
}

void CStatisticsStore::TellNotSaved(QWidget* pParent)
{
    if (m_bToldNotSaved)
        return;
    m_bToldNotSaved = true;
    Tell(pParent, tr("The statistics could not be saved in %1. They are kept until Tumbler "
                     "closes, and saving is tried again after each game.")
                      .arg(Quoted(m_file.Path())));
}
