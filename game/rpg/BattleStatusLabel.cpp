/*
 * Holds one value between 0 and a maximum and shows it as a bar, digits and a caption. Both
 * setters go through apply(), which clamps the value, sets the dead flag and the percentage and
 * rewrites the digits; the setter then moves the bar, at once or over time. The colour of the
 * numbers is not part of that path and changes only when checkLabelColor() is called.
 */
#include "rpg/BattleStatusLabel.h"

#include "core/NumberLabel.h"
#include "core/ProgressSprite.h"
#include "engine/Sprite.h"

#include <cmath>
#include <cstdint>
#include <new>

namespace {

constexpr int kGaugeZ = 3;
constexpr int kTextZ = 4;
// The numbers sit this far above the bar and inside its ends.
constexpr float kTextY = 15.0f;
constexpr float kTextInset = 10.0f;
// Doubles hold every whole number up to here; the digits show no more.
constexpr double kLargestWhole = 9007199254740992.0;

// Rounds down, so a value of 0.4 reads "0" although the gauge is not dead. The cap also keeps the
// cast within the range of uint64_t.
std::string digitsOf(double value) {
    const double whole = std::floor(std::fmin(value, kLargestWhole));
    return std::to_string(static_cast<uint64_t>(whole));
}

} // namespace

BattleStatusLabel* BattleStatusLabel::create(const std::string& barFrame, const std::string& backFrame, double max,
                                             const std::string& caption) {
    BattleStatusLabel* label = new (std::nothrow) BattleStatusLabel();
    if (label && label->initWith(barFrame, backFrame, max, caption)) {
        return engine::autoreleased(label);
    }
    delete label;
    return nullptr;
}

bool BattleStatusLabel::initWith(const std::string& barFrame, const std::string& backFrame, double maxValue,
                                 const std::string& text) {
    if (!Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    max = maxValue;
    float barWidth = 0.0f;
    gauge = ProgressSprite::create(barFrame, backFrame);
    if (gauge) {
        gauge->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        gauge->setPercent(percent);
        addChild(gauge, kGaugeZ);
        barWidth = gauge->getBar()->getContentSize().width;
    }
    number = NumberLabel::create();
    if (number) {
        number->setString(digitsOf(value));
        number->setScale(kTextScale);
        number->setPosition(barWidth * 0.5f - kTextInset, kTextY);
        addChild(number, kTextZ);
    }
    caption = NumberLabel::create();
    if (caption) {
        caption->setString(text);
        caption->setScale(kTextScale);
        // With a bar 201 wide and a caption 40 wide, -100.5 is cut to -100, and adding 20 and 10
        // gives x = -70.
        caption->setPosition(static_cast<float>(static_cast<int>(-barWidth * 0.5f)) +
                                 caption->getRealWidth() * 0.5f + kTextInset,
                             kTextY);
        addChild(caption, kTextZ);
    }
    return true;
}

void BattleStatusLabel::apply(double v) {
    // Written as a negation so that NaN, which fails every comparison, also ends up as 0 and dead.
    if (!(v > 0.0)) {
        value = 0.0;
        dead = true;
        percent = 0.0f;
    } else {
        dead = false;
        if (v >= max) {
            value = max;
            percent = 100.0f;
        } else {
            value = v;
            // Reached only when 0 < v < max, so the divisor is positive: 50 of 200 gives 25.
            percent = static_cast<float>(v / max * 100.0);
        }
    }
    if (number) {
        number->setString(digitsOf(value));
    }
}

void BattleStatusLabel::setValue(double v) {
    apply(v);
    if (gauge) {
        gauge->setPercent(percent);
    }
}

void BattleStatusLabel::setValueWithAction(double v, float seconds) {
    apply(v);
    if (gauge) {
        gauge->setPercentWithAction(percent, seconds);
    }
}

// Returns the clamped value, not the plain sum: 30 with a delta of -50 gives 0. Value, digits and
// dead flag change at once; only the bar takes `seconds`.
double BattleStatusLabel::changeValueWithAction(double delta, float seconds) {
    setValueWithAction(value + delta, seconds);
    return value;
}

void BattleStatusLabel::setLabelScale(float scale) {
    for (NumberLabel* label : {number, caption}) {
        if (label) {
            label->setScale(scale);
        }
    }
}

// With a maximum of 200, a value of 60 compares 600 with 600 and is red, while 61 gives 610 and is
// white.
void BattleStatusLabel::checkLabelColor() {
    // Compared in tenths, so that exactly 30 % is red whatever the rounding of 0.3.
    const bool low = value * 10.0 <= max * kLowTenths;
    const engine::Color3B colour = low ? engine::Color3B::RED : engine::Color3B::WHITE;
    for (NumberLabel* label : {number, caption}) {
        if (label) {
            label->setStringColor(colour);
        }
    }
}
