/*
 * Seeds, copies and steps a four-word xorshift generator whose newest word becomes the random
 * float.
 */
#include "expression/AMotionPlayer.h"

#include "expression/Randomizer.h"
#include "system/System.h"

namespace {
const uint32_t kX = 0x1F83D9ABu, kY = 0x5BE0CD19u, kZ = 0x6A09E667u;
}

// Two players made within the same second start with equal words and so give the same sequence.
AMotionPlayer::AMotionPlayer(MMotionManager* manager, const std::string& chara)
    : MMotionPlayer(manager, chara), x(kX), y(kY), z(kZ), w(static_cast<uint32_t>(sys::nowSeconds())) {}

AMotionPlayer::AMotionPlayer(const AMotionPlayer& source)
    : MMotionPlayer(source, nullptr), x(source.x), y(source.y), z(source.z), w(source.w) {}

float AMotionPlayer::Random() {
    uint32_t t = x ^ (x << 11);
    // The words move down one place before w is replaced, so t must be taken from x first.
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return expression::Randomizer::FromBits(w);
}
