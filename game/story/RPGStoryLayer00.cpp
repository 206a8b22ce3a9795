/*
 * Runs the chapter from two tables: the scenery sets up the background, the black cover and the
 * two members, and the hooks tie line numbers to steps. The music steps are methods that change
 * the track and musicState together. switchMusic() picks its track from that state alone, so the
 * two must stay in step.
 */
#include "story/RPGStoryLayer00.h"

#include "core/SoundController.h"

using namespace chapter;

namespace {

enum : int { Black = kFirstSlot, Zud, Darur };

} // namespace

const SceneryTable RPGStoryLayer00::kScenery = {
    background("back400").z(-10),
    // It covers the stage until line 8.
    black(Black).z(5),
    member(Zud, 0, 5).z(2),
    member(Darur, 1, 3).z(1).opacity(0),
};

const HookTable RPGStoryLayer00::kHooks = {
    {{7}, {on(Black)}},
    {{8}, {L, out(Black)}},
    {{9}, {L, shake(), buzz}},
    {{10}, {call(&RPGStoryLayer00::stopMusic)}},
    {{11}, {call(&RPGStoryLayer00::mapMusicAfterSilence)}},
    {{14}, {face(Zud, 5)}},
    {{15}, {call(&RPGStoryLayer00::mapMusicAfterSilence), L, faceFade(Zud, 2)}},
    {{16}, {call(&RPGStoryLayer00::stopMusic), face(Zud, 0)}},
    {{17}, {call(&RPGStoryLayer00::mapMusicAfterSilence), L, faceFade(Zud, 5)}},
    {{18, 19}, {call(&RPGStoryLayer00::stopMusic), face(Zud, 1)}},
    {{20}, {call(&RPGStoryLayer00::storyMusic), L, faceFade(Zud, 4)}},
    {{25}, {face(Zud, 4)}},
    {{26}, {face(Zud, 0)}},
    {{32}, {off(Darur), on(Zud)}},
    {{33}, {L, off(Zud), face(Darur, 3), off(Darur), in(Darur)}},
    {{35}, {face(Darur, 3)}},
    {{36}, {L, faceFade(Darur, 7), at(Zud, 0.5f)}},
    {{37}, {face(Darur, 0), lit(Darur), at(Darur, 0.5f), off(Zud), at(Zud, 0.7f)}},
    {{38}, {L, dark(Darur), slideLeft(Darur), off(Zud), at(Zud, 0.7f), in(Zud, 0.25f).noU()}},
};

// During silence neither branch matches, so the sound switch starts nothing until a later line
// does.
void RPGStoryLayer00::switchMusic() {
    if (musicState == kMapMusic) {
        SoundController::startRPGMapBGM();
    } else if (musicState == kStoryMusic) {
        SoundController::startRPGStoryBGM();
    }
}

void RPGStoryLayer00::stopMusic() {
    SoundController::stopBackgroundMusic();
    musicState = kNoMusic;
}

void RPGStoryLayer00::mapMusicAfterSilence() {
    if (musicState == kNoMusic) {
        SoundController::startRPGMapBGM();
        musicState = kMapMusic;
    }
}

void RPGStoryLayer00::storyMusic() {
    if (musicState != kStoryMusic) {
        SoundController::startRPGStoryBGM();
        musicState = kStoryMusic;
    }
}
