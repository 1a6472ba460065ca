// Any bytes as the user's Tumbler.ini: the six seats always load, and
// ShowStartupScreen reads as a 32-bit number that the file holds, or as the default 1.
// Written back, every value stands for the same bytes as before, the file then is
// rewritten byte for byte, and each value as the program would write it reads back alike.

#include "FuzzCheck.h"
#include "IniFileFormat.h"
#include "IniText.h"
#include "PlayerSeats.h"
#include "SettingsStorage.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

QTemporaryDir* g_scratch = nullptr;

// A stored text that reads as a number in the range the setting allows, as unsigned
// 32 bits; surrounding white space, a sign and leading zeros are tolerated.
std::optional<std::uint32_t> As32BitNumber(const QString& stored)
{
    const QString text = stored.trimmed();
    qsizetype i = 0;
    const bool bNegative = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        magnitude = std::min(magnitude * 10 + (text[i].unicode() - u'0'), 1LL << 40);
    }
    const long long value = bNegative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > static_cast<long long>(UINT32_MAX))
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

bool IsPlainNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^(0|-?[1-9][0-9]{0,9})$"));
    return plain.match(text).hasMatch();
}

// For messages: the stored text with its control characters shown as escapes.
QByteArray Shown(const QString& text)
{
    QByteArray shown;
    for (const char c : text.left(200).toUtf8()) {
        if (static_cast<unsigned char>(c) < 0x20)
            shown += "\\x" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        else
            shown += c;
    }
    return shown;
}

bool SameSeat(const Player& a, const Player& b)
{
    return a.GetName() == b.GetName() && a.GetType() == b.GetType() && a.GetSkill() == b.GetSkill();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_scratch = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tumbler-fuzz-settings-XXXXXX"));
    if (!g_scratch->isValid() || !QDir().mkpath(g_scratch->filePath(QStringLiteral("user/Corvane"))) ||
        !QDir().mkpath(g_scratch->filePath(QStringLiteral("system"))))
        std::abort();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, g_scratch->filePath(QStringLiteral("user")));
    // No machine-wide file may lend its values to the user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, g_scratch->filePath(QStringLiteral("system")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString userFile = g_scratch->filePath(QStringLiteral("user/Corvane/Tumbler.ini"));
    {
        QFile file(userFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
            !file.flush())
            std::abort();
    }

    CSettingsStorage storage;
    const CIniFileFormat::Entries entries = CIniFileFormat::Read(bytes);

    const unsigned int show = storage.GetProfileInt("", "ShowStartupScreen", 1);
    const std::optional<std::string> stored = IniString(bytes, QStringLiteral("ShowStartupScreen"));
    const QString storedText = stored ? QString::fromStdString(*stored) : QString();
    const std::optional<std::uint32_t> number = stored ? As32BitNumber(storedText) : std::nullopt;
    const QByteArray shown = Shown(storedText);
    if (show != 1)
        FUZZ_CHECK(number == show, "ShowStartupScreen gave %u for the stored \"%s\"", show, shown.constData());
    if (number && IsPlainNumber(storedText))
        FUZZ_CHECK(show == *number, "ShowStartupScreen gave %u for the stored \"%s\"", show, shown.constData());

    PlayerSeats seats;
    seats.LoadPlayers(storage);
    FUZZ_CHECK(seats.GetSize() == PlayerSeats::kSeatCount, "%d seats loaded", seats.GetSize());
    PlayerSeats defaults;
    for (const char* value : PlayerSeats::kDefaults)
        defaults.AddPlayer(value);
    for (int i = 0; i < PlayerSeats::kSeatCount; ++i) {
        if (!entries.contains(QString::fromLatin1(PlayerSeats::kValueNames[static_cast<std::size_t>(i)])))
            FUZZ_CHECK(SameSeat(*seats.GetAt(i), *defaults.GetAt(i)), "seat %d has no value, yet is not the default",
                       i + 1);
    }

    const QByteArray written = CIniFileFormat::Write(entries);
    const CIniFileFormat::Entries back = CIniFileFormat::Read(written);
    FUZZ_CHECK(back.keys() == entries.keys(), "the written file holds other keys:\n%s", written.left(400).constData());
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        const std::optional<std::string> value = CIniFileFormat::StringOf(entry.value());
        FUZZ_CHECK(CIniFileFormat::StringOf(back.value(entry.key())) == value, "%s changed when written back",
                   qPrintable(entry.key()));
        if (value)
            FUZZ_CHECK(CIniFileFormat::StringOf(CIniFileFormat::TextOf(*value)) == value,
                       "%s does not read back as the program writes it", qPrintable(entry.key()));
    }
    FUZZ_CHECK(CIniFileFormat::Write(back) == written, "the written file changes when rewritten:\n%s",
               written.left(400).constData());

    return 0;
}
