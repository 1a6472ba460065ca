#pragma once

#include "GameHint.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// The commentator's words for a hint: the dice to keep, then the bank or the
// roll, with what the play is worth.
class CHintText
{
    Q_DECLARE_TR_FUNCTIONS(CHintText)

public:
    static QString Of(const GameHint& hint);
    // The kept dice in words: "1 and 5", "the three 4s", "all six dice".
    static QString KeptDice(const std::vector<int>& values);
};
