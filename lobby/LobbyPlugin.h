#pragma once

#include "LobbyModule.h"

#include <QObject>

// The network module's entry: each game window's lobby.
class CLobbyPlugin : public QObject, public INetworkLobbyFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TumblerNetworkLobbyFactory_iid)
    Q_INTERFACES(INetworkLobbyFactory)

public:
    std::unique_ptr<INetworkLobby> Create(INetworkWindow& window) override;
};
