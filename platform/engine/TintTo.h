#pragma once
// Tints the target's own colour from what it is at the start to a colour, or by a difference.

#include "engine/ActionInterval.h"
#include "engine/Color.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Color3B to_;
    Color3B from_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    int16_t deltaR_ = 0;
    int16_t deltaG_ = 0;
    int16_t deltaB_ = 0;
    Color3B from_;
};

} // namespace engine
