#pragma once

#include "GameTable.h"

#include <QList>

using Scores = QList<int>;

// Ends the last row's turn with these scores on the board.
inline void EndRoundWith(GameTable& t, const Scores& scores, int nRound)
{
    for (int i = 0; i < scores.size(); ++i)
        t.game->Row(i)->m_nScore = scores[i];
    t.game->ArrangeTurnHolder(static_cast<int>(scores.size()) - 1, false);
    t.game->ArrangeRound(nRound);
    t.seeds.PushRoll({1, 2, 3, 3, 4, 6});
    t.game->OnTimer();
}
