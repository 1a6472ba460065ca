#pragma once

#include <QtGlobal>

// A control's help number is its dialog's help base in the upper half, with
// the top bit set, and its id in the lower half: control 1000 of base 102 has
// 0x806603E8. The exceptions, the same wherever they occur, are listed here.
namespace DialogHelpNumbers {

inline constexpr int kAboutBase = 100;
inline constexpr int kGameBase = 102;
inline constexpr int kGamePlayersId = 1002;

inline constexpr quint32 Compose(int helpBase, int id)
{
    return 0x8000'0000u | static_cast<quint32>(helpBase) << 16 | (static_cast<quint32>(id) & 0xFFFFu);
}

// Every dialog's accepting button (id 1) and every control without an id
// share the About box's numbers.
inline constexpr quint32 kOkButton = Compose(kAboutBase, 1);
inline constexpr quint32 kNoId = Compose(kAboutBase, -1);

struct Shared
{
    int helpBase; // 0: in every dialog
    int id;
    quint32 number;
};

inline constexpr Shared kShared[] = {
    {0, 1, kOkButton},
    {0, -1, kNoId},
    // The Select Players seat list is explained as the game window's Players list.
    {135, kGamePlayersId, Compose(kGameBase, kGamePlayersId)},
};

inline constexpr quint32 Of(int helpBase, int id)
{
    for (const Shared& shared : kShared)
        if (shared.id == id && (shared.helpBase == 0 || shared.helpBase == helpBase))
            return shared.number;
    return Compose(helpBase, id);
}

// A control given another dialog's number keeps its own as well, under which
// the help file may explain it as its own dialog shows it; 0 for the others.
inline constexpr quint32 OwnOf(int helpBase, int id)
{
    for (const Shared& shared : kShared)
        if (shared.id == id && shared.helpBase == helpBase)
            return Compose(helpBase, id);
    return 0;
}

} // namespace DialogHelpNumbers
