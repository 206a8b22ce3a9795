#pragma once
// The answer balloon: the heroine's answer to a picked phrase, shown for five one-second ticks,
// then, after a 0.5 s wait, faded out over 0.5 s. A second answer before then changes the text
// only: the count goes on.

#include "engine/Sprite.h"

#include <string>

namespace engine {
class Label;
}

class FukidashiSprite : public engine::Sprite {
public:
    // The balloon goes on the tick after these.
    static constexpr int kShownTicks = 4;
    static constexpr float kWait = 0.5f;
    static constexpr float kFade = 0.5f;
    static constexpr const char* kFont = "shop.fnt";

    // Null when the sheet lacks the balloon; the home screen hides it.
    CREATE_FUNC(FukidashiSprite);
    bool init() override;

    // Unless ended: the text (commas as line breaks) shown, the count started unless it runs.
    // The index is not used.
    void updateLabel(int index, const std::string& text);
    void stopTimer();
    bool isTimerRunning() const;
    void end();
    bool isEnded() const { return ended; }

    int getShownTicks() const { return shownTicks; }
    // "" when the font is missing.
    std::string getLabelText() const;

private:
    FukidashiSprite() = default;

    void shownTick(float dt);

    engine::Label* label = nullptr;
    int shownTicks = 0;
    bool ended = false;
};
