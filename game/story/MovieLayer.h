#pragma once
// The reward-movie scene: a short main-skin story ("movie") in which the heroine offers a reward
// video. It runs its own five steps in place of a chapter's hooks: line 0; the question (line 1,
// whose text goes only to the backlog) with two answer buttons; line 2 with hearts and the movie
// when the player agrees, or line 3 with a sad picture when not; then home through the curtain.
// The advertisement service finds it by its tag (24) and reports the movie's end to it; one
// report is taken, and only while the scene waits for the movie it asked for.
//
// Entry: the heroine fades in; her notice shows the talk window and line 0. The back lock is set
// for the whole scene.

#include "core/SceneServices.h"
#include "story/NovelBaseLayer.h"

#include <new>

class FeelSprite;
class NovelExpressionRender;
class StoryBackSprite;
namespace engine {
class Menu;
class MenuItem;
class Ref;
class Scene;
class Sprite;
} // namespace engine

class MovieLayer : public NovelBaseLayer, public MovieLayerServices {
public:
    static constexpr const char* kScript = "movie";
    static constexpr const char* kModel = "pelorin_vod_stand.psb";
    static constexpr const char* kBackground = "back400";
    static constexpr const char* kGladBackground = "back_shop";
    static constexpr float kAnswerFadeIn = 0.5f;
    static constexpr float kAnswerBlink = 1.0f;
    static constexpr int kAnswerBlinks = 2;
    static constexpr float kHeartsBeforeMovie = 4.0f;
    static constexpr float kRewardUnlock = 1.0f;
    static constexpr float kPoorFadeIn = 1.0f;
    static constexpr float kHomeFade = 2.0f;
    static constexpr int kReward = 10;
    // The answers, as the story layer's answer field holds them.
    static constexpr int kWatch = 1;
    static constexpr int kNoWatch = 2;

    // A new scene holding one MovieLayer at z 1 under tag 24.
    static engine::Scene* createScene();
    static MovieLayer* create();

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    void updateLabel() override;
    void finishGame() override;
    void end() override;
    void volumeTapped(int index) override;
    void getMessage(const std::string& text) override;

    void button1Tapped(engine::Ref* sender);
    void button2Tapped(engine::Ref* sender);
    void callbackReward() override;
    void callbackNothing() override;
    void makeKirakira();
    void makePoor();

    bool isBusy() const { return busy; }
    // Between its own request for a movie and the host's report on it.
    bool isWaitingForMovie() const { return waitingForMovie; }
    NovelExpressionRender* getHeroine() const { return heroine; }
    StoryBackSprite* getBackground() const { return background; }
    engine::Menu* getAnswerMenu() const { return answerMenu; }
    // Button 1 (watch) or 2 (no watch); null when its frame is missing.
    engine::MenuItem* getAnswerButton(int answer) const;
    FeelSprite* getGauge() const { return gauge; }
    engine::Sprite* getEffectPicture() const { return effectPicture; }
    engine::Sprite* getPoorPicture() const { return poorPicture; }

private:
    MovieLayer();
    void setScene();
    void buildAnswerMenu();
    void showQuestion();
    void showAnswer();
    void buttonCommon(engine::Ref* sender, int answer);
    void answered();
    void parkAnswerMenu();

    NovelExpressionRender* heroine = nullptr;
    StoryBackSprite* background = nullptr;
    engine::Menu* answerMenu = nullptr;
    engine::MenuItem* watchButton = nullptr;
    engine::MenuItem* noWatchButton = nullptr;
    bool busy = false;
    FeelSprite* gauge = nullptr;
    engine::Sprite* effectPicture = nullptr;
    engine::Sprite* poorPicture = nullptr;
    bool waitingForMovie = false;
};
