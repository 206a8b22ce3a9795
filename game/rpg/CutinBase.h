#pragma once
// One sprite of a special attack's cut-in: a bar, an arrow, a ball, a shock or one of the
// member's stamped pictures. Like the battle effects' sprite it plays one scripted motion from a
// stored start and end state; it always carries an inner sprite, and a reset leaves its rotation
// alone (the bars and arrows are turned once when they are built).

#include "rpg/EffectKit.h"

#include "engine/Sprite.h"

#include <string>

class CutinBase : public engine::Sprite {
public:
    // Null when `frame` is not in the sprite-frame cache. A missing inner frame leaves the inner
    // sprite out.
    static CutinBase* create(const std::string& frame, const engine::Color3B& colour, bool tinted, bool additive,
                             const std::string& innerFrame, const engine::Color3B& innerColour, bool innerTinted,
                             bool innerAdditive, float innerOpacity, float innerScale, int innerZ);

    void setInit(const std::string& innerFrame, const engine::Color3B& innerColour, bool innerTinted,
                 bool innerAdditive, float innerOpacity, float innerScale, int innerZ);

    // Only stores the record.
    void setParticleParameter(const engine::Vec2& startPosition, float startScaleX, float startScaleY,
                              float startOpacity, const engine::Vec2& endPosition, float endScaleX,
                              float endScaleY, float endOpacity, float delay, float duration1, float duration2);
    // Position, scale and opacity from the start state.
    void resetParameters();

    const effect::Pose& getStart() const { return start_; }
    const effect::Pose& getEnd() const { return end_; }
    const effect::Timing& getTiming() const { return timing_; }

    virtual int getUnique() const { return unique_; }
    virtual CutinBase* setUnique(int code);

    // ---- Motions; each resets the sprite, then plays ----
    void startCharaCutin(bool remove);                   // 230, 330, 430
    void startZudParticleBall(bool remove);              // 210
    void startZudParticleArrow(bool remove);             // 220
    void startZudParticleBar(bool remove, float width);  // 200
    void startVodParticleShock(bool remove);             // 420, 340
    void startDarurParticleBar(bool remove);             // 300
    void startDarurParticleArrow(bool remove);           // 310
    void startVodParticleBar(bool remove);               // 400
    void startVodParticleArrow(bool remove);             // 410

private:
    CutinBase() = default;
    void restart();

    int unique_ = 0;
    effect::Pose start_;
    effect::Pose end_;
    effect::Timing timing_;
};
