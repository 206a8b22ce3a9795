/*
 * Records what battle effects tell their owners and prepares the frames those effects draw with.
 * Each callback goes through one helper, which appends the call's text and the director's total
 * time to that owner's own list. The set-up adds a fixed table of frame sizes on top of the base
 * widget set-up. The sound query filters the audio engine's call log by frame time, so sounds can
 * be measured from a moment taken with now().
 */
#include "EffectFixture.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/SimpleAudioEngine.h"

namespace rpgtest {

namespace {

void record(std::vector<Report>& reports, const std::string& call) {
    reports.push_back({engine::Director::getInstance()->getTotalTime(), call});
}

} // namespace

void FakeMonster::particleAnimationDone() {
    record(reports, "particleAnimationDone");
}

void FakeMonster::particleOugiAnimationDone() {
    record(reports, "particleOugiAnimationDone");
}

void FakeMember::damageParticleAnimationDone() {
    record(reports, "damageParticleAnimationDone");
}

void FakeMember::cureParticleAnimationDone() {
    record(reports, "cureParticleAnimationDone");
}

void FakeMember::cureMPParticleAnimationDone() {
    record(reports, "cureMPParticleAnimationDone");
}

void FakeBattle::cutinDone(bool flag, int member) {
    record(reports, "cutinDone(" + std::string(flag ? "true" : "false") + ", " + std::to_string(member) + ")");
}

const std::vector<FrameSize>& effectFrames() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<FrameSize> frames = {
        {"particle_ball", 64, 64},        {"Star_03", 64, 64},           {"particle_ground", 64, 64},
        {"particle_bubble", 64, 64},      {"particle_shock", 64, 64},    {"crow00", 64, 64},
        {"particle_magic_out", 128, 128}, {"particle_ring", 128, 128},   {"particle_hardslash", 128, 128},
        {"particle_shock01", 128, 128},   {"particle_magic", 128, 128},  {"particle_nikukyu", 128, 128},
        {"particle_stone", 128, 128},     {"particle_hammer01", 128, 128}, {"particle_magic_in", 96, 96},
        {"particle_crow", 128, 64},       {"particle_rance", 48, 128},   {"particle_backarrow", 16, 64},
        {"particle_magicarrow", 16, 64},  {"particle_bar", 80, 60},      {"rpg_cutin000", 320, 400},
        {"rpg_cutin001", 320, 400},       {"rpg_cutin002", 320, 400},    {"rpg_cutin_back000", 320, 400},
        {"rpg_cutin_back001", 320, 400},  {"rpg_cutin_back002", 320, 400},
    };
    return frames;
}

void EffectFixture::SetUp() {
    WidgetFixture::SetUp();
    for (const FrameSize& f : effectFrames()) {
        addFrame(f.name, f.width, f.height);
    }
}

double EffectFixture::now() {
    return engine::Director::getInstance()->getTotalTime();
}

std::vector<std::pair<double, std::string>> EffectFixture::soundsSince(double from) {
    std::vector<std::pair<double, std::string>> sounds;
    for (const engine::AudioCall& call : engine::SimpleAudioEngine::getInstance()->getCalls()) {
        // The tolerance keeps a sound of the very frame `from` was taken in when the two doubles
        // differ by rounding. With `from` at 2.0, a sound at 2.5 is returned as 0.5.
        if (call.operation == "playEffect" && call.frameTime >= from - 1e-9) {
            sounds.emplace_back(call.frameTime - from, call.name);
        }
    }
    return sounds;
}

void EffectFixture::reseed() {
    // Without end() the shared Util would go on from its current draw instead of starting at the
    // seed.
    Util::end();
    Util::sharedUtil();
}

} // namespace rpgtest
