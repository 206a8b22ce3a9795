/*
 * Lays out five sprites in a row and changes four of them to show a time; the colon stays as it
 * was made. initWithSet first makes all the sprites, since the positions come from their widths,
 * and then places and adds them. Both setTimeNumber forms end in showPart, one call for the
 * minutes and one for the seconds.
 */
#include "main/TimerSprite.h"

#include "main/TimerNumberSprite.h"

#include <new>

namespace {

// The gap on each side of the colon.
constexpr float kColonGap = 10.0f;
constexpr int kSecondsPerMinute = 60;

// Two digits of one part; 0 or less shows as 00.
void showPart(TimerNumberSprite* tens, TimerNumberSprite* units, int value) {
    // Meant for parts up to 99: 125 would ask for digit 12 in the tens place.
    const int shown = value > 0 ? value : 0;
    tens->updateLabel(shown / 10);
    units->updateLabel(shown % 10);
}

} // namespace

TimerSprite* TimerSprite::create(int white) {
    auto* timer = new (std::nothrow) TimerSprite();
    if (timer && timer->initWithSet(white)) {
        return engine::autoreleased(timer);
    }
    delete timer;
    return nullptr;
}

bool TimerSprite::initWithSet(int whiteSet) {
    if (!engine::Node::init()) {
        return false;
    }
    white = whiteSet;
    const bool isWhite = white != 0;
    for (int place = 0; place < kPlaces; ++place) {
        const std::string frame =
            place == kColon ? (isWhite ? "wnumber_com" : "number_com") : TimerNumberSprite::frameName(0, isWhite);
        sprites[place] = TimerNumberSprite::create(frame);
        if (sprites[place] == nullptr) {
            return false;
        }
    }

    // Each position is truncated to a whole unit, as the digits were laid out on the device.
    const auto width = [this](Place place) { return sprites[place]->getContentSize().width; };
    // The first digit stays at 0. With digits 20 wide and a colon 8 wide, the others land at 20,
    // 40, 58 and 78.
    int x[kPlaces] = {};
    x[kMinuteUnits] = static_cast<int>(width(kMinuteTens));
    x[kColon] = static_cast<int>(x[kMinuteUnits] + kColonGap + width(kMinuteUnits) * 0.5f);
    x[kSecondTens] = static_cast<int>(x[kColon] + width(kColon) + kColonGap);
    x[kSecondUnits] = static_cast<int>(x[kSecondTens] + width(kSecondTens));
    for (int place = 0; place < kPlaces; ++place) {
        TimerNumberSprite* sprite = sprites[place];
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Without this, updateLabel would put plain digits into a white timer.
        sprite->setUnique(white);
        sprite->setPosition(static_cast<float>(x[place]), 0.0f);
        addChild(sprite, 1);
    }
    return true;
}

void TimerSprite::setTimeNumber(int minutes, int seconds) {
    showPart(sprites[kMinuteTens], sprites[kMinuteUnits], minutes);
    showPart(sprites[kSecondTens], sprites[kSecondUnits], seconds);
}

void TimerSprite::setTimeNumber(int total) {
    if (total <= 0) {
        setTimeNumber(0, 0);
        return;
    }
    // 125 becomes 2 and 5, shown as 02:05.
    setTimeNumber(total / kSecondsPerMinute, total % kSecondsPerMinute);
}
