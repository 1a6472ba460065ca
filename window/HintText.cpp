#include "HintText.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

using Counts = std::array<int, 7>;

Counts CountsOf(const std::vector<int>& values)
{
    Counts counts{};
    for (int value : values)
        if (value >= 1 && value <= 6)
            ++counts[static_cast<std::size_t>(value)];
    return counts;
}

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

// Each face's name is a word of its own, so that a language may name the
// faces ("Fünf", "Fünfen") where English writes the digit.
QString CHintText::FaceName(int face, bool bPlural)
{
    //: The face of one die, then of several (the 5, both 5s)
    static constexpr std::array<std::array<const char*, 2>, 6> kNames{{
        {QT_TRANSLATE_NOOP("CHintText", "1"), QT_TRANSLATE_NOOP("CHintText", "1s")},
        {QT_TRANSLATE_NOOP("CHintText", "2"), QT_TRANSLATE_NOOP("CHintText", "2s")},
        {QT_TRANSLATE_NOOP("CHintText", "3"), QT_TRANSLATE_NOOP("CHintText", "3s")},
        {QT_TRANSLATE_NOOP("CHintText", "4"), QT_TRANSLATE_NOOP("CHintText", "4s")},
        {QT_TRANSLATE_NOOP("CHintText", "5"), QT_TRANSLATE_NOOP("CHintText", "5s")},
        {QT_TRANSLATE_NOOP("CHintText", "6"), QT_TRANSLATE_NOOP("CHintText", "6s")},
    }};
    return tr(kNames[static_cast<std::size_t>(face - 1)][bPlural ? 1 : 0]);
}

// A whole phrase for each count, so that each language chooses its own
// article and number: the 1, a 5, both 5s, two of three 5s, the three 4s.
QString CHintText::FacePhrase(int face, int nKept, bool bAllOfThem)
{
    const QString name = FaceName(face, nKept > 1);
    switch (nKept) {
    case 1:
        return (bAllOfThem ? tr("the %1", "the only die of its face rolled") : tr("a %1", "one of several")).arg(name);
    case 2:
        return (bAllOfThem ? tr("both %1", "the only two of their face") : tr("two %1", "two of several")).arg(name);
    case 3:
        return (bAllOfThem ? tr("the three %1") : tr("three %1", "three of several")).arg(name);
    case 4:
        return (bAllOfThem ? tr("the four %1") : tr("four %1", "four of five")).arg(name);
    default:
        return (bAllOfThem ? tr("the five %1") : tr("five %1", "five of six")).arg(name);
    }
}

QString CHintText::KeptDice(const std::vector<int>& kept, const std::vector<int>& rolled)
{
    if (kept.size() == 6)
        return tr("all six dice");
    const Counts keptCounts = CountsOf(kept);
    const Counts rolledCounts = CountsOf(rolled);
    // Sets first, as a player sees them, then the single dice and pairs.
    QStringList sets;
    QStringList singles;
    for (int face = 1; face <= 6; ++face) {
        const int nKept = keptCounts[static_cast<std::size_t>(face)];
        if (nKept == 0)
            continue;
        const QString phrase = FacePhrase(face, nKept, nKept >= rolledCounts[static_cast<std::size_t>(face)]);
        (nKept >= 3 ? sets : singles) << phrase;
    }
    return ListOf(sets + singles);
}

QString CHintText::Of(const GameHint& hint)
{
    const QString kept = KeptDice(hint.keptValues, hint.rolledValues);
    const bool bForWin = hint.aim == GameHint::Aim::Win;
    if (hint.bBank) {
        // Plain figures, as the commentator's own lines write them.
        const QString points = QString::number(hint.nBankPoints);
        if (bForWin && hint.dValue >= 1.0)
            return tr("Hint: keep %1, then bank %2 points, enough to win.").arg(kept, points);
        return tr("Hint: keep %1, then bank %2 points.").arg(kept, points);
    }
    // The dice to roll are always two or more in the second texts; a language
    // with more plural forms than English finds them through %n.
    if (bForWin) {
        const QString chance = QString::number(std::lround(hint.dValue * 100.0));
        if (hint.nDiceToRoll == 1)
            return tr("Hint: keep %1, then roll 1 die (a %2 % chance to win).").arg(kept, chance);
        return tr("Hint: keep %1, then roll %n dice (a %2 % chance to win).", nullptr, hint.nDiceToRoll)
            .arg(kept, chance);
    }
    const QString expected = RoundedPoints(hint.dValue);
    if (hint.nDiceToRoll == 1)
        return tr("Hint: keep %1, then roll 1 die (about %2 points expected).").arg(kept, expected);
    return tr("Hint: keep %1, then roll %n dice (about %2 points expected).", nullptr, hint.nDiceToRoll)
        .arg(kept, expected);
}
