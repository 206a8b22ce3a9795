#pragma once
// The hand that sways left and right over where the tutorial asks for a stroke.

#include "engine/Sprite.h"

class TutorialHandSprite : public engine::Sprite {
public:
    static constexpr const char* kFrame = "hand";
    // How far either way it sways from where it stood when started, and the seconds of one way.
    static constexpr float kSway = 50.0f;
    static constexpr float kSwayTime = 1.0f;

    // Null when the sheet has no hand.
    CREATE_FUNC(TutorialHandSprite);
    bool init() override;

    // Sways about its current position for ever.
    void startAnimation();
    void endAnimation();

private:
    TutorialHandSprite() = default;
};
