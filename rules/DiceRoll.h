#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One roll as the generator makes it: the seed drawn for it and the slots of
// the dice in play.
struct RollSpin
{
    std::uint32_t seed = 0;
    std::array<bool, 6> inPlay{};
};

// The draws of a roll. From the seed, for each die in play, lowest slot
// first: a frame count of 10 to 29, then one face per frame; the last face is
// the die's value. The faces alone cost one step of the generator per die.
class CDiceRoll
{
public:
    static constexpr int kDice = 6;
    using Frames = std::vector<int>;

    // The faces each die shows in turn; none for a die out of play.
    static std::array<Frames, kDice> FramesOf(const RollSpin& spin);
    // The values the dice land on, the same as the last frames; 0 out of play.
    static std::array<int, kDice> FacesOf(const RollSpin& spin);
    // The same for nDice dice in play from the first: their values, into
    // faces[0..nDice), each counted into counts[value]; the set they make,
    // packed as CDiceRules::PackedDie adds it up.
    static std::uint32_t FacesOfFirst(std::uint32_t seed, int nDice, int* faces, int* counts);
    // The spin of nDice dice in play from the first.
    static RollSpin SpinOfFirst(std::uint32_t seed, int nDice);
};
