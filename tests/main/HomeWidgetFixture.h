#pragma once
// The home screen's widgets on their own: the home sheet loaded as the home screen loads it,
// and a running scene whose layer is either a stand-in for the home screen (it records what
// its widgets call on it and answers their questions as a test sets it) or a plain layer (a
// scene that is not the home screen).

#include "MainSceneFixture.h"

#include "engine/Layer.h"
#include "main/BubbleSprite.h"
#include "main/BubbleTimeSprite.h"
#include "main/ExpressionHuman.h"
#include "main/FeelSprite.h"
#include "main/FukidashiQuesSprite.h"
#include "main/QuesDialog.h"
#include "main/TutorialDialog.h"

#include <string>
#include <utility>
#include <vector>

// Time in steps of a quarter second: exact in binary, four to a one-second tick.
void quarterSteps(double seconds);

class FakeHome : public engine::Layer,
                 public ExpressionHumanOwner,
                 public FeelSpriteOwner,
                 public FukidashiQuesSpriteOwner,
                 public BubbleSpriteOwner,
                 public BubbleTimeSpriteOwner,
                 public QuesDialogOwner,
                 public HomeTutorialOwner {
public:
    CREATE_FUNC(FakeHome);

    // What the widgets called, in order. The heroine: "begin", "end", "stroke N", "bust or
    // legs"; the idle balloon: "timeline NAME"; bubbles, the countdown and the questions:
    // "bubble", "tutorial bubble", "make bubble", "answer ANSWER TIMELINE", "back", "restart N";
    // the tutorial: "page N", "done", "bubble exercise", "stroke exercise".
    void humanTouchBegin() override { calls.push_back("begin"); }
    void humanTouchEnd() override { calls.push_back("end"); }
    void humanTapped(const engine::Vec2& point, int count) override {
        calls.push_back("stroke " + std::to_string(count));
        strokePoints.push_back(point);
    }
    void humanBustLegTapped(const engine::Vec2&) override { calls.push_back("bust or legs"); }
    bool isAnswerBalloonVisible() const override { return answerBalloon; }
    bool isIdleBalloonVisible() const override { return idleBalloon; }
    bool isQuesDialogVisible() const override { return quesDialog; }
    SlideMenuButton* getSlideMenu() const override { return nullptr; }
    void tutorialTouchDone() override { ++tutorialTouchDones; }
    void changeTimeLine(const std::string& name) override { calls.push_back("timeline " + name); }
    void bubbleTapped() override { calls.push_back("bubble"); }
    void tutorialBubbleTapped() override { calls.push_back("tutorial bubble"); }
    void makeBubble() override { calls.push_back("make bubble"); }
    void questionTapped(int index, const std::string& answer, const std::string& timeline) override {
        calls.push_back("answer " + std::to_string(index) + " " + answer + " " + timeline);
    }
    void questionBackTapped() override { calls.push_back("back"); }
    void tutorialBubbleRestart(int reason) override { calls.push_back("restart " + std::to_string(reason)); }
    void setTutorialSprite(int page) override { calls.push_back("page " + std::to_string(page)); }
    void tutorialDone() override { calls.push_back("done"); }
    void tutorialBubbleStart() override { calls.push_back("bubble exercise"); }
    void tutorialTouchStart() override { calls.push_back("stroke exercise"); }

    // The calls so far, which are then forgotten.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
    int strokes() const;

    std::vector<std::string> calls;
    std::vector<engine::Vec2> strokePoints;
    int tutorialTouchDones = 0;
    bool answerBalloon = false;
    bool idleBalloon = false;
    bool quesDialog = false;

private:
    FakeHome() = default;
};

class HomeWidgetFixture : public MainSceneFixture {
protected:
    // The home sheet and the tutorial sheet loaded.
    void SetUp() override;

    // A running scene holding the home screen's stand-in, or a plain layer.
    FakeHome* runFakeHome();
    engine::Layer* runPlainLayer();
};
