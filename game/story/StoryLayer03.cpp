#include "story/StoryLayer03.h"

using namespace chapter;

namespace {

enum : int { Black = kFirstSlot, Picture };

} // namespace

const SceneryTable StoryLayer03::kScenery = {
    heroine().z(1).opacity(0),
    background("back500").z(-5),
    black(Black).z(3).opacity(0),
    // A character whose body is the picture and whose faces are its expressions.
    character(Picture, "vod_cg_back00", "vod_cg_face00_00").z(2).opacity(0),
};

const HookTable StoryLayer03::kHooks = {
    {{3}, {L, shake(0.5f, 5.0f, 0.0f), buzz}},
    {{8}, {heroOff, idle}},
    {{9}, {L, heroIn("odoroki00")}},
    {{10, 12}, {idle}},
    {{13}, {play("ki01")}},
    {{14}, {bg("back500"), heroOn, idle}},
    {{15}, {L, heroOff, bgTo("back500", "back103")}},
    {{17}, {heroOff}},
    {{18}, {L, heroIn("ki03")}},
    {{19, 20}, {idle}},
    {{21}, {heroOn, play("sample_05")}},
    {{22}, {L, heroOn, heroOut("raku05")}},
    {{23}, {L, heroOff, heroIn("odoroki03")}},
    {{27}, {call(&StoryLayer03::backToStanding)}},
    {{28}, {call(&StoryLayer03::fadeInInUniform)}},
    {{34}, {L, bump}},
    {{36}, {call(&StoryLayer03::intoUniform)}},
    {{37}, {L, call(&StoryLayer03::wearStanding), heroOff, heroIn("do03")}},
    {{38}, {L, shake(), buzz}},
    {{40}, {once("do02")}},
    {{43}, {heroOn, off(Black), L, bump}},
    {{44}, {L, off(Black), heroOff, bg("back103"), in(Black)}},
    {{45}, {L, on(Black), bg("back490"), out(Black)}},
    {{48}, {L, heroOff, knock(2)}},
    {{49}, {L, heroOn, play("odoroki01"), shake(), buzz}},
    {{50}, {L, heroFadeOut, off(Picture)}},
    {{51}, {L, off(Picture), in(Picture)}},
    {{56}, {face(Picture, "vod_cg_face00_00")}},
    {{57}, {L, faceFade(Picture, "vod_cg_face00_01")}},
    {{63}, {face(Picture, "vod_cg_face00_01")}},
    {{64}, {L, face(Picture, "vod_cg_face00_00"), bump}},
    {{65}, {L, faceFade(Picture, "vod_cg_face00_01"), knock(2)}},
};

void StoryLayer03::backToStanding() {
    if (costume != kStanding) {
        runSteps({model(kStandModel), play("odoroki03"), heroOn});
        costume = kStanding;
    }
}

// No lock is set: the line can be read on while she fades in.
void StoryLayer03::fadeInInUniform() {
    if (costume != kUniform) {
        // She is hidden before the swap, so the new model is first seen as it fades in.
        runSteps({heroOff, model(kUniformModel), heroIn("sample_ai00")});
        costume = kUniform;
    }
}

void StoryLayer03::intoUniform() {
    if (costume != kUniform) {
        runSteps({model(kUniformModel), heroOn, play("sample_ai00")});
        costume = kUniform;
    }
}

void StoryLayer03::wearStanding() {
    runSteps({model(kStandModel)});
    costume = kStanding;
}
