#pragma once
// A chapter's full-screen background: one frame, switched at once or cross-faded to another.
// It serves both story skins: the cross-fade ends with the effect-finished notice to a story
// layer of either skin, and sends nothing under any other parent.

#include "engine/Sprite.h"

#include <string>

class StoryBackSprite : public engine::Sprite {
public:
    static constexpr float kCrossFade = 1.0f;
    // The fading copy of the old picture.
    static constexpr int kFadingTag = 100;

    // Null when the frame is missing.
    static StoryBackSprite* create(const std::string& frame);

    // Shows `frame` at once (a missing frame leaves the picture as it is).
    void setBackground(const std::string& frame);
    // Shows `to` at once under a copy of `from` that fades away over 1 s; then the notice.
    void setCrossFade(const std::string& from, const std::string& to);

private:
    StoryBackSprite() = default;
};
