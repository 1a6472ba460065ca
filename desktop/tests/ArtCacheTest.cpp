// Drawings kept between runs: what comes back is what was drawn, a file that does
// not hold together is never used, and the file is replaced only when it must be.
#include "ArtCache.h"
#include "FileKinds.h"
#include "SvgLibrary.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// One name has a part after "#" and the other is a whole file, so both forms go through the
// library and the cache.
const QString kDie = QStringLiteral(":/res/dice.svg#face5");
const QString kBrain = QStringLiteral(":/res/brain.svg");

// Two small drawings with every kind of pixel: clear, opaque and half covered.
std::vector<CArtCache::Entry> SampleEntries()
{
    // The pixel values are stored as given, so the half covered one has to be premultiplied first:
    // 10, 200, 30 at alpha 128 become 5, 100, 15.
    QImage a(3, 2, QImage::Format_ARGB32_Premultiplied);
    a.fill(Qt::transparent);
    a.setPixel(0, 0, qRgba(255, 0, 0, 255));
    a.setPixel(2, 1, qPremultiply(qRgba(10, 200, 30, 128)));
    QImage b(1, 1, QImage::Format_ARGB32_Premultiplied);
    b.fill(qRgba(1, 2, 3, 255));
    // The accented letter takes two bytes in UTF-8, so a name length counted in characters would
    // put everything after it one byte out.
    return {{QStringLiteral("\u00e9:/a.svg#x"), a}, {QStringLiteral(":/b.svg"), b}};
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// This returns nothing because QVERIFY and QCOMPARE leave the function with a plain return when
// they fail.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Checks the cache by itself, through Serialize and Parse, and together with the library that
// draws through it. A run of the game is played as Open, some drawings and Save, and the next Open
// stands for the next start. The folder, cache and library last for all the tests, so a file or an
// open cache left by one is met by the next unless it is removed or closed.
class ArtCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesReadBackAsWritten();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void keptDrawingIsTheDrawingMadeAfresh();
    void fileIsReplacedOnlyWhenTheRunUsedOtherDrawings();
    void unwritableFolderKeepsTheGameGoing();
    void fileStaysWithinWhatIsRead();
    void fileOfAnotherKindLeavesTheCacheCold_data();
    void fileOfAnotherKindLeavesTheCacheCold();

private:
    QString CachePath() const { return m_dir.filePath(QStringLiteral("cache/art-cache")); }
    // The picture drawn while no cache is open.
    QImage FreshDrawing(const QString& picture, QSize pixels)
    {
        // The cache stays closed afterwards, so a test that wants to keep drawings must call Open
        // again.
        m_cache.Close();
        return m_library.Drawing(picture, pixels);
    }

    QTemporaryDir m_dir;
    // Declared before the library, which is given a reference to it: members are built in this
    // order and destroyed in reverse, so the cache outlives its user.
    CArtCache m_cache;
    CSvgLibrary m_library{m_cache};
};

void ArtCacheTest::entriesReadBackAsWritten()
{
    const QByteArray id = CArtCache::ArtId();
    QCOMPARE(id.size(), 20);
    const std::vector<CArtCache::Entry> entries = SampleEntries();
    const auto back = CArtCache::Parse(CArtCache::Serialize(entries, id), id);
    QVERIFY(back);
    QCOMPARE(back->size(), entries.size());
    // Entries are compared by position, so their order has to survive as well.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QCOMPARE((*back)[i].picture, entries[i].picture);
        QCOMPARE((*back)[i].drawing, entries[i].drawing);
    }
}

void ArtCacheTest::damagedFileIsRefused_data()
{
    const QByteArray id = CArtCache::ArtId();
    const QByteArray good = CArtCache::Serialize(SampleEntries(), id);
    // The offsets follow the layout: the id, a count of four bytes, then for each entry a name
    // length of two bytes, the name, and width and height of two bytes each. The first name takes
    // 11 bytes, so its width stands at countAt + 17 and its height at countAt + 19. A change of
    // format must be carried over here, or the rows would damage other fields than they say.
    const qsizetype countAt = good.indexOf(id) + id.size();
    const qsizetype firstNameAt = countAt + 4;
    const qsizetype firstSizeAt = firstNameAt + 2 + QByteArray("\xC3\xA9:/a.svg#x").size();
    // The type of the value decides how many bytes are overwritten, so the casts in the rows must
    // match the fields: quint32 for the count, quint16 for the rest.
    const auto withNumber = [&](qsizetype at, auto value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    QByteArray otherId = id;
    // One changed bit is enough to make the id another one, while its length stays right.
    otherId[0] = char(otherId[0] ^ 1);

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another format") << QByteArray("[General]\nA=1\n");
    QTest::newRow("other art or another Qt") << CArtCache::Serialize(SampleEntries(), otherId);
    QTest::newRow("cut in the header") << good.left(countAt + 2);
    // This keeps the two length bytes and only two of the 11 bytes of the name.
    QTest::newRow("cut in a name") << good.left(firstNameAt + 4);
    QTest::newRow("cut in the pixels") << good.chopped(1);
    QTest::newRow("a byte more") << good + '\0';
    // Two entries are stored. A count of 1 leaves the second as bytes too many, and a count of 3
    // asks for one past the end.
    QTest::newRow("fewer entries than it holds") << withNumber(countAt, quint32(1));
    QTest::newRow("more entries than it holds") << withNumber(countAt, quint32(3));
    QTest::newRow("a count of billions") << withNumber(countAt, quint32(0xFFFFFFFF));
    QTest::newRow("a name longer than the file") << withNumber(firstNameAt, quint16(0xFFFF));
    QTest::newRow("an empty name") << withNumber(firstNameAt, quint16(0));
    QByteArray brokenName = good;
    brokenName[firstNameAt + 2] = '\xF6';
    QTest::newRow("a name that is not UTF-8") << brokenName;
    QTest::newRow("no width") << withNumber(firstSizeAt, quint16(0));
    QTest::newRow("a side of 65535 pixels") << withNumber(firstSizeAt + 2, quint16(0xFFFF));
}

void ArtCacheTest::damagedFileIsRefused()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!CArtCache::Parse(bytes, CArtCache::ArtId()));

    // And the game draws its art afresh.
    QVERIFY(QDir().mkpath(QFileInfo(CachePath()).path()));
    WriteFile(CachePath(), bytes);
    m_cache.Open(CachePath());
    // The undamaged sample holds this name, so finding it would mean that part of a refused file
    // had been used.
    QVERIFY(!m_cache.Holds(QStringLiteral(":/b.svg")));
    QCOMPARE(m_library.Drawing(kBrain, QSize(20, 20)), FreshDrawing(kBrain, QSize(20, 20)));
}

// What a later run shows is the very drawing it would have made itself.
void ArtCacheTest::keptDrawingIsTheDrawingMadeAfresh()
{
    // A file left by an earlier test could supply the drawings, and the test would then prove
    // nothing about this run.
    QFile::remove(CachePath());
    const QImage die = FreshDrawing(kDie, QSize(22, 22));
    const QImage brain = FreshDrawing(kBrain, QSize(64, 64));

    CArtCache& cache = m_cache;
    cache.Open(CachePath());
    m_library.Drawing(kDie, QSize(22, 22));
    m_library.Drawing(kBrain, QSize(64, 64));
    QVERIFY(cache.Save());

    // Opening again drops what was in memory, so what is found below came from the file.
    cache.Open(CachePath());
    QVERIFY(cache.Holds(kDie));
    QVERIFY(m_library.IsValid(kDie));
    QCOMPARE(cache.Find(kDie, QSize(22, 22)), die);
    QCOMPARE(cache.Find(kBrain, QSize(64, 64)), brain);
    // A drawing is found by picture and size together: 64 by 64 was kept, so 32 by 32 gives a null
    // image and not a scaled one.
    QVERIFY(cache.Find(kBrain, QSize(32, 32)).isNull());
    QVERIFY(!cache.Holds(QStringLiteral(":/res/bubble.svg")));
}

void ArtCacheTest::fileIsReplacedOnlyWhenTheRunUsedOtherDrawings()
{
    QFile::remove(CachePath());
    CArtCache& cache = m_cache;
    cache.Open(CachePath());
    m_library.Drawing(kDie, QSize(22, 22));
    m_library.Drawing(kBrain, QSize(32, 32));
    QVERIFY(cache.Save());
    const QByteArray both = FileBytes(CachePath());

    // The same drawings again: the file is not even rewritten.
    const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(1'000'000'000);
    {
        // Opened for reading and writing, the file keeps its contents while its time is set back.
        // With a recent time, a rewrite soon after could go unnoticed.
        QFile file(CachePath());
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    cache.Open(CachePath());
    m_library.Drawing(kDie, QSize(22, 22));
    m_library.Drawing(kBrain, QSize(32, 32));
    // Save also reports success when there was nothing to write.
    QVERIFY(cache.Save());
    QCOMPARE(QFileInfo(CachePath()).lastModified(), longAgo);
    QCOMPARE(FileBytes(CachePath()), both);

    // A run that drew the die alone keeps the die alone.
    cache.Open(CachePath());
    m_library.Drawing(kDie, QSize(22, 22));
    // The brain was read in from the file but not asked for in this run, so it is left out of the
    // new one.
    QVERIFY(cache.Save());
    cache.Open(CachePath());
    QVERIFY(cache.Holds(kDie));
    QVERIFY(!cache.Holds(kBrain));
}

void ArtCacheTest::unwritableFolderKeepsTheGameGoing()
{
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    WriteFile(blocked, "a file where the folder would be");
    CArtCache& cache = m_cache;
    cache.Open(blocked + QStringLiteral("/art-cache"));
    const QImage die = m_library.Drawing(kDie, QSize(22, 22));
    QCOMPARE(die, FreshDrawing(kDie, QSize(22, 22)));
    // FreshDrawing closed the cache, so it is opened again to give Save something to write and a
    // place where it must fail.
    cache.Open(blocked + QStringLiteral("/art-cache"));
    m_library.Drawing(kDie, QSize(22, 22));
    QVERIFY(!cache.Save());
    QCOMPARE(FileBytes(blocked), QByteArray("a file where the folder would be"));
}

// A link to /dev/zero would be read until memory ran out and a FIFO would hang the start;
// nothing but a regular file of the player's is read or replaced, and a device a link
// leads to is never written.
// Drawings at a huge scale fill the cache up to the size the next start reads
// and no further, so the file written is one that start can use.
void ArtCacheTest::fileStaysWithinWhatIsRead()
{
    QFile::remove(CachePath());
    m_cache.Open(CachePath());
    // Each drawing takes 1024 * 1024 * 4 bytes, or 4 MiB. Seven make 28 MiB, and the eighth would
    // bring the pixels alone to the full 32 MiB with no room for the header and names, so big0 to
    // big6 stay and big7 is turned away.
    QImage drawing(1024, 1024, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::red);
    for (int i = 0; i < 10; ++i)
        m_cache.Keep(QStringLiteral("big%1").arg(i), drawing);
    QVERIFY(m_cache.Save());
    QVERIFY(QFileInfo(CachePath()).size() <= 32 * 1024 * 1024);
    m_cache.Open(CachePath());
    QVERIFY(m_cache.Holds(QStringLiteral("big6")));
    QVERIFY(!m_cache.Holds(QStringLiteral("big7")));
    // Read back, the drawings count again: a kept one past the limit stays out.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(m_cache.Find(QStringLiteral("big%1").arg(i), drawing.size()), drawing);
    // The seven drawings read back already take 28 MiB, so this one must be refused too. If only
    // new drawings were counted, it would slip in and the file would grow past the limit.
    m_cache.Keep(QStringLiteral("big9"), drawing);
    QVERIFY(m_cache.Save());
    m_cache.Open(CachePath());
    QVERIFY(!m_cache.Holds(QStringLiteral("big9")));
    m_cache.Close();
}

void ArtCacheTest::fileOfAnotherKindLeavesTheCacheCold_data()
{
    // The wording of the kind steers the test: one ending in "file" must have its die found after
    // Open, and one starting with "link" must still be the same link after a save. Reword with
    // care.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bSaved");
    QTest::newRow("FIFO") << "FIFO" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("link to /dev/zero") << "link to /dev/zero" << false;
    QTest::newRow("link to /dev/null") << "link to /dev/null" << false;
    QTest::newRow("link to a FIFO") << "link to a FIFO" << false;
    QTest::newRow("link to another user's file") << "link to another user's file" << false;
    QTest::newRow("file over the size limit") << "over the size limit" << true;
    QTest::newRow("link to the player's file") << "link to the player's file" << true;
}

void ArtCacheTest::fileOfAnotherKindLeavesTheCacheCold()
{
    QFETCH(QString, kind);
    QFETCH(bool, bSaved);
    if (kind == "link to another user's file" && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    // The folder is emptied first, since a cache file from an earlier test would be in the way of
    // the kind to be made.
    const QString folder = QFileInfo(CachePath()).path();
    QVERIFY(QDir(folder).removeRecursively() && QDir().mkpath(folder));
    QTemporaryDir elsewhere;
    const QByteArray warm = CArtCache::Serialize({{kDie, FreshDrawing(kDie, QSize(22, 22))}}, CArtCache::ArtId());
    const QString target = MakeAt(CachePath(), kind, elsewhere.path(), warm);
    QVERIFY(!target.isEmpty());
    // What stands at the path and at its target is noted before the cache touches either, to be
    // compared after Save.
    const QString pathBefore = KindOf(CachePath());
    const QString targetBefore = KindOf(target);

    QElapsedTimer timer;
    timer.start();
    CArtCache& cache = m_cache;
    cache.Open(CachePath());
    QCOMPARE(cache.Holds(kDie), kind.endsWith("file"));
    // This picture is not in the prepared file, so Save has a change to write and cannot succeed
    // just by leaving things alone.
    m_library.Drawing(kBrain, QSize(20, 20));
    QCOMPARE(cache.Save(), bSaved);
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString("%1 ms").arg(timer.elapsed())));

    if (bSaved) {
        // Saving through a link must not put a plain file in the link's place.
        if (kind.startsWith("link"))
            QCOMPARE(KindOf(CachePath()), pathBefore);
        cache.Open(CachePath());
        QVERIFY(cache.Holds(kBrain));
    } else {
        QCOMPARE(KindOf(CachePath()), pathBefore);
        QCOMPARE(KindOf(target), targetBefore);
        if (kind.endsWith("file"))
            QCOMPARE(FileBytes(target), warm);
    }
    cache.Close();
    QVERIFY(QDir(folder).removeRecursively());
}

QTEST_MAIN(ArtCacheTest)
#include "ArtCacheTest.moc"
