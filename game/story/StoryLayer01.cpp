/*
 * Tells its chapter through the tables alone, with no methods or state of its own. kScenery places
 * the nodes under the slots of the enum, and kHooks moves them line by line. Lines without a row
 * leave the scene as it is.
 */
#include "story/StoryLayer01.h"

#include "core/SoundController.h"

using namespace chapter;

namespace {

enum : int { CG = kFirstSlot, CGOverlay, Landlady, Black };

} // namespace

// The z values stack the scene: background -5, heroine 1, picture 2, landlady 3, black 4. Black
// has to stay highest, because the scene changes happen behind it.
const SceneryTable StoryLayer01::kScenery = {
    background("back400").z(-5),
    heroine().z(1).opacity(0),
    sprite(CG, "vod_cg_picture02").placed(0.5f, 0.7f).z(2).scale(0).cascade(),
    child(CGOverlay, CG, "vod_cg_picture02_00").z(1).opacity(0),
    character(Landlady, "ooya_body", "ooya_face000").z(3).opacity(0),
    black(Black).z(4).opacity(0),
};

const HookTable StoryLayer01::kHooks = {
    {{1}, {scale(CG, 0)}},
    {{2}, {L, scale(CG, 0), off(CGOverlay), grows(CG, 0.6f, 0.5f)}},
    {{3}, {L, off(CGOverlay), in(CGOverlay)}},
    {{4}, {bg("back400"), on(CG)}},
    {{5}, {stopSE, sound(&SoundController::startSeDoorHit), L, off(CG), bg("back020"), knock(3)}},
    {{7}, {off(Black)}},
    {{8}, {L, off(Black), bg("back020"), in(Black)}},
    {{9}, {L, on(Black), off(Landlady), bg("back030"), out(Black)}},
    {{10}, {L, fadeIn(Landlady)}},
    {{11}, {L, bump, face(Landlady, "ooya_face000")}},
    {{12}, {L, faceFade(Landlady, "ooya_face003")}},
    {{13}, {face(Landlady, "ooya_face003")}},
    {{14, 16, 24, 27, 29, 33}, {face(Landlady, "ooya_face001")}},
    {{15, 17, 23, 28}, {face(Landlady, "ooya_face002")}},
    {{34}, {L, faceFade(Landlady, "ooya_face003")}},
    {{35}, {on(Landlady), heroOff, idle}},
    {{36}, {L, off(Landlady), heroIn("ki04")}},
    {{37}, {idle}},
    {{39}, {heroOn, face(Landlady, "ooya_face003"), off(Landlady)}},
    {{40}, {L, heroOff, face(Landlady, "ooya_face001"), off(Landlady), fadeIn(Landlady)}},
    {{41}, {L, on(Landlady), faceFade(Landlady, "ooya_face003"), heroOff}},
    {{42}, {L, off(Landlady), heroIn("ki04")}},
    {{43}, {idle}},
    {{44, 45, 46}, {once("ki04")}},
    {{47}, {play("odoroki03")}},
    {{48}, {idle}},
    {{49}, {L, play("jump00"), hold(1.0f)}},
    {{50}, {heroOn, off(Landlady)}},
    {{51}, {L, heroOff, fadeIn(Landlady)}},
    {{52}, {bg("back030"), L, off(Landlady), off(Black), heroIn("ki04")}},
    {{53}, {L, off(Black), heroOff, bg("back030"), in(Black)}},
    {{54}, {L, on(Black), bg("back400"), out(Black)}},
    {{59}, {heroOff}},
    {{60}, {L, heroIn("ki04")}},
    {{61, 62}, {idle}},
    {{63}, {play("ai00")}},
    {{64}, {play("ki04")}},
    {{65}, {idle}},
    {{66}, {L, play("jump00"), hold(1.0f)}},
};
