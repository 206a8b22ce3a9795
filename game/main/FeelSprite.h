#pragma once
// The affection gauge: a bar, the value over its maximum and the story level in a heart. The
// value lives in GameSettings (in memory); the maximum is the price in hearts of the story
// level's key item. The first time the gauge fills on a level the key item is released (the
// save file's "want%03d" flag, a message box), and on level 0 under the home screen that ends
// the tutorial's stroking exercise. While its timer runs the gauge pulses every 11 seconds.

#include "engine/Node.h"

#include <string>

class NumberLabel;
class NumberSprite;
class ProgressSprite;
namespace engine {
class Sprite;
}

// What the gauge calls on the home screen.
class FeelSpriteOwner {
public:
    virtual ~FeelSpriteOwner() = default;
    // The gauge filled on story level 0: the tutorial's stroking exercise is done.
    virtual void tutorialTouchDone() = 0;
};

class FeelSprite : public engine::Node {
public:
    // The data file of the maximum, in both languages.
    static constexpr const char* kKeyItemFile = "shop_keyitem.plist";
    // The bar runs to a new value in this long.
    static constexpr float kBarRun = 0.1f;
    // The delta label blinks this often over this long.
    static constexpr float kDeltaBlink = 1.5f;
    static constexpr int kDeltaBlinks = 3;
    // Ticks counted before a pulse; a pulse scales the gauge up and back, twice.
    static constexpr int kPulseTicks = 10;
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseStep = 0.5f;
    static constexpr int kPulseRepeats = 2;
    // The last story level with a release message.
    static constexpr int kLastLevel = 11;

    CREATE_FUNC(FeelSprite);
    bool init() override;

    virtual int getMaxExp() const { return maxExp; }
    virtual void setMaxExp(int value) { maxExp = value; }

    // Changes the value by `delta` (never below 0, never above the maximum).
    void updateLabel(int delta);
    // The value label from the current value.
    void initLabel();
    // Unless ended.
    void startTimer();
    void stopTimer();
    bool isTimerRunning() const { return running; }
    // Final: the timer does not start again.
    void end();
    bool isEnded() const { return ended; }
    // The release message of a story level; none above the last.
    static void showMessageBox(int level);

    // Null when the sheet lacks one of its frames.
    ProgressSprite* getBar() const { return bar; }
    NumberLabel* getValueLabel() const { return valueLabel; }
    NumberLabel* getDeltaLabel() const { return deltaLabel; }
    NumberSprite* getLevelNumber() const { return levelNumber; }

private:
    FeelSprite() = default;

    void addFrames();
    float percentOf(double value) const;
    void showDelta(int delta);
    void pulseTick(float dt);

    ProgressSprite* bar = nullptr;
    engine::Sprite* heart = nullptr;
    NumberLabel* valueLabel = nullptr;
    NumberLabel* deltaLabel = nullptr;
    NumberSprite* levelNumber = nullptr;
    int maxExp = 0;
    int pulseTicks = 0;
    bool ended = false;
    // Between startTimer and stopTimer; a pulse that ends in between does not restart the timer.
    bool running = false;
};
