/*
 * Builds a row of coin information along the top edge of a parent node and fills in the count.
 * build() reads the coins once; the row does not follow later changes, so the caller keeps the
 * returned label and passes it to show() with each new amount.
 */
#include "rpg/CoinRow.h"

#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

#include <string>

namespace {

constexpr float kBandScaleX = 5.0f;
constexpr float kBandScaleY = 0.3f;
constexpr uint8_t kBandOpacity = 96;
constexpr float kBelowTop = 15.0f;
constexpr float kCoinScale = 0.1f;
constexpr float kTextScale = 0.3f;
constexpr float kCaptionX = 80.0f;
constexpr float kCountInset = 80.0f;

// Returns null when no label could be made; show() accepts that, so build() needs no check of its
// own.
NumberLabel* addLabel(engine::Node* parent, const std::string& text, float x, float y, int z) {
    NumberLabel* label = NumberLabel::create();
    if (label) {
        label->setString(text);
        label->setPosition(x, y);
        label->setScale(kTextScale);
        parent->addChild(label, z);
    }
    return label;
}

} // namespace

NumberLabel* CoinRow::build(engine::Node* parent, int bandZ, int z) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Whole pixels from here on: a window 1135 wide puts the centre of the band at 567 and the
    // count at 1135 - 80 = 1055.
    const int width = static_cast<int>(win.width);
    if (engine::Sprite* band = engine::Sprite::createWithSpriteFrameName("rpg_player_back_white")) {
        band->setScale(kBandScaleX, kBandScaleY);
        // Anchored at its top edge, so the band hangs down from the top of the window and its
        // vertical scale only moves the lower edge.
        band->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        band->setPosition(static_cast<float>(width / 2), win.height);
        band->setColor(engine::Color3B::BLACK);
        band->setOpacity(kBandOpacity);
        parent->addChild(band, bandZ);
    }
    const float y = static_cast<float>(static_cast<int>(win.height - kBelowTop));
    if (engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("rpg_coin")) {
        coin->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        coin->setPosition(0.0f, y);
        coin->setScale(kCoinScale);
        parent->addChild(coin, z);
    }
    addLabel(parent, "Coin:", kCaptionX, y, z);
    // Created empty because show() writes the text, which keeps the number format in one place.
    NumberLabel* count = addLabel(parent, "", static_cast<float>(width) - kCountInset, y, z);
    show(count, RPGGameSettings::sharedSettings()->getTmpCurrentCoins());
    return count;
}

void CoinRow::show(NumberLabel* label, uint64_t coins) {
    if (label) {
        label->setString(Util::sharedUtil()->formatNumber(coins));
    }
}
