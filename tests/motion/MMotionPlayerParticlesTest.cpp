/*
 * Plays motions whose only layer emits child players as particles, and checks how many are born,
 * how they move, and when they end, are pushed out, are culled or pass into another motion. A test
 * fills an Emitter, layer() turns it into an authored layer and start() plays it; particles() then
 * gives the live list, oldest first. The emitted motion is "spark", which lasts 60 frames,
 * "flash", which lasts none, or in one test the emitter's own. Counts depend on the exact sequence
 * of CalcLayerFrameInfo steps.
 */
#include "CountingAllocator.h"
#include "MotionTestSupport.h"

#include <gtest/gtest.h>

using namespace motiontest;
using namespace psbtest;

namespace {

struct ParticleFixture : ::testing::Test, OneMotion {
    ParticleFixture() {
        base.screenSize(100, 100, 0, 0);
        base.motion("hero", "spark", Motion().lastTime(60).bounds(-1, -1, 1, 1));
        base.motion("hero", "flash", Motion().lastTime(0));
    }
    // Goes through player on each call, so it reads the layer tree now in use. A reference kept
    // over another start() or Play could dangle.
    motion::vector<MMotionPlayer*>& particles() { return *player->layers[1].particlePlayers(); }
};

// Builds [["hero", name]]: a single choice, so the emitted motion is not left to chance.
PSBWriterValue motionList(const char* name) {
    PSBWriterValue e;
    e.toArray();
    e.append(wv("hero"));
    e.append(wv(name));
    PSBWriterValue l;
    l.toArray();
    l.append(e);
    return l;
}

// fmin and fmax bound the rate per second, or the size of a burst when trigger is 1. Equal bounds
// leave no random choice, so counts can be checked exactly.
struct Emitter {
    int trigger = 0;
    float fmin = 30, fmax = 30, speed = 0;
    int maxNum = 100;
    int fly = 0;
    float x = 0, originX = 0;
    const char* motion = "spark";
    bool cull = false;

    Layer layer() const {
        PSBWriterValue prt;
        prt["mask"] = 0x1 | 0x2 | 0x4;
        prt["trigger"] = trigger;
        prt["fmin"] = fmin;
        prt["fmax"] = fmax;
        prt["vmin"] = speed;
        prt["vmax"] = speed;
        FrameContent f;
        f.coord(x, 0).origin(originX, 0).set("prt", prt, CONTENT_PARTICLE);
        Layer l("emitter", LAYER_PARTICLE);
        l.set("particleMotionList", motionList(motion))
            .set("particleMaxNum", wv(maxNum))
            .set("particleFlyDirection", wv(fly))
            .set("particleAccelRatio", wv(1.0f))
            .set("particleDeleteOutsideScreen", wv(cull));
        // The frames have the same content; only their times matter, because trigger 1 bursts at
        // each frame change.
        for (float t : {0.0f, 10.0f, 20.0f, 60.0f})
            l.frame(t, FRAME_KEY, f);
        return l;
    }
};

TEST_F(ParticleFixture, ContinuousEmissionFollowsTheRate) {
    start(Motion().lastTime(60).layer(Emitter().layer()));
    // 30 per second: one every 2 frames; a 5-frame step emits 2 or 3 depending on the timer.
    struct Step {
        float frames;
        size_t count;
    } steps[] = {{1, 0}, {1, 1}, {1, 1}, {1, 2}, {5, 4}, {5, 7}};
    // The count is the total of frames / 2, cut down: totals 1, 2, 3, 4, 9 and 14 give 0, 1, 1, 2,
    // 4 and 7. The timer must keep its remainder between steps, or the last step would add 2
    // instead of 3.
    for (const Step& s : steps) {
        player->CalcLayerFrameInfo(s.frames);
        EXPECT_EQ(particles().size(), s.count) << s.frames;
    }
    EXPECT_TRUE(particles()[0]->IsPlaying());
    EXPECT_EQ(particles()[0]->parent, player.get());
}

TEST_F(ParticleFixture, NewParticlesTakeTheMemoryOfEndedOnesAndTeardownReturnsAll) {
    using testsupport::CountingAllocator;
    Emitter e; // one 60-frame particle every 2 frames
    ModelBuilder b = base;
    b.motion("hero", "m", Motion().lastTime(120).loopTime(0).layer(e.layer()));
    // The archive is opened before counting starts and is still alive at the final check, so its
    // memory has to stay out of the count.
    archive = open(b);
    CountingAllocator counting;
    {
        FakeManager m;
        m.RegisterArchive(archive.get());
        MMotionPlayer* p = new MMotionPlayer(&m, "hero");
        p->Play("m", 0);
        p->Show();
        auto& live = *p->layers[1].particlePlayers();
        // 70 frames are more than one particle's life of 60, so births and deaths balance at 60 /
        // 2 = 30. Only from then on can a run without new allocations be expected.
        for (int i = 0; i < 70; ++i) {
            p->CalcLayerFrameInfo(1);
            p->DrawLayerFrameInfo();
        }
        ASSERT_EQ(live.size(), 30u);
        CountingAllocator::resetCounts();
        for (int i = 0; i < 20; ++i) {
            p->CalcLayerFrameInfo(1);
            p->DrawLayerFrameInfo();
        }
        // Ten ended and ten were made meanwhile (the new ones may sit where ended ones were).
        EXPECT_EQ(live.size(), 30u);
        EXPECT_LT(live.back()->tickCount, 2);
        EXPECT_EQ(CountingAllocator::allocations(), 0);
        delete p;
        m.UnregisterArchive(archive.get());
    }
    EXPECT_EQ(CountingAllocator::live(), 0);
}

TEST_F(ParticleFixture, BurstsOnEveryFrameChange) {
    Emitter e;
    e.trigger = 1;
    // With trigger 1 this is 3 particles per burst, not a rate. "spark" outlives the step to frame
    // 10, so the second burst adds to the first.
    e.fmin = e.fmax = 3;
    start(Motion().lastTime(60).layer(e.layer()));
    EXPECT_EQ(particles().size(), 3u);
    player->CalcLayerFrameInfo(5);
    EXPECT_EQ(particles().size(), 3u);
    player->CalcLayerFrameInfo(5); // the frame of 10
    EXPECT_EQ(particles().size(), 6u);
}

TEST_F(ParticleFixture, TheOldestIsPushedOut) {
    Emitter e;
    e.maxNum = 2;
    start(Motion().lastTime(60).layer(e.layer()));
    player->CalcLayerFrameInfo(2);
    player->CalcLayerFrameInfo(2);
    ASSERT_EQ(particles().size(), 2u);
    // This address must move to the front after the third birth, which shows that the oldest entry
    // was dropped and not the newest.
    MMotionPlayer* second = particles()[1];
    player->CalcLayerFrameInfo(2);
    ASSERT_EQ(particles().size(), 2u);
    EXPECT_EQ(particles()[0], second);
}

TEST_F(ParticleFixture, BadRatesEmitNothingAndHugeStepsAreBounded) {
    Emitter bad;
    bad.fmax = 0; // an endless interval
    start(Motion().lastTime(60).layer(bad.layer()));
    player->CalcLayerFrameInfo(30);
    EXPECT_TRUE(particles().empty());

    Emitter fast;
    fast.fmin = fast.fmax = 60;
    fast.maxNum = 2;
    start(Motion().lastTime(60).layer(fast.layer()));
    // At one particle per frame this step is due a billion births, so the emitter has to limit its
    // work by more than the elapsed time.
    player->CalcLayerFrameInfo(1e9f);
    EXPECT_LE(particles().size(), 2u);
}

TEST_F(ParticleFixture, AMotionThatEmitsItselfStopsAtTheFamilyDepthCap) {
    Emitter e;
    e.trigger = 1;
    e.fmin = e.fmax = 1;
    e.motion = "m"; // each particle plays the emitter's own motion
    start(Motion().lastTime(60).layer(e.layer()));
    unsigned depth = 0;
    // Goes down through the one particle at each level until a list is empty. Bursts happen at
    // frame 0, so the whole chain exists once start() returns. The top player is not counted in
    // depth.
    for (MMotionPlayer* p = player.get();;) {
        auto& emitted = *p->layers[1].particlePlayers();
        if (emitted.empty())
            break;
        ASSERT_EQ(emitted.size(), 1u);
        p = emitted[0];
        ++depth;
    }
    EXPECT_EQ(depth, MMotionPlayer::kMaxFamilyDepth);
    player->CalcLayerFrameInfo(10); // the next frame bursts again at every level
}

TEST_F(ParticleFixture, FlyingTowardsTheCentreArrivesWhenTheMotionEnds) {
    // The speed is distance over lifetime, -32 / 60 per frame for "spark". "flash" lasts 0 frames
    // and must get speed 0 instead of a division by zero.
    struct Case {
        const char* motion;
        float vx;
    } cases[] = {{"spark", -32.0f / 60}, {"flash", 0}};
    for (const Case& c : cases) {
        Emitter e;
        e.trigger = 1;
        e.fmin = e.fmax = 1;
        e.fly = 2;
        e.originX = -32; // born 32 units right of the centre
        e.motion = c.motion;
        start(Motion().lastTime(60).layer(e.layer()));
        ASSERT_EQ(particles().size(), 1u);
        const MMotionPlayer& p = *particles()[0];
        EXPECT_NEAR(p.rootVelocity[0], c.vx, 1e-5) << c.motion;
        EXPECT_NEAR(p.rootVelocity[1], 0, 1e-5);
        EXPECT_FLOAT_EQ(p.Coord().x, 32);
    }
}

TEST_F(ParticleFixture, OnlyParticlesThatEnteredTheScreenAreCulled) {
    struct Case {
        float x;
        bool culled;
    } cases[] = {{0, true}, {200, false}};
    for (const Case& c : cases) {
        Emitter e;
        e.trigger = 1;
        e.fmin = e.fmax = 1;
        e.speed = 10;
        e.x = c.x;
        e.cull = true;
        start(Motion().lastTime(60).layer(e.layer()));
        ASSERT_EQ(particles().size(), 1u);
        // Eight steps of 10 units make 80, enough to leave the 100 x 100 screen from its centre;
        // from x = 200 the particle stays at least 120 away and never enters. Eight frames also
        // end before the next burst at 10 and the particle's own end at 60, so only culling can
        // empty the list.
        for (int i = 0; i < 8; ++i)
            player->CalcLayerFrameInfo(1);
        EXPECT_EQ(particles().empty(), c.culled) << c.x;
    }
}

} // namespace

namespace {

TEST_F(ParticleFixture, AJoinCarriesTheParticlesOver) {
    Emitter burst;
    burst.trigger = 1;
    burst.fmin = burst.fmax = 3;
    // The target motion emits nothing itself, so particles found after the join must come from the
    // old one.
    Emitter quiet;
    quiet.fmin = quiet.fmax = 0;
    base.motion("hero", "b", Motion().lastTime(60).layer(quiet.layer().set("joinTarget", wv(true))));
    start(Motion().lastTime(60).layer(burst.layer().set("joinTarget", wv(true))));
    ASSERT_EQ(particles().size(), 3u);
    // Copies the pointers, so the comparison proves that the same players survive in the same
    // order, not merely the same number.
    std::vector<MMotionPlayer*> before(particles().begin(), particles().end());
    player->CalcLayerFrameInfo(1);
    player->Play("b", MMotionPlayer::play_join);
    player->CalcLayerFrameInfo(0);
    std::vector<MMotionPlayer*> after(particles().begin(), particles().end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(player->PlayingId(), "b");
}

} // namespace
