#pragma once
// The idle balloon. Once the heroine has been left alone for 30 s (the count starts over at
// every stroke, touch and dialog) she either strikes one of her idle poses (one time in three)
// or says the next of her idle lines, shown in the balloon for 5 s while she plays the line's
// timeline. The lines come from the language file "question" in an order shuffled once, which
// then cycles. During a pose the balloon is visible at opacity 0, so the heroine takes no touch.

#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

// What the idle balloon calls on the home screen.
class FukidashiQuesSpriteOwner {
public:
    virtual ~FukidashiQuesSpriteOwner() = default;
    // The heroine plays the timeline of an idle pose or line.
    virtual void changeTimeLine(const std::string& name) = 0;
};

class FukidashiQuesSprite : public engine::Sprite {
public:
    // Ticks of the idle count: the turn comes on the tick after.
    static constexpr int kIdleTicks = 30;
    static constexpr float kPose = 4.0f;
    static constexpr float kLineIn = 0.5f;
    static constexpr float kLineHold = 4.0f;
    static constexpr float kLineOut = 0.5f;
    static constexpr const char* kFont = "shop.fnt";
    static constexpr const char* kLineFile = "question";

    // Null when the sheet lacks the balloon. Reads and shuffles the lines.
    CREATE_FUNC(FukidashiQuesSprite);
    bool init() override;

    // Unless ended: hidden, the idle count from 0.
    void startTimer();
    // Hidden at once (a line on screen too), the count stopped.
    void stopTimer();
    bool isTimerRunning() const;
    // Commas show as line breaks.
    void updateLabel(const std::string& text);
    // The text and timeline of the line at the current position.
    void readNextAnswerAndAnimation();
    void end();

    const std::vector<int>& getLineOrder() const { return lineOrder; }
    int getLinePosition() const { return linePosition; }
    const std::string& getLineText() const { return lineText; }
    const std::string& getLineTimeline() const { return lineTimeline; }
    int getIdleTicks() const { return idleTicks; }
    // "" when the font is missing.
    std::string getLabelText() const;

private:
    FukidashiQuesSprite() = default;

    void showTime(float dt);
    void readLines();
    void pose();
    void sayLine();
    FukidashiQuesSpriteOwner* owner() const;

    struct Line {
        std::string text;
        std::string timeline;
    };

    engine::Label* label = nullptr;
    int idleTicks = 0;
    int lastLine = -1;
    int linePosition = 0;
    bool stopped = false;
    bool ended = false;
    std::vector<int> lineOrder;
    std::string lineText;
    std::string lineTimeline;
    // The line file, read whole at creation.
    std::vector<Line> lines;
};
