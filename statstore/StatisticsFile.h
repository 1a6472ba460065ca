#pragma once

#include "FileLock.h"
#include "RegularFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

// The statistics file on disk: read whole and bounded, replaced atomically, and
// when it cannot be used, moved aside under a name of its own so nothing in it is
// lost. Knows nothing of what the bytes mean.
class CStatisticsFile
{
public:
    using ReadResult = RegularFile::ReadResult;

    // Where the game keeps it: statistics.txt in the user's data folder.
    static QString DefaultPath();

    explicit CStatisticsFile(QString path) : m_strPath(std::move(path)) {}

    const QString& Path() const { return m_strPath; }

    ReadResult Read(qint64 maxBytes, QByteArray& bytes) const;
    // Makes the folder when needed and takes the lock a writer holds from reading the
    // file again to replacing it: "<name>.lock" beside it.
    CFileLock Lock() const;
    // Makes the folder when needed and replaces the file with bytes.
    bool Replace(QByteArrayView bytes) const;
    // Renames the file to "<name>.damaged-<when>", with a number added when a file kept
    // earlier has that name already, which is never replaced; the new name, or "" when
    // the file could not be moved.
    QString KeepAside(const QDateTime& when = QDateTime::currentDateTime()) const;

private:
    QString m_strPath;
};
