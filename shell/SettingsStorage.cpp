#include "SettingsStorage.h"

#include "IniFileFormat.h"

#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace {

QString ToQString(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string ToStdString(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

bool Commit(QSettings& file)
{
    // QSettings replaces the file atomically on sync. A FormatError left by a
    // damaged file does not stop the write, which rewrites the file cleanly.
    file.sync();
    return file.status() != QSettings::AccessError;
}

// A number written earlier in this process is still typed in QSettings' shared cache;
// read from disk every value is text.
bool HoldsAsText(const QVariant& stored, const QString& text)
{
    const int type = stored.metaType().id();
    return (type == QMetaType::QString || type == QMetaType::Int) && stored.toString() == text;
}

} // namespace

CSettingsStorage::CSettingsStorage()
    : m_strRegistryKey(QStringLiteral("Corvane"))
    , m_strProfileName(QStringLiteral("Tumbler"))
{
}

std::unique_ptr<QSettings> CSettingsStorage::GetAppRegistryKey() const
{
    auto key = std::make_unique<QSettings>(CIniFileFormat::Id(), QSettings::UserScope, m_strRegistryKey,
                                           m_strProfileName);
    // Judged on the user's file alone: if it cannot be read, the machine-wide values
    // would pass for the user's own; an unreadable machine-wide file only means no fallbacks.
    if (QSettings(key->fileName(), CIniFileFormat::Id()).status() == QSettings::AccessError)
        return nullptr;
    return key;
}

std::unique_ptr<QSettings> CSettingsStorage::GetSectionKey(const QString& section) const
{
    auto key = GetAppRegistryKey();
    if (key && !section.isEmpty())
        key->beginGroup(section);
    return key;
}

unsigned int CSettingsStorage::GetProfileInt(const std::string& section, const std::string& entry, int nDefault)
{
    const auto fallback = static_cast<unsigned int>(nDefault);
    const auto key = GetSectionKey(ToQString(section));
    if (!key || entry.empty())
        return fallback;
    // Read back from disk every value is text; a number written in this process
    // may still come back typed, which toString() covers as well.
    const QString text = key->value(ToQString(entry)).toString();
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
    const auto key = GetSectionKey(ToQString(section));
    if (!key || entry.empty())
        return strDefault;
    const QVariant value = key->value(ToQString(entry));
    if (!value.isValid())
        return strDefault;
    // An unquoted hand-written value with commas reads as a list.
    if (value.metaType().id() == QMetaType::QStringList)
        return ToStdString(value.toStringList().join(QStringLiteral(", ")));
    if (!value.canConvert<QString>())
        return strDefault;
    return ToStdString(value.toString());
}

bool CSettingsStorage::WriteProfileInt(const std::string& section, const std::string& entry, int nValue)
{
    return StoreValue(section, entry, nValue);
}

bool CSettingsStorage::WriteProfileString(const std::string& section, const std::string& entry,
                                          const std::string& strValue)
{
    return StoreValue(section, entry, ToQString(strValue));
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

bool CSettingsStorage::StoreValue(const std::string& section, const std::string& entry, const QVariant& value)
{
    const auto file = OpenUserFileForEntry(section, entry);
    if (!file)
        return false;
    const QString key = ToQString(entry);
    // The seats are written back at every exit, mostly as they were read: a value the
    // user's file already holds as the same text needs no rewrite and no disk sync.
    if (HoldsAsText(file->value(key), value.toString()))
        return true;
    file->setValue(key, value);
    return Commit(*file);
}

std::unique_ptr<QSettings> CSettingsStorage::OpenUserFileForWriting(const QString& section) const
{
    const auto appKey = GetAppRegistryKey();
    if (!appKey)
        return nullptr;
    // The user's file alone, so that an unreadable machine-wide file cannot make a
    // good write look failed.
    auto file = std::make_unique<QSettings>(appKey->fileName(), CIniFileFormat::Id());
    // Asked before anything changes: QSettings keeps a change it could not write in a
    // cache shared by the whole process, where the next read would find it.
    if (!file->isWritable())
        return nullptr;
    if (!section.isEmpty())
        file->beginGroup(section);
    return file;
}

std::unique_ptr<QSettings> CSettingsStorage::OpenUserFileForEntry(const std::string& section,
                                                                  const std::string& entry) const
{
    if (entry.empty())
        return nullptr;
    return OpenUserFileForWriting(ToQString(section));
}

bool CSettingsStorage::DeleteSection(const std::string& section)
{
    if (section.empty())
        return false;
    const auto file = OpenUserFileForWriting(QString());
    if (!file)
        return false;
    const QString name = ToQString(section);
    file->beginGroup(name);
    const bool exists = !file->allKeys().isEmpty();
    file->endGroup();
    if (!exists)
        return false;
    file->remove(name);
    return Commit(*file);
}

bool CSettingsStorage::DeleteEntry(const std::string& section, const std::string& entry)
{
    const auto file = OpenUserFileForEntry(section, entry);
    if (!file)
        return false;
    const QString key = ToQString(entry);
    if (!file->contains(key))
        return false;
    file->remove(key);
    return Commit(*file);
}
