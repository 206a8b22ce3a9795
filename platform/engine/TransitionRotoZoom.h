#pragma once
// The old scene shrinks away spinning over the first half; the new one grows in spinning over
// the second half.

#include "engine/TransitionScene.h"

namespace engine {

class TransitionRotoZoom : public TransitionScene {
public:
    static TransitionRotoZoom* create(float duration, Scene* scene);
    void onEnter() override;

protected:
    TransitionRotoZoom() = default;
};

} // namespace engine
