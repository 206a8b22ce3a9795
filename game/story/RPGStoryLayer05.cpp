#include "story/RPGStoryLayer05.h"

#include "core/SoundController.h"

using namespace chapter;

namespace {

enum : int { Black = kFirstSlot, Zud, Darur };

} // namespace

const SceneryTable RPGStoryLayer05::kScenery = {
    background("back530").z(-10),
    black(Black).z(5).opacity(0),
    member(Zud, 0).z(2).opacity(0),
    member(Darur, 1).z(1).opacity(0),
};

const HookTable RPGStoryLayer05::kHooks = {
    {{1}, {call(&RPGStoryLayer05::musicOn), off(Darur), off(Zud)}},
    {{2}, {call(&RPGStoryLayer05::musicOff), L, off(Darur), off(Zud), in(Darur)}},
    {{3}, {L, off(Darur), off(Zud), in(Zud)}},
    {{4}, {call(&RPGStoryLayer05::musicOff), off(Zud), off(Darur)}},
    {{5}, {call(&RPGStoryLayer05::musicOn), face(Darur, 0), off(Darur)}},
    {{6}, {L, face(Darur, 4), off(Darur), off(Zud), in(Darur)}},
    {{7}, {L, off(Darur), off(Zud), in(Zud)}},
    {{9}, {face(Zud, 0)}},
    {{10}, {L, lit(Zud), at(Zud, 0.5f), faceFade(Zud, 7), off(Darur), at(Darur, 0.5f), hold(0.5f)}},
    {{11}, {L, face(Zud, 7), dark(Zud), slideRight(Zud), off(Darur), lit(Darur), at(Darur, 0.2f), in(Darur, 0.25f)}},
    {{12}, {L, lit(Zud), faceFade(Zud, 2), dark(Darur), hold(0.5f)}},
    {{13}, {face(Zud, 0)}},
    {{18}, {off(Black), on(Zud), lit(Zud), on(Darur), dark(Darur)}},
    {{19},
     {L, off(Black), face(Zud, 0), off(Zud), at(Zud, 0.7f), off(Darur), lit(Darur), at(Darur, 0.2f), lit(Zud),
      in(Black)}},
    {{20}, {L, on(Black), face(Zud, 2), off(Zud), off(Darur), at(Zud, 0.5f), on(Zud), out(Black)}},
    {{21}, {on(Zud), off(Darur)}},
    {{22}, {L, off(Darur), lit(Darur), at(Darur, 0.5f), face(Zud, 2), off(Zud), at(Zud, 0.5f), in(Darur)}},
    {{23}, {L, dark(Darur), slideLeft(Darur), lit(Zud), face(Zud, 6), off(Zud), at(Zud, 0.7f), in(Zud)}},
    {{24}, {lit(Darur), dark(Zud)}},
    {{27}, {lit(Darur), dark(Zud), face(Zud, 6)}},
    {{28}, {face(Zud, 0), dark(Darur), lit(Zud)}},
};

void RPGStoryLayer05::musicOn() {
    if (musicState == kNoMusic) {
        SoundController::startRPGStoryBGM();
        musicState = kFirstMusic;
    }
}

void RPGStoryLayer05::musicOff() {
    // Stops the music only in the state that musicOn() sets; in any other state both the sound and
    // musicState stay as they are.
    if (musicState == kFirstMusic) {
        SoundController::stopBackgroundMusic();
        musicState = kNoMusic;
    }
}
