/*
 * Pins down which join links are accepted by their text alone, and how such a link is found among
 * the program's arguments. A table of links with the expected verdict runs through IsWellFormed,
 * with many rows placed just inside or just outside a limit. It is plain string work, so the test
 * runs without an application object.
 */
#include "JoinLinkText.h"

#include <QTest>

class JoinLinkTextTest : public QObject
{
    Q_OBJECT

private slots:
    void linkIsJudgedByItsForm_data();
    void linkIsJudgedByItsForm();
    void schemeArgumentIsFoundAfterTheProgram();
};

void JoinLinkTextTest::linkIsJudgedByItsForm_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("wellFormed");
    // The secret here mixes letters and a digit with the four marks - _ . and ~, which all have to
    // be accepted.
    QTest::newRow("IPv4") << "tumbler://192.168.1.20:4711/Xk3-_.~z" << true;
    QTest::newRow("bracketed IPv6") << "tumbler://[fe80::1:2]:4711/abc" << true;
    QTest::newRow("IPv6 loopback") << "tumbler://[::1]:1/s" << true;
    QTest::newRow("host name") << "tumbler://dice-box.example.org:65535/s" << true;
    QTest::newRow("scheme in capitals") << "TUMBLER://host:80/s" << true;
    // 128 characters are the most a secret may have; the next row goes one over.
    QTest::newRow("longest secret") << "tumbler://h:1/" + QString(128, 'a') << true;
    QTest::newRow("secret too long") << "tumbler://h:1/" + QString(129, 'a') << false;
    QTest::newRow("other scheme") << "http://host:80/s" << false;
    QTest::newRow("no port") << "tumbler://host/s" << false;
    // Ports run from 1 to 65535, and this row and the next lie one step outside. The forms 080 and
    // +80 both have the value 80, so they show that the spelling is judged as well as the number.
    QTest::newRow("port 0") << "tumbler://host:0/s" << false;
    QTest::newRow("port 65536") << "tumbler://host:65536/s" << false;
    QTest::newRow("port with a leading zero") << "tumbler://host:080/s" << false;
    QTest::newRow("port with a sign") << "tumbler://host:+80/s" << false;
    QTest::newRow("no secret") << "tumbler://host:80/" << false;
    QTest::newRow("no slash") << "tumbler://host:80" << false;
    QTest::newRow("secret with a slash") << "tumbler://host:80/a/b" << false;
    QTest::newRow("secret with a percent escape") << "tumbler://host:80/a%20b" << false;
    QTest::newRow("secret with a space") << "tumbler://host:80/a b" << false;
    QTest::newRow("secret with a line break") << "tumbler://host:80/a\nraise" << false;
    QTest::newRow("IPv6 without brackets") << "tumbler://fe80::1:80/s" << false;
    QTest::newRow("bracketed IPv4") << "tumbler://[10.0.0.1]:80/s" << false;
    // This and the next row consist of characters that a host name may contain, so they must be
    // refused as failed IPv4 addresses and not let through as names.
    QTest::newRow("IPv4 out of range") << "tumbler://256.1.1.1:80/s" << false;
    QTest::newRow("IPv4 of three parts") << "tumbler://10.1.1:80/s" << false;
    QTest::newRow("user part") << "tumbler://me@host:80/s" << false;
    QTest::newRow("label starting with a dash") << "tumbler://-host:80/s" << false;
    QTest::newRow("empty label") << "tumbler://a..b:80/s" << false;
    QTest::newRow("label of 64") << "tumbler://" + QString(64, 'a') + ":80/s" << false;
    QTest::newRow("name beyond ASCII") << QString::fromUtf8("tumbler://w\xc3\xbcrfel:80/s") << false;
    // The host is 63 + 1 + 63 + 1 + 63 + 1 + 61 = 253 characters, with labels up to the limit of
    // 63. With the longest port and secret the link comes to 398 characters and must still pass.
    QTest::newRow("longest length") << "tumbler://" + QString(63, 'a') + '.' + QString(63, 'b') + '.' +
                                           QString(63, 'c') + '.' + QString(61, 'd') + ":65535/" + QString(128, 's')
                                    << true;
    QTest::newRow("empty") << "" << false;
}

void JoinLinkTextTest::linkIsJudgedByItsForm()
{
    QFETCH(QString, link);
    QFETCH(bool, wellFormed);
    QCOMPARE(JoinLinkText::IsWellFormed(link), wellFormed);
}

void JoinLinkTextTest::schemeArgumentIsFoundAfterTheProgram()
{
    // The first argument is the program itself and is skipped even if it looks like a link. Later
    // ones match whatever the case of the scheme and come back unchanged, without being judged
    // well formed. The colon is part of the match, so tumbler-sim does not count.
    QCOMPARE(JoinLinkText::SchemeArgument({"tumbler://program"}), QString());
    QCOMPARE(JoinLinkText::SchemeArgument({"tumbler", "-x", "Tumbler:whatever"}), QString("Tumbler:whatever"));
    QCOMPARE(JoinLinkText::SchemeArgument({"tumbler", "tumbler-sim"}), QString());
}

QTEST_APPLESS_MAIN(JoinLinkTextTest)
#include "JoinLinkTextTest.moc"
