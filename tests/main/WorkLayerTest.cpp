// The work scene: its kinds and visits, the tutorial visit, the spawn tick, catches and their
// counters, the fever from its button to its result, the reward video, saving and the end.

#include "WorkSceneFixture.h"

#include "core/AdController.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/SceneExit.h"
#include "core/Util.h"
#include "engine/EventDispatcher.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/UserDefault.h"
#include "main/GameMenuDialog.h"
#include "main/TimerNumberSprite.h"
#include "main/TimerSprite.h"
#include "main/TutorialRectSprite.h"
#include "main/WorkCoinInfo.h"
#include "main/WorkLayer.h"
#include "main/WorkPaperSprite.h"
#include "main/WorkRareSprite.h"
#include "main/WorkVodSprite.h"

namespace {

constexpr float kW = 320;
constexpr float kH = 480;
// Waits out either opening banner: the bonus banner is gone by 3.45 s, and the fever banner goes
// between 3.4 and 3.5 s. The tests below add and subtract these lengths, so a change of a banner's
// length in the layer has to be followed here.
constexpr float kBanner = 3.5f;
constexpr float kFinishBanner = 3.0f;
constexpr float kZoom = 0.2f;

class WorkLayerTest : public WorkSceneFixture {
protected:
    // The base is set up first, and the settings are fetched anew for each test after it.
    void SetUp() override {
        WorkSceneFixture::SetUp();
        settings = GameSettings::sharedSettings();
    }
    // An ordinary visit (no bonus) past the tutorial.
    WorkLayer* enterOrdinaryVisit() {
        // The tutorial has to be finished first, as a tutorial visit ignores the bonus roll.
        finishWorkTutorial();
        // seedSoThat() settles on a seed whose first draws satisfy the condition, and the scene
        // then draws the same numbers. The rolls here must therefore match the scene's own in
        // order and range: the bonus roll from 1 to 5, then the blossom roll from 0 to 3. A draw
        // added before them in the scene would break this.
        seedSoThat([] { return roll(1, 5) != 1 && roll(0, 3) != 0; });
        return enterWork();
    }
    WorkLayer* enterBonusVisit() {
        finishWorkTutorial();
        // One roll is enough here, because a bonus visit has no blossoms whatever comes next.
        seedSoThat([] { return roll(1, 5) == 1; });
        return enterWork();
    }
    // The fever button ready at once.
    WorkLayer* enterReadyVisit(bool bonus = false) {
        // The wait is set before the scene is entered, so that the button is built ready. A bonus
        // visit refuses the button while its own banner runs, hence the extra wait below.
        settings->setTmpFeverTime(0);
        WorkLayer* work = bonus ? enterBonusVisit() : enterOrdinaryVisit();
        if (bonus) {
            advance(kBanner);
        }
        return work;
    }
    // Taps the ready fever button and waits out the banner.
    void startFever(WorkLayer* work) {
        tapOn(work->getFeverButton());
        advance(kBanner);
    }
    // Null when no dog is out, so callers assert on it. Otherwise it is the first in the layer's
    // list.
    CatSprite* anyDog(WorkLayer* work) const {
        const std::vector<CatSprite*> dogs = work->dogs();
        return dogs.empty() ? nullptr : dogs.front();
    }
    // Reads the stored value and not the one in the settings, so it shows whether a catch was
    // written at once.
    double storedCats() const { return engine::UserDefault::getInstance()->getDoubleForKey("NumOfCatsKey"); }

    GameSettings* settings = nullptr;
};

TEST_F(WorkLayerTest, OrdinaryKindsFollowTheStoryLevel) {
    struct Case {
        int level;
        int lowest;
        int highest;
    };
    // Each range is four kinds wide. In the cases from level 3 to 11 the lowest kind is the level
    // less one, so level 7 gives 6 to 9; level 12 stays at 10 to 13. Levels outside the story,
    // here 13 and -1, fall back to 1 to 4. Kinds 14 and 15 never appear, as they are drawn as rare
    // dogs.
    const Case cases[] = {{0, 1, 4},  {1, 1, 4},   {2, 2, 5},   {3, 2, 5},   {4, 3, 6},  {7, 6, 9},
                          {10, 9, 12}, {11, 10, 13}, {12, 10, 13}, {13, 1, 4}, {-1, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(WorkLayer::kindsForStoryLevel(c.level), std::make_pair(c.lowest, c.highest));
    }
    finishWorkTutorial();
    settings->setStoryLevel(12);
    WorkLayer* work = enterWork();
    EXPECT_EQ(work->getKinds(), std::make_pair(10, 13));
}

TEST_F(WorkLayerTest, BuiltUnderItsTagWithTheCoinsThePostersAndTheWaitOnShow) {
    // Fifteen bounties, for kinds 1 to 15 in order. The last two, 1000 and 1500, belong to the
    // rare kinds and are the ones the posters must show.
    writeWorkPackage({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 1000, 1500});
    settings->setTmpNumOfCoins(12345);
    // Ninety seconds, which the button has to show as 01:30 on entering, before the first tick.
    settings->setTmpFeverTime(90);
    WorkLayer* work = enterOrdinaryVisit();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->getTag(), SceneTag::Work);
    EXPECT_EQ(audio()->getBackgroundMusic(), "bgm_work.mp3");
    EXPECT_EQ(hostCallCount("showBannerJni"), 1);
    EXPECT_EQ(textOf(work->getCoinLabel()), "12,345");
    EXPECT_EQ(shown(work->getFeverButton()->getWaitDisplay()), "01:30");
    // The button is drawn at 0.86 of its size. Its centre lies half of that below the top edge,
    // and half of that plus 15 points in from the right.
    EXPECT_EQ(work->getFeverButton()->getPosition(),
              engine::Vec2(kW - kFeverButtonSize * 0.86f / 2 - 15, kH - kFeverButtonSize * 0.86f / 2));
    std::vector<std::string> bounties;
    // The posters are picked out of the background's children by their type, so the expected order
    // is the order in which they were added.
    for (engine::Node* child : work->getBackground()->getChildren()) {
        if (auto* poster = dynamic_cast<WorkPaperSprite*>(child)) {
            bounties.push_back(textOf(poster->getBountyLabel()));
        }
    }
    EXPECT_EQ(bounties, (std::vector<std::string>{"1,000", "1,500"}));
    EXPECT_EQ(work->getTutorialDialog(), nullptr);
    EXPECT_TRUE(work->isCatTimerRunning());
}

TEST_F(WorkLayerTest, TheBountyListHasFifteenEntriesWhateverTheFileSaysAndNoneBelowZeroPays) {
    // The file claims a maxCount of 2 but holds three values. The third is read all the same, and
    // the other twelve entries become 0.
    writePackageFile(WorkLayer::kBountyFile, {{"maxCount", 2}, {"value000", 7}, {"value001", -5}, {"value002", 9}});
    settings->setTmpNumOfCoins(100);
    WorkLayer* work = enterOrdinaryVisit();
    std::vector<int> expected(WorkLayer::kKinds, 0);
    expected[0] = 7;
    expected[1] = -5;
    expected[2] = 9;
    EXPECT_EQ(work->getBounties(), expected);
    // Kinds count from 1 and the list from 0, so kind 2 has the second entry, -5. Kinds on either
    // side of the range, 0 and 16, get 0 and not a read outside the list.
    EXPECT_EQ(work->bountyOf(16), 0);
    EXPECT_EQ(work->bountyOf(0), 0);
    // Taken as unsigned, a bounty below 0 would pay the most coins there are.
    work->catTouched(engine::Vec2(160, 240), work->bountyOf(2), 2);
    EXPECT_EQ(settings->getTmpNumOfCoins(), 100u);
    EXPECT_EQ(textOf(work->getGainedLabel()), "+0");
}

TEST_F(WorkLayerTest, TheTutorialVisitIsNeverABonusVisitAndItsLastPageReadiesTheFever) {
    // Leaves the work tutorial still to be done, unlike finishWorkTutorial(), so this visit opens
    // with its dialog.
    finishTutorials();
    // The seed would make this a bonus visit. Interval, blossoms and bonus flag must still be
    // those of an ordinary one.
    seedSoThat([] { return roll(1, 5) == 1; });
    WorkLayer* work = enterWork();
    EXPECT_FALSE(work->isBonusVisit()) << "whatever the roll";
    EXPECT_EQ(work->getSpawnInterval(), WorkLayer::kSpawnInterval);
    EXPECT_EQ(work->getBlossoms(), nullptr);
    TutorialDialog* dialog = work->getTutorialDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getKind(), TutorialDialog::kWork);
    EXPECT_FALSE(work->isCatTimerRunning());
    // Over three spawn intervals of 3 s, so dogs would have come if the timer ran behind the
    // dialog.
    advance(10.0);
    EXPECT_TRUE(work->dogs().empty());
    EXPECT_EQ(settings->getTmpFeverTime(), GameSettings::kFeverPeriod) << "the wait stands still";

    // Page 0 is up; each tap on the dialog shows the next page, and the scene points at what
    // pages 5 and 6 (the coins, top left) and 7 to 11 (the fever button, top right) explain.
    struct Page {
        int page;
        int rect;
        bool topLeft;
    };
    const Page pages[] = {{1, -1, false}, {2, -1, false}, {3, -1, false}, {4, -1, false}, {5, 5, true},
                          {6, 5, true},   {7, 4, false},  {8, 4, false},  {9, 4, false},  {10, 4, false},
                          {11, 4, false}, {12, -1, false}};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        tapOn(dialog);
        EXPECT_EQ(dialog->getNextPage(), p.page + 1);
        // Found by its tag, so a rectangle left over from the page before would be noticed: page 7
        // must have kind 4 and no longer 5, and page 12 none at all.
        auto* rect = dynamic_cast<TutorialRectSprite*>(work->getChildByTag(WorkLayer::kTutorialRectTag));
        if (p.rect < 0) {
            EXPECT_EQ(rect, nullptr);
            continue;
        }
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->getKind(), p.rect);
        const engine::Size size = rect->getContentSize();
        // Half its own size from both edges, which puts the rectangle flush into its corner
        // whatever size its frame has.
        EXPECT_EQ(rect->getPosition(),
                  engine::Vec2(p.topLeft ? size.width / 2 : kW - size.width / 2, kH - size.height / 2));
        EXPECT_EQ(rect->getLocalZOrder(), 20);
    }

    // The thirteenth tap, with page 12 on show and none after it. It stores the tutorial as done
    // and sets the wait to 0; the button itself turns ready on its next second, so the test waits
    // for that.
    tapOn(dialog);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("TutorialWorkKey"));
    EXPECT_EQ(settings->getTmpFeverTime(), 0);
    advance(1.0);
    EXPECT_TRUE(work->getFeverButton()->isReady()) << "the first fever at once";
    EXPECT_FALSE(dialog->isVisible());
    // Three seconds since the end in all. The spawn timer starts when the tutorial ends, so the
    // first dog is due just now.
    advance(2.0);
    EXPECT_EQ(work->dogs().size(), 1u);
}

TEST_F(WorkLayerTest, OneVisitInFiveIsABonusVisitAndSomeOthersHaveBlossoms) {
    struct Case {
        const char* name;
        std::function<bool()> draws;
        bool bonus;
        bool blossoms;
    };
    // The bonus roll comes first and the blossom roll matters only when it fails. Out of 20 visits
    // this gives 4 with a bonus, 4 with blossoms (4/5 × 1/4) and 12 plain.
    const Case cases[] = {
        {"bonus", [] { return roll(1, 5) == 1; }, true, false},
        {"blossoms", [] { return roll(1, 5) != 1 && roll(0, 3) == 0; }, false, true},
        {"plain", [] { return roll(1, 5) != 1 && roll(0, 3) != 0; }, false, false},
    };
    finishWorkTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedSoThat(c.draws);
        WorkLayer* work = enterWork();
        EXPECT_EQ(work->isBonusVisit(), c.bonus);
        // The result dialog gets its factor when the scene is built, long before a fever, so it
        // can be read here.
        EXPECT_EQ(work->getResultDialog()->getBonus(), c.bonus ? 2 : 1);
        EXPECT_EQ(work->getSpawnInterval(), c.bonus ? 1.5f : 3.0f);
        EXPECT_EQ(work->getBlossoms() != nullptr, c.blossoms);
        EXPECT_EQ(work->isBonusBannerRunning(), c.bonus);
        // Right after entering, the heroine is on show in a bonus visit only.
        EXPECT_EQ(work->getHeroine()->isVisible(), c.bonus);
    }
}

TEST_F(WorkLayerTest, TheBonusBannerHoldsTheFeverBackThenTheCoinGlowsAndPaysDouble) {
    settings->setTmpFeverTime(0);
    WorkLayer* work = enterBonusVisit();
    ASSERT_NE(work->getChildByTag(WorkLayer::kBonusBannerTag), nullptr);
    ASSERT_NE(work->getChildByTag(WorkLayer::kBurstTag), nullptr);
    // Refused because of the banner, though the wait is over. The button has to stay ready, or the
    // refused tap would cost the player the fever.
    tapOn(work->getFeverButton());
    EXPECT_FALSE(work->isFeverRunning());
    EXPECT_TRUE(work->getFeverButton()->isReady());
    advance(2.3);
    EXPECT_EQ(work->getChildByTag(WorkLayer::kBurstTag), nullptr) << "the burst is over after 2.2 s";
    EXPECT_FALSE(work->getDoublePayMark()->isVisible());
    // Brings the time to 3.35 s, with the banner still up; the 0.1 s below passes its end. The
    // mark and the glow appear with that end and not with the start of the visit.
    advance(kBanner - 2.3 - 0.15);
    EXPECT_TRUE(work->isBonusBannerRunning());
    advance(0.1);
    EXPECT_FALSE(work->isBonusBannerRunning());
    EXPECT_EQ(work->getChildByTag(WorkLayer::kBonusBannerTag), nullptr);
    EXPECT_TRUE(work->getDoublePayMark()->isVisible());
    EXPECT_EQ(work->getCoinIcon()->getGlow()->getNumberOfRunningActions(), 1u);
    tapOn(work->getFeverButton());
    EXPECT_TRUE(work->isFeverRunning());
}

TEST_F(WorkLayerTest, DogsComeEveryIntervalButNotWhileTheSettingsDialogIsOpen) {
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus);
        WorkLayer* work = bonus ? enterBonusVisit() : enterOrdinaryVisit();
        const double interval = bonus ? 1.5 : 3.0;
        // The interval is approached from both sides: nothing 0.1 s before it, one dog 0.1 s
        // after. In a bonus visit this happens at 1.5 s, while the banner is still running, so the
        // banner does not hold the dogs back.
        advance(interval - 0.1);
        EXPECT_TRUE(work->dogs().empty());
        advance(0.2);
        EXPECT_EQ(work->dogs().size(), 1u);
        // In an ordinary visit the second dog comes at 6 s and is checked at 6.1 s, when the first
        // is 3.1 s old and so still there.
        advance(interval);
        EXPECT_EQ(work->dogs().size(), 2u) << "a dog stays at least 4 s";
        work->getMenuDialog()->showDialog();
        advance(0.5);
        ASSERT_TRUE(work->isMenuDialogShowing());
        // Counted once the dialog is open. The check after it allows for fewer dogs but not for a
        // new one, though a whole interval goes by.
        const size_t before = work->dogs().size();
        advance(interval);
        EXPECT_LE(work->dogs().size(), before);
        work->getMenuDialog()->closeDialog();
    }
}

TEST_F(WorkLayerTest, ASpawnDrawsItsRareChanceThenItsKind) {
    struct Case {
        const char* name;
        std::function<bool()> draws;
        bool rare;
    };
    const Case cases[] = {
        {"ordinary", [] { return roll(0, 1000) != 0; }, false},
        {"one in 1001", [] { return roll(0, 1000) == 0; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkLayer* work = enterOrdinaryVisit();
        // Nothing draws before the first spawn.
        advance(1.0);
        // Seeded after the scene is built, since building it uses up draws of its own, and before
        // the first spawn at 3 s. The 2.1 s that follow reach 3.1 s and so take in exactly one
        // spawn.
        seedSoThat(c.draws);
        advance(2.1);
        // Goes back to the same seed and repeats the spawn's draws in their order: the rare
        // chance, the kind, the lane. The first result is not needed, but it has to be drawn, or
        // the kind and lane would be read from the wrong numbers.
        reseed();
        roll(0, 1000);
        // The range depends on the chance drawn before: 14 or 15 for a rare dog, otherwise the
        // kinds of the story level, here 1 to 4.
        const int kind = c.rare ? roll(14, 15) : roll(1, 4);
        const int lane = roll(0, 7);
        CatSprite* dog = anyDog(work);
        ASSERT_NE(dog, nullptr);
        EXPECT_EQ(dog->getUnique(), kind);
        EXPECT_EQ(dog->getBounty(), 10 * kind);
        // The eight lanes give depths from 10 to 17.
        EXPECT_EQ(dog->getLocalZOrder(), 10 + lane);
        EXPECT_EQ(dog->getRareArrow()->getNumberOfRunningActions(), c.rare ? 1u : 0u) << "the arrow blinks";
    }
}

TEST_F(WorkLayerTest, ACatchPaysAtOnceAndCountsTheDogEachCounterCapped) {
    struct Case {
        const char* name;
        bool bonus;
        uint64_t coins, earned;
        double cats;
        // A 0 here stands for a sum worked out from the dog's pay; another value is the exact
        // result expected, as in the capped case.
        uint64_t coinsAfter, earnedAfter;
        double catsAfter;
    };
    // The first dog's bounty is 10 × its kind: drawn from the seed, read from the dog.
    const Case cases[] = {
        {"ordinary", false, 500, 800, 3, 0, 0, 4},
        {"bonus", true, 500, 800, 3, 0, 0, 4},
        {"capped", false, Util::kMaxNumber - 1, Util::kMaxNumber - 1, Util::kMaxDoubleNumber, Util::kMaxNumber,
         Util::kMaxNumber, Util::kMaxDoubleNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->setTmpNumOfCoins(c.coins);
        settings->setTmpMaxCoins(c.earned);
        settings->setNumOfCats(c.cats);
        WorkLayer* work = c.bonus ? enterBonusVisit() : enterOrdinaryVisit();
        advance(c.bonus ? kBanner : 3.0);
        CatSprite* dog = anyDog(work);
        ASSERT_NE(dog, nullptr);
        // Pay and kind are read before the tap, so nothing after the catch has to look at the dog.
        // A bonus visit doubles the coins and the coins earned, but the dog still counts once,
        // from 3 to 4.
        const uint64_t pay = static_cast<uint64_t>(dog->getBounty()) * (c.bonus ? 2 : 1);
        const int kind = dog->getUnique();
        tapOn(dog);
        EXPECT_EQ(settings->getTmpNumOfCoins(), c.coinsAfter ? c.coinsAfter : c.coins + pay);
        EXPECT_EQ(settings->getTmpMaxCoins(), c.earnedAfter ? c.earnedAfter : c.earned + pay);
        EXPECT_EQ(storedCats(), c.catsAfter) << "stored at once";
        EXPECT_EQ(work->getCaughtFlags()[static_cast<size_t>(kind)], 1);
        EXPECT_EQ(textOf(work->getCoinLabel()), Util::sharedUtil()->formatNumber(settings->getTmpNumOfCoins()));
        EXPECT_EQ(textOf(work->getGainedLabel()), "+" + std::to_string(pay));
        advance(2.1);
        EXPECT_FALSE(work->getGainedLabel()->isVisible()) << "blinks twice, then hides";
    }
}

TEST_F(WorkLayerTest, AFeverClearsTheDogsPoursColumnsByItsModeAndEndsOnThe31stSecond) {
    struct Mode {
        int mode;
        int runTime;
        float interval;
    };
    for (const Mode& m : {Mode{0, 4, 0.5f}, Mode{1, 3, 0.5f}, Mode{2, 2, 0.4f}}) {
        SCOPED_TRACE(m.mode);
        WorkLayer* work = enterReadyVisit();
        // Lets one ordinary dog out first, so that the clearing at the fever's start has something
        // to clear.
        advance(3.0);
        ASSERT_EQ(work->dogs().size(), 1u);
        tapOn(work->getFeverButton());
        EXPECT_TRUE(work->isFeverRunning());
        EXPECT_FALSE(work->getBackMenu()->isVisible());
        EXPECT_FALSE(work->getSettingsMenu()->isVisible());
        EXPECT_FALSE(work->getVideoMenu()->isVisible());
        EXPECT_FALSE(work->isCatTimerRunning());
        // Just before the banner ends, 3.4 s after the tap. The spawn timer has stopped, so the
        // one dog is neither joined by another nor taken away yet.
        advance(kBanner - 0.1);
        EXPECT_EQ(work->dogs().size(), 1u) << "the dogs run on under the banner";
        int direction = 0;
        // Seeded in the banner's last moment, so the first two draws after it are the fever's
        // direction and mode. The condition also keeps the direction: it runs last for the seed
        // that is accepted, so the variable holds the value the layer will draw.
        seedSoThat([&] {
            direction = roll(0, 1);
            return roll(0, 2) == m.mode;
        });
        advance(0.1);
        EXPECT_EQ(work->getChildByTag(WorkLayer::kFeverBannerTag), nullptr);
        EXPECT_TRUE(work->dogs().empty()) << "cleared for the fever";
        EXPECT_EQ(work->getFeverDirection(), direction);
        EXPECT_EQ(work->getFeverRunTime(), m.runTime);
        for (int i = 0; i < WorkLayer::kWoofMarks; ++i) {
            EXPECT_NE(work->getChildByTag(WorkLayer::kWoofTag + i), nullptr);
        }
        EXPECT_EQ(work->getBackground()->getNumberOfRunningActions(), 1u) << "shaking";

        advance(m.interval);
        std::vector<CatSprite*> column = work->dogs();
        ASSERT_EQ(column.size(), 4u);
        // Each dog half its height below the one before: 160 × 0.32 / 2 = 25.6.
        const float ys[] = {240, 214, 188, 162};
        for (size_t i = 0; i < column.size(); ++i) {
            EXPECT_EQ(column[i]->getLocalZOrder(), 10);
            EXPECT_EQ(column[i]->getRunTime(), m.runTime);
            EXPECT_EQ(column[i]->getPositionY(), ys[i]);
            EXPECT_EQ(column[i]->getPattern(), direction ? CatSprite::kFromRight : CatSprite::kFromLeft);
            EXPECT_GE(column[i]->getUnique(), 1);
            EXPECT_LE(column[i]->getUnique(), 4);
        }

        // Stops at 30.9 s after the banner, when the fever must still run; the 0.2 s below carry
        // it past 31.
        advance(31.0 - m.interval - 0.1);
        EXPECT_FALSE(work->isFeverFinished());
        advance(0.2);
        EXPECT_TRUE(work->isFeverFinished());
        // The full wait is set as soon as the fever ends, not when the result is closed.
        EXPECT_EQ(settings->getTmpFeverTime(), GameSettings::kFeverPeriod);
        EXPECT_EQ(work->getBackground()->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(work->getBackground()->getPosition(), engine::Vec2(kW / 2, kH / 2)) << "the shake undone";
        EXPECT_EQ(work->getChildByTag(WorkLayer::kWoofTag), nullptr);
        EXPECT_NE(work->getChildByTag(WorkLayer::kFinishBannerTag), nullptr);
        // Dogs already on their way may run on after the end, so the check allows for fewer of
        // them but no more, over a time in which two columns would have come.
        const size_t running = work->dogs().size();
        advance(m.interval * 2);
        EXPECT_LE(work->dogs().size(), running) << "no column after the end";
        // Takes off the time already spent under the finish banner. From the fever's end this
        // makes about 3.3 s: the banner's 3, the dialog's zoom and a little over.
        advance(kFinishBanner - m.interval * 2 + kZoom);
        EXPECT_TRUE(work->getResultDialog()->isVisible());
    }
}

TEST_F(WorkLayerTest, FeverCatchesArePaidThroughTheResultTwiceTheBonusInABonusVisit) {
    writeWorkPackage(std::vector<int>(WorkLayer::kKinds, 50));
    settings->setTmpNumOfCoins(300);
    WorkLayer* work = enterReadyVisit(true);
    startFever(work);
    for (int i = 0; i < 12; ++i) {
        // Twelve catches of 50, doubled as they are made, give the sum of 1200. The result dialog
        // doubles that again to 2400, so a catch in a bonus visit's fever brings four times its
        // bounty, and 300 coins become 2700.
        work->catTouched(engine::Vec2(160, 240), 50, 3);
    }
    EXPECT_EQ(work->getFeverSum(), 1200u);
    EXPECT_EQ(work->getFeverCount(), 12);
    EXPECT_EQ(settings->getTmpNumOfCoins(), 300u) << "nothing paid yet";
    // Dogs and coins part ways here: the count of dogs is stored with each catch, while the coins
    // wait in the fever's sum.
    EXPECT_EQ(storedCats(), 12.0) << "counted at once";
    advance(31.0 + kFinishBanner + kZoom);
    WorkResultDialog* result = work->getResultDialog();
    ASSERT_TRUE(result->isVisible());
    EXPECT_EQ(textOf(result->getCatchLabel()), "12H");
    EXPECT_EQ(textOf(result->getSumLabel()), "1,200");
    EXPECT_EQ(textOf(result->getBonusLabel()), "2");
    EXPECT_EQ(textOf(result->getTotalLabel()), "1200x2=2400");
    // The coins are in the settings as soon as the result is open, but the label on the scene
    // still shows the old sum until the dialog is closed.
    EXPECT_EQ(settings->getTmpNumOfCoins(), 2700u);
    EXPECT_EQ(textOf(work->getCoinLabel()), "300") << "shown when the result closes";

    // The close button, at (285, 350) in a window whose lower left corner is at (10, 65), so the
    // tap goes to (295, 415).
    tap(kW / 2 - 150 + 285, kH / 2 - 175 + 350);
    EXPECT_FALSE(work->isFeverRunning());
    EXPECT_TRUE(work->getBackMenu()->isVisible());
    EXPECT_TRUE(work->getHeroine()->isVisible());
    EXPECT_FALSE(work->getHeroine()->isStopped());
    EXPECT_TRUE(work->isCatTimerRunning());
    EXPECT_EQ(textOf(work->getCoinLabel()), "2,700");
    // The new wait shows its full length here, so it stood still under the finish banner and the
    // result and starts to run from the close.
    EXPECT_EQ(shown(work->getFeverButton()->getWaitDisplay()), "30:00");
    EXPECT_TRUE(work->getFeverButton()->isWaiting());
}

TEST_F(WorkLayerTest, FeverDogsTappedAfterTheThirtySecondsCatchNothingUntilTheResultCloses) {
    WorkLayer* work = enterReadyVisit();
    startFever(work);
    advance(30.9);
    ASSERT_FALSE(work->isFeverFinished());
    advance(0.2);
    ASSERT_TRUE(work->isFeverFinished());
    const int count = work->getFeverCount();
    CatSprite* late = nullptr;
    for (CatSprite* dog : work->dogs()) {
        // Picks a dog well inside the screen, 40 points from either side, so that the tap surely
        // lands on it and a catch that fails is due to the fever's end.
        const float x = dog->getPositionX();
        if (x > 40 && x < 280) {
            late = dog;
        }
    }
    ASSERT_NE(late, nullptr);
    tapOn(late);
    EXPECT_FALSE(late->isCaught());
    EXPECT_EQ(work->getFeverCount(), count);
    // The dog may be removed from the scene during the waits below; the retain keeps it usable
    // until the release at the end.
    late->retain();
    advance(kFinishBanner + kZoom);
    work->resultCloseTapped();
    // Read after the close, when the fever's own pay is already in, so the difference is this one
    // catch. It is made through the dog directly, as the dog may be off the screen by now.
    const uint64_t coins = settings->getTmpNumOfCoins();
    late->touchCommon(late->getPosition());
    EXPECT_EQ(settings->getTmpNumOfCoins(), coins + static_cast<uint64_t>(late->getBounty())) << "an ordinary catch";
    late->release();
}

TEST_F(WorkLayerTest, BackAndSettingsAreRefusedFromTheFeversStartToTheResultsClose) {
    WorkLayer* work = enterReadyVisit();
    tapOn(work->getFeverButton());
    // Three moments, with 0.5 s after each: at the tap under the opening banner, at 14 s in the
    // middle of the fever, and at 38.7 s with the result open since about 37.7 s.
    for (double wait : {0.0, kBanner + 10.0, 21.0 + kFinishBanner + kZoom}) {
        advance(wait);
        // The handlers are called directly because the menus are hidden during a fever. The
        // refusal thus has to come from the layer's own state and not from buttons that can't be
        // reached.
        work->button1Tapped(nullptr);
        work->setTapped(nullptr);
        work->movieTapped(nullptr);
        advance(0.5);
        EXPECT_FALSE(work->isLeaving());
        EXPECT_FALSE(work->isMenuDialogShowing());
        EXPECT_FALSE(work->isVideoPending());
    }
    ASSERT_TRUE(work->getResultDialog()->isVisible());
    work->resultCloseTapped();
    work->button1Tapped(nullptr);
    EXPECT_TRUE(work->isLeaving());
}

TEST_F(WorkLayerTest, AVideoTakesAMinuteOffTheWaitOnlyWhenOneWasAskedFor) {
    struct Case {
        int wait;
        int after;
        const char* display;
    };
    // A minute off 1000 s leaves 940, shown as 15:40. With 45 s left the wait stops at 0 and does
    // not go below.
    for (const Case& c : {Case{1000, 940, "15:40"}, Case{45, 0, "00:00"}}) {
        SCOPED_TRACE(c.wait);
        settings->setTmpFeverTime(c.wait);
        WorkLayer* work = enterOrdinaryVisit();
        AdController* ads = AdController::sharedInstance();
        // No video was asked for, so this report must change nothing. The same holds for the two
        // at the end of the loop, after the request has been used up.
        ads->callbackReward();
        EXPECT_EQ(settings->getTmpFeverTime(), c.wait) << "a report nobody asked for";
        work->movieTapped(nullptr);
        EXPECT_TRUE(work->isVideoPending());
        EXPECT_EQ(hostCallCount("showMovieJni"), 1);
        advance(5.0);
        EXPECT_EQ(settings->getTmpFeverTime(), c.wait) << "the wait stands while the video plays";
        ads->callbackReward();
        EXPECT_FALSE(work->isVideoPending());
        EXPECT_EQ(settings->getTmpFeverTime(), c.after);
        EXPECT_EQ(shown(work->getFeverButton()->getWaitDisplay()), c.display);
        // The wait reaches 0 with the reward, but the button turns ready on its next second. In
        // the longer case the same second takes the wait from 940 to 939.
        advance(1.0);
        EXPECT_EQ(work->getFeverButton()->isReady(), c.after == 0) << "ready on the next second";
        ads->callbackReward();
        ads->callbackNothing();
        EXPECT_EQ(settings->getTmpFeverTime(), std::max(0, c.after - 1));
        // Both cases expect exactly one call to show a video, so the record is emptied between
        // them.
        activity.clearRecords();
    }
}

TEST_F(WorkLayerTest, NoFeverStartsWhileAVideoIsPendingAndNothingRestartsTheWait) {
    WorkLayer* work = enterReadyVisit();
    work->movieTapped(nullptr);
    // Refused though the button is ready, because a video is pending. Once the report comes that
    // there is no reward, the same tap starts the fever, so the refused one has not used it up.
    tapOn(work->getFeverButton());
    EXPECT_FALSE(work->isFeverRunning());
    AdController::sharedInstance()->callbackNothing();
    EXPECT_FALSE(work->isVideoPending());
    advance(1.0);
    EXPECT_TRUE(work->getFeverButton()->isReady());
    tapOn(work->getFeverButton());
    EXPECT_TRUE(work->isFeverRunning());
}

TEST_F(WorkLayerTest, TheSettingsDialogHoldsTheDogsTheWaitAndTheHeroineWhileItIsOpen) {
    settings->setTmpFeverTime(100);
    // A bonus visit, so that the heroine is on show and counting as well. By the end of the banner
    // dogs have come too, at 1.5 s and 3 s, and all three clocks can be watched at once.
    WorkLayer* work = enterBonusVisit();
    advance(kBanner);
    CatSprite* dog = anyDog(work);
    ASSERT_NE(dog, nullptr);
    const engine::Vec2 button = work->getSettingsMenu()->getPosition();
    tap(button.x, button.y);
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"se_select.mp3"});
    advance(kZoom + 0.05);
    ASSERT_TRUE(work->isMenuDialogShowing());
    // Taken with the dialog fully open; up to then the scene may still move.
    const engine::Vec2 at = dog->getPosition();
    const int wait = settings->getTmpFeverTime();
    const int counted = work->getHeroine()->getSecondsCounted();
    advance(2.0);
    EXPECT_EQ(dog->getPosition(), at);
    EXPECT_EQ(settings->getTmpFeverTime(), wait);
    EXPECT_EQ(work->getHeroine()->getSecondsCounted(), counted);
    tapOn(work->getMenuDialog()->getCloseButton());
    advance(1.0);
    EXPECT_FALSE(work->isMenuDialogShowing());
    EXPECT_NE(dog->getPosition(), at);
    // One second less and not three: the 2 s spent in the dialog are not made up after it closes.
    EXPECT_EQ(settings->getTmpFeverTime(), wait - 1);
}

TEST_F(WorkLayerTest, ASharePostsTheSceneWithoutTheSettingsDialogOnceWritten) {
    WorkLayer* work = enterOrdinaryVisit();
    work->getMenuDialog()->showDialog();
    advance(kZoom + 0.05);
    tapOn(work->getMenuDialog()->getShareButton(0));
    // One frame, in which the scene is drawn without the dialog, the picture is written and the
    // post goes out with its path. The dialog is back by the end of it.
    advance(1.0 / 60.0);
    ASSERT_EQ(hostCallCount("showTwitterJni"), 1);
    const host::HostCall call = activity.callsTo("showTwitterJni")[0];
    EXPECT_EQ(call.args[0], host::HostValue(writable + ScreenShare::kFileName));
    EXPECT_EQ(call.args[1], host::HostValue(Util::sharedUtil()->getSNSWords()));
    EXPECT_TRUE(work->getMenuDialog()->isVisible()) << "back once drawn";
    // The last call to the banner turns it on again after the picture.
    EXPECT_EQ(activity.callsTo("showBannerJni").back().args[0], host::HostValue(1));
    tapOn(work->getMenuDialog()->getShareButton(2));
    EXPECT_EQ(hostCallCount("showLineJni"), 1);
}

TEST_F(WorkLayerTest, TheCaughtListIsSavedForTheBackgroundAndOnLeaving) {
    WorkLayer* work = enterOrdinaryVisit();
    // Marks kind 15 as caught in the scene's own list. The file gets it only through
    // updateCompList(), called on the running scene by its tag and through its services interface.
    work->catTouched(engine::Vec2(160, 240), 1500, 15);
    ::runningLayer<WorkLayerServices>(SceneTag::Work)->updateCompList();
    EXPECT_EQ(FileController::getCompCatList()[15], 1);
    work->catTouched(engine::Vec2(160, 240), 1000, 14);
    // Caught after that save, so it is not in the file yet; leaving the scene has to write it.
    EXPECT_EQ(FileController::getCompCatList()[14], 0);
    // The list is indexed by kind, so 99 would write far outside it. Nothing is set, and the list
    // does not grow to hold it.
    work->catTouched(engine::Vec2(160, 240), 1000, 99);
    EXPECT_EQ(work->getCaughtFlags().size(), FileController::getCompCatList().size()) << "a kind outside sets nothing";

    const double playTime = settings->getPlayTime();
    settings->setTmpFeverTime(700);
    work->button1Tapped(nullptr);
    // The curtain's whole way plus 0.05 s, by which time the scene has saved. The wait went from
    // 700 to 698 on the way, so it is stored at this point and not at the tap.
    advance(SceneExit::kCurtainFadeIn + SceneExit::kCurtainHold + 0.05);
    EXPECT_EQ(FileController::getCompCatList()[14], 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("FeverTimeKey"), 698)
        << "counted live through the curtain's 2 s, not caught up again";
    EXPECT_GT(settings->getPlayTime(), playTime);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "GameLayer");
    // Leaving shows one interstitial and stops the music once, so the ways out of the scene must
    // not repeat either.
    EXPECT_EQ(interstitialCount(), 1);
    EXPECT_EQ(soundCalls("stopBackgroundMusic").size(), 1u);
}

TEST_F(WorkLayerTest, AfterItsEndTheSceneTakesNoCall) {
    WorkLayer* work = enterReadyVisit();
    startFever(work);
    // end() may take the layer out of use while the test still calls it; the retain keeps it in
    // memory until the release at the bottom.
    work->retain();
    work->end();
    // Read after end(), so that whatever it saves or pays itself is not taken for the effect of
    // the calls below.
    const uint64_t coins = settings->getTmpNumOfCoins();
    const double cats = storedCats();
    // The calls cover what can still arrive late: a catch, the fever's start and end, the closing
    // of its result, a video's request and report, and a save. Each must return without touching
    // coins, dogs or flags.
    work->catTouched(engine::Vec2(160, 240), 50, 3);
    work->endFeverTime();
    work->resultCloseTapped();
    work->movieTapped(nullptr);
    work->callbackReward();
    work->updateCompList();
    work->startFeverTime();
    advance(1.0);
    EXPECT_TRUE(work->dogs().empty());
    EXPECT_EQ(storedCats(), cats);
    EXPECT_EQ(settings->getTmpNumOfCoins(), coins);
    EXPECT_FALSE(work->isFeverFinished());
    EXPECT_FALSE(work->isVideoPending());
    work->release();
}

} // namespace
