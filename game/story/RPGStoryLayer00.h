#pragma once
// The RPG prologue, RPG chapter 00: the party's village behind the black, then a quake, Zud and
// Darur. Its music follows the story: the map music and silence in turn, then the story music
// from line 20; the sound switch starts the music the story is at. After its last line it leads
// to the tutorial (chapter 01), or to the map once the tutorial is done.

#include "story/RPGStoryChapter.h"

class RPGStoryLayer00 : public RPGStoryChapter {
public:
    enum MusicState { kNoMusic = 0, kMapMusic = 1, kStoryMusic = 2 };

    // A new scene holding one RPGStoryLayer00 at z 1 under tag 11.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(RPGStoryLayer00);

protected:
    void switchMusic() override;

private:
    RPGStoryLayer00() : RPGStoryChapter(0, kScenery, kHooks) {}

    void stopMusic();
    void mapMusicAfterSilence();
    void storyMusic();

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;
};
