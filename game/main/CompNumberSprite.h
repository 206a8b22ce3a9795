#pragma once
// "collected / all" in the white digits, laid out from the right so that the fraction ends at
// the node's origin: numerator tens and ones, the slash, denominator tens and ones. A tens digit
// of 0 is not shown, so neither number has a leading zero.

#include "engine/Node.h"

#include <new>
#include <string>

namespace engine {
class Sprite;
}
class TimerNumberSprite;

class CompNumberSprite : public engine::Node {
public:
    static constexpr const char* kFirstDigit = "wnumber_spr00";
    static constexpr const char* kSlash = "wnumber_slash";

    // Null when the sheet lacks the white digits or the slash.
    CREATE_FUNC(CompNumberSprite);
    bool init() override;
    bool setInit();

    // Numbers of up to two digits.
    void setNumber(int numerator);
    void setNumber(int numerator, int denominator);

    // A white digit sprite at (x, y), centred, at `scale`; null when the frame is missing.
    TimerNumberSprite* getNumberSprite(float x, float y, float scale, const std::string& frame);

    TimerNumberSprite* getNumeratorTens() const { return numeratorTens; }
    TimerNumberSprite* getNumeratorOnes() const { return numeratorOnes; }
    TimerNumberSprite* getDenominatorTens() const { return denominatorTens; }
    TimerNumberSprite* getDenominatorOnes() const { return denominatorOnes; }
    engine::Sprite* getSlash() const { return slash; }

private:
    CompNumberSprite() = default;

    TimerNumberSprite* numeratorTens = nullptr;
    TimerNumberSprite* numeratorOnes = nullptr;
    TimerNumberSprite* denominatorTens = nullptr;
    TimerNumberSprite* denominatorOnes = nullptr;
    engine::Sprite* slash = nullptr;
};
