#pragma once
// RPG scenes under test (the shop and inn, the status scene): a fresh installation whose
// package holds the RPG sheets those scenes load (their frames at the sample sizes),
// "shop.fnt" and the shop's item file, with the party saved as a test needs it; and readers
// for what a scene shows, plays and asks of the host.
//
//   saveMember(0, /*level*/ 7, /*hp*/ 5, /*maxHp*/ 120);
//   coins(500);
//   runScene(RPGShopLayer::createScene());
//   EXPECT_EQ(shownText(shop->getCoinLabel()), "500");

#include "SceneFixture.h"

#include <cstdint>
#include <string>
#include <vector>

class NumberLabel;

namespace rpgscene {

// An item of the shop's file: its price and its names in both languages.
struct Item {
    std::string price;
    std::string name;
    std::string nameEn;
};

class RPGSceneFixture : public SceneFixture {
protected:
    static constexpr int kHomePrice = 30;

    void SetUp() override;

    // "rpg_shop_item.plist" with these items and an inn price of `homePrice` a level.
    void writeItems(const std::vector<Item>& items, int homePrice = kHomePrice);
    // Member `member`'s saved record: `level`, `hp` of `maxHp`, `sp`, `exp`; every other stat 10.
    static void saveMember(int member, uint64_t level, uint64_t hp, uint64_t maxHp, uint64_t sp = 0,
                           uint64_t exp = 0);
    // The RPG coins held (in memory, as the scenes read them).
    static void coins(uint64_t held);
    static uint64_t coins();

    // The text a number label shows, read back from its characters.
    static std::string shownText(const NumberLabel* label);
    // The music playing now, "" when none.
    static std::string musicPlaying();
    // The sound effects played since the start of the test, and after the first `n` of them.
    std::vector<std::string> effects() const { return soundCalls("playEffect"); }
    std::vector<std::string> effectsSince(size_t n) const;
    // Requests to show (true) or hide (false) the banner.
    int bannerRequests(bool show) const;
};

} // namespace rpgscene
