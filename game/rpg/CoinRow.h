#pragma once
// The RPG coins across the top of the screen, as the shop and the status scene show them: a
// white band stretched over the top and shaded black, the coin at the left edge, "Coin:" and
// the coins held with thousands separators.

#include <cstdint>

class NumberLabel;

namespace engine {
class Node;
}

class CoinRow {
public:
    // Adds the band at z `bandZ` and the coin, caption and count at z `z` to `parent`, a node
    // of the window's size at the origin; returns the label of the count.
    static NumberLabel* build(engine::Node* parent, int bandZ, int z);
    // The label's text for `coins`.
    static void show(NumberLabel* label, uint64_t coins);

private:
    CoinRow() = delete;
};
