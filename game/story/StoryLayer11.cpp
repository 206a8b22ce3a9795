#include "story/StoryLayer11.h"

using namespace chapter;

namespace {

// The CG character is the picture of the heroine: a body, and its faces for her expressions.
enum : int { Black = kFirstSlot, CGChara };

} // namespace

const SceneryTable StoryLayer11::kScenery = {
    background("back060").z(-5),
    heroine().z(1).opacity(255),
    black(Black).z(3).opacity(0),
    character(CGChara, "vod_cg_back02", "vod_cg_face02_00").z(2).opacity(0),
};

const HookTable StoryLayer11::kHooks = {
    {{8, 23, 24}, {idle}},
    {{9, 12, 14, 20, 21}, {play("ai00")}},
    {{13}, {play("ai01")}},
    {{15, 19}, {once("ai04")}},
    {{22}, {play("ki03")}},
    {{25, 26}, {once("ki04")}},
    {{27, 28}, {once("ki01")}},
    {{29}, {play("ki04")}},
    {{30}, {heroOn, off(CGChara), off(Black)}},
    {{31}, {L, heroOn, off(CGChara), off(Black), in(Black)}},
    {{32}, {L, heroOff, on(Black), on(CGChara), out(Black)}},
    {{49}, {face(CGChara, "vod_cg_face02_00")}},
    {{50}, {L, faceFade(CGChara, "vod_cg_face02_01")}},
};
