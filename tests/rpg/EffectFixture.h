#pragma once
// Battle effects under test: a widget test (a fresh installation with a fixed seed and clock, a
// running scene with a layer to put effects on) with every frame of the effects' sheet
// registered by its size, and owners that record what the effects tell them and when.

#include "rpg/CutinOwner.h"
#include "rpg/MonsterEffectOwner.h"
#include "rpg/PlayerEffectOwner.h"

#include "WidgetFixture.h"

#include <string>
#include <vector>

namespace rpgtest {

// A call an owner received, with the time of the frame it came in.
struct Report {
    double time;
    std::string call;
};

class FakeMonster : public engine::Node, public MonsterEffectOwner {
public:
    CREATE_FUNC(FakeMonster);
    void particleAnimationDone() override;
    void particleOugiAnimationDone() override;
    std::vector<Report> reports;
};

class FakeMember : public engine::Node, public PlayerEffectOwner {
public:
    CREATE_FUNC(FakeMember);
    void damageParticleAnimationDone() override;
    void cureParticleAnimationDone() override;
    void cureMPParticleAnimationDone() override;
    std::vector<Report> reports;
};

class FakeBattle : public engine::Layer, public CutinOwner {
public:
    CREATE_FUNC(FakeBattle);
    void cutinDone(bool flag, int member) override;
    std::vector<Report> reports;
};

// The effects' frames and their sizes, as the sample sheet has them.
struct FrameSize {
    const char* name;
    float width;
    float height;
};
const std::vector<FrameSize>& effectFrames();

class EffectFixture : public WidgetFixture {
protected:
    void SetUp() override;

    // The seconds of the frames run so far.
    static double now();
    // Effects played since `from` (seconds of frame time), as (seconds after `from`, file).
    static std::vector<std::pair<double, std::string>> soundsSince(double from);
    // Fresh random draws from the fixed seed, as a new process would make them.
    static void reseed();
};

} // namespace rpgtest
