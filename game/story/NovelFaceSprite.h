#pragma once
// The face of a main-story character (NovelCharaSprite), drawn on its body. A face changes at
// once or cross-fades: the new picture fades in over the old one, which fades out. The face does
// not cascade its opacity, so its own fade leaves the incoming picture alone.

#include "engine/Sprite.h"

#include <string>

class NovelFaceSprite : public engine::Sprite {
public:
    static constexpr float kFaceFade = 0.25f;
    // The incoming picture during a cross-fade.
    static constexpr int kIncomingTag = 100;

    // Null when the frame is missing.
    static NovelFaceSprite* create(const std::string& frame);

    // Shows `frame` at once and records it.
    void changeFace(const std::string& frame);
    // The 0.25 s cross-fade to `frame` (also to the face already shown); then the face shows it,
    // records it and asks its character to send the notice.
    void changeFaceWithFade(const std::string& frame);

    // The face frame last set by a change ("" after creation).
    const std::string& getCurrentFace() const { return currentFace; }

private:
    NovelFaceSprite() = default;

    std::string currentFace;
};
