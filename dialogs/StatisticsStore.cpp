/*
 * Keeps the statistics in memory and mirrors them to one file. Statistics, Record and Clear all go
 * through Load first, which does its work once, and the two that change the figures end in Save,
 * which rewrites the whole file. What Load finds decides m_bWritable; once that is false, counting
 * goes on in memory alone.
 */
#include "StatisticsStore.h"

#include "MessageBoxes.h"
#include "StatisticsFormat.h"

#include <QFileInfo>

namespace {

QString Quoted(const QString& text)
{
    return QStringLiteral("\u201C%1\u201D").arg(text);
}

} // namespace

CStatisticsStore::CStatisticsStore(IMessageBoxes& boxes, QString filePath) : m_boxes(boxes), m_file(std::move(filePath))
{}

const PlayerStatistics& CStatisticsStore::Statistics(QWidget* pParent)
{
    Load(pParent);
    return m_statistics;
}

void CStatisticsStore::Record(const GameSummary& game, QWidget* pParent)
{
    Load(pParent);
    m_statistics.Add(game);
    Save(pParent);
}

bool CStatisticsStore::Clear(QWidget* pParent)
{
    Load(pParent);
    m_statistics.Clear();
    return Save(pParent);
}

void CStatisticsStore::Load(QWidget* pParent)
{
    if (m_bLoaded)
        return;
    // Set before the read, so a failed read is neither tried nor reported a second time.
    m_bLoaded = true;
    const QString name = Quoted(m_file.Path());
    QByteArray bytes;
    switch (m_file.Read(qint64(StatisticsFormat::kLargestFile), bytes)) {
    case CStatisticsFile::ReadResult::Missing:
        // No file yet is the ordinary first run: the statistics stay empty, no box is shown, and
        // the first Save writes the file.
        return;
    case CStatisticsFile::ReadResult::TooLarge:
        SetAside(pParent, tr("The statistics file %1 is far larger than any this game writes.").arg(name));
        return;
    case CStatisticsFile::ReadResult::Refused:
        // Without this, the next Save would replace a file whose contents were never seen.
        m_bWritable = false;
        m_boxes.Show(pParent, tr("The statistics file %1 could not be read. It is left as it is, and "
                                 "the games played until Tumbler closes will not be added to it.")
                                  .arg(name));
        return;
    case CStatisticsFile::ReadResult::Read:
        break;
    }
    StatisticsFormat::Parsed parsed = StatisticsFormat::Parse(std::string_view(bytes.constData(), bytes.size()));
    switch (parsed.verdict) {
    case StatisticsFormat::Verdict::Read:
        m_statistics = std::move(parsed.statistics);
        return;
    case StatisticsFormat::Verdict::Foreign:
        SetAside(pParent, tr("The file %1 is not a statistics file of this game.").arg(name));
        return;
    case StatisticsFormat::Verdict::Newer:
        SetAside(pParent, tr("The statistics file %1 was written by a later version of Tumbler.").arg(name));
        return;
    case StatisticsFormat::Verdict::Damaged:
        SetAside(pParent, tr("The statistics file %1 is damaged and could not be read.").arg(name));
        return;
    }
}

void CStatisticsStore::SetAside(QWidget* pParent, const QString& problem)
{
    // An empty name means the move failed, and the old file is still in its place.
    const QString kept = m_file.KeepAside();
    if (kept.isEmpty()) {
        m_bWritable = false;
        m_boxes.Show(pParent, tr("%1 It could not be moved aside, so it is left as it is, and the games played "
                                 "until Tumbler closes will not be added to it.")
                                  .arg(problem));
        return;
    }
    m_boxes.Show(pParent, tr("%1 It has been kept, unchanged, as %2 in the same folder, and a new record of "
                             "statistics begins now.")
                              .arg(problem, Quoted(QFileInfo(kept).fileName())));
}

bool CStatisticsStore::Save(QWidget* pParent)
{
    // Fails without a box, because the player was told when the flag was cleared.
    if (!m_bWritable)
        return false;
    const std::string text = StatisticsFormat::Serialize(m_statistics);
    if (m_file.Replace(QByteArrayView(text.data(), qsizetype(text.size()))))
        return true;
    // Each failure returns false, but the box appears once. A later Save that succeeds also brings
    // in the games missed before, since it writes the full statistics.
    if (!m_bToldNotSaved) {
        m_bToldNotSaved = true;
        m_boxes.Show(pParent, tr("The statistics could not be saved in %1. They are kept until Tumbler "
                                 "closes, and saving is tried again after each game.")
                                  .arg(Quoted(m_file.Path())));
    }
    return false;
}
