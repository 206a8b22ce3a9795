#pragma once
// A horizontal gauge: a back frame with a bar frame over it whose horizontal scale shows a
// percentage. With frames of equal width the gauge is centred on its origin and the bar grows
// from its left end.

#include "engine/Node.h"

#include <string>

namespace engine {
class Sprite;
}

class ProgressSprite : public engine::Node {
public:
    // Null when either frame is missing: the gauge needs both.
    static ProgressSprite* create(const std::string& barFrame, const std::string& backFrame);

    void setPercent(float percent);
    void setPercentWithAction(float percent, float seconds);

    engine::Sprite* getBar() const { return bar; }
    engine::Sprite* getBack() const { return back; }

protected:
    ProgressSprite() = default;
    bool initWithFrames(const std::string& barFrame, const std::string& backFrame);

    engine::Sprite* bar = nullptr;
    engine::Sprite* back = nullptr;
};
