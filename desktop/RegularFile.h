// Reading and replacing the small files the program keeps for itself (its settings,
// the art cache, the statistics) so that nothing found at their names can hang, flood
// or fool it: a FIFO, a device, a folder, or a link to one of them is never read or
// written, and is opened only if it takes the place of a regular file between the look
// at the name and the open.
#pragma once

#include "BoundedRead.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace RegularFile {

using ReadResult = BoundedRead::Result;

// Follows links, opens only what is a regular file of at most maxBytes, without waiting
// (a FIFO put there in the meantime would wait for a writer), and reads at most maxBytes.
ReadResult Read(const QString& path, qint64 maxBytes, QByteArray& bytes);

// Replaces the file atomically: the new text is written beside it, synced and renamed
// over it, keeping its permission bits and group. A link is followed only to a regular
// file of this user, which is then replaced and the link kept; a name that is, or links
// to, anything else, a link to a missing file, a file this user may not write, and one
// whose group a new file cannot be given are refused and left as they are.
bool Replace(const QString& path, QByteArrayView bytes);

} // namespace RegularFile
