#pragma once
// The shop on the scene fixture: its sheet at the sample pack's sizes, thirteen key items (one
// past the chapters), ten items and the two level files with their prices, and the home's
// package, where its back button leads. Key item k costs 100 (k + 1) hearts; item i costs
// 10 (i + 1) coins and does e = kItemEffects[i]; level n of either power costs 1000 n coins.

#include "MainSceneFixture.h"

#include <string>

class ShopLayer;

class ShopSceneFixture : public MainSceneFixture {
protected:
    static constexpr int kKeyItems = 13;
    static constexpr int kItems = 10;
    static constexpr int kItemEffects[kItems] = {600, 300, 600, 1200, 300, 900, 1800, 1, 3, 10};

    void SetUp() override;

    // The scene, entered (its entering transition over).
    ShopLayer* enterShop();
    // The first start's tutorials done, the shop's too.
    void finishShopTutorial();
    // Key item k released (and exchanged), as the gauge and the shop leave it.
    static void release(int k, bool exchanged = false);
    // A tap on the centre of a node.
    void tapOn(const engine::Node* node);
    // The text a glyph label draws ("*" heart, "@" coin, ";" bought mark, "L" level caption).
    static std::string textOf(const engine::Node* label);
};
