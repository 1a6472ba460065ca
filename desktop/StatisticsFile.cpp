/*
 * Reads the statistics file up to a size limit, replaces it whole, and can move it to a free name
 * beside it. Reading and writing go through RegularFile, whose refusals Read sorts further.
 * Replace and KeepAside take no lock themselves, so a caller that needs one gets it from Lock
 * first.
 */
#include "StatisticsFile.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int kMostKeptNames = 100;

// Renames without ever replacing what is at the new name.
bool RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These two errors mean the flag or the call is unsupported; any other is final. KeepAside
    // reads errno after a false return, and link sets EEXIST for a taken name just as the rename
    // does.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link is just as sure not to replace.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

} // namespace

QString CStatisticsFile::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/statistics.txt");
}

CStatisticsFile::ReadResult CStatisticsFile::Read(qint64 maxBytes, QByteArray& bytes) const
{
    switch (RegularFile::Read(m_strPath, maxBytes, bytes)) {
    case RegularFile::ReadResult::Read:
        return ReadResult::Read;
    case RegularFile::ReadResult::Missing:
        return ReadResult::Missing;
    case RegularFile::ReadResult::Refused:
        break;
    }
    // stat, not open: it waits for nothing and reads nothing.
    struct stat info = {};
    // RegularFile gives a single answer for every refusal, so the size is looked up here; a file
    // of exactly maxBytes is not too large.
    if (::stat(QFile::encodeName(m_strPath).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_size > maxBytes)
        return ReadResult::TooLarge;
    return ReadResult::Refused;
}

CFileLock CStatisticsFile::Lock() const
{
    QDir().mkpath(QFileInfo(m_strPath).absolutePath());
    // The lock has a name of its own because Replace renames a new file over the statistics, and a
    // lock on the old file would not cover the new one.
    return CFileLock(m_strPath + QStringLiteral(".lock"));
}

bool CStatisticsFile::Replace(QByteArrayView bytes) const
{
    return QDir().mkpath(QFileInfo(m_strPath).absolutePath()) && RegularFile::Replace(m_strPath, bytes);
}

QString CStatisticsFile::KeepAside(const QDateTime& when) const
{
    const QString stem = m_strPath + QStringLiteral(".damaged-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n <= kMostKeptNames; ++n) {
        const QString kept = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (RenameNoReplace(m_strPath, kept))
            return kept;
        // Only a taken name leads to another try: the stem, then stem-2 up to stem-100. Any other
        // failure ends the search with an empty string.
        if (errno != EEXIST)
            return {};
    }
    return {};
}
