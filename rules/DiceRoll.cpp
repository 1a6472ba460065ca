#include "DiceRoll.h"

#include "Rand15.h"

namespace {

int FrameCount(Rand15& rand)
{
    return rand.Next() % 20 + 10;
}

int FaceOf(int draw)
{
    return draw % 6 + 1;
}

int Face(Rand15& rand)
{
    return FaceOf(rand.Next());
}

} // namespace

std::array<CDiceRoll::Frames, CDiceRoll::kDice> CDiceRoll::FramesOf(const RollSpin& spin)
{
    Rand15 rand;
    rand.Seed(spin.seed);
    std::array<Frames, kDice> frames;
    for (std::size_t slot = 0; slot < kDice; ++slot) {
        if (!spin.inPlay[slot])
            continue;
        const int nFrames = FrameCount(rand);
        frames[slot].reserve(static_cast<std::size_t>(nFrames));
        for (int f = 0; f < nFrames; ++f)
            frames[slot].push_back(Face(rand));
    }
    return frames;
}

std::array<int, CDiceRoll::kDice> CDiceRoll::FacesOf(const RollSpin& spin)
{
    Rand15 rand;
    rand.Seed(spin.seed);
    std::array<int, kDice> faces{};
    for (std::size_t slot = 0; slot < kDice; ++slot) {
        if (!spin.inPlay[slot])
            continue;
        // Only the last frame's face stays; the draws before it still happen.
        faces[slot] = FaceOf(rand.NextAfter(FrameCount(rand) - 1));
    }
    return faces;
}
