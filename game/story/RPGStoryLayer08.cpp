/*
 * Drives chapter 08 from two tables alone, the scenery and the steps of its lines, which the
 * header's constructor hands to RPGStoryChapter.
 */
#include "story/RPGStoryLayer08.h"

using namespace chapter;

namespace {

enum : int { Black = kFirstSlot, Zud, Darur, Vod };

// The rumble at the castle: sideways only, gentler than a quake.
constexpr float kRumble = 3.0f;

} // namespace

const SceneryTable RPGStoryLayer08::kScenery = {
    background("back460").z(-10),
    black(Black).z(5).opacity(0),
    member(Zud, 0).z(2),
    member(Darur, 1).z(1).opacity(0),
    member(Vod, 2).z(3).opacity(0),
};

const HookTable RPGStoryLayer08::kHooks = {
    {{0}, {on(Zud), off(Darur)}},
    {{1}, {L, off(Zud), off(Darur), off(Vod), in(Darur)}},
    {{2}, {L, off(Darur), off(Vod), off(Zud), in(Vod)}},
    {{3}, {L, off(Zud), off(Vod), in(Zud)}},
    {{4}, {L, shake(), buzz}},
    {{6}, {on(Zud)}},
    {{7, 13, 19}, {off(Zud)}},
    {{8}, {off(Darur)}},
    {{9}, {L, off(Darur), off(Vod), in(Darur)}},
    {{10}, {L, off(Vod), off(Darur), in(Vod)}},
    {{11}, {on(Vod)}},
    {{12, 17, 23}, {off(Vod)}},
    {{14}, {L, off(Zud), off(Darur), in(Zud)}},
    {{15}, {L, off(Zud), off(Darur), off(Vod), in(Darur)}},
    {{16}, {L, off(Darur), off(Vod), in(Vod)}},
    {{20}, {L, off(Vod), off(Darur), on(Zud), shake(), buzz}},
    {{21}, {L, off(Zud), off(Vod), on(Darur), shake(), buzz}},
    {{22}, {L, off(Zud), off(Darur), on(Vod), shake(), buzz}},
    {{27}, {off(Black)}},
    {{28}, {L, bg("back460"), in(Black)}},
    {{31}, {bg("back400"), L, shake(0.5f, kRumble, 0.0f), buzz}},
    {{32}, {L, shake(1.0f, kRumble, 0.0f), buzz}},
    {{33}, {on(Black)}},
    {{34}, {L, out(Black)}},
};
