#pragma once
// The talk window of the story player, written once for both skins (BaseTalkDialog,
// RPGTalkDialog): the panel at the bottom of a story scene. A tap that ends on its text area
// shows the next line; its buttons open the story menu, step back a line, open the backlog and
// replay the line's voice; a blinking marker says the line is complete.
//
// It carries the three locks of the player:
//   input lock   the window ignores taps and all four buttons do nothing
//   window lock  the story layer refuses to hide or show the window
//   back lock    the back button does nothing (the reward-movie scene)
// Staging effects set the input and window locks together and clear them with the story
// layer's getMessage(""); hiding the window saves the input lock and showing it restores it.
//
// The window calls up only into a story layer of its own skin (its parent); under any other
// parent its taps and buttons do nothing.

#include "engine/Sprite.h"

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Menu;
class MenuItem;
class Touch;
} // namespace engine

class StoryPlayer;
struct StorySkin;

class StoryTalkWindow : public engine::Sprite {
public:
    enum class Button { Menu, Back, Log, Voice };

    static constexpr float kButtonScale = 0.38f;
    static constexpr float kButtonGap = 10.0f;
    static constexpr float kMarkerScale = 0.2f;
    static constexpr float kVoiceCaptionScale = 0.7f;
    static constexpr float kBlinkTime = 1.5f;
    // The advance area leaves out a strip at the bottom (the button row) and one at the top
    // (the voice button).
    static constexpr float kBottomStrip = 20.0f;
    static constexpr float kTopStrip = 30.0f;

    void addTouch();
    void removeTouch();
    bool hasTouch() const { return listener != nullptr; }

    // Hidden by the story layer's tap outside it, and shown again.
    void closeTapped();
    void showTapped();

    void startNextLabelAnimation();
    void stopNextLabelAnimation();
    void setMenuVisible(bool visible);
    // Shows or hides the voice button (voiced lines only).
    void setVoiceVisible(bool visible);

    // Stops its actions, timers and the blink, and removes its listener.
    void end();

    void menuTapped();
    void backTapped();
    void logTapped();
    void voiceTapped();

    bool isInputLocked() const { return inputLock; }
    void setInputLock(bool locked) { inputLock = locked; }
    bool isSavedInputLocked() const { return savedInputLock; }
    bool isWindowLocked() const { return windowLock; }
    void setWindowLock(bool locked) { windowLock = locked; }
    bool isBackLocked() const { return backLock; }
    void setBackLock(bool locked) { backLock = locked; }

    // The button, or null when its frame is missing.
    engine::MenuItem* getButton(Button button) const;
    engine::Menu* getButtonMenu() const { return buttonMenu; }
    engine::Menu* getVoiceMenu() const { return voiceMenu; }
    engine::Sprite* getMarker() const { return marker; }
    // The part of the window (in its parent's space) where a tap that ends shows the next line.
    engine::Rect advanceArea() const;

    const StorySkin& getSkin() const { return skin; }

protected:
    explicit StoryTalkWindow(const StorySkin& skin);
    // Builds a skin's window: null (and the window deleted) when the window's frame is missing.
    template <class Window> static Window* build(Window* window) {
        if (window && window->initWindow()) {
            return engine::autoreleased(window);
        }
        delete window;
        return nullptr;
    }

private:
    bool initWindow();
    void layOutButtons();
    void layOutMarker(float buttonHeight);
    void layOutVoiceButton();
    // The parent when it is a story layer of this window's skin.
    StoryPlayer* owner() const;
    bool touchBegan(engine::Touch* touch);
    void touchEnded(engine::Touch* touch);

    const StorySkin& skin;
    engine::Sprite* marker = nullptr;
    engine::Menu* buttonMenu = nullptr;
    engine::Menu* voiceMenu = nullptr;
    engine::MenuItem* buttons[4] = {};
    bool inputLock = false;
    bool savedInputLock = false;
    bool windowLock = false;
    bool backLock = false;
    engine::EventListenerTouchOneByOne* listener = nullptr;
};
