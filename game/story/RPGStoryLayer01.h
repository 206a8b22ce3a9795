#pragma once
// The RPG tutorial, RPG chapter 01: Zud and Darur explain the mode over tutorial pictures with a
// pulsing highlight, then ask whether the player has understood. "No" tells lines 100 to 102 and
// the explanation from line 15 again, up to the question; "yes" goes on to the end at line 35.
// The chapter has no story menu, back or backlog button, and a tap outside the talk window does
// nothing. It plays at stage 2 and stores the tutorial as done; then chapter 02, or the map once
// the shop's introduction is done.

#include "engine/Vec2.h"
#include "story/RPGStoryChapter.h"

namespace engine {
class Menu;
class MenuItem;
class Ref;
} // namespace engine
class TutorialRectSprite;

class RPGStoryLayer01 : public RPGStoryChapter {
public:
    // Lines: the explanation, the map's pictures, the question, the last one told; the end; the
    // lines told after "no", and the one that goes back to the explanation.
    static constexpr int kExplanation = 15;
    static constexpr int kMapPictures = 20;
    static constexpr int kQuestion = 27;
    static constexpr int kLastTold = 34;
    static constexpr int kEnd = 35;
    static constexpr int kAgain = 100;
    static constexpr int kBackToExplanation = 103;

    // The tutorial pictures, by the language rule: the talk window's, and the map's two.
    static constexpr const char* kWindowPicture = "rpg_tutorial000";
    static constexpr const char* kMapPicture = "rpg_tutorial001";
    static constexpr const char* kMapPictureNext = "rpg_tutorial002";

    static constexpr int kHighlightTag = 1000;
    static constexpr int kHighlightZ = -4;
    // The talk window's lift over the explanation's pictures.
    static constexpr float kTalkLift = 240.0f;
    // Line 20: the first map picture, the cross-fade to the second, the marker again.
    static constexpr float kPictureStep = 1.0f;

    static constexpr int kAnswerZ = 5;
    static constexpr float kAnswerHeight = 0.54f; // of the window's height
    static constexpr float kAnswerGap = 20.0f;
    static constexpr float kAnswerFadeIn = 0.5f;
    static constexpr float kCaptionScale = 0.4f;
    static constexpr float kAnswerBlink = 1.0f;
    static constexpr int kAnswerBlinks = 2;
    static constexpr int kCoinZ = 10;
    static constexpr const char* kCoinFile = "particle_coin.plist";
    enum Answer { kYes = 1, kNo = 2 };

    // A new scene holding one RPGStoryLayer01 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer01);

    // The chapter's own line step: lines 0 to 34 and 100 to 102 run their hook and are told;
    // line 35's hook ends the chapter; line 103 goes back to line 15; others do nothing.
    void updateLabel() override;

    // A highlight of `kind` (tag 1000, pulsing); the caller scales, places and adds it. Null
    // when it cannot be made.
    TutorialRectSprite* getTutorialSprite(int kind);
    // Ends and removes the highlight, if there is one.
    void removeTutorialSprite();

    void button1Tapped(engine::Ref* sender);
    void button2Tapped(engine::Ref* sender);
    // The answer: ignored while the answer lock is on or without a sender.
    void buttonCommon(engine::Ref* sender, int answer);

    engine::Menu* getAnswerMenu() const { return answerMenu; }
    engine::MenuItem* getAnswerButton(int answer) const;
    bool isAnswerLocked() const { return answerLocked; }

protected:
    void setHUD() override;

private:
    struct Highlight {
        int kind;
        float scaleX;
        float scaleY;
        float x;
        float y;
    };

    RPGStoryLayer01() : RPGStoryChapter(1, kScenery, kHooks) {}

    void buildAnswerMenu();
    void showHighlight(const Highlight& highlight);
    void showPicture(const char* frame);
    void moveTalk(float lift);

    // The rows of lines 15, 20, 21, 22 and 27.
    void explainTheWindow();
    void showTheMap();
    void highlightTheRight();
    void highlightTheLeft();
    void askTheQuestion();
    // The answer's blink is over: the talk window back, and the next line.
    void applyAnswer(int answer);

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;

    engine::Vec2 talkAt;
    engine::Vec2 textAt;
    engine::Vec2 nameAt;
    engine::Menu* answerMenu = nullptr;
    engine::MenuItem* answerButtons[2] = {};
    bool answerLocked = false;
};
