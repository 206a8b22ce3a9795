#pragma once
// Minutes and seconds, "mm:ss", from five digit sprites of the plain or the white set.

#include "engine/Node.h"

class TimerNumberSprite;

class TimerSprite : public engine::Node {
public:
    // White 0 takes the plain digits, any other value the white ones. Null when the sheet lacks
    // the set's first digit or its colon.
    static TimerSprite* create(int white);

    // Each part of 0 or less shows as two zeros.
    void setTimeNumber(int minutes, int seconds);
    // 0 or less shows 00:00.
    void setTimeNumber(int total);

    // The five sprites, left to right.
    enum Place { kMinuteTens, kMinuteUnits, kColon, kSecondTens, kSecondUnits, kPlaces };
    TimerNumberSprite* getSprite(Place place) const { return sprites[place]; }
    int getWhite() const { return white; }

private:
    TimerSprite() = default;
    bool initWithSet(int white);

    TimerNumberSprite* sprites[kPlaces] = {};
    int white = 0;
};
