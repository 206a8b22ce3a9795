#pragma once
// What the story's staging pieces (backgrounds, characters, faces) share: they are sprites built
// from a named frame of the loaded sheets, none exists without its frame, and their timed
// effects end with a step (the notice, mostly).

#include "engine/ActionInstant.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <functional>
#include <string>

namespace staging {

// `sprite` (new, not yet initialised) showing `frame`, autoreleased; null, and the sprite
// deleted, when the frame is not in the cache.
template <class T> T* initWithFrame(T* sprite, const std::string& frame) {
    engine::SpriteFrame* picture = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    if (sprite && picture && sprite->initWithSpriteFrame(picture)) {
        return engine::autoreleased(sprite);
    }
    delete sprite;
    return nullptr;
}

// Runs `effect` on `node`, then `then`.
inline void runThen(engine::Node* node, engine::FiniteTimeAction* effect, const std::function<void()>& then) {
    node->runAction(engine::Sequence::create(effect, engine::CallFunc::create(then), nullptr));
}

} // namespace staging
