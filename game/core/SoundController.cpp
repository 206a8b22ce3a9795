/*
 * Starts, pauses and stops music and sound effects by file name, asking the sound setting before
 * anything is started. The named methods only choose a file and one of the helpers: music starts a
 * track at once, guardedMusic yields to a track that is already playing, and effect and
 * numberedEffect play a sound a single time. soundName builds numbered file names and is also used
 * by the preload tables, so both sides spell a name the same way. The playing state lives in the
 * audio engine and the setting in GameSettings; nothing is cached here.
 */
#include "core/SoundController.h"

#include "core/GameSettings.h"
#include "engine/SimpleAudioEngine.h"

#include <cstdio>

namespace {

engine::SimpleAudioEngine* audio() {
    return engine::SimpleAudioEngine::getInstance();
}

bool soundOn() {
    return GameSettings::sharedSettings()->getSound();
}

// Does not look at what is playing, so the engine is asked for this file even in the middle of
// another track. With loop false the track is requested for one pass.
void music(const char* file, bool loop) {
    if (soundOn())
        audio()->playBackgroundMusic(file, loop);
}

// Leaves music that already plays alone.
void guardedMusic(const char* file) {
    // Only whether some music plays is checked, not which file. A call to startMainBGM while
    // bgm_title.mp3 plays therefore leaves the title track running; to change tracks the caller
    // has to stop the music first.
    if (soundOn() && !audio()->isBackgroundMusicPlaying())
        audio()->playBackgroundMusic(file, true);
}

// Has no check of the setting itself, so each caller must have asked soundOn() before.
void playOnce(const std::string& file) {
    audio()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void effect(const char* file) {
    if (soundOn())
        playOnce(file);
}

// The setting is read before the name is made.
void numberedEffect(const char* pattern, int n) {
    if (soundOn())
        playOnce(SoundController::soundName(pattern, n));
}

} // namespace

// The pattern is a printf format and must hold exactly one int conversion. ("se_slash%03d.mp3", 1)
// gives "se_slash001.mp3". The buffer takes 95 characters and the terminator; a longer name is cut
// there.
std::string SoundController::soundName(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof(name), pattern, n);
    return name;
}

// Needs two int conversions, filled in order: ("rpg_attack%03d_%03d.mp3", 2, 1) gives
// "rpg_attack002_001.mp3".
std::string SoundController::soundName(const char* pattern, int first, int second) {
    char name[96];
    std::snprintf(name, sizeof(name), pattern, first, second);
    return name;
}

void SoundController::startTitleBGM() {
    guardedMusic("bgm_title.mp3");
}
void SoundController::startMainBGM() {
    guardedMusic("bgm_main.mp3");
}
void SoundController::startWorkBGM() {
    music("bgm_work.mp3", true);
}
// Chapters 00 to 10 share one track and differ only in how they start it: 00, 01, 04 and 08 let
// music that is already playing go on, the others request the track again.
void SoundController::startStory00BGM() {
    guardedMusic("bgm_story01.mp3");
}
void SoundController::startStory01BGM() {
    guardedMusic("bgm_story01.mp3");
}
void SoundController::startStory02BGM() {
    music("bgm_story01.mp3", true);
}
void SoundController::startStory03BGM() {
    music("bgm_story01.mp3", true);
}
void SoundController::startStory04BGM() {
    guardedMusic("bgm_story01.mp3");
}
void SoundController::startStory05BGM() {
    music("bgm_story01.mp3", true);
}
void SoundController::startStory06BGM() {
    music("bgm_story01.mp3", true);
}
void SoundController::startStory07BGM() {
    music("bgm_story01.mp3", true);
}
void SoundController::startStory08BGM() {
    guardedMusic("bgm_story01.mp3");
}
void SoundController::startStory09BGM() {
    music("bgm_story01.mp3", true);
}
void SoundController::startStory10BGM() {
    music("bgm_story01.mp3", true);
}
void SoundController::startStory11BGM() {
    music("bgm_sad.mp3", true);
}
void SoundController::startStory12BGM() {
    music("bgm_title.mp3", true);
}
void SoundController::startStoryBGM() {}
void SoundController::startSadBGM() {
    music("bgm_sad.mp3", true);
}
void SoundController::startTroubleBGM() {
    music("bgm_trouble.mp3", true);
}
void SoundController::startGameBGM() {
    guardedMusic("bgm.mp3");
}
void SoundController::startBGM(const std::string& fileName) {
    music(fileName.c_str(), true);
}
void SoundController::startRPGStoryBGM() {
    music("rpg_story.mp3", true);
}
void SoundController::startRPGMapBGM() {
    music("rpg_map.mp3", true);
}
void SoundController::startRPGBattleBGM() {
    music("rpg_battle.mp3", true);
}
void SoundController::startRPGFinishBGM() {
    music("rpg_finish.mp3", false);
}
void SoundController::startRPGGameOverBGM() {
    music("rpg_gameover.mp3", false);
}

// Works with the sound setting off too; otherwise music begun before the setting was switched off
// could not be silenced from here.
void SoundController::stopBackgroundMusic() {
    audio()->stopBackgroundMusic();
}
bool SoundController::isBGMPlaying() {
    return audio()->isBackgroundMusicPlaying();
}

void SoundController::selectTapped() {
    effect("se_select.mp3");
}
void SoundController::rpgSelectTapped() {
    effect("se_select.mp3");
}
void SoundController::errorTapped() {
    effect("se_error.mp3");
}
void SoundController::stopTapped() {
    // With sound off this returns before pausing anything, so the method then has no effect at
    // all.
    if (!soundOn())
        return;
    if (audio()->isBackgroundMusicPlaying())
        audio()->pauseBackgroundMusic();
    // The effects are paused before the select sound starts; in the opposite order that sound
    // would be paused along with the rest.
    audio()->pauseAllEffects();
    playOnce("se_select.mp3");
}
void SoundController::startSeShine() {
    effect("se_shine.mp3");
}
void SoundController::startSePingPong() {
    effect("se_pingpong.mp3");
}
void SoundController::startSeDoorHit() {
    effect("se_door.mp3");
}
void SoundController::startSeDash() {
    effect("se_dash.mp3");
}
void SoundController::startSeMonster() {
    effect("se_monster.mp3");
}
void SoundController::startSeJoin() {
    effect("se_join.mp3");
}
void SoundController::startSeMonDead() {
    effect("se_mon_dead.mp3");
}
void SoundController::startSeEscape() {
    effect("se_escape.mp3");
}
void SoundController::startSeCure() {
    effect("se_cure000.mp3");
}
void SoundController::startSeWind() {
    effect("se_wind000.mp3");
}
void SoundController::startSeFire() {
    effect("se_fire000.mp3");
}
void SoundController::startSeBubble() {
    effect("se_bubble000.mp3");
}
void SoundController::startSeStone() {
    effect("se_stone000.mp3");
}
void SoundController::startSeYadoya() {
    effect("se_yadoya.mp3");
}
// The file has no "se_" prefix; the name must match the one that Util::addRPGLevelUpSE preloads.
void SoundController::startSeLevelUp() {
    effect("rpg_levelup.mp3");
}
void SoundController::startSeOugi() {
    effect("se_ougi.mp3");
}
void SoundController::startSeFirework() {
    effect("se_firework.mp3");
}
void SoundController::startSeFirework02() {
    effect("se_firework02.mp3");
}
void SoundController::startSeFirework03() {
    effect("se_firework03.mp3");
}

// The numbered effects put n into the name unchecked. The preload tables name 0 and 1 for impact,
// slash, zud and darur, 0 to 2 for attack, and 1 and 2 for vod.
void SoundController::startSeImpact(int n) {
    numberedEffect("se_impact%03d.mp3", n);
}
void SoundController::startSeSlash(int n) {
    numberedEffect("se_slash%03d.mp3", n);
}
void SoundController::startSeAttack(int n) {
    numberedEffect("se_attack%03d.mp3", n);
}
void SoundController::startSeOugiZud(int n) {
    numberedEffect("se_ougi_zud%03d.mp3", n);
}
void SoundController::startSeOugiDarur(int n) {
    numberedEffect("se_ougi_darur%03d.mp3", n);
}
void SoundController::startSeOugiVod(int n) {
    numberedEffect("se_ougi_vod%03d.mp3", n);
}

void SoundController::stopAllEffect() {
    audio()->stopAllEffects();
}
