#pragma once
// One fading after-image of a member's picture in a cut-in: invisible until its delay, then
// shown at its opacity and faded out.

#include "engine/Sprite.h"

class CutinCharaShadow : public engine::Sprite {
public:
    // The picture "rpg_cutin%03d" of `member`, additive, half size, invisible; null when the
    // frame is missing.
    static CutinCharaShadow* create(int member);

    void setParameters(float opacity, float delay, float fade);
    void startCutinShadowAnimation(bool remove);

    virtual int getUnique() const { return unique_; }
    virtual CutinCharaShadow* setUnique(int code);

    float getShadowOpacity() const { return opacity_; }
    float getDelay() const { return delay_; }
    float getFade() const { return fade_; }

private:
    CutinCharaShadow() = default;

    int unique_ = 0;
    float opacity_ = 0.0f;
    float delay_ = 0.0f;
    float fade_ = 0.0f;
};
