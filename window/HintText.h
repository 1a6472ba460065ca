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
    // The kept dice in words, each face as one phrase for its count: "the 1"
    // when it is the only 1 rolled, "a 5" when another stays in play, "both
    // 5s", "the three 4s and the 1", "all six dice".
    static QString KeptDice(const std::vector<int>& kept, const std::vector<int>& rolled);

private:
    static QString FacePhrase(int face, int nKept, bool bAllOfThem);
    static QString FaceName(int face, bool bPlural);
};
