/*
 * Gives each scene a sequence as long as the whole transition, half of it a delay, so one scene
 * moves while the other waits. The incoming scene's sequence ends by calling finish(), which puts
 * the scale and rotation of both scenes back.
 */
#include "engine/TransitionRotoZoom.h"

#include "engine/ActionInstant.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"

#include <new>

namespace engine {

namespace {
// Not quite zero, because a scale of 0 gives a transform that has no inverse.
const float kSmallest = 0.001f;
// Two full turns in degrees, so a scene ends at the angle it began with.
const float kTurns = 720.0f;
} // namespace

TransitionRotoZoom* TransitionRotoZoom::create(float duration, Scene* scene) {
    TransitionRotoZoom* transition = new (std::nothrow) TransitionRotoZoom();
    if (transition && transition->initWithDuration(duration, scene)) {
        return autoreleased(transition);
    }
    delete transition;
    return nullptr;
}

void TransitionRotoZoom::onEnter() {
    TransitionScene::onEnter();
    const float half = duration_ / 2.0f;
    for (Scene* scene : {inScene_, outScene_}) {
        scene->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    }
    inScene_->setScale(kSmallest);
    outScene_->setScale(1.0f);
    // The closing delay keeps this sequence as long as the incoming scene's.
    runOnScene(outScene_, Sequence::create(Spawn::create(ScaleTo::create(half, kSmallest),
                                                         RotateBy::create(half, kTurns), nullptr),
                                           DelayTime::create(half), nullptr));
    runOnScene(inScene_, Sequence::create(DelayTime::create(half),
                                          Spawn::create(ScaleTo::create(half, 1.0f),
                                                        RotateBy::create(half, -kTurns), nullptr),
                                          CallFunc::create([this] { finish(); }), nullptr));
}

} // namespace engine
