#include "story/StoryLayer10.h"

#include "core/SoundController.h"

using namespace chapter;

const SceneryTable StoryLayer10::kScenery = {
    background("back500").z(-5),
    heroine().z(1).opacity(255),
};

const HookTable StoryLayer10::kHooks = {
    {{5, 7, 8}, {idle}},
    {{6}, {play("ki01")}},
    {{9}, {play("ai00")}},
    {{10}, {L, idle, bump}},
    {{11}, {L, play("jump00"), hold(1.0f)}},
    {{12, 15}, {once("ki00")}},
    {{16, 23}, {once("ki04")}},
    {{24, 29}, {once("do00")}},
    {{25}, {L, shake(0.5f, 3.0f), buzz}},
    {{30, 32}, {play("do02")}},
    {{31}, {play("do00")}},
    {{33, 35}, {idle}},
    {{36}, {play("raku02")}},
    {{37}, {L, idle, bump}},
    {{38}, {L, shake(0.5f, 3.0f), buzz}},
    {{40}, {call(&StoryLayer10::backToStoryMusic), idle}},
    {{41}, {call(&StoryLayer10::turnToSadMusic), once("ai00")}},
    {{42}, {once("ai00")}},
    {{43, 44}, {once("ai01")}},
    {{45, 47}, {once("ai04")}},
    {{48, 49}, {once("odoroki03")}},
    {{50}, {play("ki01")}},
};

void StoryLayer10::switchMusic() {
    if (sadFlag == 1) {
        SoundController::startSadBGM();
    } else {
        SoundController::startStory10BGM();
    }
}

void StoryLayer10::backToStoryMusic() {
    if (sadFlag == 1) {
        SoundController::startStory10BGM();
        sadFlag = 0;
    }
}

void StoryLayer10::turnToSadMusic() {
    if (sadFlag != 1) {
        SoundController::startSadBGM();
        sadFlag = 1;
    }
}
