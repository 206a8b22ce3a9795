#pragma once
// The arrow over a rare dog (kinds 14 and 15): a tilted arrow with its "rare" caption, blinking
// once a second while the dog runs.

#include "engine/Sprite.h"

class WorkRareSprite : public engine::Sprite {
public:
    static constexpr float kScale = 0.8f;
    static constexpr float kTilt = 30.0f;
    static constexpr float kBlink = 1.0f;

    // Null when the sheet lacks the arrow.
    CREATE_FUNC(WorkRareSprite);
    bool init() override;

    void startAnimation();
    // Stops the blinking for good (the dog was caught or is gone).
    void end();

    // Null when the sheet lacks it.
    engine::Sprite* getCaption() const { return caption; }

private:
    WorkRareSprite() = default;

    engine::Sprite* caption = nullptr;
};
