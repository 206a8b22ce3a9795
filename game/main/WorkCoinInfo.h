#pragma once
// The work scene's coin icon. In a bonus visit a copy of it glows over it (added light,
// fading in and out for ever) once the bonus banner has gone.

#include "engine/Sprite.h"

#include <string>

class WorkCoinInfo : public engine::Sprite {
public:
    static constexpr float kGlowFade = 1.0f;

    // Null when the sheet lacks the frame.
    static WorkCoinInfo* create(const std::string& frameName);
    bool setInit(const std::string& frameName);

    void startBlinkAnimation();

    // Null when it cannot be made.
    engine::Sprite* getGlow() const { return glow; }

private:
    WorkCoinInfo() = default;

    engine::Sprite* glow = nullptr;
};
