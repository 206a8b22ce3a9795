#include "expression/EPWindControl.h"
#include "expression/EPPrimitive.h"
#include "expression/Randomizer.h"

#include <gtest/gtest.h>

namespace {

using expression::EPWindControl;

int activeGusts(const EPWindControl& w) {
    int n = 0;
    for (int i = 0; i < EPWindControl::kGusts; ++i)
        n += w.GustAt(i).active;
    return n;
}

// Steps one frame at a time until the first gust is born; returns the frames taken.
int untilBirth(EPWindControl& w) {
    for (int i = 1; i < 10000; ++i) {
        w.epProcess(1);
        if (activeGusts(w) > 0)
            return i;
    }
    return -1;
}

TEST(EPWindControl, GustsTravelFromStartToGoal) {
    expression::Randomizer::instance()->Seed(7);
    EPWindControl w(0, 100);
    EXPECT_FALSE(w.Active());
    w.epProcess(10); // asleep: nothing
    EXPECT_EQ(activeGusts(w), 0);
    w.epStartWind(2, 1, 5);
    EXPECT_EQ(w.Velocity(), 5);
    ASSERT_GT(untilBirth(w), 0);
    const EPWindControl::Gust& g = w.GustAt(0);
    EXPECT_EQ(g.position, 5); // born at the start, then moved with the frame
    EXPECT_GE(g.power, 1);
    EXPECT_LT(g.power, 2);
    // Starting again keeps the gusts; the new speed moves them all.
    w.epStartWind(2, 1, 10);
    w.epProcess(1);
    EXPECT_TRUE(g.active);
    EXPECT_EQ(g.position, 15);
    // A gust leaves once past the goal.
    EPWindControl solo(0, 100);
    solo.epStartWind(2, 1, 5);
    ASSERT_GT(untilBirth(solo), 0);
    const EPWindControl::Gust& s = solo.GustAt(0);
    int frames = 0;
    while (s.active && frames < 100) {
        solo.epProcess(1);
        ++frames;
    }
    EXPECT_EQ(frames, 20); // 100 is still inside, 105 is past
}

TEST(EPWindControl, SpanAndSign) {
    expression::Randomizer::instance()->Seed(3);
    struct Case {
        float from, to, sign;
    } cases[] = {{0, 100, 1}, {100, 0, -1}};
    for (const Case& k : cases) {
        EPWindControl w(k.from, k.to);
        w.epStartWind(3, 3, 0.5f);
        ASSERT_GT(untilBirth(w), 0);
        float p = w.GustAt(0).position;
        EXPECT_EQ(w.GustAt(0).power, 3);
        struct Probe {
            float dx, push;
        } probes[] = {{0, 3}, {5.9f, 3}, {-5.9f, 3}, {6, 0}, {-6, 0}, {20, 0}};
        for (const Probe& q : probes)
            EXPECT_EQ(w.epWind(p + q.dx), k.sign * q.push) << k.from << " at " << q.dx;
    }
}

TEST(EPWindControl, BirthsAndTheGustTable) {
    expression::Randomizer::instance()->Seed(11);
    // Gusts that never arrive: the table fills and stays at 128.
    EPWindControl w(0, 1e9f);
    w.epStartWind(1, 2, 0.001f); // max below min still draws between them
    int births = 0;
    for (int i = 0; i < 1600; ++i) {
        int before = activeGusts(w);
        w.epProcess(1);
        births += activeGusts(w) - before;
    }
    EXPECT_GT(births, 60); // about one in sixteen frames
    EXPECT_LT(births, 128);
    for (int i = 0; i < 5000; ++i)
        w.epProcess(1);
    EXPECT_EQ(activeGusts(w), EPWindControl::kGusts);
    for (int i = 0; i < EPWindControl::kGusts; ++i) {
        EXPECT_GE(w.GustAt(i).power, 1);
        EXPECT_LE(w.GustAt(i).power, 2);
    }

    // A time too long to count frame by frame makes one attempt and goes on normally.
    EPWindControl big(0, 100);
    big.epStartWind(1, 1, 1);
    big.epProcess(1e30f);
    EXPECT_GT(untilBirth(big), 0);
}

TEST(EPWindControl, StopReverseAndDebug) {
    expression::Randomizer::instance()->Seed(5);
    EPWindControl w(0, 100);
    w.epStartWind(2, 2, 1);
    untilBirth(w);
    expression::EPPrimitive shapes;
    w.epRenderDebug(&shapes);
    ASSERT_EQ(shapes.lines.size(), 2u);
    EXPECT_EQ(shapes.lines[0].x2 - shapes.lines[0].x1, 32); // a cross of 8 x strength
    w.epReverseWind();
    EXPECT_EQ(w.From(), 100);
    EXPECT_EQ(w.To(), 0);
    EXPECT_EQ(w.Velocity(), -8);
    w.epStopWind();
    EXPECT_FALSE(w.Active());
    EXPECT_EQ(activeGusts(w), 0);
    EXPECT_EQ(w.epWind(w.GustAt(0).position), 0);
}

} // namespace
