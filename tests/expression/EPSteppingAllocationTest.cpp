/*
 * Runs eight kinds of control side by side and checks that stepping them requests no memory after
 * a warm-up. The commands are set first, one step gets them started, the counters are reset, and
 * the measured loop follows. That order matters, because setting up and starting commands may
 * allocate.
 */
#include "CountingAllocator.h"
#include "expression/EPBustControl.h"
#include "expression/EPEyeControl.h"
#include "expression/EPLoopControl.h"
#include "expression/EPMouthControl.h"
#include "expression/EPPendControl.h"
#include "expression/EPRotateControl.h"
#include "expression/EPTransitionControl.h"
#include "expression/EPWindControl.h"
#include "expression/Randomizer.h"

#include <gtest/gtest.h>

namespace {

using namespace expression;

// Controls are stepped many times a frame: once their commands are under way, stepping takes
// nothing from the allocator.
TEST(ControlStepping, AllocatesNothingOnceUnderWay) {
    Randomizer::instance()->Seed(9);
    // Counting begins before the controls are built, and the inner scope destroys them before
    // live() is read at the end.
    testsupport::CountingAllocator counting;
    {
        EPTransitionControl colour(4);
        const float white[4] = {255, 255, 255, 255};
        // 600 frames outlast the warm-up and the 500 steps of 1.1, 551.1 frames together, so the
        // commands are still running when the loop ends.
        colour.epSetCommand(white, 600, 1, false);
        EPRotateControl rotation;
        rotation.epSetCommand(3, 600, 1, false);
        EPEyeControl::PresentParam eyeParam;
        eyeParam.endFrame = 10;
        // Equal limits fix the blink interval at 20 frames, so blinks fall inside the measured
        // loop.
        eyeParam.blinkIntervalMin = eyeParam.blinkIntervalMax = 20;
        eyeParam.blinkFrameCount = 10;
        eyeParam.blinkEnabled = 1;
        eyeParam.graph.lines.push_back({0, 10});
        eyeParam.graph.lines.push_back({20, 30});
        eyeParam.graph.crosses.push_back({10, 25});
        EPEyeControl eye(eyeParam);
        // 28 lies on the second line, so the eye has to get there from the first by way of the
        // cross.
        eye.epSetCommand(28, 600, 1, false);
        EPMouthControl mouth(0);
        mouth.epSetTalk(1, 600, 1, false);
        EPLoopControl::PresentParam loopParam;
        loopParam.transitions.push_back({0, 1, 30});
        loopParam.transitions.push_back({1, 0, 30});
        EPLoopControl loop(loopParam);
        // Declared before the pendulum that is given its address, so it is destroyed after it.
        EPWindControl wind(0, 100);
        wind.epStartWind(2, 1, 1);
        EPBustControl bust(EPBustControl::PresentParam{0.5f, 0.1f, 0.2f, 1, 1});
        EPPendControl::PresentParam pendParam;
        pendParam.length[0] = pendParam.length[1] = 10;
        pendParam.gravity = 0.3f;
        EPPendControl pend(pendParam);
        pend.epUpdateWind(&wind);

        float out[4], a, b, c;
        // The first steps start the commands (the eye searches its route).
        colour.epProcess(out, 1.1f);
        rotation.epProcess(a, 1.1f);
        eye.epProcess(a, 1.1f);
        mouth.epProcess(a, b, 1.1f);

        // Drops the counts from construction and warm-up. The loop, wind, bust and pendulum had no
        // warm-up step, so even their first one must not allocate.
        testsupport::CountingAllocator::resetCounts();
        for (int i = 0; i < 500; ++i) {
            colour.epProcess(out, 1.1f);
            rotation.epProcess(a, 1.1f);
            eye.epProcess(a, 1.1f);
            mouth.epProcess(a, b, 1.1f);
            loop.epProcess(out, 1.1f);
            wind.epProcess(1.1f);
            bust.epProcess(1, 2, a, b, 0, 0, 1.1f, 1, 0);
            pend.epProcess(1, 2, a, b, c, 0, 0, 1.1f, 1, 0);
        }
        EXPECT_EQ(testsupport::CountingAllocator::allocations(), 0);
    }
    EXPECT_EQ(testsupport::CountingAllocator::live(), 0);
}

} // namespace
