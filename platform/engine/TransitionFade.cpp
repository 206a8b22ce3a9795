/*
 * Runs a single action sequence on a colour layer above both scenes, which swaps their visibility
 * at the midpoint and ends the transition.
 */
#include "engine/TransitionFade.h"

#include "engine/ActionInstant.h"
#include "engine/FadeTo.h"
#include "engine/LayerColor.h"
#include "engine/Sequence.h"

#include <new>

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    TransitionFade* transition = new (std::nothrow) TransitionFade();
    if (transition && transition->initWithDuration(duration, scene)) {
        transition->fadeColor_ = color;
        return autoreleased(transition);
    }
    delete transition;
    return nullptr;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    colorLayer_ = LayerColor::create(Color4B(fadeColor_, 0));
    // The base onEnter() has already entered the incoming scene, so it is hidden here until the
    // layer covers the view. With a duration of 1, hideOutShowIn() runs at 0.5 and finish() at 1.
    inScene_->setVisible(false);
    addChild(colorLayer_, 2);
    const float half = duration_ / 2.0f;
    colorLayer_->runAction(
        Sequence::create(FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                         FadeOut::create(half), CallFunc::create([this] { finish(); }), nullptr));
}

} // namespace engine
