#pragma once
// One digit drawn from a digit frame: plain ("number_spr%02d") or white ("wnumber_spr%02d").

#include "engine/Sprite.h"

#include <string>

class TimerNumberSprite : public engine::Sprite {
public:
    // Null when the sheet has no such frame.
    static TimerNumberSprite* create(const std::string& frame);

    // The frame of digit `d` in this sprite's set; a frame the sheet lacks leaves the sprite as
    // it was.
    void updateLabel(int d);
    int getDigit() const { return digit; }

    // 0 plain digits, any other value white digits.
    virtual int getUnique() const { return unique; }
    virtual void setUnique(int value) { unique = value; }

    static std::string frameName(int d, bool white);

private:
    TimerNumberSprite() = default;

    int digit = 0;
    int unique = 0;
};
