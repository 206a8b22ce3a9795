/*
 * Stages the chapter by tables alone. No hook names the particles, so they run on through the
 * lines, at z -3 between the backdrop at -5 and the heroine at 1.
 */
#include "story/StoryLayer12.h"

using namespace chapter;

namespace {

enum : int { Sakura = kFirstSlot };

} // namespace

const SceneryTable StoryLayer12::kScenery = {
    background("back000").z(-5),
    heroine().z(1).opacity(255),
    particles(Sakura, "particle_sakura.plist").z(-3),
};

const HookTable StoryLayer12::kHooks = {
    {{0, 2, 4}, {idle}},
    {{1}, {play("ki01")}},
    {{5, 6}, {once("do02")}},
    {{7, 8}, {once("ki01")}},
    {{9}, {play("ki02")}},
    {{10}, {once("ki04"), L, bump}},
    {{12}, {heroOn, once("ki04")}},
    {{13}, {L, heroFadeOut}},
    {{15}, {heroOff}},
    {{16}, {L, heroIn("ki01")}},
    {{18, 19}, {once("ki04")}},
    {{20}, {once("ki03")}},
};
