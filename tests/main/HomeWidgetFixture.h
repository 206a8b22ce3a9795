#pragma once
// The home screen's widgets on their own: the home sheet loaded as the home screen loads it,
// and a running scene whose layer is either a stand-in for the home screen (it records what
// its widgets call on it and answers their questions as a test sets it) or a plain layer (a
// scene that is not the home screen).

#include "MainSceneFixture.h"

#include "engine/Layer.h"
#include "main/ExpressionHuman.h"
#include "main/FeelSprite.h"

#include <string>
#include <utility>
#include <vector>

class FakeHome : public engine::Layer, public ExpressionHumanOwner, public FeelSpriteOwner {
public:
    CREATE_FUNC(FakeHome);

    // What the heroine called, in order: "begin", "end", "stroke N", "bust or legs".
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
    void SetUp() override;

    // A running scene holding the home screen's stand-in, or a plain layer.
    FakeHome* runFakeHome();
    engine::Layer* runPlainLayer();
};
