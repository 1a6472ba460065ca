/*
 * Turns a hint into one translated sentence. Of() has KeptDice() put the kept dice into words,
 * then picks the sentence by bank or roll, by aim, and by one die or several. The aim decides how
 * dValue is read: as a chance from 0 to 1, or as expected points.
 */
#include "HintText.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

QString ListOf(const QStringList& parts)
{
    // An empty list gives an empty string, because value(0) tolerates a missing entry.
    if (parts.size() < 2)
        return parts.value(0);
    return CHintText::tr("%1 and %2").arg(parts.mid(0, parts.size() - 1).join(CHintText::tr(", ")), parts.back());
}

// Expected points to the nearest ten: the solver's decimals are no help to a player.
QString RoundedPoints(double dPoints)
{
    // For example, 347.2 becomes 34.72, rounds to 35 and is shown as 350.
    return QString::number(static_cast<long long>(std::lround(dPoints / 10.0) * 10));
}

} // namespace

QString CHintText::KeptDice(const std::vector<int>& values)
{
    if (values.size() == 6)
        return tr("all six dice");
    // Indexed by face, so entry 0 stays unused; values outside 1 to 6 are skipped.
    std::array<int, 7> counts{};
    for (int value : values)
        if (value >= 1 && value <= 6)
            ++counts[static_cast<std::size_t>(value)];
    QStringList sets;
    QStringList singles;
    for (int face = 1; face <= 6; ++face) {
        const QString digit = QString::number(face);
        switch (counts[static_cast<std::size_t>(face)]) {
        case 0:
            break;
        case 1:
            singles << digit;
            break;
        case 2:
            singles << tr("two %1s").arg(digit);
            break;
        case 3:
            sets << tr("the three %1s").arg(digit);
            break;
        case 4:
            sets << tr("the four %1s").arg(digit);
            break;
        // Six of one face has already returned as all six dice, so this case stands for five.
        default:
            sets << tr("the five %1s").arg(digit);
            break;
        }
    }
    // Sets come before single dice and pairs: 1, 4, 4, 4, 5 reads "the three 4s, 1 and 5".
    return ListOf(sets + singles);
}

QString CHintText::Of(const GameHint& hint)
{
    const QString kept = KeptDice(hint.keptValues);
    const bool bForWin = hint.aim == GameHint::Aim::Win;
    if (hint.bBank) {
        if (bForWin && hint.dValue >= 1.0)
            return tr("Hint: keep %1 and bank %2 points, enough to win.").arg(kept).arg(hint.nBankPoints);
        return tr("Hint: keep %1 and bank %2 points.").arg(kept).arg(hint.nBankPoints);
    }
    if (bForWin) {
        // The chance is shown as a whole percentage: 0.375 gives 38.
        const QString chance = QString::number(std::lround(hint.dValue * 100.0));
        if (hint.nDiceToRoll == 1)
            return tr("Hint: keep %1, then roll 1 die (a %2 % chance to win).").arg(kept, chance);
        return tr("Hint: keep %1, then roll %2 dice (a %3 % chance to win).")
            .arg(kept)
            .arg(hint.nDiceToRoll)
            .arg(chance);
    }
    const QString expected = RoundedPoints(hint.dValue);
    if (hint.nDiceToRoll == 1)
        return tr("Hint: keep %1, then roll 1 die (about %2 points expected).").arg(kept, expected);
    return tr("Hint: keep %1, then roll %2 dice (about %3 points expected).")
        .arg(kept)
        .arg(hint.nDiceToRoll)
        .arg(expected);
}
