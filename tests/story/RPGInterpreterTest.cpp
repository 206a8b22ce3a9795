// The RPG chapters' interpreter on a chapter of test tables, once with members that notify and
// once with members that do not: how long each step keeps the line locked (the RPG bump's rest,
// the U of face fades and slides only where the members notify, a member that was not built),
// and what the members' steps do to them.

#include "StoryDriver.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "story/RPGStoryChapter.h"
#include "story/RPGStoryCharaFace.h"
#include "story/RPGStoryCharaSprite.h"

#include <deque>
#include <new>
#include <vector>

namespace {

using namespace chapter;

constexpr float kFrame = 1.0f / 60.0f;
// Longer than any step here: a line still locked then stays locked.
constexpr double kNever = 3.0;

// Two members, and one whose body the sheet lacks.
enum : int { Zud = kFirstSlot, Darur, Missing };

const SceneryTable kScenery = {
    background("back400"),
    member(Zud, 0, 5).z(2),
    member(Darur, 1).z(1).opacity(0),
    member(Missing, 7),
};

using Info = RPGChapterInfo;
const Info kNotifying = {"rpg_novel90", &Util::addRPGStoryFrame03, &Util::removeRPGStoryFrame03, false,
                         Info::Switch::Story, true, 0, Info::Stores::Stage, Info::Then::Map};
const Info kQuiet = {"rpg_novel90", &Util::addRPGStoryFrame03, &Util::removeRPGStoryFrame03, false,
                     Info::Switch::Story, false, 0, Info::Stores::Stage, Info::Then::Map};

class CaseChapter : public RPGStoryChapter {
public:
    static engine::Scene* createScene(const Info& info, const HookTable& hooks) {
        auto* layer = new (std::nothrow) CaseChapter(info, hooks);
        if (layer && layer->init()) {
            return sceneOf(engine::autoreleased(layer));
        }
        delete layer;
        return nullptr;
    }

private:
    CaseChapter(const Info& info, const HookTable& hooks) : RPGStoryChapter(info, kScenery, hooks) {}
};

class RPGInterpreterTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        writeScript("rpg_novel90", sampleScript("rpg_novel90", 5));
    }

    // The chapter with `steps` as the hook of line 1, at line 0.
    CaseChapter* chapterWith(const std::vector<Step>& steps, const Info& info = kNotifying) {
        tables.push_back({{{1}, steps}});
        startStory(CaseChapter::createScene(info, tables.back()));
        return runningLayer<CaseChapter>();
    }
    static float width() { return engine::Director::getInstance()->getWinSize().width; }

    // Hook tables outlive the chapters that read them.
    std::deque<HookTable> tables;
};

TEST_F(RPGInterpreterTest, FaceFadesAndSlidesUnlockOnlyWhereTheMembersNotify) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        double notifying;
        double quiet;
    };
    const Case cases[] = {
        {"bump: 0.2 s, then 0.3 s of rest", {L, bump}, 0.5, 0.5},
        {"shake", {L, shake()}, 0.5, 0.5},
        {"X in d", {L, in(Darur, 0.25f)}, 0.25, 0.25},
        {"X face n fade", {L, faceFade(Zud, 2)}, 0.2, kNever},
        {"X slide left", {L, slideLeft(Zud)}, 0.25, kNever},
        {"X slide right", {L, slideRight(Darur)}, 0.25, kNever},
        {"X face n", {L, face(Zud, 3)}, kNever, kNever},
        {"a face fade beside a pause", {L, faceFade(Zud, 2), hold(0.5f)}, 0.2, 0.5},
        // A member that was not built: its U comes after the effect's length, where it would.
        {"missing X face n fade", {L, faceFade(Missing, 2)}, 0.2, kNever},
        {"missing X slide left", {L, slideLeft(Missing)}, 0.25, kNever},
    };
    for (const Info* info : {&kNotifying, &kQuiet}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (info->membersNotify ? ", notifying" : ", quiet"));
            CaseChapter* chapter = chapterWith(c.steps, *info);
            ASSERT_NE(chapter, nullptr);
            ASSERT_EQ(chapter->getNode(Missing), nullptr);
            EXPECT_NEAR(lockedAfterTap(kNever), info->membersNotify ? c.notifying : c.quiet, 1.5 * kFrame);
        }
    }
}

TEST_F(RPGInterpreterTest, MembersStandOnTheBottomEdgeWithTheirFaceAndTheChaptersNotifyFlag) {
    for (const Info* info : {&kNotifying, &kQuiet}) {
        CaseChapter* chapter = chapterWith({}, *info);
        RPGStoryCharaSprite* zud = chapter->getMember(Zud);
        ASSERT_NE(zud, nullptr);
        EXPECT_EQ(zud->getPosition(), engine::Vec2(width() / 2, 0.0f));
        EXPECT_EQ(zud->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        EXPECT_EQ(zud->getFace()->getFaceNumber(), 5);
        EXPECT_EQ(zud->getOpacity(), 255);
        EXPECT_EQ(chapter->getMember(Darur)->getOpacity(), 0);
        EXPECT_EQ(zud->isNotify(), info->membersNotify);
    }
}

TEST_F(RPGInterpreterTest, AMembersStepsChangeItsFaceShadePlaceAndSide) {
    tables.push_back({
        {{1}, {face(Zud, 3), dark(Zud), at(Zud, 0.7f)}},
        {{2}, {lit(Zud), L, slideLeft(Zud)}},
        {{3}, {L, faceFade(Zud, 8), slideRight(Zud)}},
    });
    startStory(CaseChapter::createScene(kNotifying, tables.back()));
    RPGStoryCharaSprite* zud = runningLayer<CaseChapter>()->getMember(Zud);
    zud->setPositionY(30.0f);
    next();
    EXPECT_EQ(zud->getFace()->getFaceNumber(), 3);
    EXPECT_EQ(zud->getColor(), zud->getDimmedColor());
    EXPECT_EQ(zud->getPosition(), engine::Vec2(width() * 0.7f, 30.0f)) << "at its own height";
    next();
    EXPECT_EQ(zud->getColor(), zud->getNormalColor());
    EXPECT_NEAR(zud->getPositionX(), width() * RPGStoryCharaSprite::kLeftSide, 1e-3f);
    EXPECT_EQ(zud->getPositionY(), 30.0f);
    next(); // the face fade's notice unlocks first; the slide ends 0.05 s later
    advance(0.1);
    EXPECT_EQ(zud->getFace()->getFaceNumber(), 8);
    EXPECT_NEAR(zud->getPositionX(), width() * RPGStoryCharaSprite::kRightSide, 1e-3f);
}

} // namespace
