#pragma once
// Fades through a colour: the old scene fades to the colour over the first half of the
// duration, then the new scene fades in from it over the second half.

#include "engine/TransitionScene.h"

namespace engine {

class LayerColor;

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;
    // The colour layer over both scenes (null before the transition starts).
    LayerColor* getColorLayer() const { return colorLayer_; }

protected:
    TransitionFade() = default;

    Color3B fadeColor_ = Color3B::BLACK;
    LayerColor* colorLayer_ = nullptr;
};

} // namespace engine
