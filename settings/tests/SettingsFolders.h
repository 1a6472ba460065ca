/*
 * Points Qt's per-user and machine-wide INI paths at temporary folders and helps tests write, read
 * and copy settings files there. Make must run before the other members, as the folders do not
 * exist until then, and before the storage under test is built, since setPath leaves existing
 * QSettings objects alone.
 */
#pragma once

#include "Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

// A user's and a machine-wide configuration folder of their own for each test.
class SettingsFolders
{
public:
    void Make()
    {
        m_userDir = std::make_unique<QTemporaryDir>();
        m_systemDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_userDir->isValid() && m_systemDir->isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_userDir->path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_systemDir->path());
    }

    QString UserFolder() const { return m_userDir->path(); }
    QString SystemFolder() const { return m_systemDir->path(); }
    QString UserFile() const { return m_userDir->filePath("Corvane/Tumbler.ini"); }
    QString SystemFile() const { return m_systemDir->filePath("Corvane/Tumbler.ini"); }

    // A copy of the user's file under a new folder, read as the next start would read it.
    void ReopenFromDisk()
    {
        // The user's file must exist by now, since copying a missing one fails.
        auto copy = std::make_unique<QTemporaryDir>();
        QVERIFY(copy->isValid());
        QVERIFY(QDir().mkpath(copy->filePath("Corvane")));
        QVERIFY(QFile::copy(UserFile(), copy->filePath("Corvane/Tumbler.ini")));
        // Taking over the copy deletes the old folder with its files, so a storage opened before
        // this has lost its file.
        m_userDir = std::move(copy);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_userDir->path());
    }

private:
    std::unique_ptr<QTemporaryDir> m_userDir;
    std::unique_ptr<QTemporaryDir> m_systemDir;
};

inline QString ReadString(IProfile& profile, const std::string& section, const std::string& entry,
                          const std::string& strDefault)
{
    return QString::fromStdString(profile.GetProfileString(section, entry, strDefault));
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    // A failed check marks the test as failed but returns only from this helper; the caller runs
    // on.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as one without bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
