#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// What a name is, without following a link: a kind and, for a device, its number.
inline QString KindOf(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return "missing";
    if (S_ISLNK(info.st_mode))
        return "link to " + QFileInfo(path).symLinkTarget();
    if (S_ISCHR(info.st_mode))
        return QString("device %1 mode %2").arg(info.st_rdev).arg(info.st_mode, 0, 8);
    if (S_ISFIFO(info.st_mode))
        return "FIFO";
    if (S_ISDIR(info.st_mode))
        return "folder";
    return QString("file of %1 bytes").arg(info.st_size);
}

// Puts at path what kind names: a FIFO, a folder, a sparse file of a gigabyte ("over the
// size limit"), or a link to a device ("link to /dev/zero"), to a FIFO, to a folder, to
// nothing, or to a file holding bytes, the player's or another user's. What a link leads
// to is made under elsewhere. Returns the path whose kind must not change, or "" when
// it could not be made.
inline QString MakeAt(const QString& path, const QString& kind, const QString& elsewhere, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const auto linkTo = [&](const QString& target) {
        return ::symlink(QFile::encodeName(target).constData(), name.constData()) == 0 ? target : QString();
    };
    const QString target = elsewhere + "/target";
    if (kind == "FIFO")
        return ::mkfifo(name.constData(), 0600) == 0 ? path : QString();
    if (kind == "folder")
        return QDir().mkpath(path) ? path : QString();
    if (kind == "over the size limit") {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(1LL << 30) ? path : QString();
    }
    if (kind.startsWith("link to /dev/"))
        return linkTo(kind.sliced(8));
    if (kind == "link to a FIFO")
        return ::mkfifo(QFile::encodeName(target).constData(), 0600) == 0 ? linkTo(target) : QString();
    if (kind == "link to a folder")
        return QDir().mkpath(target) ? linkTo(target) : QString();
    if (kind == "link to nothing")
        return linkTo(target);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    file.close();
    if (kind == "link to another user's file" && ::chown(QFile::encodeName(target).constData(), 65534, 65534) != 0)
        return QString();
    return linkTo(target);
}

// The rows of a test of the nodes no opener may open: a FIFO and a character device,
// each at the name itself and behind a link ("kind", "bThroughLink").
inline void AddNodeRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bThroughLink");

    QTest::newRow("FIFO") << "FIFO" << false;
    QTest::newRow("link to a FIFO") << "FIFO" << true;
    QTest::newRow("character device") << "device" << false;
    QTest::newRow("link to a character device") << "device" << true;
}

// Makes the node of such a row at path: a FIFO, or the character device of that minor
// number on major 1 (3 is what /dev/null is, 5 /dev/zero). False when it could not be
// made; making a device needs root.
inline bool MakeNode(const char* path, const QString& kind, unsigned int deviceMinor)
{
    if (kind == "FIFO")
        return ::mkfifo(path, 0666) == 0;
    return ::mknod(path, S_IFCHR | 0666, makedev(1, deviceMinor)) == 0;
}
