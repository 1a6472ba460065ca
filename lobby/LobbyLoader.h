#pragma once

#include <QString>

class INetworkLobbyFactory;

// Loads the network module when the player first hosts or joins a network
// game, so that a start of the game maps no Qt Network library. The module
// lies beside the program in the build tree, and in lib/games/tumbler once
// installed, as the discovery module does.
class CLobbyLoader
{
public:
    static constexpr char kModuleName[] = "tumbler-lobby";

    // Null, with the loader's reason in problem, when the module is missing
    // or unusable; it stays loaded for the rest of the run once found.
    static INetworkLobbyFactory* Load(const QString& programFolder, QString* problem = nullptr);
};
