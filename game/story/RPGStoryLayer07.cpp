/*
 * Drives chapter 07 from two tables alone, the scenery and the steps of its lines, which the
 * header's constructor hands to RPGStoryChapter.
 */
#include "story/RPGStoryLayer07.h"

using namespace chapter;

namespace {

enum : int { Black = kFirstSlot, Zud, Darur, Vod };

} // namespace

const SceneryTable RPGStoryLayer07::kScenery = {
    background("back500").z(-10),
    black(Black).z(5).opacity(0),
    member(Zud, 0).z(2).opacity(0),
    member(Darur, 1).z(1).opacity(0),
    member(Vod, 2).z(3).opacity(0),
};

const HookTable RPGStoryLayer07::kHooks = {
    {{1}, {off(Darur)}},
    {{2}, {L, off(Vod), in(Darur)}},
    {{3}, {L, off(Darur), in(Vod)}},
    {{4}, {off(Zud), on(Vod)}},
    {{5}, {L, off(Black), off(Zud), off(Vod), in(Zud)}},
    {{6}, {L, off(Zud), off(Darur), bg("back500"), in(Black)}},
    {{7}, {L, on(Darur), off(Vod), bg("back510"), out(Black)}},
    {{8}, {L, off(Darur), off(Zud), in(Vod)}},
    {{9}, {L, off(Vod), in(Zud)}},
    {{12}, {off(Vod), on(Zud)}},
    {{13}, {L, off(Vod), off(Zud), off(Darur), in(Vod)}},
    {{14}, {L, off(Darur), off(Vod), in(Darur)}},
    {{17}, {off(Zud), on(Darur)}},
    {{18}, {L, off(Black), off(Darur), off(Zud), in(Zud)}},
    {{19}, {L, off(Black), in(Black)}},
    {{20}, {L, off(Zud), off(Vod), out(Black)}},
    {{21}, {L, off(Darur), in(Vod)}},
    {{22}, {L, off(Vod), off(Zud), in(Darur)}},
    {{23}, {L, off(Darur), in(Zud)}},
    {{24}, {on(Zud)}},
    {{25}, {L, on(Zud), out(Zud)}},
};
