// The main chapters' interpreter on a chapter of test tables: how long each step keeps the line
// locked and whether it unlocks (its U), a piece that was not built, the order within a row,
// the heroine's timelines, and a hook run again after a step back.

#include "StoryDriver.h"

#include "core/Util.h"
#include "engine/Sprite.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionPlayer.h"
#include "story/ChapterKit.h"
#include "story/NovelCharaSprite.h"
#include "story/NovelExpressionRender.h"
#include "story/StoryChapter.h"

#include <cmath>
#include <deque>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace chapter;

constexpr float kFrame = 1.0f / 60.0f;
// Longer than any step here: a line still locked then stays locked.
constexpr double kNever = 3.0;

// A picture, a side character, and a slot whose frame the sheets lack.
enum : int { Picture = kFirstSlot, Chara, Missing };

// The starting opacities matter to the tests: the heroine and the picture begin transparent, so
// that showing them is visible as a change, while the character begins opaque, which tells a fade
// from the current value apart from one that resets to 0.
const SceneryTable kScenery = {
    background("back000"),
    heroine().opacity(0),
    sprite(Picture, "vod_cg_picture02").scale(0.5f).opacity(0),
    character(Chara, "ooya_body", "ooya_face000").opacity(255),
    sprite(Missing, "no_such_frame"),
};
const SceneryTable kNoHeroine = {background("back000")};

const ChapterInfo kInfo = {"novel90", 11, &Util::addStoryFrame00, &Util::removeStoryFrame00, nullptr, nullptr,
                           ChapterInfo::Then::Movie, false};

// A main chapter on the test tables.
class CaseChapter : public StoryChapter {
public:
    static engine::Scene* createScene(const HookTable& hooks, const SceneryTable& scenery) {
        // The layer belongs to this function until init succeeds and it is handed over as
        // autoreleased. If init fails it is deleted here and the caller gets null; deleting null
        // is harmless when the allocation itself failed.
        auto* layer = new (std::nothrow) CaseChapter(hooks, scenery);
        if (layer && layer->init()) {
            return sceneOf(engine::autoreleased(layer));
        }
        delete layer;
        return nullptr;
    }
    // A call step: whether the row's lock was already set.
    void noteLock() { lockedAtCall = isInputLocked(); }
    // What a chapter's effect does at its end after a row that held its line.
    void showHeldLine() {
        // The qualified name runs the base class's line step directly, whatever the chapter's own
        // version would do. The locks go afterwards, because the row that held the line also
        // locked it.
        NovelBaseLayer::updateLabel();
        setLocks(false);
    }
    bool lockedAtCall = false;

private:
    CaseChapter(const HookTable& hooks, const SceneryTable& scenery) : StoryChapter(kInfo, scenery, hooks) {}
};

class ChapterInterpreterTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        writeSampleAsset("Ooya_Ooya.plist");
        writeSampleModels();
        writeScript("novel90", sampleScript("novel90", 5));
    }

    // The chapter with `steps` as the hook of line 1, at line 0.
    CaseChapter* chapterWith(const std::vector<Step>& steps, const SceneryTable& scenery = kScenery) {
        // The table is stored before the chapter gets a reference to it. A deque keeps references
        // to its elements valid when more are added at the end; a vector could move them and leave
        // a running chapter reading freed memory.
        tables.push_back({{{1}, steps}});
        return chapterOf(tables.back(), scenery);
    }
    CaseChapter* chapterOf(const HookTable& hooks, const SceneryTable& scenery = kScenery) {
        // Starting a story puts a new scene in place, so node pointers taken from an earlier
        // chapter must be fetched again from the layer returned here.
        startStory(CaseChapter::createScene(hooks, scenery));
        return runningLayer<CaseChapter>();
    }
    static bool playing(NovelExpressionRender* hero, const char* timeline) {
        // A missing heroine or player also counts as not playing. Tests that expect false
        // therefore need another check that the heroine exists, or that she was playing earlier.
        IExpressionPlayer* p = hero && hero->getHeroine() ? hero->getHeroine()->player() : nullptr;
        return p && p->IsTimelinePlaying(timeline);
    }

    // Hook tables outlive the chapters that read them.
    std::deque<HookTable> tables;
};

TEST_F(ChapterInterpreterTest, EachStepHoldsTheLockForItsLengthAndUnlocksUnlessItHasNoU) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double locked;
    };
    // Waits add to the length: 1.0 before a 0.5 s shake gives 1.5. Knocks add up too, 3 x 0.2 =
    // 0.6. Effects side by side do not: with lengths of 1.0 and 0.5 the shorter one unlocks at
    // 0.5, while a neighbour without U has no say. Instant steps such as a plain background change
    // never unlock, so a row with L and nothing timed stays locked.
    const Case cases[] = {
        {"bg F to G", {L, bgTo("back000", "back010")}, 1.0},
        {"X in", {L, in(Picture)}, 0.5},
        {"X in d", {L, in(Picture, 0.25f)}, 0.25},
        {"X out", {L, out(Chara)}, 0.5},
        {"X out, no U", {L, out(Chara).noU()}, kNever},
        {"X grows to s in d", {L, grows(Picture, 1.0f, 0.5f)}, 0.5},
        {"X grows, no U", {L, grows(Picture, 1.0f, 0.5f).noU()}, kNever},
        {"bump", {L, bump}, 0.2},
        {"knock 3", {L, knock(3)}, 0.6},
        {"shake", {L, shake()}, 0.5},
        {"shake d, a, 0", {L, shake(1.0f, 3.0f, 0.0f)}, 1.0},
        {"X shakes", {L, shakes(Chara, 0.5f, 5.0f)}, 0.5},
        {"a wait, then a step", {L, shake(0.5f, 3.0f).after(1.0f)}, 1.5},
        {"a wait, then a step without U", {L, in(Picture).noU().after(0.5f)}, kNever},
        {"pause d", {L, hold(1.0f)}, 1.0},
        {"X face F fade", {L, faceFade(Chara, "ooya_face003")}, 0.25},
        {"X fade-in", {L, fadeIn(Chara)}, 0.5},
        {"X fade-out", {L, fadeOut(Chara)}, 0.5},
        {"X zoom s (x, y)", {L, zoom(Chara, 0.75f, 240.0f, 120.0f)}, 1.0},
        {"hero in T", {L, heroIn("ki04")}, 0.5},
        {"hero out T", {L, heroOut("raku05")}, 0.5},
        {"hero fade-in", {L, heroFadeIn}, 0.5},
        {"hero fade-out", {L, heroFadeOut}, 0.5},
        {"the first effect to end unlocks", {L, in(Picture, 1.0f), grows(Picture, 1.0f, 0.5f)}, 0.5},
        {"an effect without U beside one with", {L, shake().noU(), in(Picture)}, 0.5},
        {"steps without a timed effect", {L, bg("back010"), on(Picture), face(Chara, "ooya_face002")}, kNever},
        {"an effect without L", {in(Picture)}, 0.0},
        // A piece that was not built: nothing runs, and its U comes after the effect's length.
        {"missing X in", {L, in(Missing)}, 0.5},
        {"missing X grows", {L, grows(Missing, 1.0f, 0.25f)}, 0.25},
        {"missing X out, no U", {L, out(Missing).noU()}, kNever},
        {"missing character's face fade", {L, faceFade(Missing, "ooya_face003")}, 0.25},
        {"missing character's fade-in", {L, fadeIn(Missing)}, 0.5},
        {"missing character's zoom", {L, zoom(Missing, 0.75f, 240.0f, 120.0f)}, 1.0},
        {"missing background's cross-fade", {L, bgTo("back000", "back010", Missing)}, 1.0},
        {"missing X shakes", {L, shakes(Missing, 0.5f, 5.0f)}, 0.5},
        {"a wait, then a missing X in", {L, in(Missing).after(0.5f)}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chapterWith(c.steps);
        EXPECT_NEAR(lockedAfterTap(kNever), c.locked, 1.5 * kFrame);
    }
}

TEST_F(ChapterInterpreterTest, WithoutAHeroineHerFadesStillUnlockAfterTheirLength) {
    // The steps after the fade address the heroine too. With none built they must do nothing, and
    // the fade's unlock must still arrive after 0.5 s.
    for (const Step& fade : {heroIn("ki04"), heroOut("ki04"), heroFadeIn, heroFadeOut}) {
        CaseChapter* chapter = chapterWith({L, fade, play("ki01"), once("ki02"), idle, heroOn}, kNoHeroine);
        ASSERT_EQ(chapter->getHeroine(), nullptr);
        EXPECT_NEAR(lockedAfterTap(kNever), 0.5, 1.5 * kFrame);
    }
}

TEST_F(ChapterInterpreterTest, TheLockComesFirstWhereverTheRowNamesIt) {
    // L is written last on purpose. The call step before it must already see the lock, so the
    // interpreter has to look for L before it runs the row's steps; the hold keeps the line locked
    // for the second check.
    CaseChapter* chapter = chapterWith({call(&CaseChapter::noteLock), hold(0.5f), L});
    tapWindow();
    EXPECT_TRUE(chapter->lockedAtCall);
    EXPECT_TRUE(inputLocked());
}

TEST_F(ChapterInterpreterTest, ABumpIsATenthOfASecondUpAndATenthBack) {
    CaseChapter* chapter = chapterWith({L, bump});
    tapWindow();
    advance(0.1);
    // At 0.1 s the layer is at its peak of 1.2, checked loosely because the motion is turning
    // there. At 0.2 s it must be back at 1.0 almost exactly, or repeated bumps would let the scale
    // drift.
    EXPECT_NEAR(chapter->getScale(), 1.2f, 0.01f);
    advance(0.1);
    EXPECT_NEAR(chapter->getScale(), 1.0f, 1e-4f);
    EXPECT_FALSE(inputLocked());
}

TEST_F(ChapterInterpreterTest, InFadesFromWhereTheNodeIsAndFadeInFromTransparent) {
    // The character starts at opacity 255. A fade from the current value would leave it there, so
    // a value below 40 right after the tap shows that fadeIn first reset it to 0.
    CaseChapter* chapter = chapterWith({fadeIn(Chara)});
    auto* chara = chapter->getNodeAs<NovelCharaSprite>(Chara);
    ASSERT_NE(chara, nullptr);
    tapWindow();
    EXPECT_LT(chara->getOpacity(), 40) << "a character's fade-in starts from 0";

    tables.push_back({{{1}, {in(Chara)}}});
    chapter = chapterOf(tables.back());
    // This is a new chapter with a new character; the pointer from the first one no longer
    // applies.
    chara = chapter->getNodeAs<NovelCharaSprite>(Chara);
    tapWindow();
    EXPECT_EQ(chara->getOpacity(), 255) << "an opaque node stays opaque through its own fade-in";
}

TEST_F(ChapterInterpreterTest, HeroInPlaysItsTimelineOnlyAfterTheFade) {
    CaseChapter* chapter = chapterWith({L, heroIn("ki04")});
    NovelExpressionRender* hero = chapter->getHeroine();
    ASSERT_NE(hero, nullptr);
    tapWindow();
    // Half of the 0.5 s fade has passed, and neither the player nor the current timeline name may
    // have changed yet. The next 0.3 s reach 0.55, just beyond its end.
    advance(0.25);
    EXPECT_FALSE(playing(hero, "ki04"));
    EXPECT_FALSE(hero->checkTimeLine("ki04"));
    advance(0.3);
    EXPECT_TRUE(playing(hero, "ki04"));
    EXPECT_TRUE(hero->checkTimeLine("ki04"));
    EXPECT_EQ(hero->getPictureOpacity(), 255);
}

TEST_F(ChapterInterpreterTest, HeroOnAndOffSetHerPictureAndTimelinesFollowTheCurrentOne) {
    tables.push_back({{{1}, {heroOn, play("ki01")}}, {{2}, {heroOff, idle}}, {{3}, {heroOn, once("ki04")}}});
    CaseChapter* chapter = chapterOf(tables.back());
    NovelExpressionRender* hero = chapter->getHeroine();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getPictureOpacity(), 0);
    next();
    EXPECT_EQ(hero->getPictureOpacity(), 255);
    EXPECT_EQ(hero->getCurrTimeLine(), "ki01");
    EXPECT_TRUE(playing(hero, "ki01"));
    next();
    EXPECT_EQ(hero->getPictureOpacity(), 0);
    EXPECT_EQ(hero->getCurrTimeLine(), "raku05");
    next();
    EXPECT_EQ(hero->getCurrTimeLine(), "ki04");
    EXPECT_TRUE(playing(hero, "ki04"));
}

TEST_F(ChapterInterpreterTest, BackOverAHookRunsItAgainWithoutRestartingAOnceTimeline) {
    // "ki04" lasts 1.5 s; once it is current, line 2's hook must not start it again.
    tables.push_back({{{1}, {heroOn, play("ki04")}}, {{2}, {L, once("ki04"), hold(0.5f)}}});
    CaseChapter* chapter = chapterOf(tables.back());
    NovelExpressionRender* hero = chapter->getHeroine();
    next();
    next();
    next();
    EXPECT_EQ(chapter->getLineIndex(), 4);
    press(StoryTalkWindow::Button::Back);
    EXPECT_EQ(chapter->getLineIndex(), 3) << "line 2 shown again";
    EXPECT_TRUE(inputLocked()) << "its lock is set again";
    EXPECT_TRUE(playing(hero, "ki04"));
    // Had Back restarted "ki04", it would have 1.5 s to run and would still be playing now. The
    // same second also outlasts the 0.5 s hold, so the lock set again by Back must be gone.
    advance(1.0);
    EXPECT_FALSE(playing(hero, "ki04")) << "the once step left her motion running to its end";
    EXPECT_FALSE(inputLocked());
}

TEST_F(ChapterInterpreterTest, AWaitingStepRunsOnlyAfterItsWait) {
    CaseChapter* chapter = chapterWith({L, on(Picture).after(0.5f), shakes(Chara, 0.25f, 5.0f).after(0.5f)});
    auto* picture = chapter->getNodeAs<engine::Sprite>(Picture);
    auto* chara = chapter->getNode(Chara);
    // The resting place is noted before the tap, to show that the shake starts late and puts the
    // character back where it stood.
    const engine::Vec2 at = chara->getPosition();
    tapWindow();
    // Both steps wait 0.5 s. At 0.45 nothing may have changed; at 0.6 the picture is on and the
    // shake is under way. The shake ends at 0.5 + 0.25 = 0.75, which is within the 0.25 s allowed
    // for the unlock below.
    advance(0.45);
    EXPECT_EQ(picture->getOpacity(), 0);
    EXPECT_EQ(chara->getPosition(), at);
    EXPECT_EQ(chapter->getPosition(), engine::Vec2(0.0f, 0.0f));
    advance(0.15);
    EXPECT_EQ(picture->getOpacity(), 255);
    EXPECT_NE(chara->getPosition(), at) << "the character shakes, not the layer";
    EXPECT_EQ(chapter->getPosition(), engine::Vec2(0.0f, 0.0f));
    EXPECT_TRUE(runUntilUnlocked(0.25));
    EXPECT_EQ(chara->getPosition(), at);
}

TEST_F(ChapterInterpreterTest, ARowThatHoldsItsLineLeavesItToTheChapter) {
    CaseChapter* chapter = chapterWith({L, holdLine});
    tapWindow();
    EXPECT_EQ(text(), "novel90 line 0");
    EXPECT_EQ(chapter->getLineIndex(), 1);
    EXPECT_EQ(backlog().size(), 1u);
    chapter->showHeldLine();
    EXPECT_EQ(text(), "novel90 line 1");
    EXPECT_EQ(chapter->getLineIndex(), 2);
    next(); // the next line step is the usual one again
    EXPECT_EQ(text(), "novel90 line 2");
    EXPECT_EQ(backlog().size(), 3u);
}

TEST_F(ChapterInterpreterTest, ALineWithoutAHookRunsNothingAndAPieceLeftOutIsNotBuilt) {
    tables.push_back({{{3}, {L, bump}}});
    CaseChapter* chapter = chapterOf(tables.back());
    // A piece whose frame is missing yields null instead of failing the whole chapter, and the
    // pieces beside it are still built.
    EXPECT_EQ(chapter->getNode(Missing), nullptr);
    EXPECT_NE(chapter->getNode(Picture), nullptr);
    EXPECT_EQ(lockedAfterTap(kNever), 0.0);
    EXPECT_EQ(lockedAfterTap(kNever), 0.0);
    EXPECT_NEAR(lockedAfterTap(kNever), 0.2, 1.5 * kFrame);
}

} // namespace
