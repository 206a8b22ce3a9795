#pragma once
// The coloured backdrop behind a party member ("rpg_player_back_white" tinted by member). It
// pulses between its bright and dim colours while the member can act; the owner starts and
// stops the pulse, and a stopped backdrop is bright.

#include "engine/Color.h"
#include "engine/Sprite.h"

class BattlePlayerBack : public engine::Sprite {
public:
    // Each half of a pulse.
    static constexpr float kTintTime = 0.5f;
    static constexpr float kScaleY = 1.25f;

    // Null when the frame is missing. Built dim.
    static BattlePlayerBack* create(int member);

    // Bright and dim colours of a member (Vod's for any index past the party).
    static engine::Color3B brightColour(int member);
    static engine::Color3B dimColour(int member);

    // Restarts the pulse: forever bright in 0.5 s, dim in 0.5 s.
    void startTintAnimation();
    // Stops it, bright.
    void stopTintAnimation();
    void end();

    int getMember() const { return member; }

protected:
    BattlePlayerBack() = default;

private:
    int member = 0;
    engine::Color3B dim;
    engine::Color3B bright;
};
