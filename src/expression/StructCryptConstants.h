#pragma once
// The keystream constants of the game's model files. The descrambling filter and the tool that
// writes the sample models both seed from here; changing any value makes every shipped model
// unreadable.

#include <cstdint>

namespace structcrypt {

// Generator words x, y and z.
constexpr uint32_t kGeneratorX = 0x3A9F1C57u;
constexpr uint32_t kGeneratorY = 0x8E2B64D1u;
constexpr uint32_t kGeneratorZ = 0x51C7F0A3u;

// Word w, kept as text and converted with atoi at every seeding.
constexpr const char kSeedText[] = "1736025841";

} // namespace structcrypt
