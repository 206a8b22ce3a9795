/*
 * Turns a line's number, or a party member and variant, into a file name and plays that file once
 * as a sound effect. The start methods are thin wrappers: each picks a name pattern and goes
 * through one sound check before reaching the audio engine. No state is kept here, so a caller
 * that wants to stop a single line must hold on to the id it got.
 */
#include "core/VoiceController.h"

#include "core/GameSettings.h"
#include "core/SoundController.h"
#include "engine/SimpleAudioEngine.h"

#include <string>

namespace {

constexpr int kSilent = -1;

engine::SimpleAudioEngine* audio() {
    return engine::SimpleAudioEngine::getInstance();
}

bool soundOn() {
    return GameSettings::sharedSettings()->getSound();
}

// The engine's unsigned id is returned as an int so that kSilent can share the return type;
// stopVoice casts it back.
int play(const std::string& file) {
    return static_cast<int>(audio()->playEffect(file, false, 1.0f, 0.0f, 1.0f));
}

// The setting is read at each call, so switching sound off affects the next start and does not
// stop a line already playing.
int voice(const char* pattern, int n) {
    return soundOn() ? play(SoundController::soundName(pattern, n)) : kSilent;
}

// The member fills the first number of the pattern and the variant the second. Both are plain
// ints, so swapped arguments would compile and name a different file.
int battleVoice(const char* pattern, int member, int variant) {
    return soundOn() ? play(SoundController::soundName(pattern, member, variant)) : kSilent;
}

} // namespace

int VoiceController::startVoice(int n) {
    return voice("vod_%03d.mp3", n);
}
int VoiceController::startRPGVoice(int n) {
    return voice("rpg_%03d.mp3", n);
}
int VoiceController::startMainVoice(int n) {
    return voice("main_%03d.mp3", n);
}
int VoiceController::startWordVoice(int n) {
    return voice("word%02d.mp3", n);
}
int VoiceController::startTitleVoice() {
    return soundOn() ? play("vod_title.mp3") : kSilent;
}
int VoiceController::startTvVoice() {
    return soundOn() ? play("darur_tv.mp3") : kSilent;
}

int VoiceController::startBattleVoice(int member, int variant) {
    return battleVoice("rpg_battle%03d_%03d.mp3", member, variant);
}
int VoiceController::startBattleAttackVoice(int member, int variant) {
    return battleVoice("rpg_attack%03d_%03d.mp3", member, variant);
}
int VoiceController::startBattleDamageVoice(int member, int variant) {
    return battleVoice("rpg_damage%03d_%03d.mp3", member, variant);
}
int VoiceController::startBattleCureVoice(int member, int variant) {
    return battleVoice("rpg_cure%03d_%03d.mp3", member, variant);
}
int VoiceController::startBattleDeadVoice(int member, int variant) {
    return battleVoice("rpg_dead%03d_%03d.mp3", member, variant);
}
int VoiceController::startBattleFinishVoice(int member, int variant) {
    return battleVoice("rpg_finish%03d_%03d.mp3", member, variant);
}
int VoiceController::startBattleLevelupVoice(int member, int variant) {
    return battleVoice("rpg_levelup%03d_%03d.mp3", member, variant);
}

// There is no check for kSilent: -1 goes to the engine as the largest unsigned value.
void VoiceController::stopVoice(int id) {
    audio()->stopEffect(static_cast<unsigned int>(id));
}
void VoiceController::stopAllVoice() {
    audio()->stopAllEffects();
}
