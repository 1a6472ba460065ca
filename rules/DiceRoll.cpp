/*
 * Turns a seed into dice by replaying one fixed sequence of draws. For each die in play, one draw
 * gives its frame count and that many more give its faces, the last being its value. The functions
 * that draw must consume the sequence in the same order, or the spin shown from a seed would end
 * on other values than those the board scored.
 */
#include "DiceRoll.h"

#include "DiceRules.h"
#include "Rand15.h"

namespace {

int FrameCount(Rand15& rand)
{
    return rand.Next() % 20 + 10;
}

constexpr int FaceOf(int draw)
{
    return draw % 6 + 1;
}

int Face(Rand15& rand)
{
    return FaceOf(rand.Next());
}

// What each of the generator's 32,768 draws gives, looked up rather than
// divided out: the roll's draws are the simulator's most frequent step.
struct DrawTables
{
    static constexpr int kDraws = 0x8000;
    std::array<std::uint8_t, kDraws> face{};
    std::array<std::uint8_t, kDraws> frames{};
    constexpr DrawTables()
    {
        // A draw of 47 gives face 47 % 6 + 1 = 6 and 47 % 20 + 10 = 17 frames.
        for (int draw = 0; draw < kDraws; ++draw) {
            face[static_cast<std::size_t>(draw)] = static_cast<std::uint8_t>(FaceOf(draw));
            frames[static_cast<std::size_t>(draw)] = static_cast<std::uint8_t>(draw % 20 + 10);
        }
    }
};

constexpr DrawTables kDrawTables;

// Entry 0 only fills the gap, so that a face can be the index itself.
constexpr std::array<std::uint32_t, 7> kPackedDie = {0,
                                                     CDiceRules::PackedDie(1),
                                                     CDiceRules::PackedDie(2),
                                                     CDiceRules::PackedDie(3),
                                                     CDiceRules::PackedDie(4),
                                                     CDiceRules::PackedDie(5),
                                                     CDiceRules::PackedDie(6)};

} // namespace

std::array<CDiceRoll::Frames, CDiceRoll::kDice> CDiceRoll::FramesOf(const RollSpin& spin)
{
    Rand15 rand;
    rand.Seed(spin.seed);
    std::array<Frames, kDice> frames;
    for (std::size_t slot = 0; slot < kDice; ++slot) {
        // A die out of play takes no draws, so the next one in play carries on from the same
        // point.
        if (!spin.inPlay[slot])
            continue;
        const int nFrames = FrameCount(rand);
        frames[slot].reserve(static_cast<std::size_t>(nFrames));
        for (int f = 0; f < nFrames; ++f)
            frames[slot].push_back(Face(rand));
    }
    return frames;
}

// The caller provides room for nDice faces and for counts up to index 6; the counts are added to,
// not cleared.
std::uint32_t CDiceRoll::FacesOfFirst(std::uint32_t seed, int nDice, int* faces, int* counts)
{
    Rand15 rand;
    rand.Seed(seed);
    std::uint32_t packed = 0;
    for (int i = 0; i < nDice; ++i) {
        const int nFrames = kDrawTables.frames[static_cast<std::size_t>(rand.Next())];
        // With 12 frames, eleven faces are passed over and the twelfth is kept.
        const int face = kDrawTables.face[static_cast<std::size_t>(rand.NextAfter(nFrames - 1))];
        faces[i] = face;
        ++counts[face];
        // Three bits hold up to 7, so six dice of one face never carry into the next.
        packed += kPackedDie[static_cast<std::size_t>(face)];
    }
    return packed;
}

RollSpin CDiceRoll::SpinOfFirst(std::uint32_t seed, int nDice)
{
    RollSpin spin{seed, {}};
    // Dice beyond the sixth are ignored, as the spin has six slots.
    for (int i = 0; i < nDice && i < kDice; ++i)
        spin.inPlay[static_cast<std::size_t>(i)] = true;
    return spin;
}

std::array<int, CDiceRoll::kDice> CDiceRoll::FacesOf(const RollSpin& spin)
{
    Rand15 rand;
    rand.Seed(spin.seed);
    // Starts at zero, which is what a slot out of play keeps.
    std::array<int, kDice> faces{};
    for (std::size_t slot = 0; slot < kDice; ++slot) {
        if (!spin.inPlay[slot])
            continue;
        // Only the last frame's face stays; the draws before it still happen.
        faces[slot] = FaceOf(rand.NextAfter(FrameCount(rand) - 1));
    }
    return faces;
}
