// The six seats through the settings file: written in one replacement, read and written
// back as the file's bytes, and taken from the program's own files alone.
#include "PlayerSeats.h"
#include "SettingsFolders.h"
#include "SettingsStorage.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <utility>

namespace {

// The replacements of the file named name in folder since the watch began.
class ReplacementWatch
{
public:
    ReplacementWatch(const QString& folder, QByteArray name)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_name(std::move(name))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~ReplacementWatch() { ::close(m_fd); }

    bool IsWatching() const { return m_fd >= 0; }
    // Renames onto the name, and writes to it in place.
    int Replacements()
    {
        alignas(inotify_event) char buffer[8192];
        int count = 0;
        ssize_t size = 0;
        while ((size = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && m_name == event->name)
                    ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int m_fd;
    QByteArray m_name;
};

} // namespace

class SettingsSeatsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folders.Make(); }

    void seatsAreWrittenInOneReplacement_data();
    void seatsAreWrittenInOneReplacement();
    void handWrittenSeatKeepsItsBytes_data();
    void handWrittenSeatKeepsItsBytes();
    void onlyTheProgramsOwnFilesAreRead_data();
    void onlyTheProgramsOwnFilesAreRead();

private:
    QString UserFile() const { return m_folders.UserFile(); }
    void ReopenFromDisk() { m_folders.ReopenFromDisk(); }

    SettingsFolders m_folders;
};

// The six seats of an exit replace the file once, so that an exit cut short leaves
// either the old line-up or the new one, never half of each.
void SettingsSeatsTest::seatsAreWrittenInOneReplacement_data()
{
    QTest::addColumn<int>("changedSeats");
    QTest::addColumn<int>("replacements");
    QTest::newRow("none changed") << 0 << 0;
    QTest::newRow("one changed") << 1 << 1;
    QTest::newRow("all changed") << 6 << 1;
}
void SettingsSeatsTest::seatsAreWrittenInOneReplacement()
{
    QFETCH(int, changedSeats);
    QFETCH(int, replacements);
    CSettingsStorage storage;
    {
        PlayerSeats seats;
        seats.LoadPlayers(storage);
        seats.SavePlayers(storage);
    }
    ReplacementWatch watch(QFileInfo(UserFile()).path(), "Tumbler.ini");
    QVERIFY(watch.IsWatching());
    PlayerSeats seats;
    seats.LoadPlayers(storage);
    for (int i = 0; i < changedSeats; ++i)
        seats.GetAt(i)->SetName("New " + std::to_string(i + 1));
    seats.SavePlayers(storage);
    QCOMPARE(watch.Replacements(), replacements);

    ReopenFromDisk();
    CSettingsStorage reopened;
    PlayerSeats back;
    back.LoadPlayers(reopened);
    for (int i = 0; i < PlayerSeats::kSeatCount; ++i)
        QCOMPARE(back.GetAt(i)->GetName(), seats.GetAt(i)->GetName());
}
// A seat line written by hand reaches the seat as its bytes, not UTF-8 ones included,
// and stays in the file as it was written when the other seats are saved.
void SettingsSeatsTest::handWrittenSeatKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("skill");
    QTest::newRow("no quotes") << QByteArray("ICBM Computer;COMPUTER;CAUTIOUS") << QByteArray("ICBM Computer")
                               << QByteArray("COMPUTER") << QByteArray("CAUTIOUS");
    QTest::newRow("comma in the name") << QByteArray("Smith, John;HUMAN;NORMAL") << QByteArray("Smith, John")
                                       << QByteArray("HUMAN") << QByteArray("NORMAL");
    QTest::newRow("Western letter") << QByteArray("Ren\xE9;HUMAN;NORMAL") << QByteArray("Ren\xE9")
                                    << QByteArray("HUMAN") << QByteArray("NORMAL");
    QTest::newRow("Western letter quoted")
        << QByteArray("\"B\xF6rje, Jr.;COMPUTER;DARING\"") << QByteArray("B\xF6rje, Jr.") << QByteArray("COMPUTER")
        << QByteArray("DARING");
    QTest::newRow("UTF-8 cut short") << QByteArray("Zo\xC3;HUMAN;NORMAL") << QByteArray("Zo\xC3") << QByteArray("HUMAN")
                                     << QByteArray("NORMAL");
    QTest::newRow("UTF-8") << QByteArray("Zo\xC3\xAB;HUMAN;NORMAL") << QByteArray("Zo\xC3\xAB") << QByteArray("HUMAN")
                           << QByteArray("NORMAL");
}
void SettingsSeatsTest::handWrittenSeatKeepsItsBytes()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, skill);
    const QByteArray seatLine = "Player1Data=" + line + "\n";
    WriteFile(UserFile(), "[General]\n; kept by hand\n" + seatLine);
    const auto check = [&](const Player& seat) {
        QCOMPARE(QByteArray::fromStdString(seat.GetName()).toHex(' '), name.toHex(' '));
        QCOMPARE(QByteArray::fromStdString(seat.GetType()), type);
        QCOMPARE(QByteArray::fromStdString(seat.GetSkill()), skill);
    };
    {
        CSettingsStorage storage;
        PlayerSeats seats;
        seats.LoadPlayers(storage);
        check(*seats.GetAt(0));
        seats.GetAt(1)->SetName("B\xF6rje");
        seats.SavePlayers(storage);
    }
    QVERIFY2(ReadFile(UserFile()).contains("\n" + seatLine), ReadFile(UserFile()).constData());

    ReopenFromDisk();
    CSettingsStorage reopened;
    PlayerSeats seats;
    seats.LoadPlayers(reopened);
    check(*seats.GetAt(0));
    QCOMPARE(seats.GetAt(1)->GetName(), std::string("B\xF6rje"));
}
// The organisation's Corvane.ini, beside either file, lends the program nothing.
void SettingsSeatsTest::onlyTheProgramsOwnFilesAreRead_data()
{
    QTest::addColumn<QString>("file"); // under the user's or the machine-wide folder
    QTest::addColumn<bool>("bRead");
    QTest::newRow("user's Corvane.ini") << "user/Corvane.ini" << false;
    QTest::newRow("machine-wide Corvane.ini") << "system/Corvane.ini" << false;
    QTest::newRow("machine-wide Tumbler.ini") << "system/Corvane/Tumbler.ini" << true;
}
void SettingsSeatsTest::onlyTheProgramsOwnFilesAreRead()
{
    QFETCH(QString, file);
    QFETCH(bool, bRead);
    const QString folder = file.startsWith("user/") ? m_folders.UserFolder() : m_folders.SystemFolder();
    WriteFile(folder + file.sliced(file.indexOf('/')),
              "[General]\nShowStartupScreen=0\nPlayer1Data=\"Lent;COMPUTER;DARING\"\n");

    CSettingsStorage storage;
    QCOMPARE(storage.GetProfileInt("", "ShowStartupScreen", 1), bRead ? 0u : 1u);
    PlayerSeats seats;
    seats.LoadPlayers(storage);
    QCOMPARE(seats.GetAt(0)->GetName(), std::string(bRead ? "Lent" : "Human #1"));
    seats.SavePlayers(storage);
    QCOMPARE(ReadFile(UserFile()).contains("Lent"), bRead);
}

QTEST_GUILESS_MAIN(SettingsSeatsTest)
#include "SettingsSeatsTest.moc"
