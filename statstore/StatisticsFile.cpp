#include "StatisticsFile.h"

#include "BoundedRead.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

namespace {

constexpr int kMostKeptNames = 100;

// Renames without ever replacing what is at the new name.
bool RenameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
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
    bytes.clear();
    std::string content;
    switch (BoundedRead::ReadWhole(QFile::encodeName(m_strPath).toStdString(), std::size_t(maxBytes), content)) {
    case BoundedRead::Result::Read:
        bytes = QByteArray(content.data(), qsizetype(content.size()));
        return ReadResult::Read;
    case BoundedRead::Result::Missing:
        return ReadResult::Missing;
    case BoundedRead::Result::TooLarge:
        return ReadResult::TooLarge;
    case BoundedRead::Result::Refused:
        break;
    }
    return ReadResult::Refused;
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
        if (RenameNoReplace(m_strPath, kept))
            return kept;
        if (errno != EEXIST)
            return {};
    }
    return {};
}
