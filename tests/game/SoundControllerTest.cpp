/*
 * Checks which sound file each SoundController function plays and under what conditions. Two
 * tables pair the functions with their files, one for music and one for effects, and the tests
 * walk through them. All playback goes through the shared SimpleAudioEngine, which logs its
 * operations and keeps the state of music and effects. Because that state outlives a single table
 * row, tests stop the music or clear the log before they count calls. The sound setting in
 * GameSettings controls whether anything starts.
 */
#include "GameFixture.h"

#include "core/GameSettings.h"
#include "core/SoundController.h"
#include "engine/SimpleAudioEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using SC = SoundController;

engine::SimpleAudioEngine* audio() {
    return engine::SimpleAudioEngine::getInstance();
}

struct Music {
    const char* name;
    void (*start)();
    const char* file;
    // False for the tunes that play once and then leave silence.
    bool loop;
    // True if the function does nothing while other music is playing; false if it replaces that
    // music.
    bool guarded;
};

// Several rows share a file and differ only in the guard, such as story 01 and story 02. A new
// music function needs a row here to be covered by the loop, guard and sound-off tests.
const Music kMusic[] = {
    {"title", SC::startTitleBGM, "bgm_title.mp3", true, true},
    {"main", SC::startMainBGM, "bgm_main.mp3", true, true},
    {"work", SC::startWorkBGM, "bgm_work.mp3", true, false},
    {"story 00", SC::startStory00BGM, "bgm_story01.mp3", true, true},
    {"story 01", SC::startStory01BGM, "bgm_story01.mp3", true, true},
    {"story 02", SC::startStory02BGM, "bgm_story01.mp3", true, false},
    {"story 03", SC::startStory03BGM, "bgm_story01.mp3", true, false},
    {"story 04", SC::startStory04BGM, "bgm_story01.mp3", true, true},
    {"story 05", SC::startStory05BGM, "bgm_story01.mp3", true, false},
    {"story 06", SC::startStory06BGM, "bgm_story01.mp3", true, false},
    {"story 07", SC::startStory07BGM, "bgm_story01.mp3", true, false},
    {"story 08", SC::startStory08BGM, "bgm_story01.mp3", true, true},
    {"story 09", SC::startStory09BGM, "bgm_story01.mp3", true, false},
    {"story 10", SC::startStory10BGM, "bgm_story01.mp3", true, false},
    {"story 11", SC::startStory11BGM, "bgm_sad.mp3", true, false},
    {"story 12", SC::startStory12BGM, "bgm_title.mp3", true, false},
    {"sad", SC::startSadBGM, "bgm_sad.mp3", true, false},
    {"trouble", SC::startTroubleBGM, "bgm_trouble.mp3", true, false},
    {"game", SC::startGameBGM, "bgm.mp3", true, true},
    {"rpg story", SC::startRPGStoryBGM, "rpg_story.mp3", true, false},
    {"rpg map", SC::startRPGMapBGM, "rpg_map.mp3", true, false},
    {"rpg battle", SC::startRPGBattleBGM, "rpg_battle.mp3", true, false},
    {"rpg finish", SC::startRPGFinishBGM, "rpg_finish.mp3", false, false},
    {"rpg game over", SC::startRPGGameOverBGM, "rpg_gameover.mp3", false, false},
};

struct Effect {
    // Holds any callable, not a plain function pointer, so that a row can also wrap a function
    // with its number.
    std::function<void()> start;
    const char* file;
};

// Numbers in file names are padded to three digits but never cut: 1 gives 001, 12 gives 012 and
// 1000 stays 1000. The table is static, so it is built on the first call and the returned
// reference stays valid.
const std::vector<Effect>& effects() {
    static const std::vector<Effect> table = {
        {SC::selectTapped, "se_select.mp3"},
        {SC::rpgSelectTapped, "se_select.mp3"},
        {SC::errorTapped, "se_error.mp3"},
        {SC::startSeShine, "se_shine.mp3"},
        {SC::startSePingPong, "se_pingpong.mp3"},
        {SC::startSeDoorHit, "se_door.mp3"},
        {SC::startSeDash, "se_dash.mp3"},
        {SC::startSeMonster, "se_monster.mp3"},
        {SC::startSeJoin, "se_join.mp3"},
        {SC::startSeMonDead, "se_mon_dead.mp3"},
        {SC::startSeEscape, "se_escape.mp3"},
        {SC::startSeCure, "se_cure000.mp3"},
        {SC::startSeWind, "se_wind000.mp3"},
        {SC::startSeFire, "se_fire000.mp3"},
        {SC::startSeBubble, "se_bubble000.mp3"},
        {SC::startSeStone, "se_stone000.mp3"},
        {SC::startSeYadoya, "se_yadoya.mp3"},
        {SC::startSeLevelUp, "rpg_levelup.mp3"},
        {SC::startSeOugi, "se_ougi.mp3"},
        {SC::startSeFirework, "se_firework.mp3"},
        {SC::startSeFirework02, "se_firework02.mp3"},
        {SC::startSeFirework03, "se_firework03.mp3"},
        {[] { SC::startSeImpact(1); }, "se_impact001.mp3"},
        {[] { SC::startSeImpact(1000); }, "se_impact1000.mp3"},
        {[] { SC::startSeSlash(0); }, "se_slash000.mp3"},
        {[] { SC::startSeAttack(2); }, "se_attack002.mp3"},
        {[] { SC::startSeOugiZud(1); }, "se_ougi_zud001.mp3"},
        {[] { SC::startSeOugiDarur(0); }, "se_ougi_darur000.mp3"},
        {[] { SC::startSeOugiVod(12); }, "se_ougi_vod012.mp3"},
    };
    return table;
}

class SoundControllerTest : public GameFixture {
protected:
    void setSound(bool on) { GameSettings::sharedSettings()->setSound(on); }
};

TEST_F(SoundControllerTest, MusicStartsWithItsFileAndLoopFlag) {
    for (const Music& m : kMusic) {
        SCOPED_TRACE(m.name);
        // Music from the previous row would make a guarded function do nothing, so it is stopped
        // first. The log is cleared after that, so the stop is not counted as the one expected
        // call.
        SC::stopBackgroundMusic();
        audio()->clearCalls();
        m.start();
        ASSERT_EQ(audio()->getCalls().size(), 1u);
        EXPECT_EQ(audio()->getCalls()[0].operation, "playBackgroundMusic");
        EXPECT_EQ(audio()->getBackgroundMusic(), m.file);
        EXPECT_EQ(audio()->isBackgroundMusicLooping(), m.loop);
        EXPECT_TRUE(SC::isBGMPlaying());
    }
    // Music started by file name loops as well.
    SC::startBGM("custom.mp3");
    EXPECT_EQ(audio()->getBackgroundMusic(), "custom.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
}

TEST_F(SoundControllerTest, GuardedMusicLeavesWhatPlaysOthersReplaceIt) {
    for (const Music& m : kMusic) {
        SCOPED_TRACE(m.name);
        // Started directly on the engine, so the same tune is playing before each row whatever the
        // previous row left behind.
        audio()->playBackgroundMusic("bgm_main.mp3", true);
        m.start();
        EXPECT_EQ(audio()->getBackgroundMusic(), m.guarded ? "bgm_main.mp3" : m.file);
        EXPECT_TRUE(SC::isBGMPlaying());
    }
    // Paused music does not count as playing.
    audio()->playBackgroundMusic("bgm_main.mp3", true);
    // startTitleBGM is a guarded function, yet it takes over here: the guard asks whether music is
    // playing, not whether some is loaded.
    audio()->pauseBackgroundMusic();
    SC::startTitleBGM();
    EXPECT_EQ(audio()->getBackgroundMusic(), "bgm_title.mp3");
}

TEST_F(SoundControllerTest, PlayOnceMusicEndsInSilence) {
    for (void (*start)() : {SC::startRPGFinishBGM, SC::startRPGGameOverBGM}) {
        start();
        EXPECT_TRUE(SC::isBGMPlaying());
        // Plays the part of a tune reaching its end. It returns true if the music really ended,
        // and false for looping music, which goes on playing.
        EXPECT_TRUE(audio()->finishBackgroundMusic());
        EXPECT_FALSE(SC::isBGMPlaying());
    }
    SC::startRPGBattleBGM();
    EXPECT_FALSE(audio()->finishBackgroundMusic());
    EXPECT_TRUE(SC::isBGMPlaying());
}

TEST_F(SoundControllerTest, EffectsPlayOnceByNameOrNumber) {
    for (const Effect& e : effects()) {
        SCOPED_TRACE(e.file);
        audio()->clearCalls();
        e.start();
        ASSERT_EQ(audio()->getCalls().size(), 1u);
        const engine::AudioCall& call = audio()->getCalls()[0];
        EXPECT_EQ(call.operation, "playEffect");
        EXPECT_EQ(call.name, e.file);
        EXPECT_FALSE(call.loop);
        // The id logged with the call must lead back to the same file.
        EXPECT_EQ(audio()->getEffectName(call.id), e.file);
    }
}

TEST_F(SoundControllerTest, NothingStartsWithSoundOffButStopsStillStop) {
    audio()->playBackgroundMusic("bgm_main.mp3", true);
    // Both sounds are started on the engine before the setting goes off, so there is something
    // left to stop at the end.
    const unsigned int effect = audio()->playEffect("se_select.mp3");
    setSound(false);
    audio()->clearCalls();
    for (const Music& m : kMusic)
        m.start();
    SC::startBGM("custom.mp3");
    for (const Effect& e : effects())
        e.start();
    // With sound off the whole operation is skipped, its pauses included, so the log stays empty
    // and the music keeps its file.
    SC::stopTapped();
    EXPECT_TRUE(audio()->getCalls().empty());
    EXPECT_EQ(audio()->getBackgroundMusic(), "bgm_main.mp3");

    // Stopping ignores the setting. Otherwise sound that was playing when the player switched it
    // off could not be ended.
    SC::stopBackgroundMusic();
    EXPECT_FALSE(SC::isBGMPlaying());
    SC::stopAllEffect();
    EXPECT_EQ(audio()->getEffectState(effect), engine::SimpleAudioEngine::EffectState::None);
}

TEST_F(SoundControllerTest, StopTappedPausesMusicAndEffectsThenSelects) {
    audio()->playBackgroundMusic("bgm_main.mp3", true);
    const unsigned int effect = audio()->playEffect("vod_001.mp3");
    SC::stopTapped();
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    EXPECT_EQ(audio()->getEffectState(effect), engine::SimpleAudioEngine::EffectState::Paused);
    // The select sound has to come last. Played before the pause, it would be paused along with
    // the other effects.
    EXPECT_EQ(audio()->getCalls().back().operation, "playEffect");
    EXPECT_EQ(audio()->getCalls().back().name, "se_select.mp3");
    // Nothing to pause when no music plays.
    SC::stopBackgroundMusic();
    audio()->clearCalls();
    SC::stopTapped();
    // Two calls, the first of which pauses the effects: the music pause is left out when no music
    // plays.
    ASSERT_EQ(audio()->getCalls().size(), 2u);
    EXPECT_EQ(audio()->getCalls()[0].operation, "pauseAllEffects");
    // The story music operation without a file does nothing at all.
    audio()->clearCalls();
    SC::startStoryBGM();
    EXPECT_TRUE(audio()->getCalls().empty());
}

} // namespace
