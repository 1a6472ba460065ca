/*
 * Gives each window that asks a live lobby of its own.
 */
#include "LobbyPlugin.h"

#include "LiveLobby.h"

std::unique_ptr<INetworkLobby> CLobbyPlugin::Create(INetworkWindow& window)
{
    return std::make_unique<CLiveLobby>(window);
}
