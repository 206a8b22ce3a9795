#pragma once
// A sprite-frame animation: frames shown one after another, each for the same delay, played a
// number of times. Shared by the Animate actions that play it.

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    // Frames are retained; null frames are skipped. Loops below 1 play once.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0.0f, unsigned int loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; nothing when the cache has no frame of that name.
    void addSpriteFrameWithName(const std::string& name);
    // The whole image of a file as one frame; nothing when the file is missing.
    void addSpriteFrameWithFile(const std::string& filename);
    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }

    void setDelayPerUnit(float delay) { delayPerUnit_ = delay > 0.0f ? delay : 0.0f; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned int loops) { loops_ = loops > 0 ? loops : 1; }
    unsigned int getLoops() const { return loops_; }
    // When set, the sprite shows the frame it had before the animation once the animation stops.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    // One pass over the frames, in seconds.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }

private:
    Animation() = default;

    std::vector<SpriteFrame*> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

} // namespace engine
