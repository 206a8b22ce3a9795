#pragma once
// The base of the scenes' modal dialogs. A dialog is built once per scene and kept for the
// scene's life: while closed it is parked off screen (at scale 0 after an animated close).
// While it is up it holds a one-by-one touch listener that claims and swallows every touch, so
// nothing below it can be touched; its own buttons (children) still take theirs.
//
// A dialog's showDialog()/closeDialog() are built from these steps:
//   showModal(scale, shown)   centre of the window (or the shown position), scale 0, fresh
//                             listener, zoom to `scale` in 0.2 s
//   closeModal(closed)        listener removed, zoom to 0 in 0.2 s, parked
//   placeAtCentre() / park()  the same without animation (a dialog that pops up and away)
// While one of the animations runs isAnimating() is set and showModal/closeModal do nothing.
//
//   class LanguageDialog : public ModalDialog {
//       bool init() override { return initWithFrameName("back_log") && build(); }
//   };

#include "engine/Sprite.h"
#include "engine/Vec2.h"

#include <functional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class ModalDialog : public engine::Sprite {
public:
    static constexpr float kZoomTime = 0.2f;

    bool isAnimating() const { return animating; }
    // Whether the modal listener is on.
    bool hasTouch() const { return listener != nullptr; }

    // False (and nothing done) while animating; `shown` runs when the zoom has ended.
    bool showModal(float scale, std::function<void()> shown = nullptr);
    // False (and nothing done) while animating; `closed` runs once the dialog is parked.
    bool closeModal(std::function<void()> closed = nullptr);

    // Centred on the window (or at the position setShownPosition gave), visible, with a fresh
    // listener.
    void placeAtCentre();
    // At the parked position (see setParkedPosition); visibility and scale are left alone.
    void park();

    // Replaces the modal listener by a fresh one.
    void addTouch();
    void removeTouch();

    // Stops the dialog's actions and timers and removes its listener: what every dialog's
    // end() does first.
    void endModal();

protected:
    ModalDialog() = default;
    // Sprite initialisation from a frame; false when the frame is missing.
    bool initWithFrameName(const std::string& frame);
    // Where park() puts the dialog; (−its width, half the window height) until set.
    void setParkedPosition(const engine::Vec2& position);
    // Where showModal() and placeAtCentre() put the dialog; the window's centre until set.
    void setShownPosition(const engine::Vec2& position);
    // A touch claimed by the modal listener has ended (the tutorial advances on it).
    virtual void onModalTouchEnded(engine::Touch* touch);

private:
    engine::EventListenerTouchOneByOne* listener = nullptr;
    bool animating = false;
    bool parkedPositionSet = false;
    engine::Vec2 parkedPosition;
    bool shownPositionSet = false;
    engine::Vec2 shownPosition;
};
