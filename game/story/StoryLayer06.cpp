/*
 * Stages the chapter by tables alone: the hooks drive the heroine, one picture and a black cover
 * by line number. The cover at z 3 lies over the picture at z 2 and the heroine at z 1, so what
 * changes beneath it while it is full isn't seen.
 */
#include "story/StoryLayer06.h"

using namespace chapter;

namespace {

enum : int { CG = kFirstSlot, Black };

} // namespace

const SceneryTable StoryLayer06::kScenery = {
    heroine().z(1).opacity(0),
    background("back500").z(-5),
    sprite(CG, "vod_cg_picture03").placed(0.5f, 0.66f).z(2).scale(0),
    black(Black).z(3).opacity(0),
};

const HookTable StoryLayer06::kHooks = {
    {{8}, {scale(CG, 0), hidden(CG)}},
    {{9}, {L, scale(CG, 0), shown(CG), grows(CG, 0.7f, 0.5f)}},
    {{12}, {off(Black)}},
    {{13}, {L, scale(CG, 0.7f), shown(CG), off(Black), in(Black)}},
    {{14}, {L, on(Black), scale(CG, 0), hidden(CG), out(Black)}},
    {{15}, {L, heroOff, shake(0.5f, 3.0f), buzz}},
    {{16}, {L, heroFadeIn}},
    {{17}, {idle}},
    {{18}, {play("odoroki00")}},
    {{19, 21}, {once("raku02")}},
    {{22, 26}, {idle}},
    {{27}, {off(Black), heroOn, play("ki01")}},
    {{28}, {once("ki01"), heroOff, L, off(Black), in(Black)}},
    {{29}, {L, on(Black), out(Black).noU(), heroOff, heroIn("ki04")}},
    {{30, 31}, {idle}},
    {{32}, {play("ki03")}},
    {{33}, {once("ki00")}},
    {{38}, {L, once("ki00"), bump}},
    {{39}, {once("do00")}},
    {{42}, {L, once("do00"), bump}},
    {{43}, {once("ki01")}},
    {{47}, {L, once("ki01"), bump}},
    {{48}, {once("ai00")}},
    {{50}, {L, once("ai00"), bump}},
    {{51, 56}, {once("ki03")}},
    {{57}, {play("sample_05")}},
    {{58}, {play("sample_00")}},
};
