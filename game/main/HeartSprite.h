#pragma once
// The heart shown at an ordinary counted stroke: it rises and fades, then leaves its parent.

#include "engine/Sprite.h"

#include <new>

class HeartSprite : public engine::Sprite {
public:
    static constexpr float kLife = 1.0f;
    static constexpr float kRise = 80.0f;

    // Null when the sheet has no "heart_out" frame.
    CREATE_FUNC(HeartSprite);
    bool init() override;

    // From where it stands now.
    void startAnimation();

private:
    HeartSprite() = default;
};
