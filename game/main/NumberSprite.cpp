/*
 * Shows a number with two digit sprites that init creates once and setNumber then changes, moves
 * or hides.
 */
#include "main/NumberSprite.h"

#include "main/TimerNumberSprite.h"

#include <utility>

namespace {
constexpr const char* kFirstDigit = "number_spr00";
}

bool NumberSprite::init() {
    if (!engine::Node::init()) {
        return false;
    }
    tens = TimerNumberSprite::create(kFirstDigit);
    units = TimerNumberSprite::create(kFirstDigit);
    if (tens == nullptr || units == nullptr) {
        return false;
    }
    tensHome = engine::Vec2(0.0f, 0.0f);
    // One width serves for both digits, so the digit frames are taken to be equally wide.
    unitsHome = engine::Vec2(tens->getContentSize().width, 0.0f);
    for (auto [digit, home] : {std::pair{tens, tensHome}, std::pair{units, unitsHome}}) {
        digit->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        digit->setPosition(home);
        addChild(digit, 1);
    }
    return true;
}

// Takes 0 to 99 and needs a successful init, as both digits are used unchecked.
void NumberSprite::setNumber(int n) {
    tens->updateLabel(n / 10);
    units->updateLabel(n % 10);
    if (n / 10 != 0) {
        tens->setVisible(true);
        tens->setPosition(tensHome);
        units->setPosition(unitsHome);
    } else {
        tens->setVisible(false);
        // For 7 with frames 20 wide, x is 10, midway between the homes 0 and 20. The other branch
        // therefore has to put the units back.
        units->setPosition(units->getContentSize().width * 0.5f, 0.0f);
    }
}
