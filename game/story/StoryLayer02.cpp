#include "story/StoryLayer02.h"

#include "story/NovelExpressionRender.h"

using namespace chapter;

namespace {

constexpr const char* kGlad = "ki04";

} // namespace

const SceneryTable StoryLayer02::kScenery = {
    heroine().z(1).opacity(0),
    background("back400").z(-5),
};

const HookTable StoryLayer02::kHooks = {
    {{12}, {heroOff, idle}},
    {{13}, {call(&StoryLayer02::fadeInUnlessThere)}},
    {{14, 15}, {once(kGlad)}},
    {{16}, {play("ai00")}},
    {{21}, {once("ai00")}},
    {{22, 23, 24}, {once("raku02")}},
    {{25}, {play(kGlad)}},
    {{26}, {play("raku01")}},
    {{27, 28}, {idle}},
    {{29}, {play("odoroki03")}},
    {{30}, {once("odoroki03")}},
    {{31}, {play("raku02")}},
    {{32, 36}, {idle}},
    {{37}, {play(kGlad)}},
    {{38}, {idle}},
    {{39, 40}, {once("ki01")}},
    {{41}, {idle}},
    {{42}, {play("raku02")}},
    {{43}, {once("raku02")}},
    {{44}, {idle}},
    {{46}, {play("ki01")}},
    {{47}, {idle}},
    {{48}, {play("ki03")}},
    {{49, 51}, {idle}},
    {{52}, {play("ki01")}},
    {{53}, {idle}},
    {{54}, {play("ai00")}},
    {{55}, {play("raku02")}},
    {{56}, {idle}},
    {{57, 58}, {once("do02")}},
    {{59}, {play("do03")}},
    {{61}, {once("do03")}},
    {{62}, {play(kGlad)}},
};

// No lock is set: the line can be read on while she fades in.
void StoryLayer02::fadeInUnlessThere() {
    NovelExpressionRender* hero = getHeroine();
    if (hero == nullptr || !hero->checkTimeLine(kGlad)) {
        runSteps({heroIn(kGlad)});
    }
}
