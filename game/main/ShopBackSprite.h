#pragma once
// The scrolling backdrop behind the shop and the collection: two copies of "back_sakura" side
// by side, overlapping by one point, drift right a point a frame; a copy that has gone 500
// points right of the node's origin is put back just left of the other. The picture must be
// at least 450 wide, or the window shows a gap before each wrap.

#include "engine/Node.h"

#include <new>

namespace engine {
class Sprite;
}

class ShopBackSprite : public engine::Node {
public:
    static constexpr const char* kFrame = "back_sakura";
    // Points a frame, and how far right of the origin a copy goes before it wraps.
    static constexpr int kSpeed = 1;
    static constexpr float kWrapAt = 500.0f;

    // Null when the sheet lacks the picture.
    static ShopBackSprite* create();
    bool init() override;

    void startAnimation();
    void stopAnimation();
    bool isScrolling() const;
    void update(float dt) override;
    void end();

    engine::Sprite* getFirst() const { return first; }
    engine::Sprite* getSecond() const { return second; }

private:
    ShopBackSprite() = default;

    engine::Sprite* first = nullptr;
    engine::Sprite* second = nullptr;
    int wrapDistance = 0;
};
