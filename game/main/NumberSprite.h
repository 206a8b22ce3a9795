#pragma once
// A number of up to two digits from the plain digit frames: a single digit sits centred where
// the two would, a tens digit of 0 is not shown.

#include "engine/Node.h"
#include "engine/Vec2.h"

class TimerNumberSprite;

class NumberSprite : public engine::Node {
public:
    // Null when the sheet has no digit frames.
    CREATE_FUNC(NumberSprite);
    bool init() override;

    void setNumber(int n);

    TimerNumberSprite* getTens() const { return tens; }
    TimerNumberSprite* getUnits() const { return units; }

private:
    NumberSprite() = default;

    TimerNumberSprite* tens = nullptr;
    TimerNumberSprite* units = nullptr;
    engine::Vec2 tensHome;
    engine::Vec2 unitsHome;
};
