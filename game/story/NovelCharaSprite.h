#pragma once
// A main-story side character: a body picture at half scale with its face (NovelFaceSprite) on
// it. Body and face fade together (the body cascades its opacity); faces change at once or with
// a short cross-fade; the character zooms, and can make a zoom-in entrance. Each timed change
// but the entrance ends with the effect-finished notice to its NovelBaseLayer (none under any
// other parent).

#include "engine/Sprite.h"
#include "engine/Vec2.h"

#include <string>

namespace engine {
class FiniteTimeAction;
}
class NovelFaceSprite;

class NovelCharaSprite : public engine::Sprite {
public:
    static constexpr float kScale = 0.5f;
    static constexpr float kFade = 0.5f;
    static constexpr float kZoom = 1.0f;
    // The zoom-in entrance: at twice the scale it sinks from the bottom edge, then comes back
    // up at its own scale.
    static constexpr float kEntranceSink = 4.0f;
    static constexpr float kEntranceReturn = 1.5f;
    static constexpr float kEntranceDepth = 0.6f;

    // Null when the body frame is missing; a missing face frame leaves the body without one.
    static NovelCharaSprite* create(const std::string& bodyFrame, const std::string& faceFrame);

    // The face at once; no notice.
    void changeFace(const std::string& faceFrame);
    // The face cross-fades in 0.25 s; then the notice.
    void changeFaceWithFade(const std::string& faceFrame);
    // From transparent to opaque (or back) in 0.5 s; then the notice.
    void makeFadeIn();
    void makeFadeOut();
    // Scales to `scale` and moves to `position` together in 1 s; then the notice.
    void setZoom(float scale, const engine::Vec2& position);
    // The entrance (5.5 s in all): it ends centred on the screen at the scale it had. The
    // argument is not used; no notice.
    void setZoomInAnimation(float unused);
    // The effect-finished notice, when the parent is a NovelBaseLayer.
    void sendMessage();

    NovelFaceSprite* getFace() const { return face; }

private:
    NovelCharaSprite() = default;
    void runThenNotice(engine::FiniteTimeAction* effect);

    NovelFaceSprite* face = nullptr;
};
