#pragma once
// A party member's story picture (0 Zud, 1 Darur, 2 Vod): body "minigame_back%03d" at half
// scale with its face (RPGStoryCharaFace) on it; colour and opacity cascade to the face. The
// member changes faces, slides to the left or right side and can be dimmed. Face fades and
// slides end with the effect-finished notice to its RPGNovelBaseLayer while the notify flag is
// set; under any other parent (the status cards, the battle result) they run without one.

#include "engine/Color.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"

class RPGStoryCharaFace;

class RPGStoryCharaSprite : public engine::Sprite {
public:
    static constexpr float kScale = 0.5f;
    static constexpr float kSlide = 0.25f;
    // Where the slides end, as parts of the screen width.
    static constexpr float kLeftSide = 0.2f;
    static constexpr float kRightSide = 0.7f;
    static constexpr float kDimming = 0.7f;

    // Null when the body frame is missing; a missing face frame leaves the body without one.
    static RPGStoryCharaSprite* create(int member);
    // The face's place on the body, in the body's own unscaled units.
    static engine::Vec2 facePosition(int member);

    // Face `face` at once; no notice.
    void changeFace(int face);
    // The old face fades out over the new one in 0.2 s; then the notice.
    void changeFaceWithFade(int face);
    // Slides in 0.25 s to 0.2 or 0.7 of the screen width, keeping its height; then the notice.
    void startLeftSideAnimation();
    void startRightSideAnimation();
    // Dimmed (each channel × 0.7 of the colour it was built with) or in that colour, at once.
    void setBlackOut(bool dimmed);
    // The effect-finished notice, under a RPGNovelBaseLayer and while the notify flag is set.
    void sendMessage();

    // Set when built; chapters clear it for members whose moves must not unlock the window.
    bool isNotify() const { return notify; }
    void setNotify(bool on) { notify = on; }

    virtual int getUnique() const { return member; }
    virtual void setUnique(int number) { member = number; }

    RPGStoryCharaFace* getFace() const { return face; }
    const engine::Color3B& getNormalColor() const { return normalColor; }
    const engine::Color3B& getDimmedColor() const { return dimmedColor; }

private:
    RPGStoryCharaSprite() = default;
    void slideTo(float part);

    int member = 0;
    RPGStoryCharaFace* face = nullptr;
    engine::Color3B normalColor;
    engine::Color3B dimmedColor;
    bool notify = true;
};
