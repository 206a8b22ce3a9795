#pragma once
// Plays an animation on a sprite: the frame shown is the one whose slot the elapsed time is in,
// loop after loop; the last frame stays at the end unless the animation restores the frame the
// sprite had before. A target that is not a sprite is left alone.

#include "engine/ActionInterval.h"
#include "engine/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animation* getAnimation() const { return animation_; }

protected:
    Animation* animation_ = nullptr;
    SpriteFrame* originalFrame_ = nullptr;
    Sprite* sprite_ = nullptr;
    int shownIndex_ = -1;
};

} // namespace engine
