/*
 * Tries for the lock on construction; IsHeld() tells whether that succeeded.
 */
#include "FileLock.h"

#include <QFile>

#include <fcntl.h>

CFileLock::CFileLock(const QString& lockPath, int waitMs)
{
    m_lock.Take(AT_FDCWD, QFile::encodeName(lockPath).toStdString(), waitMs);
}
