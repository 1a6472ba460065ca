/*
 * Tries the network module beside the program first, then in the installed module folder, and
 * returns its factory or the reasons both places failed.
 */
#include "LobbyLoader.h"

#include "LobbyModule.h"

#include <QDir>
#include <QPluginLoader>

INetworkLobbyFactory* CLobbyLoader::Load(const QString& programFolder, QString* problem)
{
    const QDir folder(programFolder);
    const QString fileName = QString::fromLatin1(kModuleName) + QStringLiteral(".so");
    QStringList reasons;
    for (const QString& place : {fileName, QStringLiteral(TUMBLER_MODULE_FOLDER "/") + fileName}) {
        // Destroying a QPluginLoader does not unload its library, so the factory returned outlives
        // it.
        QPluginLoader loader(QDir::cleanPath(folder.filePath(place)));
        if (auto* factory = qobject_cast<INetworkLobbyFactory*>(loader.instance()))
            return factory;
        reasons << loader.errorString();
    }
    if (problem)
        *problem = reasons.join(QStringLiteral("; "));
    return nullptr;
}
