/*
 * Exercises an audio engine that keeps track of music and effects as state which can be queried.
 * Time moves only through setFrameTime(), so a test can jump to the exact moment when a track ends
 * instead of waiting. There is one music track at a time, with playing, paused and stopped states,
 * while effects are separate instances known by the id that playEffect() returns. Play-once music
 * ends either through finishBackgroundMusic() or, when its length can be read from the file, by
 * the clock passing that length. The last test reads back the log of calls that the engine keeps.
 */
#include "engine/SimpleAudioEngine.h"
#include "engine/DataTestScope.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <set>

using engine::SimpleAudioEngine;
using State = engine::SimpleAudioEngine::EffectState;

namespace {

class SimpleAudioEngineTest : public ::testing::Test {
protected:
    // Declared before audio, so it is constructed before getInstance() is called for the next
    // member.
    engine::test::DataTestScope scope;
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
};

TEST_F(SimpleAudioEngineTest, MusicPlaysReplacesPausesResumesAndStopsKeepingItsData) {
    audio->preloadBackgroundMusic("bgm_main.mp3");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic(); // nothing paused: nothing starts
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic("bgm_main.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Starting a second track replaces the first without a stop in between.
    audio->playBackgroundMusic("bgm_title.mp3", true);
    EXPECT_EQ(audio->getBackgroundMusic(), "bgm_title.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Pausing a stopped track must not turn it into a paused one, or the resume that follows would
    // start it again.
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic(); // a stopped track is not brought back by resume
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Stopping the music does not discard what was preloaded.
    EXPECT_TRUE(audio->isMusicPreloaded("bgm_main.mp3"));

    // A play while paused starts the new track playing.
    audio->playBackgroundMusic("bgm_work.mp3", true);
    audio->pauseBackgroundMusic();
    audio->playBackgroundMusic("bgm_sad.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(SimpleAudioEngineTest, OnlyPlayOnceMusicEndsThroughTheHook) {
    audio->playBackgroundMusic("rpg_map.mp3", true);
    // Looping music has no end, so the hook refuses it, returns false and leaves it playing.
    EXPECT_FALSE(audio->finishBackgroundMusic());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic("rpg_finish.mp3", false);
    EXPECT_FALSE(audio->isBackgroundMusicLooping());
    EXPECT_TRUE(audio->finishBackgroundMusic());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The first call ended the track; a second one finds nothing playing and returns false.
    EXPECT_FALSE(audio->finishBackgroundMusic());

    audio->playBackgroundMusic("rpg_gameover.mp3", false);
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->finishBackgroundMusic()); // paused music does not run out
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->finishBackgroundMusic());
}

TEST_F(SimpleAudioEngineTest, PlayOnceMusicOfAKnownLengthStopsPlayingAfterIt) {
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({scope.folder()});
    // sampleSoundFile() produces file contents from which soundLength() reads the same 10.5 s
    // back. The file is then looked up by its bare name through the search path set above.
    ASSERT_TRUE(
        files->writeStringToFile(SimpleAudioEngine::sampleSoundFile(10.5), scope.folder() + "jingle.mp3"));
    // The space after \x04 matters: a hex escape takes in every hex digit that follows, so the "a"
    // directly behind it would become part of the escape.
    ASSERT_TRUE(files->writeStringToFile("ID3\x04 a real sound", scope.folder() + "real.mp3"));
    // An exact comparison works here because 10.5 has an exact binary representation.
    EXPECT_EQ(SimpleAudioEngine::soundLength("jingle.mp3"), 10.5);
    EXPECT_EQ(SimpleAudioEngine::soundLength("real.mp3"), 0.0) << "not ours to time";
    EXPECT_EQ(SimpleAudioEngine::soundLength("missing.mp3"), 0.0);

    // Sets the clock to an absolute time in seconds; it does not advance it by that amount.
    auto at = [](double seconds) { SimpleAudioEngine::setFrameTime(seconds); };
    at(100.0);
    audio->playBackgroundMusic("jingle.mp3", false);
    EXPECT_EQ(audio->getBackgroundMusicLength(), 10.5);
    at(110.0);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Started at 100.0 with a length of 10.5, so the end is at 110.5. Reaching that moment exactly
    // already counts as ended.
    at(110.5);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "played to its end";
    EXPECT_FALSE(audio->isBackgroundMusicPaused());
    EXPECT_FALSE(audio->finishBackgroundMusic()) << "already over";
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "an ended track does not resume";

    // Paused time does not count; a pause after the end finds it stopped.
    at(200.0);
    audio->playBackgroundMusic("jingle.mp3", false);
    at(205.0);
    // Paused after 5 s, with 5.5 s left. Resuming at 300 moves the end to 305.5, so the track
    // still plays at 305.0 and has stopped at 305.5.
    audio->pauseBackgroundMusic();
    at(300.0);
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    audio->resumeBackgroundMusic();
    at(305.0);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    at(305.5);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The track ran out by the clock, without any call to end it, yet a pause must already treat
    // it as stopped.
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPaused());

    // Looping music and music of no known length play on.
    audio->playBackgroundMusic("jingle.mp3", true);
    at(1000.0);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // A length of 0 stands for unknown, not for a track that ends at once: this one still plays
    // 4000 s later and only the hook ends it.
    audio->playBackgroundMusic("real.mp3", false);
    at(5000.0);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->finishBackgroundMusic());
}

TEST_F(SimpleAudioEngineTest, EffectIdsAreNeverReusedAndUnknownIdsAreHarmless) {
    std::set<unsigned int> ids;
    for (int i = 0; i < 50; ++i) {
        unsigned int id = audio->playEffect("se_select.mp3");
        // insert() reports false in second for a value already in the set, so an id handed out
        // twice fails here.
        EXPECT_TRUE(ids.insert(id).second) << id;
        // Stopping single effects on even rounds, and all of them on every tenth, gives the engine
        // ended ids that it could hand out again.
        if (i % 2 == 0) {
            audio->stopEffect(id);
        }
        if (i % 10 == 0) {
            audio->stopAllEffects();
        }
    }
    unsigned int playing = audio->playEffect("vod_001.mp3");
    EXPECT_EQ(ids.count(playing), 0u);
    // The largest unsigned value, zero and an id far beyond the last one given out. Stopping them
    // must leave the effect that is really playing alone, as the state check below confirms.
    for (unsigned int unknown : {static_cast<unsigned int>(-1), 0u, playing + 1000}) {
        audio->stopEffect(unknown);
    }
    EXPECT_EQ(audio->getEffectState(playing), State::Playing);
    EXPECT_EQ(audio->getEffectName(playing), "vod_001.mp3");
    EXPECT_EQ(audio->getEffectState(static_cast<unsigned int>(-1)), State::None);
}

TEST_F(SimpleAudioEngineTest, EffectsStopOnePauseAllAndStopAll) {
    unsigned int a = audio->playEffect("vod_001.mp3");
    unsigned int b = audio->playEffect("vod_002.mp3", true);
    unsigned int c = audio->playEffect("vod_003.mp3");
    audio->stopEffect(b);
    EXPECT_EQ(audio->getEffectState(a), State::Playing);
    EXPECT_EQ(audio->getEffectState(b), State::None);
    audio->stopEffect(b); // twice is harmless
    audio->pauseAllEffects();
    EXPECT_EQ(audio->getEffectState(a), State::Paused);
    EXPECT_EQ(audio->getEffectState(c), State::Paused);
    // Paused effects still count as active, and the stopped b is gone from the list.
    EXPECT_EQ(audio->getActiveEffects(), (std::vector<unsigned int>{a, c}));
    // pauseAllEffects() acts on the effects present at that moment; one started afterwards plays
    // normally.
    unsigned int d = audio->playEffect("se_error.mp3");
    EXPECT_EQ(audio->getEffectState(d), State::Playing);
    audio->stopAllEffects();
    EXPECT_TRUE(audio->getActiveEffects().empty());
}

TEST_F(SimpleAudioEngineTest, EffectsPreloadAndUnloadHarmlessly) {
    // Unloading something that was never loaded is allowed, and so is unloading the same effect
    // twice further down.
    audio->unloadEffect("never.mp3");
    audio->preloadEffect("main_001.mp3");
    audio->preloadEffect("main_001.mp3");
    audio->preloadEffect("main_002.mp3");
    // Three preloads but two names: a repeated preload is not counted again.
    EXPECT_EQ(audio->getPreloadedEffectCount(), 2u);
    audio->unloadEffect("main_001.mp3");
    audio->unloadEffect("main_001.mp3");
    EXPECT_FALSE(audio->isEffectPreloaded("main_001.mp3"));
    EXPECT_TRUE(audio->isEffectPreloaded("main_002.mp3"));
    // A sound need not be preloaded to play.
    EXPECT_EQ(audio->getEffectState(audio->playEffect("other.mp3")), State::Playing);
}

TEST_F(SimpleAudioEngineTest, EveryCallIsRecordedWithTheFrameTime) {
    SimpleAudioEngine::setFrameTime(0.5);
    audio->preloadEffect("se_select.mp3");
    audio->playBackgroundMusic("bgm_main.mp3", true);
    SimpleAudioEngine::setFrameTime(1.25);
    unsigned int id = audio->playEffect("se_select.mp3");
    audio->stopEffect(id);
    audio->stopEffect(static_cast<unsigned int>(-1));
    audio->pauseBackgroundMusic();

    const auto& calls = audio->getCalls();
    // Two calls at 0.5 and four at 1.25; setting the time adds no entry. This must be an ASSERT,
    // because the loop below runs to calls.size() and indexes the expected table with the same i.
    ASSERT_EQ(calls.size(), 6u);
    // The stop of an unknown id is logged like the valid one, with the id as it was passed. Calls
    // that take no id are logged with 0.
    const struct {
        double time;
        const char* operation;
        const char* name;
        bool loop;
        unsigned int id;
    } expected[] = {
        {0.5, "preloadEffect", "se_select.mp3", false, 0},
        {0.5, "playBackgroundMusic", "bgm_main.mp3", true, 0},
        {1.25, "playEffect", "se_select.mp3", false, id},
        {1.25, "stopEffect", "", false, id},
        {1.25, "stopEffect", "", false, static_cast<unsigned int>(-1)},
        {1.25, "pauseBackgroundMusic", "", false, 0},
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].frameTime, expected[i].time);
        EXPECT_EQ(calls[i].operation, expected[i].operation);
        EXPECT_EQ(calls[i].name, expected[i].name);
        EXPECT_EQ(calls[i].loop, expected[i].loop);
        EXPECT_EQ(calls[i].id, expected[i].id);
    }
    audio->clearCalls();
    EXPECT_TRUE(audio->getCalls().empty());
}

} // namespace
