/*
 * Checks which file each VoiceController start function plays, how the sound setting gates it and
 * how voices are stopped. One table pairs every start call with its expected file name, and two
 * tests walk it, once with sound on and once with it off. The audio engine is the witness: it
 * records calls and knows the state of each effect by the id that a start returned.
 */
#include "GameFixture.h"

#include "core/GameSettings.h"
#include "core/VoiceController.h"
#include "engine/SimpleAudioEngine.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using VC = VoiceController;
using State = engine::SimpleAudioEngine::EffectState;

engine::SimpleAudioEngine* audio() {
    return engine::SimpleAudioEngine::getInstance();
}

// Holds the start as a callable, so that a test can change the sound setting or clear the call
// record before it runs.
struct Voice {
    std::function<int()> start;
    const char* file;
};

const std::vector<Voice>& voices() {
    // Numbers are padded to three digits, or two for word voices. The widths are minimums, so 123
    // and 1000 appear in full.
    static const std::vector<Voice> table = {
        {[] { return VC::startVoice(1); }, "vod_001.mp3"},
        {[] { return VC::startVoice(638); }, "vod_638.mp3"},
        {[] { return VC::startRPGVoice(45); }, "rpg_045.mp3"},
        {[] { return VC::startMainVoice(38); }, "main_038.mp3"},
        {[] { return VC::startWordVoice(7); }, "word07.mp3"},
        {[] { return VC::startWordVoice(123); }, "word123.mp3"},
        {VC::startTitleVoice, "vod_title.mp3"},
        {VC::startTvVoice, "darur_tv.mp3"},
        {[] { return VC::startBattleVoice(2, 1); }, "rpg_battle002_001.mp3"},
        {[] { return VC::startBattleAttackVoice(0, 1); }, "rpg_attack000_001.mp3"},
        {[] { return VC::startBattleDamageVoice(1, 0); }, "rpg_damage001_000.mp3"},
        {[] { return VC::startBattleCureVoice(2, 0); }, "rpg_cure002_000.mp3"},
        {[] { return VC::startBattleDeadVoice(1, 0); }, "rpg_dead001_000.mp3"},
        {[] { return VC::startBattleFinishVoice(0, 0); }, "rpg_finish000_000.mp3"},
        {[] { return VC::startBattleLevelupVoice(2, 0); }, "rpg_levelup002_000.mp3"},
        {[] { return VC::startBattleVoice(1000, 12); }, "rpg_battle1000_012.mp3"},
    };
    return table;
}

class VoiceControllerTest : public GameFixture {};

TEST_F(VoiceControllerTest, StartsPlayTheNamedFileOnceAndReturnItsId) {
    for (const Voice& v : voices()) {
        SCOPED_TRACE(v.file);
        // Emptied in each round so that exactly one call can be expected for each voice.
        audio()->clearCalls();
        const int id = v.start();
        // The id has to be positive before it is cast to unsigned for the lookup.
        ASSERT_GT(id, 0);
        EXPECT_EQ(audio()->getEffectName(static_cast<unsigned int>(id)), v.file);
        ASSERT_EQ(audio()->getCalls().size(), 1u);
        EXPECT_EQ(audio()->getCalls()[0].operation, "playEffect");
        EXPECT_FALSE(audio()->getCalls()[0].loop);
    }
}

TEST_F(VoiceControllerTest, SilentWithSoundOffReturningMinusOne) {
    GameSettings::sharedSettings()->setSound(false);
    for (const Voice& v : voices()) {
        SCOPED_TRACE(v.file);
        EXPECT_EQ(v.start(), -1);
    }
    // With sound off the engine is not called at all; the start is not merely played silently.
    EXPECT_TRUE(audio()->getCalls().empty());
    // The story players hand the -1 back to stop it.
    VC::stopVoice(-1);
    EXPECT_TRUE(audio()->getActiveEffects().empty());
}

TEST_F(VoiceControllerTest, VoicesOverlapUntilStopped) {
    const int first = VC::startVoice(1);
    const int second = VC::startVoice(2);
    // Played directly on the engine, not as a voice, to show below that stopAllVoice reaches it as
    // well.
    const unsigned int effect = audio()->playEffect("se_select.mp3");
    EXPECT_NE(first, second);
    EXPECT_EQ(audio()->getActiveEffects().size(), 3u);
    VC::stopVoice(first);
    EXPECT_EQ(audio()->getEffectState(static_cast<unsigned int>(first)), State::None);
    EXPECT_EQ(audio()->getEffectState(static_cast<unsigned int>(second)), State::Playing);
    VC::stopVoice(-1); // harmless while others play
    // The second voice and the sound effect are left.
    EXPECT_EQ(audio()->getActiveEffects().size(), 2u);

    // Stops are not gated, and stopping all takes the sound effects too.
    GameSettings::sharedSettings()->setSound(false);
    VC::stopAllVoice();
    EXPECT_TRUE(audio()->getActiveEffects().empty());
    EXPECT_EQ(audio()->getEffectState(effect), State::None);
}

} // namespace
