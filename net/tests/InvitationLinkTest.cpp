/*
 * Checks the text form of an invitation from both sides: what Parse takes or refuses, and what
 * Make builds from an address, a port and a secret. Both tests run over tables in which an empty
 * expected value stands for a refusal. Accepted links are formatted again and compared with the
 * exact text, so a change in spelling fails even if the parts are right.
 */
#include "InvitationLink.h"

#include <QTest>

namespace {
// Exactly 26 characters, the length a link needs. Rows cut it or add to it, so another length here
// would change what they test.
const QString kSecret = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
}

class InvitationLinkTest : public QObject
{
    Q_OBJECT
private slots:
    void linkIsReadOrRefusedWhole_data();
    void linkIsReadOrRefusedWhole();
    void madeLinkReadsBack_data();
    void madeLinkReadsBack();
};

void InvitationLinkTest::linkIsReadOrRefusedWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host"); // empty: refused
    QTest::addColumn<int>("port");
    QTest::newRow("ipv4") << "tumbler://127.0.0.1:5000/" + kSecret << "127.0.0.1" << 5000;
    QTest::newRow("ipv6 in brackets") << "tumbler://[::1]:65535/" + kSecret << "::1" << 65535;
    // Six digits from 2 to 7 and 20 letters make up the 26 characters. Port 1 is the lowest
    // allowed, as 65535 in the row above is the highest.
    QTest::newRow("long ipv6") << "tumbler://[fd00:1:2:3:4:5:6:7]:1/234567" + kSecret.left(20) << "fd00:1:2:3:4:5:6:7"
                               << 1;
    QTest::newRow("ipv4 mapped ipv6") << "tumbler://[::ffff:127.0.0.1]:80/" + kSecret << "::ffff:127.0.0.1" << 80;
    QTest::newRow("ipv6 without brackets") << "tumbler://::1:5000/" + kSecret << "" << 0;
    QTest::newRow("zone index") << "tumbler://[fe80::1%lo]:5000/" + kSecret << "" << 0;
    QTest::newRow("a name, not an address") << "tumbler://localhost:5000/" + kSecret << "" << 0;
    QTest::newRow("octet over 255") << "tumbler://127.0.0.256:5000/" + kSecret << "" << 0;
    // Leading zeros, here and in the port further down, would be a second spelling of a link that
    // already has one.
    QTest::newRow("leading zero octet") << "tumbler://127.0.0.01:5000/" + kSecret << "" << 0;
    QTest::newRow("three octets") << "tumbler://127.0.1:5000/" + kSecret << "" << 0;
    QTest::newRow("port 0") << "tumbler://127.0.0.1:0/" + kSecret << "" << 0;
    QTest::newRow("port over 65535") << "tumbler://127.0.0.1:65536/" + kSecret << "" << 0;
    QTest::newRow("port with sign") << "tumbler://127.0.0.1:+80/" + kSecret << "" << 0;
    QTest::newRow("port leading zero") << "tumbler://127.0.0.1:080/" + kSecret << "" << 0;
    QTest::newRow("no port") << "tumbler://127.0.0.1/" + kSecret << "" << 0;
    QTest::newRow("secret too short") << "tumbler://127.0.0.1:5000/" + kSecret.left(25) << "" << 0;
    QTest::newRow("secret too long") << "tumbler://127.0.0.1:5000/" + kSecret + "a"
                                     << "" << 0;
    QTest::newRow("secret in capitals") << "tumbler://127.0.0.1:5000/" + kSecret.toUpper() << "" << 0;
    // Two digits and 24 letters keep the length at 26, so it is the digits 1 and 0 that cause the
    // refusal.
    QTest::newRow("secret with 1 and 0") << "tumbler://127.0.0.1:5000/10" + kSecret.left(24) << "" << 0;
    QTest::newRow("path after the secret") << "tumbler://127.0.0.1:5000/" + kSecret + "/x"
                                           << "" << 0;
    QTest::newRow("other scheme") << "http://127.0.0.1:5000/" + kSecret << "" << 0;
    QTest::newRow("scheme in capitals") << "TUMBLER://127.0.0.1:5000/" + kSecret << "" << 0;
    QTest::newRow("blank around it") << " tumbler://127.0.0.1:5000/" + kSecret << "" << 0;
    QTest::newRow("user part") << "tumbler://me@127.0.0.1:5000/" + kSecret << "" << 0;
    QTest::newRow("empty") << ""
                           << "" << 0;
}

void InvitationLinkTest::linkIsReadOrRefusedWhole()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    const std::optional<CInvitationLink> link = CInvitationLink::Parse(text.toStdString());
    // The host column also holds the verdict; in a refused row the port is not looked at.
    QCOMPARE(link.has_value(), !host.isEmpty());
    if (!link)
        return;
    QCOMPARE(QString::fromStdString(link->Host()), host);
    QCOMPARE(int(link->Port()), port);
    // Format has to give back the very text that was read, brackets round an IPv6 address
    // included.
    QCOMPARE(QString::fromStdString(link->Format()), text);
}

void InvitationLinkTest::madeLinkReadsBack_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("link"); // empty: refused
    QTest::newRow("ipv4") << "127.0.0.1" << 4242 << kSecret << "tumbler://127.0.0.1:4242/" + kSecret;
    QTest::newRow("ipv6 gets brackets") << "::1" << 4242 << kSecret << "tumbler://[::1]:4242/" + kSecret;
    QTest::newRow("port 0") << "127.0.0.1" << 0 << kSecret << "";
    // Six letters, each allowed in itself: the length is what is wrong.
    QTest::newRow("bad secret") << "127.0.0.1" << 1 << QString("secret") << "";
    // Make puts the brackets on itself and wants the bare address.
    QTest::newRow("bracketed host") << "[::1]" << 1 << kSecret << "";
}

void InvitationLinkTest::madeLinkReadsBack()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, secret);
    QFETCH(QString, link);
    // The cast keeps the low 16 bits, so a row with port 65536 would in fact test port 0. Ports in
    // the table have to stay within 0 to 65535.
    const auto made = CInvitationLink::Make(host.toStdString(), static_cast<std::uint16_t>(port), secret.toStdString());
    QCOMPARE(made.has_value(), !link.isEmpty());
    if (!made)
        return;
    QCOMPARE(QString::fromStdString(made->Format()), link);
    // Comparing the text does not show that the secret can be got out of it again; reading the
    // made link back does.
    QCOMPARE(QString::fromStdString(CInvitationLink::Parse(made->Format())->Secret()), secret);
}

QTEST_APPLESS_MAIN(InvitationLinkTest)
#include "InvitationLinkTest.moc"
