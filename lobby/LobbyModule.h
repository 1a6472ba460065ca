#pragma once

#include <QtPlugin>

#include <memory>

class INetworkLobby;
class INetworkWindow;

// What the network module loaded at the first Host or Join hands out: the
// lobby of the game window, over Qt Network and the local network's finder.
class INetworkLobbyFactory
{
public:
    virtual ~INetworkLobbyFactory() = default;
    virtual std::unique_ptr<INetworkLobby> Create(INetworkWindow& window) = 0;
};

#define TumblerNetworkLobbyFactory_iid "com.example.Tumbler.NetworkLobbyFactory/1"
Q_DECLARE_INTERFACE(INetworkLobbyFactory, TumblerNetworkLobbyFactory_iid)
