#pragma once
// RPG chapter 06, opened from the map: a monster, and Vod joins the party (end() makes it three).
// Its music follows the music actually playing at lines 21, 25 and 26: it stops for the joining
// and its 4 s pause, and comes back. It closes with its card ("to be continued") under the
// usual curtain, then the map.

#include "story/RPGStoryChapter.h"

class RPGStoryLayer06 : public RPGStoryChapter {
public:
    static constexpr const char* kMonsterSheet = "Monster_Monster.plist";
    static constexpr const char* kCardFrame = "font_tobecontinued";
    static constexpr int kClosingZ = 19;
    static constexpr float kClosingFadeIn = 1.0f;
    static constexpr float kClosingHold = 1.0f;
    static constexpr float kCardFadeIn = 1.0f;
    static constexpr float kCardHold = 3.0f;
    static constexpr float kCardScale = 0.5f;

    // A new scene holding one RPGStoryLayer06 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer06);

    // The closing card first, then the way out to the map.
    void finishGame() override;
    // The card, once the closing has shown it.
    engine::Sprite* getCard() const { return card; }

protected:
    void setHUD() override;

private:
    RPGStoryLayer06() : RPGStoryChapter(6, kScenery, kHooks) {}

    void storyMusicIfSilent();
    void stopMusicIfPlaying();
    void showCard();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;

    engine::Sprite* card = nullptr;
    bool closing = false;
};
