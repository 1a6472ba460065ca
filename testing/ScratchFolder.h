#pragma once

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

// Makes a fresh temporary folder the current directory for one test, since
// the data file is always resolved against the current directory.
class ScratchFolder
{
public:
    void Enter()
    {
        m_pFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pFolder->isValid());
        m_strPrevious = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_pFolder->path()));
    }

    void Leave()
    {
        QDir::setCurrent(m_strPrevious);
        m_pFolder.reset();
    }

    QString Path() const { return m_pFolder->path(); }

    // Every name in the folder, hidden ones included, to catch stray temporaries.
    static QStringList Entries()
    {
        return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    static void Write(const QString& name, const std::string& bytes)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
    }

    static std::string Read(const QString& name)
    {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return "<unreadable>";
        return file.readAll().toStdString();
    }

private:
    std::unique_ptr<QTemporaryDir> m_pFolder;
    QString m_strPrevious;
};
