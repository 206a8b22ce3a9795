#pragma once
// Writer-built expression models and a GL-free rig: a test motion manager, a motion player
// subclass, and an expression player subclass that makes it and opens the player's state.

#include "ModelBuilder.h"
#include "expression/DUdodoVariri.h"
#include "motion/MMotionManager.h"
#include "motion/MMotionPlayer.h"
#include "psb/PSBObject.h"
#include "psb/PSBWriterValue.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace xtest {

class TestManager : public MMotionManager {
public:
    int OnNewTex(PSBValue) override { return ++textures; }
    void OnDeleteTex(int) override {}
    void OnDrawLayer() override {}
    float PassedFrame() override { return 1; }
    float Random() override { return 0.5f; }
    int textures = 0;
};

class TestMotion : public MMotionPlayer {
public:
    TestMotion(MMotionManager* manager, const std::string& chara) : MMotionPlayer(manager, chara) {}
    TestMotion(const MMotionPlayer& source) : MMotionPlayer(source, nullptr) {}
};

class TestPlayer : public DUdodoVariri {
public:
    TestPlayer(MMotionManager* manager, const PSBObject* archive, unsigned flags)
        : DUdodoVariri(manager, archive, flags) {}
    explicit TestPlayer(TestPlayer* source) : DUdodoVariri(source) {}

    MMotionPlayer* GenerateMotion(MMotionManager* manager, const std::string& chara) override {
        ++generated;
        return new TestMotion(manager, chara);
    }
    MMotionPlayer* DuplicateMotion(MMotionPlayer* source) override {
        ++duplicated;
        return new TestMotion(*source);
    }

    using DUdodoVariri::changedSinceStep;
    using DUdodoVariri::screenCount;
    using DUdodoVariri::wind;
    using DUdodoVariri::windGoal;
    using DUdodoVariri::windStart;

    int generated = 0;
    int duplicated = 0;
};

// Writer values.
PSBWriterValue value(float f);
PSBWriterValue value(int i);
PSBWriterValue value(bool b);
PSBWriterValue value(const char* s);
PSBWriterValue value(const std::string& s);
using psbtest::array;
using psbtest::object;
PSBWriterValue strings(std::initializer_list<const char*> elements);

// A timeline key with a value, and an empty frame that only ends the span before it.
PSBWriterValue key(float time, float v, float easing = 0);
PSBWriterValue gap(float time);
PSBWriterValue track(const char* label, std::initializer_list<PSBWriterValue> frames);
// A "timelineControl" entry; pass a NaN to leave a number out.
PSBWriterValue timeline(const char* label, float loopBegin, float loopEnd, float lastTime,
                        std::initializer_list<PSBWriterValue> tracks, bool diff = false);

// The base motion "chara"/"base": a point-shape layer "anchor", and parameters "depth"
// (0..100) and "flat" (5..5) that give the motion variables their ranges.
psbtest::Motion baseMotion();
// A model whose metadata names that motion, with scale 1 and nothing else.
psbtest::ModelBuilder baseModel();

// An opened model, its manager and one player; torn down in the right order.
class Rig {
public:
    explicit Rig(const psbtest::ModelBuilder& model, unsigned flags = 0);
    ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    TestPlayer& operator*() const { return *player; }
    TestPlayer* operator->() const { return player; }
    // The main motion player's variable.
    float motionVariable(const char* label) const;

    std::unique_ptr<PSBObject> archive;
    TestManager* manager = nullptr;
    TestPlayer* player = nullptr;
};

} // namespace xtest
