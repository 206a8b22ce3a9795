#include "expression/EPSelectorControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using expression::EPSelectorControl;
using expression::EPTransitionControl;

// Three options (off 0, on 1) on their own transitions, stepped the way the player does:
// the selector first, then the transitions with the same time.
struct Rig {
    std::vector<std::unique_ptr<EPTransitionControl>> transitions;
    std::unique_ptr<EPSelectorControl> selector;

    explicit Rig(std::vector<std::pair<float, float>> offOn = {{0, 1}, {0, 1}, {0, 1}}) {
        EPSelectorControl::PresentParam p;
        for (auto& v : offOn) {
            transitions.emplace_back(new EPTransitionControl(1));
            p.options.push_back({transitions.back().get(), v.first, v.second});
        }
        selector.reset(new EPSelectorControl(p));
    }
    float step(float dt) {
        float out;
        selector->epProcess(out, dt);
        for (auto& t : transitions)
            t->epProcess(dt);
        return out;
    }
    std::vector<float> values() const {
        std::vector<float> v;
        for (auto& t : transitions)
            v.push_back(t->epGet());
        return v;
    }
};

void expectValues(const Rig& r, std::vector<float> want, const char* what) {
    std::vector<float> got = r.values();
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5) << what << " option " << i;
}

TEST(EPSelectorControl, StartsWithOptionZeroOn) {
    Rig r;
    expectValues(r, {1, 0, 0}, "fresh");
    EXPECT_EQ(r.step(1), 0);
    EXPECT_FALSE(r.selector->epRunning());
}

TEST(EPSelectorControl, SelectingMovesOnlyWhatHasToMove) {
    Rig r;
    r.selector->epSetCommand(2, 30, 1, false);
    EXPECT_EQ(r.step(1), 2); // the index reads at once
    for (int i = 1; i < 15; ++i)
        r.step(1);
    expectValues(r, {0.5f, 0, 0.5f}, "half way");
    EXPECT_FALSE(r.transitions[1]->epRunning());

    // Reselecting half way: each option moves over its remaining share of the duration.
    r.selector->epSetCommand(0, 30, 1, false);
    for (int i = 0; i < 15; ++i)
        r.step(1);
    expectValues(r, {1, 0, 0}, "back after 15");
    EXPECT_FALSE(r.transitions[0]->epRunning());
    EXPECT_TRUE(r.selector->epRunning()); // its own timer runs the full 30
    for (int i = 0; i < 15; ++i)
        r.step(1);
    EXPECT_FALSE(r.selector->epRunning());
}

TEST(EPSelectorControl, CommandRules) {
    // Queued commands wait for the timer; an unqueued one replaces the queue, even for the same index.
    Rig r;
    r.selector->epSetCommand(1, 10, 1, false);
    r.selector->epSetCommand(2, 10, 1, true);
    r.step(1);
    r.selector->epSetCommand(1, 10, 1, false);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(r.step(1), 1) << i;
    expectValues(r, {0, 1, 0}, "replaced");

    // Duration 0 selects at once and every option jumps.
    r.selector->epSetCommand(2.9f, 0, 1, false);
    expectValues(r, {0, 0, 1}, "at once");
    EXPECT_EQ(r.step(0), 2);

    // An index outside the options turns them all off.
    r.selector->epSetCommand(7, 0, 1, false);
    expectValues(r, {0, 0, 0}, "outside");
}

TEST(EPSelectorControl, QueuedCommandsFollowTheTimer) {
    Rig r;
    r.selector->epSetCommand(1, 4, 1, true);
    r.selector->epSetCommand(2, 4, 1, true);
    std::vector<float> out;
    for (int i = 0; i < 6; ++i)
        out.push_back(r.step(1));
    EXPECT_EQ(out, (std::vector<float>{1, 1, 1, 2, 2, 2}));
}

TEST(EPSelectorControl, Skip) {
    Rig r;
    r.selector->epSetCommand(1, 10, 1, false);
    r.selector->epSetCommand(2, 10, 1, true);
    r.step(1);
    r.selector->epSkip();
    EXPECT_EQ(r.selector->Selected(), 2);
    expectValues(r, {0, 0, 1}, "skip with a queue");

    r.selector->epSetCommand(0, 10, 1, false);
    r.step(2);
    r.selector->epSkip();
    expectValues(r, {1, 0, 0}, "skip while moving");
    EXPECT_FALSE(r.selector->epRunning());
}

TEST(EPSelectorControl, EqualOffAndOnUseTheWholeDuration) {
    Rig r({{0, 1}, {0.5f, 0.5f}});
    expectValues(r, {1, 0.5f}, "fresh"); // option 1 is off at 0.5 as well
    r.transitions[1]->epSetCommand(0.0f, 0, 1, false);
    r.selector->epSetCommand(1, 20, 1, false);
    for (int i = 0; i < 10; ++i)
        r.step(1);
    expectValues(r, {0.5f, 0.25f}, "half the duration");
}

TEST(EPSelectorControl, OptionsWithoutATransitionAreIgnored) {
    EPTransitionControl t(1);
    EPSelectorControl::PresentParam p;
    p.options.push_back({nullptr, 0, 1});
    p.options.push_back({&t, 0, 1});
    EPSelectorControl s(p);
    s.epSetCommand(1, 0, 1, false);
    EXPECT_EQ(t.epGet(), 1);
    EPSelectorControl::InternalParam snapshot;
    s.epSetCommand(0, 10, 1, true);
    s.epGetInternal(&snapshot);
    EPSelectorControl copy(p);
    copy.epSetInternal(&snapshot);
    EXPECT_TRUE(copy.epRunning());
    float out;
    copy.epProcess(out, 1);
    EXPECT_EQ(out, 0);
}

} // namespace
