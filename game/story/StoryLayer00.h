#pragma once
// The prologue, main chapter 00: the move into the landlady's house under the cherry blossoms,
// the heroine's picture, and the heroine herself. It plays at first start; after its last line
// it stores the prologue as seen and goes home. Its music follows the story: none until the
// title card is over, the story music, then the title music from line 46; the sound switch
// starts the music the story is at.

#include "story/StoryChapter.h"

class StoryLayer00 : public StoryChapter {
public:
    enum MusicState { kNoMusic = 0, kStoryMusic = 1, kTitleMusic = 2 };

    // A new scene holding one StoryLayer00 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer00);

    void startStory() override;
    int getMusicState() const { return musicState; }

protected:
    void switchMusic() override;

private:
    StoryLayer00() : StoryChapter(0, kScenery, kHooks) {}

    // Line 13: the blossoms come back when a step back returns to them.
    void showSakura();
    // Line 14.
    void stopSakura();
    // Line 46.
    void startTitleMusic();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;

    int musicState = kNoMusic;
};
