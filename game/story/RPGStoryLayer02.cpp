/*
 * Gives chapter 02 its opening scenery and the steps of its script lines as two tables. The
 * header's constructor hands both to RPGStoryChapter, and no step here needs a method of its own.
 */
#include "story/RPGStoryLayer02.h"

using namespace chapter;

namespace {

enum : int { Black = kFirstSlot, Zud, Darur };

} // namespace

// Zud has no opacity(0) and so is in view from the start. The black's z of 5 puts it over both
// members.
const SceneryTable RPGStoryLayer02::kScenery = {
    background("back410").z(-10),
    black(Black).z(5).opacity(0),
    member(Zud, 0).z(2),
    member(Darur, 1, 2).z(1).opacity(0),
};

const HookTable RPGStoryLayer02::kHooks = {
    {{0}, {face(Zud, 0)}},
    {{1}, {L, faceFade(Zud, 2)}},
    {{4}, {off(Black)}},
    {{5}, {L, face(Zud, 2), in(Black)}},
    {{6}, {on(Zud), face(Zud, 0), off(Darur)}},
    {{7}, {on(Black), off(Zud), on(Darur)}},
    {{8}, {off(Zud), on(Darur), L, out(Black)}},
    {{9}, {L, off(Darur), in(Zud)}},
    {{12}, {face(Zud, 0)}},
    {{13}, {L, faceFade(Zud, 7)}},
    {{14}, {at(Darur, 0.5f)}},
    {{15}, {at(Darur, 0.2f), lit(Zud), lit(Darur), at(Zud, 0.5f), face(Darur, 2), off(Darur)}},
    {{16}, {L, face(Darur, 3), lit(Darur), face(Zud, 7), dark(Zud), slideRight(Zud), in(Darur, 0.25f).noU()}},
    {{17}, {L, faceFade(Zud, 0), lit(Zud), dark(Darur)}},
    {{19}, {face(Darur, 3), lit(Zud), dark(Darur)}},
    {{20}, {L, dark(Zud), faceFade(Darur, 2), lit(Darur)}},
    {{21, 23}, {dark(Zud), lit(Darur)}},
    {{22}, {lit(Zud), dark(Darur)}},
    {{24}, {face(Zud, 0), dark(Zud), lit(Darur)}},
    {{25}, {L, faceFade(Zud, 2), lit(Zud), dark(Darur)}},
};
