#include "story/StoryLayer04.h"

using namespace chapter;

namespace {

enum : int { CG = kFirstSlot, Caption, Blind };

} // namespace

const SceneryTable StoryLayer04::kScenery = {
    heroine().z(2).opacity(255),
    background("back500").z(-5),
    sprite(CG, "vod_cg_picture00").placed(0.5f, 0.7f).z(5).cascade().scale(0),
    child(Caption, CG, "vod_cg_picture00_font").byLanguage().z(1),
    sprite(Blind, "back_sudare").tint(engine::Color3B::BLACK).z(1).opacity(0),
};

const HookTable StoryLayer04::kHooks = {
    {{0}, {play("ai00")}},
    {{2, 7}, {once("ai00")}},
    {{8}, {play("ki01")}},
    {{9, 10}, {once("ki02")}},
    {{11}, {play("ki03")}},
    {{12}, {heroOn, play("raku01")}},
    {{13}, {scale(CG, 0), off(Blind), L, heroFadeOut}},
    {{14}, {L, in(Blind).noU(), grows(CG, 0.6f, 0.5f)}},
    {{15}, {L, shake(), buzz}},
    {{21}, {heroOff, scale(CG, 0.6f), on(Blind)}},
    {{22}, {L, scale(CG, 0), out(Blind).noU(), heroOff, heroIn("odoroki03")}},
    {{23, 24}, {once("odoroki03")}},
    {{25}, {L, bump}},
    {{27}, {once("odoroki03")}},
    {{28}, {play("sample_00")}},
    {{29, 30, 31}, {once("do00")}},
    {{35}, {L, bump}},
    {{36}, {once("do00")}},
    {{37, 38}, {once("sample_00")}},
    {{39, 40}, {once("ai00")}},
    {{41}, {L, once("ai00"), shake(0.5f, 3.0f), buzz}},
    {{44}, {once("ai00")}},
    {{45}, {play("sample_05")}},
    {{46}, {once("do02")}},
    {{49}, {once("do02"), bg("back500"), heroOn}},
    {{50}, {L, heroOff, bgTo("back500", "back050")}},
    {{51}, {heroOff}},
    {{52}, {L, heroOff, heroIn("ki01")}},
    {{53, 55}, {once("ki02")}},
    {{56}, {play("sample_05")}},
};
