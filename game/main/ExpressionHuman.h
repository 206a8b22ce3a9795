#pragma once
// The heroine of the home screen: a node at the layer's origin that hosts the animated
// character, plays her timelines and turns touches into the two contacts the game knows.
//
//   strokes    rubbing her face: every 500 view pixels (frame pixels, as the finger really
//              moved) of one finger-down is one counted stroke, reported to the home screen
//   reactions  a tap on her bust or legs released where it began: a reaction timeline with
//              its voice, during which she takes no touch at all
//
// Every tenth stroke of one finger-down the home screen plays her combo reaction; during it
// only face strokes are taken. Each humanTouchBegin() on the home screen is matched by one
// humanTouchEnd(), so the idle balloon's count runs again once she is left alone.
//
// One header, one source per concern: ExpressionHuman.cpp (building, timelines, reactions,
// the snapshot), ExpressionHumanTouches.cpp (the touch handlers, zones and strokes).

#include "engine/Node.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"

#include <string>

namespace engine {
class Event;
class RenderTexture;
class Sprite;
class Touch;
} // namespace engine
class ExpressionNode;
class IExpressionPlayer;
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

class ExpressionHuman : public engine::Node {
public:
    // Her waiting pose, and her combo reaction with its voice.
    static constexpr const char* kWaitTimeLine = "raku05";
    static constexpr const char* kComboTimeLine = "ki00";
    static constexpr int kComboVoice = 2;
    // The timelines the idle balloon draws from, for the whole run.
    static constexpr int kIdleTimeLineCount = 31;
    static constexpr const char* kIdleTimeLines[kIdleTimeLineCount] = {
        "sample_00", "sample_01", "sample_02", "sample_03", "sample_04", "sample_05", "ki00",
        "ki01",      "ki02",      "ki03",      "ki04",      "do00",      "do01",      "do02",
        "do03",      "do04",      "ai00",      "ai01",      "ai02",      "ai03",      "ai04",
        "raku00",    "raku01",    "raku02",    "raku03",    "raku04",    "raku05",    "odoroki00",
        "odoroki01", "odoroki02", "odoroki03"};

    // A reaction: a timeline, the voice played with it, and how long before she waits again.
    struct Reaction {
        const char* timeLine;
        int voice;
        float duration;
    };
    static constexpr int kBustRows = 4;
    static constexpr int kLegsRows = 3;
    static constexpr Reaction kBustReactions[kBustRows] = {
        {"sample_05", 7, 3.0f}, {"sample_03", 8, 4.4f}, {"do00", 11, 3.8f}, {"do02", 13, 4.6f}};
    static constexpr Reaction kLegsReactions[kLegsRows] = {
        {"raku02", 6, 3.8f}, {"odoroki03", 14, 3.8f}, {"raku02", 16, 3.4f}};

    enum Zone : int { kFace = 0, kBust = 1, kLegs = 2, kNone = 3 };

    // View pixels of rubbing in one counted stroke (counted when the sum is above it).
    static constexpr int kStrokeLength = 500;
    // Where the character stands in this node.
    static constexpr float kCharacterX = 0.0f;
    static constexpr float kCharacterY = -180.0f;
    static constexpr float kHandScale = 0.5f;
    // The finger's trail while it rubs her face.
    static constexpr int kStreakTag = 190;
    static constexpr float kStreakFade = 0.5f;
    static constexpr float kStreakSegment = 1.0f;
    static constexpr float kStreakWidth = 5.0f;
    // Timings, in seconds.
    static constexpr float kBackToWait = 5.0f;    // after changeTimeLine, unless something plays
    static constexpr float kReactionRest = 1.0f;  // after a reaction's pose, before touches count
    static constexpr float kComboVoiceDelay = 0.5f;
    static constexpr float kComboPose = 4.0f;     // from the voice to the waiting pose
    static constexpr float kComboRest = 1.0f;     // from the waiting pose to the combo's end

    // Made also when the model file cannot be read: zones and strokes work, she draws nothing.
    static ExpressionHuman* create(const std::string& path);

    // Her touch listener (not swallowing), at her scene-graph priority.
    void addEvents();
    void removeEvents();

    // Plays `name`; 5 s later, if nothing plays any more, the waiting pose.
    void changeTimeLine(const std::string& name);
    void setWaitTimeLine();
    // The reaction to every tenth stroke of one finger-down.
    void touchHappyTimeLine();
    // A release on the bust (1) or the legs (2): a drawn reaction, unless the combo plays or
    // she is blocked.
    void setReaction(int kind, const engine::Vec2& point);
    void changeReaction(const std::string& name, float duration, int voice);

    void ePause();
    void eResume();
    // Final: the character is released and draws no more.
    void end();

    // A still of the character, the GL frame's size, scaled and centred to cover the window;
    // empty while there is no character. Null when the picture cannot be made.
    engine::RenderTexture* makeTexture();

    // The touch handlers of her listener.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // A zone's rectangle in this node's space (the window's).
    static engine::Rect zoneRect(Zone zone);

    // Null when the model file could not be read.
    ExpressionNode* getCharacter() const { return character; }
    engine::Sprite* getHand() const { return hand; }
    bool isComboPlaying() const { return combo; }
    bool isReacting() const { return reacting; }
    bool isTouching() const { return touching; }
    Zone getZone() const { return zone; }
    int getStrokeDistance() const { return strokeDistance; }
    int getStrokeCount() const { return strokeCount; }

private:
    ExpressionHuman() = default;
    bool initWithModel(const std::string& path);

    // Timelines (ExpressionHuman.cpp).
    IExpressionPlayer* player() const;
    void stopAllTimeLines();
    void playTimeLine(const std::string& name);

    // Touches (ExpressionHumanTouches.cpp).
    // The home screen when it is the parent, else null.
    ExpressionHumanOwner* homeOwner() const;
    // The home screen shows a balloon or the question dialog.
    bool isBlocked() const;
    static bool inZone(Zone zone, const engine::Vec2& point);
    // A touch she does not take after all: the home screen hears that it ended.
    bool decline();
    void endTouch();
    // The touch is no longer followed: no cursor.
    void stopFollowing();
    void showHand(const engine::Vec2& point);
    void hideHand();
    void renewStreak(const engine::Vec2& point);
    // One movement on the face: the cursor and the trail follow, the view distance adds up.
    void rub(engine::Touch* touch, const engine::Vec2& point);
    void countStroke(const engine::Vec2& point);

    ExpressionNode* character = nullptr;
    engine::Sprite* hand = nullptr;
    engine::Vec2 lastViewPoint;
    int strokeDistance = 0;
    bool touching = false;
    Zone zone = kNone;
    int strokeCount = 0;
    bool reacting = false;
    bool combo = false;
};
