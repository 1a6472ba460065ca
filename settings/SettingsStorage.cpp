#include "SettingsStorage.h"

#include "IniFileFormat.h"
#include "RegularFile.h"
#include "FileLock.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdint>

namespace {

QString ToQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString FullKey(const std::string& section, const std::string& entry)
{
    return section.empty() ? ToQString(entry) : ToQString(section) + u'/' + ToQString(entry);
}

// Where QSettings would keep the INI file of that scope, asked without letting it read
// anything: a QSettings object reads its files as it is made, but a name ending in '/'
// can only be a folder, which it cannot read and does not wait on.
QString ProbedPath(QSettings::Scope scope, const QString& organisation, const QString& application)
{
    static const QSettings::Format probe = QSettings::registerFormat(
        QStringLiteral("ini/"), [](QIODevice&, QSettings::SettingsMap&) { return false; },
        [](QIODevice&, const QSettings::SettingsMap&) { return false; });
    QString path = QSettings(probe, scope, organisation, application).fileName();
    path.chop(1);
    return path;
}

// The user's file, as read; nothing when it exists but cannot be read.
std::optional<CIniFileFormat::Entries> ReadSettingsFile(const QString& path)
{
    QByteArray bytes;
    switch (RegularFile::Read(path, CSettingsStorage::kLargestFile, bytes)) {
    case RegularFile::ReadResult::Read:
        return CIniFileFormat::Read(bytes);
    case RegularFile::ReadResult::Missing:
        return CIniFileFormat::Entries();
    case RegularFile::ReadResult::TooLarge:
    case RegularFile::ReadResult::Refused:
        break;
    }
    return std::nullopt;
}

} // namespace

CSettingsStorage::CSettingsStorage()
    : m_strOrganisation(QStringLiteral("Corvane")), m_strProfileName(QStringLiteral("Tumbler"))
{}

QString CSettingsStorage::UserFilePath() const
{
    return ProbedPath(QSettings::UserScope, m_strOrganisation, m_strProfileName);
}

QStringList CSettingsStorage::MachineWideFilePaths() const
{
    const QString first = ProbedPath(QSettings::SystemScope, m_strOrganisation, m_strProfileName);
    // Unless a folder of its own was set for it, QSettings looks in every folder of
    // XDG_CONFIG_DIRS, the first one first.
    const QString fileInFolder = u'/' + m_strOrganisation + u'/' + m_strProfileName + QStringLiteral(".ini");
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    if (!folders.isEmpty())
        folders.removeFirst(); // the user's own
    if (folders.isEmpty() || folders.first() + fileInFolder != first)
        return {first};
    QStringList paths;
    for (const QString& folder : folders)
        paths.append(folder + fileInFolder);
    return paths;
}

std::optional<CSettingsKey> CSettingsStorage::GetAppSettingsKey() const
{
    return GetSectionKey(std::string());
}

std::optional<CSettingsKey> CSettingsStorage::GetSectionKey(const std::string& section) const
{
    // Judged on the user's file alone: if it cannot be read, the machine-wide values
    // would pass for the user's own; an unreadable machine-wide file only means no fallbacks.
    std::optional<CIniFileFormat::Entries> user = ReadSettingsFile(UserFilePath());
    if (!user)
        return std::nullopt;
    QList<CIniFileFormat::Entries> layers{std::move(*user)};
    for (const QString& path : MachineWideFilePaths()) {
        if (std::optional<CIniFileFormat::Entries> machineWide = ReadSettingsFile(path))
            layers.append(std::move(*machineWide));
    }
    return CSettingsKey(std::move(layers), ToQString(section));
}

std::optional<std::string> CSettingsStorage::GetMachineWideString(const std::string& section,
                                                                  const std::string& entry) const
{
    QList<CIniFileFormat::Entries> layers;
    for (const QString& path : MachineWideFilePaths()) {
        if (std::optional<CIniFileFormat::Entries> machineWide = ReadSettingsFile(path))
            layers.append(std::move(*machineWide));
    }
    return CSettingsKey(std::move(layers), ToQString(section)).Value(entry);
}

unsigned int CSettingsStorage::GetProfileInt(const std::string& section, const std::string& entry, int nDefault)
{
    const auto fallback = static_cast<unsigned int>(nDefault);
    const std::optional<CSettingsKey> key = GetSectionKey(section);
    if (!key || entry.empty())
        return fallback;
    const std::optional<std::string> stored = key->Value(entry);
    if (!stored)
        return fallback;
    const QString text = ToQString(*stored);
    // toLongLong() stops at a NUL character and takes "12\0abc" for 12.
    if (text.contains(QChar(0)))
        return fallback;
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok, 10);
    if (!ok || n < INT32_MIN || n > static_cast<qlonglong>(UINT32_MAX))
        return fallback;
    return static_cast<unsigned int>(n);
}

std::string CSettingsStorage::GetProfileString(const std::string& section, const std::string& entry,
                                               const std::string& strDefault)
{
    const std::optional<CSettingsKey> key = GetSectionKey(section);
    if (!key || entry.empty())
        return strDefault;
    return key->Value(entry).value_or(strDefault);
}

bool CSettingsStorage::WriteProfileInt(const std::string& section, const std::string& entry, int nValue)
{
    return WriteProfileStrings(section, {{entry, std::to_string(nValue)}});
}

bool CSettingsStorage::WriteProfileString(const std::string& section, const std::string& entry,
                                          const std::string& strValue)
{
    return WriteProfileStrings(section, {{entry, strValue}});
}

bool CSettingsStorage::WriteProfileStrings(const std::string& section,
                                           const std::vector<std::pair<std::string, std::string>>& values)
{
    return ChangeUserFile([&](CIniFileFormat::Entries& entries) {
        Edit outcome = Edit::AlreadyStored;
        for (const auto& [entry, value] : values) {
            if (entry.empty())
                return Edit::Refused;
            const QString key = FullKey(section, entry);
            // The seats are written back at every exit, mostly as they were read: a value
            // the file already holds keeps its text, and if all do, nothing is written.
            const auto stored = entries.constFind(key);
            if (stored != entries.constEnd() && CIniFileFormat::StringOf(*stored) == value)
                continue;
            entries.insert(key, CIniFileFormat::TextOf(value));
            outcome = Edit::Changed;
        }
        return outcome;
    });
}

bool CSettingsStorage::WriteProfileString(const std::string& section, const char* entry, const char* value)
{
    if (!entry)
        return DeleteSection(section);
    if (!value)
        return DeleteEntry(section, entry);
    return WriteProfileString(section, std::string(entry), std::string(value));
}

bool CSettingsStorage::WriteProfileString(const std::string& section, const std::string& entry, const char* value)
{
    if (!value)
        return DeleteEntry(section, entry);
    return WriteProfileString(section, entry, std::string(value));
}

bool CSettingsStorage::ChangeUserFile(const std::function<Edit(CIniFileFormat::Entries&)>& edit)
{
    const QString path = UserFilePath();
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const CFileLock lock(path + QStringLiteral(".lock"));
    if (!lock.IsHeld())
        return false;
    // Read again under the lock, so that what another writer stored since is kept.
    std::optional<CIniFileFormat::Entries> entries = ReadSettingsFile(path);
    if (!entries)
        return false;
    switch (edit(*entries)) {
    case Edit::Changed:
        return RegularFile::Replace(path, CIniFileFormat::Write(*entries));
    case Edit::AlreadyStored:
        return true;
    case Edit::Refused:
        break;
    }
    return false;
}

bool CSettingsStorage::DeleteSection(const std::string& section)
{
    if (section.empty())
        return false;
    const QString prefix = ToQString(section) + u'/';
    return ChangeUserFile([&](CIniFileFormat::Entries& entries) {
        const auto removed = entries.removeIf([&](const auto& entry) { return entry.key().startsWith(prefix); });
        return removed > 0 ? Edit::Changed : Edit::Refused;
    });
}

bool CSettingsStorage::DeleteEntry(const std::string& section, const std::string& entry)
{
    if (entry.empty())
        return false;
    const QString key = FullKey(section, entry);
    return ChangeUserFile(
        [&](CIniFileFormat::Entries& entries) { return entries.remove(key) > 0 ? Edit::Changed : Edit::Refused; });
}
