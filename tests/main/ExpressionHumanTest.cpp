// The heroine of the home screen: strokes measured in view pixels on her face, reactions to a
// tap on her bust or legs, her combo reaction, the timelines her player plays, what she tells
// the home screen (each touch begun is ended once), her snapshot, and the heart of a stroke.

#include "HomeWidgetFixture.h"

#include "EngineHarness.h"
#include "core/GameSettings.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLRenderer.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionPlayer.h"
#include "gl/Png.h"
#include "main/GameLayer.h"
#include "main/HeartSprite.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// Points in view pixels (the frame's 640 x 960, y down) inside each zone and outside them all.
const engine::Vec2 kFace(320, 200);
// View pixels are two to a design unit and run downwards, so (x, y) is the design point (x / 2,
// 480 - y / 2). This one is (160, 230), inside the bust zone that spans y 200 to 260; the face
// point is (160, 380) and the legs point (160, 100).
const engine::Vec2 kBust(320, 500);
const engine::Vec2 kLegs(320, 760);
// Design point (20, 460), which is above the face zone's top at 434 and so in none of the three
// zones.
const engine::Vec2 kNowhere(40, 40);

std::string voiceFile(int n) {
    char name[32];
    std::snprintf(name, sizeof(name), "main_%03d.mp3", n);
    return name;
}

// Touches of one finger at view points, a frame each.
void down(const engine::Vec2& view) {
    // Every touch is followed by one frame, so it is dealt with before the next is sent. The clock
    // moves on with it, which counts in the tests that wait for exact moments.
    engine::test::touchBegan(view);
    engine::test::step();
}
void moveTo(const engine::Vec2& view) {
    engine::test::touchMoved(view);
    engine::test::step();
}
void up(const engine::Vec2& view) {
    engine::test::touchEnded(view);
    engine::test::step();
}
void tapAt(const engine::Vec2& view) {
    down(view);
    up(view);
}
// Down on the face, then `moves` movements of `dx` view pixels back and forth; the finger
// stays down where this returns.
engine::Vec2 rub(int moves, float dx) {
    down(kFace);
    engine::Vec2 at = kFace;
    for (int i = 0; i < moves; ++i) {
        // Even moves go out by dx and odd ones come back, so each covers dx and the finger stays
        // on the face. An even number of moves ends at kFace and an odd number at kFace.x + dx.
        at = engine::Vec2(kFace.x + (i % 2 == 0 ? dx : 0.0f), kFace.y);
        moveTo(at);
    }
    // The caller needs this point to lift the finger without a further movement. Releasing
    // anywhere else adds the distance from here to the rub.
    return at;
}

// Render textures draw into their frame buffers on the drawing renderer only; the scene tests'
// renderer draws nothing else.
struct DrawingRenderer {
    // Tied to a scope: the drawing renderer is in place while the object lives, and the destructor
    // puts a plain one back even when an assertion ends the test early. A test declares it first,
    // before anything is built or drawn.
    DrawingRenderer() { engine::Director::getInstance()->setRenderer(new engine::GLRenderer()); }
    ~DrawingRenderer() { engine::Director::getInstance()->setRenderer(new engine::Renderer()); }
};

class HeroineTest : public HomeWidgetFixture {
protected:
    void SetUp() override {
        HomeWidgetFixture::SetUp();
        writeHeroine();
        // With no touches left she takes no strokes at all, so every test starts with some.
        GameSettings::sharedSettings()->setLeftTouches(30);
    }
    ExpressionHuman* heroineOn(engine::Node* parent, const std::string& model = GameLayer::kHeroineModel) {
        ExpressionHuman* human = ExpressionHuman::create(model);
        // Creating her does not register her for touches; without this call she would stand there
        // and ignore the finger. She is returned as a plain pointer that the parent keeps alive.
        human->addEvents();
        parent->addChild(human, 1);
        return human;
    }
    static bool playing(const ExpressionHuman* human, const char* timeline) {
        // Needs a character with a player. It must not be called for a heroine created without her
        // model, nor after end(), when player() is null.
        return human->getCharacter()->player()->IsTimelinePlaying(timeline);
    }
    // The voices played since the last look.
    std::vector<std::string> voices() {
        // Reading also empties the record. Some tests call this and drop the result, just to
        // forget what was played before the step they look at.
        std::vector<std::string> out = soundCalls("playEffect");
        audio()->clearCalls();
        return out;
    }
};

TEST_F(HeroineTest, StandsWaitingWithHerCursorHiddenAndHerZonesFromTheWindow) {
    ExpressionHuman* human = heroineOn(runFakeHome());
    ASSERT_NE(human->getCharacter(), nullptr);
    EXPECT_EQ(human->getCharacter()->getPosition(), engine::Vec2(0, -180));
    EXPECT_TRUE(playing(human, ExpressionHuman::kWaitTimeLine));
    EXPECT_FALSE(human->getHand()->isVisible());
    EXPECT_EQ(human->getZone(), ExpressionHuman::kNone);
    // Zones are in design units with y upwards. The face zone's centre is (70 + 90, 314 + 60) =
    // (160, 374), the point the screenshot test looks at.
    EXPECT_EQ(ExpressionHuman::zoneRect(ExpressionHuman::kFace), engine::Rect(70, 314, 180, 120));
    EXPECT_EQ(ExpressionHuman::zoneRect(ExpressionHuman::kBust), engine::Rect(90, 200, 140, 60));
    EXPECT_EQ(ExpressionHuman::zoneRect(ExpressionHuman::kLegs), engine::Rect(10, 21, 300, 150));
}

TEST_F(HeroineTest, EveryFiveHundredViewPixelsRubbedOnHerFaceIsOneStroke) {
    struct Case {
        const char* name;
        int moves;
        float dx;
        int strokes;
    };
    // A stroke needs a sum above 500, and the sum then starts again at 0. Seven moves of 143 show
    // this: the fourth makes 572 and counts, the last three make 429. Carrying the spare 72 over
    // would give 501 and a second stroke. The sum is cut to a whole number at each addition, so
    // 1.5 adds 1 and 0.9 adds nothing.
    const Case cases[] = {
        {"501 pixels", 3, 167, 1},
        {"500 pixels", 4, 125, 0},
        {"1,002 pixels", 6, 167, 2},
        {"1,001 pixels: the sum starts again after a count", 7, 143, 1},
        {"moves under a pixel never add", 700, 0.9f, 0},
        {"truncated at every addition: 501 moves of 1.5", 501, 1.5f, 1},
        {"500 moves of 1.5", 500, 1.5f, 0},
    };
    FakeHome* home = runFakeHome();
    ExpressionHuman* human = heroineOn(home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home->takeCalls();
        const engine::Vec2 at = rub(c.moves, c.dx);
        // Read while the finger is still down, so these strokes come from movements alone. Lifting
        // it at the same point then adds no distance.
        EXPECT_EQ(home->strokes(), c.strokes);
        EXPECT_TRUE(human->getHand()->isVisible());
        up(at);
        EXPECT_FALSE(human->getHand()->isVisible());
        const Calls calls = home->takeCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), "begin");
        EXPECT_EQ(calls.back(), "end");
        if (c.strokes == 2) {
            EXPECT_EQ(calls, (Calls{"begin", "stroke 1", "stroke 2", "end"})) << "numbered within the finger-down";
        }
    }
}

TEST_F(HeroineTest, TheReleaseCountsItsLastMoveAfterTellingTheHomeScreen) {
    FakeHome* home = runFakeHome();
    heroineOn(home);
    // Two moves make 334, short of a stroke. The release, 167 further on, brings the sum to 501,
    // so the stroke is reported after "end". The home screen has to accept a stroke once the touch
    // is over.
    rub(2, 167);
    up(engine::Vec2(kFace.x + 167, kFace.y));
    EXPECT_EQ(home->takeCalls(), (Calls{"begin", "end", "stroke 1"}));
    // The release at view (487, 200) is the design point (487 / 2, 480 - 200 / 2) = (243.5, 380).
    EXPECT_EQ(home->strokePoints.at(0), engine::Vec2(243.5f, 380)) << "at the design point of the release";
}

TEST_F(HeroineTest, WhereATouchBeganDecidesWhatItCanDo) {
    FakeHome* home = runFakeHome();
    ExpressionHuman* human = heroineOn(home);

    // From the bust onto the face: rubbing there counts nothing.
    down(kBust);
    EXPECT_EQ(human->getZone(), ExpressionHuman::kBust);
    // Rubs for more than 1,100 pixels on the face, ample for a stroke. Nothing counts, because the
    // zone was fixed as the bust when the finger came down.
    for (int i = 0; i < 8; ++i) {
        moveTo(engine::Vec2(kFace.x + (i % 2) * 160, kFace.y));
    }
    up(kFace);
    EXPECT_EQ(home->takeCalls(), (Calls{"begin", "end"}));

    // From the face onto the bust: no longer followed, not even back on the face.
    down(kFace);
    moveTo(kBust);
    // Leaving the face gives the touch up at once, cursor included, and returning does not take it
    // up again. The home screen still gets one "begin" and one "end" for the whole finger-down,
    // however it wanders afterwards.
    EXPECT_FALSE(human->isTouching());
    EXPECT_FALSE(human->getHand()->isVisible());
    for (int i = 0; i < 8; ++i) {
        moveTo(engine::Vec2(kFace.x + (i % 2) * 160, kFace.y));
    }
    up(kFace);
    EXPECT_EQ(home->takeCalls(), (Calls{"begin", "end"}));
    EXPECT_FALSE(human->isReacting()) << "a face touch released on the bust is no tap";
}

TEST_F(HeroineTest, SheTakesNoTouchWithoutTouchesLeftOrUnderABalloonOrTheQuestions) {
    FakeHome* home = runFakeHome();
    ExpressionHuman* human = heroineOn(home);
    GameSettings::sharedSettings()->setLeftTouches(0);
    rub(6, 167);
    up(kFace);
    // With no touches left the home screen is still told of the touch, in a pair. Under a balloon
    // or the questions it hears nothing at all, as the loop below checks.
    EXPECT_EQ(home->takeCalls(), (Calls{"begin", "end"})) << "not claimed: at once";
    EXPECT_FALSE(human->getHand()->isVisible()) << "no cursor";

    GameSettings::sharedSettings()->setLeftTouches(30);
    // Goes through the three flags by pointer to member, so each gets the same checks. A flag is
    // cleared again at the end of its round; otherwise the next round would pass because of the
    // one before it.
    for (bool FakeHome::*shown : {&FakeHome::answerBalloon, &FakeHome::idleBalloon, &FakeHome::quesDialog}) {
        home->*shown = true;
        rub(6, 167);
        up(kFace);
        tapAt(kBust);
        EXPECT_TRUE(home->takeCalls().empty());
        EXPECT_FALSE(human->getHand()->isVisible());
        EXPECT_FALSE(human->isReacting());
        home->*shown = false;
    }
}

TEST_F(HeroineTest, ATapOnHerBustReleasedThereAlwaysPlaysABustReactionWithItsVoice) {
    const uint32_t seed = 77;
    // Util::end() drops the shared generator, and the next use makes one from the seed fixed here.
    // Fixing the seed without it would leave a generator already in use as it was.
    Util::end();
    sys::test::fixSeed(seed);
    FakeHome* home = runFakeHome();
    ExpressionHuman* human = heroineOn(home);
    // The same draws, made again.
    std::vector<int> rows;
    {
        Util::end();
        sys::test::fixSeed(seed);
        for (int i = 0; i < 3; ++i) {
            // Predicts the rows by making her draws beforehand, in the same order and range. The
            // generator is then started again from the same seed, after she has been created, so
            // her three taps repeat these numbers.
            rows.push_back(Util::sharedUtil()->getRandInt(0, ExpressionHuman::kBustRows - 1));
        }
        Util::end();
        sys::test::fixSeed(seed);
    }
    for (int row : rows) {
        SCOPED_TRACE(row);
        const ExpressionHuman::Reaction& r = ExpressionHuman::kBustReactions[row];
        voices();
        tapAt(kBust);
        EXPECT_TRUE(human->isReacting());
        EXPECT_TRUE(playing(human, r.timeLine));
        EXPECT_EQ(voices(), std::vector<std::string>{voiceFile(r.voice)});
        // The "end" is held back. The home screen counts her as touched for the whole reaction and
        // its rest, and hears "end" once that is over.
        EXPECT_EQ(home->takeCalls(), (Calls{"begin", "bust or legs"}));
        advance(r.duration + 0.05);
        EXPECT_TRUE(playing(human, ExpressionHuman::kWaitTimeLine));
        // Her pose goes back to waiting when the reaction's time is up, yet she stays in the
        // reaction for kReactionRest longer. The two states end at different times and must not be
        // taken for one.
        EXPECT_TRUE(human->isReacting()) << "a second more";
        advance(ExpressionHuman::kReactionRest);
        EXPECT_FALSE(human->isReacting());
        EXPECT_EQ(home->takeCalls(), (Calls{"end"}));
    }
}

TEST_F(HeroineTest, ALegsReactionIsTheSecondDrawAndABustTapReleasedOnTheLegsIsNone) {
    const uint32_t seed = 5;
    Util::end();
    sys::test::fixSeed(seed);
    // The row for the legs comes from the second draw, so the first is made here, in the bust's
    // range, and dropped. She is created after the seed is fixed again, so any draw made while
    // creating her would shift the row expected here.
    Util::sharedUtil()->getRandInt(0, ExpressionHuman::kBustRows - 1);
    const int row = Util::sharedUtil()->getRandInt(0, ExpressionHuman::kLegsRows - 1);
    Util::end();
    sys::test::fixSeed(seed);
    FakeHome* home = runFakeHome();
    ExpressionHuman* human = heroineOn(home);

    down(kBust);
    // The finger goes down on the bust and comes up on the legs. A tap needs both in the same
    // zone, so neither reaction plays, and the touch is closed with a plain "end".
    moveTo(kLegs);
    up(kLegs);
    EXPECT_FALSE(human->isReacting());
    EXPECT_EQ(home->takeCalls(), (Calls{"begin", "end"}));

    const ExpressionHuman::Reaction& r = ExpressionHuman::kLegsReactions[row];
    voices();
    tapAt(kLegs);
    EXPECT_TRUE(playing(human, r.timeLine));
    EXPECT_EQ(voices(), std::vector<std::string>{voiceFile(r.voice)});
}

TEST_F(HeroineTest, DuringAReactionAndASecondAfterSheIgnoresEveryTouch) {
    FakeHome* home = runFakeHome();
    ExpressionHuman* human = heroineOn(home);
    human->changeReaction("do02", 4.6f, 13);
    // Clears what starting the reaction told the home screen, so the checks below see just what
    // the touches cause.
    home->takeCalls();
    // The reaction takes 4.6 seconds and the rest one more, until 5.6. The touches are made from
    // 5.1 on and take a few frames; the 0.6 after them passes the end of the rest.
    advance(4.6 + 0.5);
    rub(6, 167);
    up(kFace);
    tapAt(kBust);
    EXPECT_EQ(home->strokes(), 0);
    EXPECT_EQ(home->takeCalls(), Calls{}) << "not even begun";
    advance(0.6);
    EXPECT_EQ(home->takeCalls(), (Calls{"end"}));
    rub(6, 167);
    up(kFace);
    EXPECT_EQ(home->strokes(), 2);
}

TEST_F(HeroineTest, DuringTheComboOnlyHerFaceTakesStrokes) {
    FakeHome* home = runFakeHome();
    ExpressionHuman* human = heroineOn(home);
    voices();
    human->touchHappyTimeLine();
    EXPECT_TRUE(playing(human, ExpressionHuman::kComboTimeLine));
    advance(ExpressionHuman::kComboVoiceDelay + 0.05);
    EXPECT_EQ(voices(), std::vector<std::string>{voiceFile(ExpressionHuman::kComboVoice)});

    tapAt(kBust);
    tapAt(kNowhere);
    EXPECT_FALSE(human->isReacting());
    // Touches off her face during the combo are not claimed, but each is still reported as a pair.
    // Without the "end" the home screen would go on holding its idle count.
    EXPECT_EQ(home->takeCalls(), (Calls{"begin", "end", "begin", "end"})) << "not claimed";

    rub(3, 167);
    moveTo(kNowhere);
    up(kNowhere);
    EXPECT_EQ(home->takeCalls(), (Calls{"begin", "stroke 1", "end"})) << "a followed touch ends off her face";

    advance(ExpressionHuman::kComboPose);
    EXPECT_TRUE(playing(human, ExpressionHuman::kWaitTimeLine));
    // As with a reaction, the pose ends before the state does: she is waiting again, but the combo
    // lasts for kComboRest more, and until then a tap on her bust is refused.
    EXPECT_TRUE(human->isComboPlaying());
    advance(ExpressionHuman::kComboRest);
    EXPECT_FALSE(human->isComboPlaying());
    tapAt(kBust);
    EXPECT_TRUE(human->isReacting());
}

TEST_F(HeroineTest, AfterANewTimelineSheWaitsAgainOnlyOnceNothingPlays) {
    ExpressionHuman* human = heroineOn(runFakeHome());
    human->changeTimeLine("ki01"); // one second long
    EXPECT_TRUE(playing(human, "ki01"));
    // The timeline itself is over after a second, but the return to waiting is not tied to its
    // end. It comes at kBackToWait, so the check sits 0.1 before that time and then 0.1 after it.
    advance(ExpressionHuman::kBackToWait - 0.1);
    EXPECT_FALSE(playing(human, ExpressionHuman::kWaitTimeLine));
    advance(0.2);
    EXPECT_TRUE(playing(human, ExpressionHuman::kWaitTimeLine));

    human->changeTimeLine("raku02"); // loops
    advance(ExpressionHuman::kBackToWait + 0.1);
    // At the same moment a looping timeline is still playing, so she is left in it. The return to
    // waiting happens only if nothing plays when the time comes.
    EXPECT_TRUE(playing(human, "raku02"));
    EXPECT_FALSE(playing(human, ExpressionHuman::kWaitTimeLine));
}

TEST_F(HeroineTest, OutsideTheHomeScreenShePlaysButCountsNothing) {
    ExpressionHuman* human = heroineOn(runPlainLayer());
    rub(6, 167);
    // Looked at with the finger still down. Her parent is a plain layer here, so she follows the
    // touch and shows her reactions, but has no home screen to report to and counts no strokes.
    EXPECT_TRUE(human->isTouching()) << "claimed";
    EXPECT_EQ(human->getStrokeCount(), 0);
    up(kFace);
    tapAt(kBust);
    EXPECT_TRUE(human->isReacting());
}

TEST_F(HeroineTest, WithoutHerModelSheStillTakesStrokesAndHerSnapshotIsEmpty) {
    DrawingRenderer drawing;
    FakeHome* home = runFakeHome();
    ExpressionHuman* human = heroineOn(home, "missing.psb");
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->getCharacter(), nullptr);
    // Each of these calls would use the character, and there is none, so they must simply do
    // nothing. The six seconds after them let any delayed return to waiting come due as well.
    human->changeTimeLine("ki01");
    human->touchHappyTimeLine();
    human->ePause();
    human->eResume();
    advance(6.0);
    rub(3, 167);
    up(kFace);
    // Three moves make 501 and one stroke. The release back at kFace adds 167 to a sum that has
    // started again at 0, so no second one follows.
    EXPECT_EQ(home->strokes(), 1);

    engine::RenderTexture* still = human->makeTexture();
    ASSERT_NE(still, nullptr);
    // makeTexture() only queues the drawing. It is carried out by render(), so the pixels can be
    // read back only after this call.
    engine::Director::getInstance()->getRenderer()->render();
    const gl::Image picture = still->newImage();
    ASSERT_EQ(picture.width, 640);
    bool empty = true;
    // Four bytes to a pixel, with the alpha last: starting at 3 and going on by 4 looks at the
    // alpha values alone.
    for (size_t i = 3; i < picture.rgba.size(); i += 4) {
        empty = empty && picture.rgba[i] == 0;
    }
    EXPECT_TRUE(empty);
}

TEST_F(HeroineTest, HerSnapshotCoversTheWindowAtTheFramesPixels) {
    DrawingRenderer drawing;
    ExpressionHuman* human = heroineOn(runFakeHome());
    advance(0.1);
    engine::RenderTexture* still = human->makeTexture();
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->getPixelsWide(), 640);
    EXPECT_EQ(still->getPixelsHigh(), 960);
    // The texture has the frame's 640 by 960 pixels, so half scale makes it 320 by 480 design
    // units. Placed at (160, 240) it covers the window exactly.
    EXPECT_EQ(still->getScaleX(), 0.5f);
    EXPECT_EQ(still->getScaleY(), 0.5f);
    EXPECT_EQ(still->getPosition(), engine::Vec2(160, 240));
    engine::Director::getInstance()->getRenderer()->render();
    // Rows of the picture count from the top at two pixels to a unit. The face zone's centre (160,
    // 374) is therefore the pixel (320, 2 * (480 - 374)) = (320, 212).
    const gl::Image picture = still->newImage();
    // Her face, 180 frame pixels below where the model has it, is drawn; the corner is not.
    EXPECT_GT(picture.pixel(320, 212)[3], 0);
    EXPECT_EQ(picture.pixel(5, 5)[3], 0);
}

TEST_F(HeroineTest, HerEndReleasesTheCharacterAndTheListener) {
    ExpressionHuman* human = heroineOn(runFakeHome());
    human->end();
    // The character object stays after end(), but its player is gone. Code that reaches for the
    // player has to allow for null from then on.
    EXPECT_TRUE(human->getCharacter()->isEnded());
    EXPECT_EQ(human->getCharacter()->player(), nullptr);
    EXPECT_TRUE(human->getEventDispatcher()->getListenersForTarget(human).empty());
    human->changeTimeLine("ki01"); // harmless
    // Long enough for a delayed return to waiting to come due, which must not touch the player
    // released above.
    advance(6.0);
}

TEST_F(HeroineTest, AHeartRisesAndFadesForASecondAndGoes) {
    engine::Layer* layer = runPlainLayer();
    HeartSprite* heart = HeartSprite::create();
    ASSERT_NE(heart, nullptr);
    heart->setPosition(100, 200);
    heart->startAnimation();
    layer->addChild(heart);
    // The heart rises 80 in its second, so halfway it has gone 40, from 200 to 240, and half its
    // opacity of 255 is left.
    engine::test::advanceExact(0.5);
    EXPECT_NEAR(heart->getPositionY(), 240, 1);
    EXPECT_NEAR(heart->getOpacity(), 128, 3);
    // Completes the second and adds one more frame, by which time the heart has taken itself off
    // the layer.
    engine::test::advanceExact(0.5 + engine::test::kBinaryFrame);
    EXPECT_TRUE(layer->getChildren().empty());
}

// On the real home screen: what a player does, and the idle balloon, whose count waits while
// she is touched and runs again once she is left alone.
class HeroineAtHomeTest : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        writeHomePackage();
        writeHeroine();
        finishTutorials();
        GameSettings::sharedSettings()->setLeftTouches(30);
    }
    GameLayer* enterHome() {
        runScene(GameLayer::createScene());
        // The scene comes in through a transition, and the home layer is the running one only
        // after it has finished.
        finishTransition();
        return runningLayer<GameLayer>();
    }
};

TEST_F(HeroineAtHomeTest, RubbingHerFaceSpendsTouchesAndShowsHearts) {
    GameLayer* home = enterHome();
    rub(12, 167);
    up(kFace);
    // Twelve moves of 167 make a stroke at every third, four in all, and each spends one touch: 30
    // - 4 = 26. The whole rub takes a few frames, so the hearts, which last a second, are all
    // still there to be counted.
    EXPECT_EQ(GameSettings::sharedSettings()->getLeftTouches(), 26);
    int hearts = 0;
    for (engine::Node* child : home->getChildren()) {
        hearts += dynamic_cast<HeartSprite*>(child) != nullptr;
    }
    EXPECT_EQ(hearts, 4);
    EXPECT_NE(home->getHuman()->getChildByTag(ExpressionHuman::kStreakTag), nullptr) << "the finger's trail";
}

TEST_F(HeroineAtHomeTest, TheIdleCountRunsAgainAfterEveryTouchSheWasToldOf) {
    GameLayer* home = enterHome();
    FukidashiQuesSprite* idle = home->getIdleBalloon();
    ASSERT_TRUE(idle->isTimerRunning());
    tapAt(kNowhere);
    EXPECT_TRUE(idle->isTimerRunning()) << "after a stray tap";

    // The combo has to be running for the release below. In it she follows a touch on her face
    // even when the finger leaves it, and that release off her face must start the idle count
    // again.
    home->getHuman()->touchHappyTimeLine();
    down(kFace);
    EXPECT_FALSE(idle->isTimerRunning()) << "held while she is touched";
    moveTo(kNowhere);
    up(kNowhere);
    EXPECT_TRUE(idle->isTimerRunning()) << "after a release off her face during the combo";

    tapAt(kBust);
    EXPECT_TRUE(idle->isTimerRunning()) << "a bust tap during the combo is not taken";
}

TEST_F(HeroineAtHomeTest, TheShareScreenshotShowsHerFromHerSnapshot) {
    DrawingRenderer drawing;
    GameLayer* home = enterHome();
    home->twitterTapped();
    // One frame is needed for her snapshot and the screenshot to be drawn and the picture to be
    // handed to the host; before it there is no file to read.
    advance(1.0 / 60.0);
    ASSERT_EQ(hostCallCount("showTwitterJni"), 1);
    const gl::Image picture = gl::readPng(writable + GameLayer::kShareFile);
    ASSERT_EQ(picture.width, 320);
    ASSERT_EQ(picture.height, 480);
    // Her face, at the design point her face zone centres on: the sample heroine's skin.
    const uint8_t* face = picture.pixel(160, 480 - 374);
    // The picture is 320 by 480, one pixel to a design unit, with rows from the top, so row 480 -
    // 374 = 106 is on her face. The colours may be off by 4 at most, but the alpha must be full:
    // the screenshot is opaque, unlike her snapshot.
    EXPECT_NEAR(face[0], 0xF6, 4);
    EXPECT_NEAR(face[1], 0xD7, 4);
    EXPECT_NEAR(face[2], 0xC3, 4);
    EXPECT_EQ(face[3], 255);
}

} // namespace
