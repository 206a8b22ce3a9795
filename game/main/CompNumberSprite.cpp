/*
 * Draws a fraction from five sprites, four digits and a slash. init creates them and fixes their
 * places once; setNumber afterwards only changes the digits and hides a tens digit of 0, so
 * nothing moves.
 */
#include "main/CompNumberSprite.h"

#include "engine/Sprite.h"
#include "main/TimerNumberSprite.h"

#include <vector>

namespace {

constexpr int kWhiteDigits = 1;

// Shows the two digits of n, the tens only when it is not 0.
void showNumber(TimerNumberSprite* tens, TimerNumberSprite* ones, int n) {
    // 42 splits into 4 and 2; 7 gives tens 0, hidden, and ones 7; 0 still shows a single 0. From
    // 100 on the tens would no longer be one digit.
    tens->updateLabel(n / 10);
    ones->updateLabel(n % 10);
    tens->setVisible(n / 10 != 0);
}

} // namespace

bool CompNumberSprite::init() {
    return engine::Node::init() && setInit();
}

bool CompNumberSprite::setInit() {
    denominatorOnes = getNumberSprite(0, 0, 1, kFirstDigit);
    denominatorTens = getNumberSprite(0, 0, 1, kFirstDigit);
    numeratorOnes = getNumberSprite(0, 0, 1, kFirstDigit);
    numeratorTens = getNumberSprite(0, 0, 1, kFirstDigit);
    slash = engine::Sprite::createWithSpriteFrameName(kSlash);
    // One missing piece fails init, which is why setNumber uses the digits without null checks.
    if (!denominatorOnes || !denominatorTens || !numeratorOnes || !numeratorTens || !slash) {
        return false;
    }
    // From the right, side by side, the denominator's ones centred on the origin.
    const std::vector<engine::Sprite*> fromRight = {denominatorOnes, denominatorTens, slash, numeratorOnes,
                                                    numeratorTens};
    // The edge is the right side of the next part. With digits 20 wide and a slash 10 wide the
    // centres fall at 0, -20, -35, -50 and -70.
    float edge = denominatorOnes->getContentSize().width * 0.5f;
    for (engine::Sprite* part : fromRight) {
        const float width = part->getContentSize().width;
        part->setPosition(edge - width * 0.5f, 0.0f);
        edge -= width;
        addChild(part, 1);
    }
    return true;
}

TimerNumberSprite* CompNumberSprite::getNumberSprite(float x, float y, float scale, const std::string& frame) {
    TimerNumberSprite* digit = TimerNumberSprite::create(frame);
    if (digit) {
        digit->setUnique(kWhiteDigits);
        digit->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        digit->setPosition(x, y);
        digit->setScale(scale);
    }
    return digit;
}

void CompNumberSprite::setNumber(int numerator) {
    showNumber(numeratorTens, numeratorOnes, numerator);
}

void CompNumberSprite::setNumber(int numerator, int denominator) {
    showNumber(denominatorTens, denominatorOnes, denominator);
    setNumber(numerator);
}
