#pragma once
// The pulsing highlight a tutorial puts over what a page explains: a light frame added on top
// of the screen (additive) around an inner frame that fades in and out. Only the shop lets a
// tap on it through (addTouch); elsewhere it is for show.

#include "engine/Sprite.h"

namespace engine {
class EventListenerTouchOneByOne;
}

// What a highlight that takes touches calls on the scene holding it (the shop).
class TutorialRectOwner {
public:
    virtual ~TutorialRectOwner() = default;
    virtual void tutorialRectTouched() = 0;
};

class TutorialRectSprite : public engine::Sprite {
public:
    // Seconds of the inner frame's fade in, and of its fade out.
    static constexpr float kPulse = 1.0f;

    // Kind n names the frames "tuto_light_rect%02d" and "tuto_rect%02d"; null when the sheet
    // lacks the light frame.
    static TutorialRectSprite* create(int kind);
    bool setInit(int kind);
    // A highlight already pulsing, tagged `tag`, for an owner to place and add.
    static TutorialRectSprite* createPulsing(int kind, int tag);
    // Ends and removes the highlight tagged `tag` among `owner`'s children, if there is one.
    static void removeFrom(engine::Node* owner, int tag);
    int getKind() const { return kind; }
    // Null when the sheet lacks it.
    engine::Sprite* getInner() const { return inner; }

    void startAnimation();
    void endAnimation();
    bool isAnimating() const;
    // A listener that claims every touch; one ending on the highlight tells the owner.
    void addTouch();
    void removeTouch();
    bool hasTouch() const { return listener != nullptr; }
    void end();

private:
    TutorialRectSprite() = default;

    int kind = 0;
    engine::Sprite* inner = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;
};
