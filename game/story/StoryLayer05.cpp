#include "story/StoryLayer05.h"

#include "core/Shake.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"

using namespace chapter;

namespace {

enum : int { CG = kFirstSlot };

} // namespace

const SceneryTable StoryLayer05::kScenery = {
    heroine().z(1).opacity(0),
    background("back500").z(-5),
    sprite(CG, "vod_cg_picture01").placed(0.5f, 0.7f).z(5).scale(0),
};

const HookTable StoryLayer05::kHooks = {
    {{4}, {L, shake(0.5f, 2.0f, 0.0f), buzz}},
    {{6}, {heroOff}},
    {{7}, {L, heroOff, heroIn("raku01")}},
    {{9}, {once("raku01")}},
    {{10}, {play("sample_05")}},
    {{11, 16}, {once("raku04")}},
    {{17}, {play("sample_01")}},
    {{18, 24}, {once("ai00")}},
    {{25, 26}, {once("ai01")}},
    {{27, 28}, {once("odoroki03")}},
    {{29}, {L, once("sample_03"), bump}},
    {{32}, {once("sample_03")}},
    {{33, 34}, {once("ai00")}},
    {{35}, {play("ai01")}},
    {{36, 38}, {once("ai00")}},
    {{39, 41}, {once("ai03")}},
    {{42}, {once("ai00")}},
    {{47}, {heroOn, scale(CG, 0)}},
    {{48}, {L, heroOff, scale(CG, 0), call(&StoryLayer05::growAndShakePicture), buzz}},
    {{51}, {heroOff, on(CG), once("ai00")}},
    {{52}, {off(CG), heroOn, once("ai01")}},
    {{54}, {once("ai01")}},
    {{55, 56}, {once("ai00")}},
    {{57}, {once("do00")}},
    {{58}, {L, once("do00"), bump}},
    {{59}, {play("ai00")}},
    {{60, 63}, {once("ai01")}},
    {{64, 65}, {once("ai00")}},
    {{66}, {play("ai01")}},
};

// The sequence lasts 0.25 + 0.25 = 0.5 s, and runEffect is given that same sum. A step added to
// the sequence, or a changed duration, has to show in the sum too.
void StoryLayer05::growAndShakePicture() {
    runEffect(CG,
              engine::Sequence::create(engine::ScaleTo::create(kPictureGrowth, kPictureScale),
                                       Shake::actionWithDuration(kPictureShake, kPictureShakeStrength), nullptr),
              kPictureGrowth + kPictureShake);
}
