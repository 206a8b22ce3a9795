#pragma once
// The heroine of the home screen, with her stroke zones. Stand-in (main/WidgetStandIn.h):
// she draws nothing; her listener claims no touch; the combo reaction only raises its flag.

#include "main/WidgetStandIn.h"

#include "engine/Vec2.h"

#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class RenderTexture;
} // namespace engine
class SlideMenuButton;

// What the heroine calls on, and reads from, the scene that holds her (the home screen).
class ExpressionHumanOwner {
public:
    virtual ~ExpressionHumanOwner() = default;
    virtual void humanTouchBegin() = 0;
    virtual void humanTouchEnd() = 0;
    // One counted stroke; `count` numbers the strokes of one finger-down from 1.
    virtual void humanTapped(const engine::Vec2& point, int count) = 0;
    // A release on the bust or legs that plays a reaction.
    virtual void humanBustLegTapped(const engine::Vec2& point) = 0;
    // While a balloon or the question dialog shows she takes no touch; while a balloon shows
    // no stroke is counted.
    virtual bool isAnswerBalloonVisible() const = 0;
    virtual bool isIdleBalloonVisible() const = 0;
    virtual bool isQuesDialogVisible() const = 0;
    // The slide menu her reactions close; null when the scene has none.
    virtual SlideMenuButton* getSlideMenu() const = 0;
};

class ExpressionHuman : public WidgetStandIn {
public:
    // Her waiting pose, and her combo reaction.
    static constexpr const char* kWaitTimeLine = "raku05";
    static constexpr const char* kComboTimeLine = "ki00";

    static ExpressionHuman* create(const std::string& path);

    // Her touch listener, at her scene-graph priority.
    void addEvents();
    void removeEvents();

    void changeTimeLine(const std::string& name);
    void setWaitTimeLine();
    // The reaction to every tenth stroke of one finger-down.
    void touchHappyTimeLine();
    bool isComboPlaying() const { return comboPlaying; }

    void ePause();
    void eResume();

    // A still of her for the share screenshot; null while there is no character.
    engine::RenderTexture* makeTexture();

private:
    ExpressionHuman() = default;

    bool comboPlaying = false;
};
