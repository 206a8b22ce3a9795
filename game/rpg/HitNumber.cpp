/*
 * Turns a hit or cure amount into a label on the actor and runs its life as one sequence of
 * actions. amountOf makes the whole number that show prints, and show calls grown and gone from
 * within the sequence. The tag kTag links show to stopAll, which finds the labels by it.
 */
#include "rpg/HitNumber.h"

#include "core/NumberLabel.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FadeTo.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"

#include <cmath>
#include <string>

uint64_t HitNumber::amountOf(double amount) {
    constexpr double kCap = 9223372036854775808.0; // 2^63
    const double whole = std::trunc(std::fabs(amount));
    // Written as a negated comparison so that NaN, which fails every comparison, also gives 0.
    if (!(whole > 0.0)) {
        return 0;
    }
    // The cap is tested before the cast, because converting a double too large for the integer
    // type is undefined.
    return whole >= kCap ? static_cast<uint64_t>(kCap) : static_cast<uint64_t>(whole);
}

void HitNumber::show(engine::Node* actor, uint64_t value, const engine::Color3B& colour, float scale,
                     const Placement& place, std::function<void()> grown, std::function<void()> gone) {
    // Either callback may be empty.
    auto call = [](std::function<void()> f) {
        return engine::CallFunc::create([f] {
            if (f) {
                f();
            }
        });
    };
    NumberLabel* number = NumberLabel::create();
    if (number == nullptr) {
        // The steps still come in their time.
        actor->runAction(engine::Sequence::create(engine::DelayTime::create(kGrowTime), call(grown),
                                                  engine::DelayTime::create(kHoldTime + kFadeTime), call(gone),
                                                  nullptr));
        return;
    }
    number->setString(std::to_string(value));
    number->setStringColor(colour);
    number->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    // The width depends on the digits, so the string must be set first.
    number->setPosition(place(number->getRealWidth()));
    number->setScale(0.0f);
    actor->addChild(number, kZ, kTag);
    number->runAction(engine::Sequence::create(engine::ScaleTo::create(kGrowTime, scale), call(grown),
                                               engine::DelayTime::create(kHoldTime),
                                               engine::FadeOut::create(kFadeTime), call(gone),
                                               engine::RemoveSelf::create(), nullptr));
}

void HitNumber::stopAll(engine::Node* actor) {
    for (engine::Node* child : actor->getChildren()) {
        if (child->getTag() == kTag) {
            // This also drops the final removal, so the label stays on the actor.
            child->stopAllActions();
        }
    }
}
