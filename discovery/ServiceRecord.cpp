/*
 * Translates between a GameAnnouncement and its text record strings. Encode trims values to fit,
 * while Decode treats its input as coming from any host on the network: it checks length, encoding
 * and range through the helpers below and yields either a complete announcement or nothing.
 */
#include "ServiceRecord.h"

#include <QSet>
#include <QStringDecoder>

namespace {

// The longest prefix of name that is whole characters within limit bytes of UTF-8.
QByteArray CutToBytes(const QString& name, int limit)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= limit)
        return bytes;
    // Steps back from the cut while it falls inside a character. With limit 63 and a two-byte
    // character at bytes 62 and 63, byte 63 is a continuation byte, so end drops to 62 and the
    // character is left out whole.
    qsizetype end = limit;
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        --end;
    return bytes.left(end);
}

std::optional<int> SmallNumber(const QByteArray& text, int lowest, int highest)
{
    // One spelling per number: "6" passes, "06" does not. Three characters at most also rules out
    // overflow.
    if (text.isEmpty() || text.size() > 3 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    bool bNumber = false;
    const int value = text.toInt(&bNumber);
    // toInt would accept a sign, so "+5" is refused here.
    if (!bNumber || text.front() == '+' || text.front() == '-' || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<QString> Utf8Text(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of input held for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // Keeps line breaks and other control characters out of names that will be shown.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    return text;
}

} // namespace

QByteArrayList ServiceRecord::Encode(const GameAnnouncement& announcement)
{
    // Seats are clamped to what Decode accepts: 9 is sent as 6, -1 as 0.
    return {
        "txtvers=1",
        "player=" + CutToBytes(announcement.playerName, GameAnnouncement::kMaxPlayerNameLength),
        "seats=" + QByteArray::number(qBound(0, announcement.openSeats, GameAnnouncement::kMaxSeats)),
        "proto=" + QByteArray::number(announcement.protocolVersion),
    };
}

std::optional<GameAnnouncement> ServiceRecord::Decode(const QByteArrayList& strings)
{
    GameAnnouncement announcement;
    QSet<QByteArray> seen;
    bool bPlayer = false, bSeats = false;
    for (const QByteArray& string : strings) {
        const qsizetype equals = string.indexOf('=');
        // Skips strings with no "=" (-1) and those with an empty key (0).
        if (string.size() > kMaxStringLength || equals <= 0)
            continue;
        // Keys compare without case, so "Player=" after "player=" counts as a repeat; unknown keys
        // are tracked too.
        const QByteArray key = string.left(equals).toLower();
        const QByteArray value = string.mid(equals + 1);
        if (seen.contains(key))
            return std::nullopt;
        seen.insert(key);
        if (key == "player") {
            const auto name = Utf8Text(value);
            if (!name || name->trimmed().isEmpty() || value.size() > GameAnnouncement::kMaxPlayerNameLength)
                return std::nullopt;
            announcement.playerName = *name;
            bPlayer = true;
        } else if (key == "seats") {
            const auto seats = SmallNumber(value, 0, GameAnnouncement::kMaxSeats);
            if (!seats)
                return std::nullopt;
            announcement.openSeats = *seats;
            bSeats = true;
        } else if (key == "proto") {
            // Optional, unlike the other two: a missing or unreadable version becomes 0 and the
            // game is still listed.
            announcement.protocolVersion = SmallNumber(value, 1, 999).value_or(0);
        }
    }
    if (!bPlayer || !bSeats)
        return std::nullopt;
    return announcement;
}
