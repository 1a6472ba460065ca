#pragma once

#include "DialogHelpNumbers.h"
#include "DialogTemplate.h"
#include "HelpPair.h"

#include <vector>

inline constexpr quint32 kOkButtonHelp = DialogHelpNumbers::kOkButton;
inline constexpr quint32 kStaticControlHelp = DialogHelpNumbers::kNoId;

// The Select Players topic that the dialog's Help button opens.
inline constexpr quint32 kSelectPlayersTopic = 0x20000 + 135;
// The House Rules topic, which its Help button opens.
inline constexpr quint32 kHouseRulesTopic = 0x20000 + 172;

// The right-click table of a dialog: each control with an id leads to its own
// number, and where the dialog says so one row serves every control without one.
inline std::vector<HelpPair> ContextMenuTable(const DialogTable& table)
{
    std::vector<HelpPair> pairs;
    for (const DialogRow& row : table.rows)
        if (row.id != DialogRow::kNoId)
            pairs.push_back({row.id, DialogHelpNumbers::Of(table.helpBase, row.id)});
    if (table.staticsInContextMenu)
        pairs.push_back({DialogRow::kNoId, kStaticControlHelp});
    return pairs;
}
