/*
 * Stages the chapter with nothing but the heroine and a backdrop, so her poses and fades carry it.
 * A line that fades her in sets heroOff first, and a line that fades her out sets heroOn, so each
 * fade has a fixed start.
 */
#include "story/StoryLayer07.h"

using namespace chapter;

const SceneryTable StoryLayer07::kScenery = {
    heroine().z(1).opacity(255),
    background("back040").z(-5),
};

// Numbers in one brace are single lines, not a span: {46, 51} covers 46 and 51, while 47, 49 and
// 50 have entries of their own.
const HookTable StoryLayer07::kHooks = {
    {{0}, {heroOn, play("ki04")}},
    {{1}, {L, heroOn, heroFadeOut}},
    {{5}, {heroOff}},
    {{6}, {L, heroOff, play("raku05"), heroFadeIn}},
    {{11, 13}, {idle}},
    {{12}, {play("ki01")}},
    {{14}, {play("ki03")}},
    {{15}, {L, idle, bump}},
    {{18}, {idle}},
    {{19}, {heroOn, play("ki04")}},
    {{20}, {L, heroOn, heroFadeOut}},
    {{22}, {heroOff}},
    {{23}, {L, heroOff, play("ki04"), heroFadeIn}},
    {{24}, {L, heroOn, heroFadeOut}},
    {{25}, {L, heroOff, play("ki04"), heroFadeIn}},
    {{26}, {once("ki04")}},
    {{27}, {play("ki01")}},
    {{30}, {once("ki01")}},
    {{31}, {play("ki02")}},
    {{32, 34}, {idle}},
    {{35}, {play("ki04")}},
    {{36}, {play("jump00")}},
    {{39}, {L, heroOn, idle, bump}},
    {{40}, {L, heroOn, play("ki04"), heroFadeOut.after(kLinger)}},
    {{44}, {heroOff}},
    {{45}, {L, heroOff, play("ki04"), heroFadeIn}},
    {{46, 51}, {idle}},
    {{47, 49}, {once("ki01")}},
    {{50}, {play("ki02")}},
    {{52}, {L, idle, shake(), buzz}},
    {{53}, {play("ki04")}},
};
