// The home screen's two balloons: the idle balloon's count, its turns (a pose or the next line
// of an order shuffled once), and the answer balloon's five ticks and fade.

#include "HomeWidgetFixture.h"

#include "EngineHarness.h"
#include "core/GameSettings.h"
#include "main/ExpressionHuman.h"
#include "main/FukidashiQuesSprite.h"
#include "main/FukidashiSprite.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The shuffle of lines 0 … maxCount under the settings' generator seeded with `seed`.
std::vector<int> shuffled(int maxCount, uint32_t seed) {
    // The expected order is worked out here independently. mt19937 gives the same sequence for a
    // seed everywhere, so the result matches the balloon's only if its shuffle makes the first
    // draws from the settings' generator.
    std::mt19937 random(seed);
    std::vector<int> pool(maxCount + 1);
    for (int n = 0; n <= maxCount; ++n) {
        pool[n] = n;
    }
    std::vector<int> order;
    for (int left = maxCount + 1; left >= 1; --left) {
        const auto r = static_cast<std::ptrdiff_t>(random() % static_cast<uint32_t>(left));
        order.push_back(pool[r]);
        pool.erase(pool.begin() + r);
    }
    return order;
}

class IdleBalloonTest : public HomeWidgetFixture {
protected:
    static constexpr uint32_t kSeed = 777;

    // The balloon on the home screen's stand-in, its generator fixed first.
    FukidashiQuesSprite* balloonAtHome() {
        // The order matters: ending the settings drops the old generator, the seed is fixed before
        // a new one is made, and the balloon shuffles when it is created. A test with its own
        // lines must therefore write them before calling this.
        GameSettings::end();
        sys::test::fixSeed(kSeed);
        home = runFakeHome();
        FukidashiQuesSprite* balloon = FukidashiQuesSprite::create();
        home->addChild(balloon, 10);
        return balloon;
    }
    // Until the next turn (at most 40 s), then half a second into it: a line has faded in, a
    // pose stays at opacity 0. The line's text, or "" for a pose.
    std::string nextTurn(FukidashiQuesSprite* balloon) {
        // 160 quarters are 40 seconds, more than the 31 ticks a turn needs, so a balloon that
        // never turns ends the loop and fails the check below instead of hanging.
        for (int quarter = 0; quarter < 160 && !balloon->isVisible(); ++quarter) {
            quarterSteps(0.25);
        }
        EXPECT_TRUE(balloon->isVisible());
        quarterSteps(0.5);
        const std::string said = balloon->getOpacity() > 0 ? balloon->getLabelText() : "";
        quarterSteps(5.0); // over, and counting again
        return said;
    }
    FakeHome* home = nullptr;
};

// Starting the timer again resets the count: without that, the second stretch of 30 seconds would
// pass the thirty-first tick and show the balloon.
TEST_F(IdleBalloonTest, ItTurnsOnTheThirtyFirstTickAndAStrokeAtTheThirtiethStartsTheCountOver) {
    FukidashiQuesSprite* balloon = balloonAtHome();
    balloon->startTimer();
    quarterSteps(30.0);
    EXPECT_EQ(balloon->getIdleTicks(), 30);
    EXPECT_FALSE(balloon->isVisible());
    // What the home screen does around a counted stroke.
    balloon->stopTimer();
    balloon->startTimer();
    quarterSteps(30.0);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_EQ(home->takeCalls(), Calls{});
    quarterSteps(1.0);
    EXPECT_TRUE(balloon->isVisible()) << "a line or a pose: the heroine takes no touch either way";
    EXPECT_FALSE(balloon->isTimerRunning());
    const Calls calls = home->takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(calls[0].rfind("timeline ", 0), 0u);
}

// Six spoken lines make two full rounds of three, so comparing with order[n % 3] shows that the
// second round repeats the first without a new shuffle. Poses fall in between without using up a
// line; 30 of them end the loop.
TEST_F(IdleBalloonTest, ThreeLinesComeInAnOrderShuffledOnceThatCyclesAndPosesKeepTheirPlace) {
    writeIdleLines({{"a line,in two", "ki01"}, {"b line", "ai00"}, {"c line", "sample_02"}});
    FukidashiQuesSprite* balloon = balloonAtHome();
    const std::vector<int> order = shuffled(2, kSeed);
    EXPECT_EQ(balloon->getLineOrder(), order) << "the pool in ascending order, getRand(3), (2), (1)";
    const std::string texts[] = {"a line\nin two", "b line", "c line"};

    balloon->startTimer();
    std::vector<std::string> said;
    int poses = 0;
    while (said.size() < 6 && poses < 30) {
        const std::string line = nextTurn(balloon);
        if (line.empty()) {
            ++poses;
        } else {
            said.push_back(line);
        }
    }
    ASSERT_EQ(said.size(), 6u);
    for (size_t n = 0; n < said.size(); ++n) {
        EXPECT_EQ(said[n], texts[order[n % 3]]) << "turn " << n << " (commas as line breaks)";
    }
    EXPECT_GT(poses, 0) << "a pose one turn in three";
}

TEST_F(IdleBalloonTest, ALineShowsForFiveSecondsWhileSheSaysItAndAStopHidesItAtOnce) {
    writeIdleLines({{"only,line", "ki04"}});
    FukidashiQuesSprite* balloon = balloonAtHome();
    // Force a line: turns until one is said (a pose is 4 s, hidden at opacity 0).
    balloon->startTimer();
    for (int turn = 0; turn < 30; ++turn) {
        // The count stops one tick short of the turn, so the final second brings it about and the
        // checks start right at its beginning. After a pose, the 4 seconds below bring the balloon
        // back to counting from zero.
        quarterSteps(30.0);
        home->takeCalls();
        quarterSteps(1.0);
        // Poses leave the label alone, so the text appears only once the single line is being
        // said.
        if (balloon->getLabelText() == "only\nline") {
            break;
        }
        quarterSteps(4.0);
    }
    ASSERT_EQ(balloon->getLabelText(), "only\nline");
    EXPECT_TRUE(balloon->isVisible());
    // The fade-in takes half a second: partly clear after one quarter, fully opaque after two.
    quarterSteps(0.25);
    EXPECT_GT(balloon->getOpacity(), 0) << "fading in";
    EXPECT_LT(balloon->getOpacity(), 255);
    quarterSteps(0.25);
    EXPECT_EQ(balloon->getOpacity(), 255);
    EXPECT_EQ(balloon->getScale(), 1.0f);
    EXPECT_EQ(balloon->getRotation(), -90.0f);
    quarterSteps(3.0);
    EXPECT_TRUE(balloon->isVisible());
    // This falls 3.5 seconds into a line of five. The ten seconds that follow go past its normal
    // end, which must neither show the balloon again nor start the count.
    balloon->stopTimer();
    EXPECT_FALSE(balloon->isVisible()) << "hidden at once";
    EXPECT_EQ(balloon->getOpacity(), 0);
    quarterSteps(10.0);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_FALSE(balloon->isTimerRunning()) << "the line's end does not restart the count";
}

TEST_F(IdleBalloonTest, APoseLeavesTheBalloonVisibleButClearForFourSecondsAndWithoutLinesEveryTurnIsOne) {
    // The package has an entry but no count, so the line order is empty and every turn has to be a
    // pose.
    writePackageFile("question.plist", {{"novel000", "no count"}});
    FukidashiQuesSprite* balloon = balloonAtHome();
    EXPECT_TRUE(balloon->getLineOrder().empty());
    balloon->startTimer();
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        quarterSteps(31.0);
        EXPECT_TRUE(balloon->isVisible());
        EXPECT_EQ(balloon->getOpacity(), 0);
        EXPECT_EQ(balloon->getScale(), 0.0f);
        const Calls calls = home->takeCalls();
        ASSERT_EQ(calls.size(), 1u);
        // What follows the "timeline " prefix is the pose's name, which must be one of the idle
        // time lines.
        const std::string pose = calls[0].substr(std::string("timeline ").size());
        const auto* end = ExpressionHuman::kIdleTimeLines + ExpressionHuman::kIdleTimeLineCount;
        EXPECT_NE(std::find(ExpressionHuman::kIdleTimeLines, end, pose), end) << pose;
        // Checked on both sides of the limit: still visible at 3.75 seconds, hidden and counting
        // again at 4.
        quarterSteps(3.75);
        EXPECT_TRUE(balloon->isVisible());
        quarterSteps(0.25);
        EXPECT_FALSE(balloon->isVisible());
        EXPECT_TRUE(balloon->isTimerRunning());
    }
}

TEST_F(IdleBalloonTest, AfterItsEndItNeverCountsAgain) {
    FukidashiQuesSprite* balloon = balloonAtHome();
    balloon->startTimer();
    balloon->end();
    // A start after end must do nothing; 40 seconds would otherwise be enough for a turn.
    balloon->startTimer();
    quarterSteps(40.0);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_EQ(home->takeCalls(), Calls{});
}

class AnswerBalloonTest : public HomeWidgetFixture {
protected:
    // Hidden from the start, so a visible balloon later can only be the work of updateLabel.
    FukidashiSprite* balloon() {
        engine::Layer* layer = runPlainLayer();
        FukidashiSprite* answer = FukidashiSprite::create();
        layer->addChild(answer);
        answer->setVisible(false);
        return answer;
    }
};

// The whole run is six seconds: five ticks, a half-second wait at full opacity and a half-second
// fade. The tick count is already back at 0 when the wait begins, and the opacity returns to 255
// once hidden, so the next answer does not start out clear.
TEST_F(AnswerBalloonTest, AnAnswerShowsForFiveTicksThenWaitsHalfASecondAndFadesForHalfASecond) {
    FukidashiSprite* answer = balloon();
    answer->updateLabel(7, "Good,morning");
    EXPECT_TRUE(answer->isVisible());
    EXPECT_EQ(answer->getLabelText(), "Good\nmorning");
    quarterSteps(4.0);
    EXPECT_EQ(answer->getShownTicks(), 4);
    EXPECT_EQ(answer->getOpacity(), 255);
    quarterSteps(1.0);
    EXPECT_FALSE(answer->isTimerRunning()) << "the fifth tick";
    EXPECT_EQ(answer->getShownTicks(), 0);
    quarterSteps(0.5);
    EXPECT_EQ(answer->getOpacity(), 255) << "the wait";
    quarterSteps(0.25);
    EXPECT_TRUE(answer->isVisible());
    EXPECT_LT(answer->getOpacity(), 255);
    EXPECT_GT(answer->getOpacity(), 0);
    quarterSteps(0.25);
    EXPECT_FALSE(answer->isVisible());
    EXPECT_EQ(answer->getOpacity(), 255) << "ready for the next";
}

// The second answer does not extend the time. It arrives at tick 2, the count ends three ticks
// later, and the balloon is gone six seconds after the first, so the second text is seen for only
// four.
TEST_F(AnswerBalloonTest, ASecondAnswerChangesTheTextButTheCountGoesOn) {
    FukidashiSprite* answer = balloon();
    answer->updateLabel(0, "first");
    quarterSteps(2.0);
    answer->updateLabel(0, "second");
    EXPECT_EQ(answer->getLabelText(), "second");
    EXPECT_EQ(answer->getShownTicks(), 2);
    quarterSteps(3.0);
    EXPECT_FALSE(answer->isTimerRunning()) << "five ticks after the first";
    quarterSteps(1.0);
    EXPECT_FALSE(answer->isVisible());
}

TEST_F(AnswerBalloonTest, AfterItsEndNoAnswerShows) {
    FukidashiSprite* answer = balloon();
    // end is final here too: a later answer neither shows the balloon nor starts its timer.
    answer->end();
    answer->updateLabel(0, "late");
    EXPECT_FALSE(answer->isVisible());
    EXPECT_FALSE(answer->isTimerRunning());
}

} // namespace
