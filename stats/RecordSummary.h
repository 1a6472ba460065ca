#pragma once

#include "GameSummary.h"

class CGameRecord;

// What the statistics count of a recorded game: its line-up, its turns, how it
// ended, and each row's score as the record kept it.
GameSummary SummaryOf(const CGameRecord& record);
