/*
 * Looks names up in parsed settings files, relative to one section; the first layer holding a key
 * decides.
 */
#include "SettingsKey.h"

#include <QSet>

#include <utility>

CSettingsKey::CSettingsKey(QList<CIniFileFormat::Entries> layers, QString group)
    : m_layers(std::move(layers)), m_group(std::move(group))
{}

std::optional<QByteArray> CSettingsKey::Text(const std::string& entry) const
{
    const QString name = QString::fromStdString(entry);
    // Stored keys never start with a slash, so an empty group must add none.
    const QString key = m_group.isEmpty() ? name : m_group + u'/' + name;
    for (const CIniFileFormat::Entries& layer : m_layers) {
        const auto found = layer.constFind(key);
        if (found != layer.constEnd())
            return *found;
    }
    return std::nullopt;
}

std::optional<std::string> CSettingsKey::Value(const std::string& entry) const
{
    const std::optional<QByteArray> text = Text(entry);
    // The first text found is final: if it is "@Variant(...)", the result is nothing and later
    // layers are not tried.
    return text ? CIniFileFormat::StringOf(*text) : std::nullopt;
}

QStringList CSettingsKey::ChildGroups() const
{
    // The trailing slash keeps "AB/x" out of group "A".
    const QString prefix = m_group.isEmpty() ? QString() : m_group + u'/';
    QSet<QString> groups;
    for (const CIniFileFormat::Entries& layer : m_layers) {
        for (auto entry = layer.cbegin(); entry != layer.cend(); ++entry) {
            const QString& key = entry.key();
            if (!key.startsWith(prefix))
                continue;
            // Under "A", "A/B/c" gives "B"; "A/k" has no further slash, so it names an entry and
            // is passed over.
            const qsizetype slash = key.indexOf(u'/', prefix.size());
            if (slash >= 0)
                groups.insert(key.sliced(prefix.size(), slash - prefix.size()));
        }
    }
    QStringList sorted(groups.cbegin(), groups.cend());
    sorted.sort();
    return sorted;
}
