/*
 * Reads, locks, replaces and moves aside one file by its path, leaving the reading and writing
 * itself to RegularFile. Lock and Replace first make the folder, since neither file can be created
 * without it.
 */
#include "StatisticsFile.h"

#include "RegularFile.h"
#include "RenameNoReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

namespace {

constexpr int kMostKeptNames = 100;

} // namespace

QString CStatisticsFile::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/statistics.txt");
}

CStatisticsFile::ReadResult CStatisticsFile::Read(qint64 maxBytes, QByteArray& bytes) const
{
    return RegularFile::Read(m_strPath, maxBytes, bytes);
}

CFileLock CStatisticsFile::Lock() const
{
    QDir().mkpath(QFileInfo(m_strPath).absolutePath());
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
        if (RenameNoReplace(QFile::encodeName(m_strPath).toStdString(), QFile::encodeName(kept).toStdString()))
            return kept;
        // A name already taken leads to the next number, up to 100 names in the same second.
        // Another error, such as a missing file, would not change with the name, so the search
        // stops there.
        if (errno != EEXIST)
            return {};
    }
    return {};
}
