#pragma once

#include <QString>

class IGameDiscoveryFactory;

// Loads the discovery module when a player first looks for or announces a
// network game, so that a start of the game maps no D-Bus library. The
// module lies beside the program in the build tree, and in lib/games/tumbler
// beside the program's games/ once installed.
class CDiscoveryLoader
{
public:
    static constexpr char kModuleName[] = "tumbler-discovery";

    // programFolder: where the running program lies. Null, with the loader's
    // reason in problem, when the module is missing or unusable; it stays
    // loaded for the rest of the run once found.
    static IGameDiscoveryFactory* Load(const QString& programFolder, QString* problem = nullptr);
};
