/*
 * Picks which sprite frame to show from the action's progress, which runs from 0 to 1 over all
 * loops of the shared animation. startWithTarget() finds the sprite and, if asked, remembers the
 * frame it had; update() maps progress to a frame index, and stop() puts the remembered frame
 * back. The action holds a reference on the animation and on the remembered frame.
 */
#include "engine/Animate.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation)
        return nullptr;
    Animate* action = new (std::nothrow) Animate();
    if (action) {
        animation->retain();
        action->animation_ = animation;
        action->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    }
    return autoreleased(action);
}

Animate::~Animate() {
    if (originalFrame_)
        originalFrame_->release();
    animation_->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // No index matches -1, so the first update sets a frame even when it is frame 0.
    shownIndex_ = -1;
    // A restarted action still holds the frame remembered by its previous run.
    if (originalFrame_) {
        originalFrame_->release();
        originalFrame_ = nullptr;
    }
    if (sprite_ && animation_->getRestoreOriginalFrame()) {
        originalFrame_ = sprite_->getSpriteFrame();
        if (originalFrame_)
            originalFrame_->retain();
    }
}

void Animate::update(float t) {
    const std::vector<SpriteFrame*>& frames = animation_->getFrames();
    if (!sprite_ || frames.empty())
        return;
    const int count = static_cast<int>(frames.size());
    int index = count - 1;
    if (t < 1.0f) {
        // Where within the current loop, then which frame's slot that falls in. The small
        // tolerance keeps 1/60 s steps from landing just short of a slot boundary.
        const double loops = static_cast<double>(animation_->getLoops());
        // With 4 frames and 2 loops, t = 0.625 gives 1.25 loops, so 0.25 into the second loop,
        // which is frame 1.
        double within = static_cast<double>(t) * loops;
        within -= std::floor(within + 1e-6);
        index = std::clamp(static_cast<int>(std::floor(within * count + 1e-4)), 0, count - 1);
    }
    if (index != shownIndex_) {
        sprite_->setSpriteFrame(frames[static_cast<size_t>(index)]);
        shownIndex_ = index;
    }
}

void Animate::stop() {
    if (sprite_ && originalFrame_)
        sprite_->setSpriteFrame(originalFrame_);
    sprite_ = nullptr;
    ActionInterval::stop();
}

} // namespace engine
