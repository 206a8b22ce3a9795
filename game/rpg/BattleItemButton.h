#pragma once
// The special-attack and item buttons on a party member in battle: a frame with a caption
// frame over it. A finger on it greys it (70 %); lifting the finger on it acts:
//   tag 0 (special)  the member actor that holds it (`BattlePlayerController::specialTapped`)
//   other tags       the battle, as the running scene's child tagged 33 (`itemTapped(unique)`)
// It takes touches only while it has its listener (the actor adds it while the button works)
// and only while it and all its ancestors are visible, as menus do.

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Sprite.h"

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class BattleItemButton : public engine::Sprite {
public:
    static constexpr int kSpecialTag = 0;
    static constexpr int kItemTag = 1;
    static constexpr float kCaptionScale = 0.5f;
    static constexpr float kDimFactor = 0.7f;

    // Null when `frame` is missing; a missing caption frame leaves the caption out.
    static BattleItemButton* create(const std::string& frame, const std::string& labelFrame);

    virtual int getUnique() const { return unique; }
    virtual void setUnique(int v) { unique = v; }

    // Both colours back to their base.
    void setBaseColor();
    // Both colours at 70 % of their base.
    void setDisableColor();

    // A swallowing listener (one at a time).
    void addTouch();
    void removeTouch();
    bool hasTouch() const { return listener != nullptr; }
    void end();
    // The button's own rectangle: origin (0, 0), its size in whole units.
    engine::Rect getRect() const;

    bool isPressed() const { return pressed; }
    engine::Sprite* getLabel() const { return label; }

protected:
    BattleItemButton() = default;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled();

    bool isShown() const;
    bool contains(const engine::Touch* touch) const;
    void release();

    int unique = 0;
    bool pressed = false;
    engine::Color3B baseColour = engine::Color3B::WHITE;
    engine::Sprite* label = nullptr;
    engine::Color3B labelBaseColour = engine::Color3B::WHITE;
    engine::EventListenerTouchOneByOne* listener = nullptr;
};
