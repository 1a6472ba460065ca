// Drawings of our SVG art kept from one run to the next, so that once the same
// pictures have been drawn at the same pixel sizes, starting the game parses and
// draws no SVG at all (a millisecond and a half of the first frame). The file is
// read whole and replaced whole, as RegularFile reads and replaces files: anything at
// its name but a regular file leaves the cache cold and is never written through. A
// file that does not hold together, or that was made from other art, by another Qt or
// on another kind of machine, is ignored and the pictures are drawn afresh.
//
// Off until Open(): tests and tools draw without it. GUI thread only.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class CArtCache
{
public:
    struct Entry
    {
        QString picture;
        QImage drawing; // ARGB32, premultiplied
    };

    // Reads the drawings kept at filePath, and keeps those of this run there from now on.
    void Open(const QString& filePath);
    bool IsOpen() const { return !m_filePath.isEmpty(); }
    // Forgets what was read and this run's drawings; nothing is kept until the next Open().
    void Close();

    // The picture drawn earlier at exactly that many pixels, or a null image.
    QImage Find(const QString& picture, QSize pixels);
    // Whether any drawing of the picture was read: it parsed and drew then.
    bool Holds(const QString& picture) const;
    void Keep(const QString& picture, const QImage& drawing);

    // Writes the drawings this run has used, unless the file already holds just those.
    bool Save();

    // The art, the Qt and the kind of machine a file's drawings are good for.
    static QByteArray ArtId();
    // A file's drawings, or nothing when it is not one made for artId.
    static std::optional<std::vector<Entry>> Parse(QByteArrayView bytes, QByteArrayView artId);
    static QByteArray Serialize(const std::vector<Entry>& entries, QByteArrayView artId);

private:
    static QString KeyOf(const QString& picture, QSize pixels);
    // The bytes a drawing takes in the file.
    static qint64 StoredSize(const QString& picture, QSize pixels);

    QString m_filePath;
    QByteArray m_artId;
    QHash<QString, Entry> m_drawings;
    QSet<QString> m_readKeys;
    QSet<QString> m_readPictures;
    QSet<QString> m_usedKeys;
    qint64 m_nUsedBytes = 0; // the file's size, were it written now
};
