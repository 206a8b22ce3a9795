/*
 * Draws a member's backdrop and lets its tint swing between two colours looked up by member index.
 * create() stores both colours, and the pulse then works from these stored values.
 */
#include "rpg/BattlePlayerBack.h"

#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TintTo.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace {

struct Colours {
    engine::Color3B bright;
    engine::Color3B dim;
};

// Zud, Darur, Vod; the last serves any other index.
constexpr Colours kColours[] = {
    {{255, 182, 193}, {178, 127, 135}},
    {{255, 0, 0}, {178, 0, 0}},
    {{255, 255, 0}, {178, 178, 0}},
};

// The unsigned size is cast first so that a negative member compares correctly: with last = 2,
// members 0 and 1 get their own row, and 2, 7 or -1 get row 2.
const Colours& coloursOf(int member) {
    const int last = static_cast<int>(std::size(kColours)) - 1;
    return kColours[member >= 0 && member < last ? member : last];
}

} // namespace

BattlePlayerBack* BattlePlayerBack::create(int member) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("rpg_player_back_white");
    BattlePlayerBack* back = new (std::nothrow) BattlePlayerBack();
    // One exit for all failures; deleting null does nothing.
    if (back == nullptr || frame == nullptr || !back->initWithSpriteFrame(frame)) {
        delete back;
        return nullptr;
    }
    back->setCascadeOpacityEnabled(true);
    back->member = member;
    back->bright = brightColour(member);
    back->dim = dimColour(member);
    back->setColor(back->dim);
    back->setScale(1.0f, kScaleY);
    return engine::autoreleased(back);
}

engine::Color3B BattlePlayerBack::brightColour(int member) {
    return coloursOf(member).bright;
}

engine::Color3B BattlePlayerBack::dimColour(int member) {
    return coloursOf(member).dim;
}

void BattlePlayerBack::startTintAnimation() {
    // Stopping first keeps two pulses from running at once. It also sets the bright colour, so the
    // first half second tints bright to bright and the dimming shows after it.
    stopTintAnimation();
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::TintTo::create(kTintTime, bright), engine::TintTo::create(kTintTime, dim), nullptr)));
}

void BattlePlayerBack::stopTintAnimation() {
    stopAllActions();
    setColor(bright);
}

void BattlePlayerBack::end() {
    stopAllActions();
    unscheduleAllCallbacks();
}
