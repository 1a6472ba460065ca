/*
 * Keeps drawn pictures in a file between runs, keyed by name and pixel size. Open fills the cache
 * from the file if Parse accepts it; Find and Keep then mark which keys this run uses. Save writes
 * the marked ones alone, so drawings no longer used drop out of the file. Parse and Keep hold to
 * the same limits, so that a file written here can be read back.
 */
#include "ArtCache.h"

#include "ArtFingerprint.h"
#include "RegularFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>

namespace {

// The file: the magic line, the 20-byte art id, a 32-bit count, then for each
// drawing its picture's name (16-bit length, UTF-8), its width and height (16 bits
// each) and its pixels, row by row, as 32-bit premultiplied ARGB. Numbers are
// little-endian; nothing follows the last drawing.
constexpr QByteArrayView kMagic("Tumbler art cache 1\n");
// The length of a SHA-1 digest, which ArtId returns; another hash there needs another size here.
constexpr qsizetype kIdSize = 20;
constexpr quint32 kMostEntries = 256;
constexpr int kLongestName = 512;
// Bounds one drawing's pixels to 2048 * 2048 * 4 bytes, 16 MiB, and lets each side fit the file's
// 16 bits.
constexpr int kWidestSide = 2048;
// Far above what one run draws (about 200 KiB at 200 %): a bigger file is not ours.
constexpr qint64 kLargestFile = 32 * 1024 * 1024;
// 20 bytes of magic, 20 of id and 4 of count: 44 for a file without drawings.
constexpr qint64 kHeaderSize = kMagic.size() + kIdSize + 4;

// A cursor over bytes it does not own: what Take hands out are views into the same buffer, which
// must outlive them. A failed Take moves nothing.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool Take(qsizetype count, QByteArrayView& out)
    {
        // Compares with what is left instead of adding count to m_pos, which could overflow.
        if (count < 0 || m_bytes.size() - m_pos < count)
            return false;
        out = m_bytes.sliced(m_pos, count);
        m_pos += count;
        return true;
    }

    template <typename T>
    bool Number(T& value)
    {
        QByteArrayView raw;
        if (!Take(sizeof(T), raw))
            return false;
        value = qFromLittleEndian<T>(raw.data());
        return true;
    }

    bool AtEnd() const { return m_pos == m_bytes.size(); }

private:
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

template <typename T>
void AppendNumber(QByteArray& out, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    out.append(raw, sizeof(T));
}

} // namespace

// Must match what Serialize writes for one entry. A 10-byte name at 32 x 32 takes 2 + 10 + 4 +
// 4096 = 4112 bytes.
qint64 CArtCache::StoredSize(const QString& picture, QSize pixels)
{
    return 2 + picture.toUtf8().size() + 4 + qint64(pixels.width()) * pixels.height() * 4;
}

// For example ":/res/more.svg@16x16": one picture has a separate entry for each pixel size.
QString CArtCache::KeyOf(const QString& picture, QSize pixels)
{
    return picture + u'@' + QString::number(pixels.width()) + u'x' + QString::number(pixels.height());
}

// A change of the art, of the Qt running or of the build's ABI changes the digest, and Parse then
// refuses the older file.
QByteArray CArtCache::ArtId()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(kArtFingerprint));
    hash.addData(qVersion());
    hash.addData(QSysInfo::buildAbi().toLatin1());
    return hash.result();
}

std::optional<std::vector<CArtCache::Entry>> CArtCache::Parse(QByteArrayView bytes, QByteArrayView artId)
{
    Reader reader(bytes);
    QByteArrayView magic;
    QByteArrayView id;
    quint32 count = 0;
    // The tests run in file order, each reading on from where the last stopped. The count is
    // checked before anything is reserved for it.
    if (!reader.Take(kMagic.size(), magic) || magic != kMagic || !reader.Take(kIdSize, id) || id != artId ||
        !reader.Number(count) || count > kMostEntries)
        return std::nullopt;
    std::vector<Entry> entries;
    entries.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        quint16 nameLength = 0;
        QByteArrayView name;
        quint16 width = 0;
        quint16 height = 0;
        if (!reader.Number(nameLength) || nameLength == 0 || nameLength > kLongestName ||
            !reader.Take(nameLength, name) || !reader.Number(width) || !reader.Number(height) || width == 0 ||
            height == 0 || width > kWidestSide || height > kWidestSide)
            return std::nullopt;
        QByteArrayView pixels;
        // The pixels must be there before the image is allocated, so a short file claiming big
        // drawings costs no memory.
        if (!reader.Take(qsizetype(width) * height * 4, pixels))
            return std::nullopt;
        QImage drawing(width, height, QImage::Format_ARGB32_Premultiplied);
        if (drawing.isNull())
            return std::nullopt;
        for (int y = 0; y < height; ++y) {
            const char* source = pixels.data() + qsizetype(y) * width * 4;
            // On a little-endian machine the file's bytes already are the pixels as QImage holds
            // them, so a row is copied whole.
            if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
                std::memcpy(drawing.scanLine(y), source, std::size_t(width) * 4);
            } else {
                auto* row = reinterpret_cast<quint32*>(drawing.scanLine(y));
                for (int x = 0; x < width; ++x)
                    row[x] = qFromLittleEndian<quint32>(source + x * 4);
            }
        }
        // A name that is not UTF-8 would be written back otherwise than it was read.
        const QString picture = QString::fromUtf8(name);
        if (picture.toUtf8() != name)
            return std::nullopt;
        entries.push_back({picture, std::move(drawing)});
    }
    if (!reader.AtEnd())
        return std::nullopt;
    return entries;
}

// Writes the entries in the order given and narrows counts and sizes unchecked; the caller keeps
// them within the limits, as Keep does for Save.
QByteArray CArtCache::Serialize(const std::vector<Entry>& entries, QByteArrayView artId)
{
    QByteArray out(kMagic.data(), kMagic.size());
    out.append(artId.data(), artId.size());
    AppendNumber(out, quint32(entries.size()));
    for (const Entry& entry : entries) {
        const QByteArray name = entry.picture.toUtf8();
        // Ensures four bytes a pixel in the file's format, whatever format the drawing was kept
        // in.
        const QImage drawing = entry.drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        AppendNumber(out, quint16(name.size()));
        out.append(name);
        AppendNumber(out, quint16(drawing.width()));
        AppendNumber(out, quint16(drawing.height()));
        for (int y = 0; y < drawing.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(drawing.constScanLine(y));
            if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
                out.append(reinterpret_cast<const char*>(row), qsizetype(drawing.width()) * 4);
            } else {
                for (int x = 0; x < drawing.width(); ++x)
                    AppendNumber(out, row[x]);
            }
        }
    }
    return out;
}

void CArtCache::Close()
{
    m_filePath.clear();
    m_drawings.clear();
    m_readKeys.clear();
    m_readPictures.clear();
    m_usedKeys.clear();
    // The count stands for a whole file, so it starts at the header and not at 0.
    m_nUsedBytes = kHeaderSize;
}

void CArtCache::Open(const QString& filePath)
{
    Close();
    if (filePath.isEmpty())
        return;
    // Set before reading: with a missing or refused file the cache is open but empty, and Save can
    // still write a new one.
    m_filePath = filePath;
    m_artId = ArtId();
    QByteArray bytes;
    if (RegularFile::Read(filePath, kLargestFile, bytes) != RegularFile::ReadResult::Read)
        return;
    std::optional<std::vector<Entry>> entries = Parse(bytes, m_artId);
    if (!entries)
        return;
    for (Entry& entry : *entries) {
        // Key and name are taken before the entry is moved into the hash.
        const QString key = KeyOf(entry.picture, entry.drawing.size());
        m_readKeys.insert(key);
        m_readPictures.insert(entry.picture);
        m_drawings.insert(key, std::move(entry));
    }
}

QImage CArtCache::Find(const QString& picture, QSize pixels)
{
    const QString key = KeyOf(picture, pixels);
    const auto it = m_drawings.constFind(key);
    if (it == m_drawings.constEnd())
        return {};
    // Finding a drawing is what carries it into the next file. Its bytes are counted once, however
    // often it is found.
    if (!m_usedKeys.contains(key)) {
        m_usedKeys.insert(key);
        m_nUsedBytes += StoredSize(picture, pixels);
    }
    return it->drawing;
}

bool CArtCache::Holds(const QString& picture) const
{
    return m_readPictures.contains(picture);
}

void CArtCache::Keep(const QString& picture, const QImage& drawing)
{
    // A drawing that cannot be kept is dropped silently; the caller still has its own image.
    if (!IsOpen() || drawing.isNull() || drawing.width() > kWidestSide || drawing.height() > kWidestSide ||
        picture.isEmpty() || picture.toUtf8().size() > kLongestName)
        return;
    const QString key = KeyOf(picture, drawing.size());
    // A key already in use fixes both name and size, so replacing its drawing adds no bytes.
    if (!m_usedKeys.contains(key)) {
        // What the next start would refuse to read is not written.
        if (quint32(m_usedKeys.size()) >= kMostEntries ||
            m_nUsedBytes + StoredSize(picture, drawing.size()) > kLargestFile)
            return;
        m_nUsedBytes += StoredSize(picture, drawing.size());
    }
    m_drawings.insert(key, {picture, drawing});
    m_usedKeys.insert(key);
}

bool CArtCache::Save()
{
    // Compares keys, not pixels: under one art id, the same picture at the same size is taken to
    // be the same drawing.
    if (!IsOpen() || m_usedKeys == m_readKeys)
        return true;
    QStringList keys(m_usedKeys.cbegin(), m_usedKeys.cend());
    // A QSet's order can differ from run to run; sorted, the same drawings give the same file.
    keys.sort();
    std::vector<Entry> entries;
    entries.reserve(keys.size());
    for (const QString& key : keys)
        entries.push_back(m_drawings.value(key));

    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    if (!RegularFile::Replace(m_filePath, Serialize(entries, m_artId)))
        return false;
    // The file now holds the used keys, so another Save without new ones writes nothing. After a
    // failure this is not reached, and the next Save tries again.
    m_readKeys = m_usedKeys;
    return true;
}
