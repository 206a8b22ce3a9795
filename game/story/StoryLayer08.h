#pragma once
// Main chapter 08, opened by key item 7, the richest staging of the story: a picture of the
// heroine that comes up out of a white flash and zooms and shakes, and music that follows the
// mood. Its music state says what plays, and the sound switch starts that again: the hooks stop
// the music, and start the sad, the trouble or the story music only into silence, so that a
// step back over them leaves what plays alone. It ends in the reward-movie scene with the story
// music if it ends in silence, else with the music that plays.

#include "story/StoryChapter.h"

#include <functional>

class StoryLayer08 : public StoryChapter {
public:
    enum MusicState { kStoryMusic = 0, kSilence = 1, kSadMusic = 2, kTroubleMusic = 3 };

    // Line 37's flash: the white fades, the flash lingers and fades, then the line comes.
    static constexpr float kWhiteFade = 1.0f;
    static constexpr float kFlashHold = 4.5f;
    static constexpr float kFlashFade = 1.0f;
    static constexpr float kFlash = kWhiteFade + kFlashHold + kFlashFade;

    // A new scene holding one StoryLayer08 at z 1 under tag 19.
    static engine::Scene* createScene() { return sceneOf(create()); }
    CREATE_FUNC(StoryLayer08);

    int getMusicState() const { return musicState; }

protected:
    void switchMusic() override;

private:
    StoryLayer08() : StoryChapter(8, kScenery, kHooks) {}

    // The music steps: "stop", and "sad", "trouble" or "story if silent".
    void stopMusic();
    void sadIfSilent();
    void troubleIfSilent();
    void storyIfSilent();
    void startIfSilent(void (*music)(), MusicState state);

    // Line 37: the white flash, out of which the picture comes up; line 37 is shown at its end.
    void makeWhiteSprite();
    void endWhiteSprite();
    // After `wait`, the node of `slot` fades out over `fade`, then `then` runs; without the node
    // the time passes all the same.
    void fadeOutThen(int slot, float wait, float fade, const std::function<void()>& then);

    static const chapter::SceneryTable kScenery;
    static const chapter::HookTable kHooks;

    int musicState = kStoryMusic;
};
