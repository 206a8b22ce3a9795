#pragma once
// The party standing in a row outside the battle: on the RPG map and in the RPG shop. Each
// member (`BattlePlayerController`, at most three) stands at 0.7 scale with its buttons hidden,
// its gauges' numbers at 0.7, each one `gap` past the last one's body; the map's row pulses and
// takes taps on the bodies (a tap opens the member's status), the shop's stands still.

#include "engine/Vec2.h"

#include <vector>

class BattlePlayerController;

namespace engine {
class Node;
}

class PartyRow {
public:
    // The row shows no more members than this, whatever the stored party size.
    static constexpr int kMaxMembers = 3;

    struct Layout {
        engine::Vec2 first;
        float gap;
        int z;
        // Taps on the bodies and pulsing backdrops (the map), or neither (the shop).
        bool live;
    };

    // The stored party size, kept to 0 ... kMaxMembers: no more members than have files.
    static int size();

    // The stored party's members, added to `owner` in member order.
    static std::vector<BattlePlayerController*> build(engine::Node* owner, const Layout& layout);

private:
    PartyRow() = delete;
};
