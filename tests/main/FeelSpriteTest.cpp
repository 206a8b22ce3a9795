// The affection gauge: its value over the key item's price, the release of each story level's
// key item (once, with its message, and on level 0 the tutorial's stroking exercise), the
// delta label and the pulse.

#include "HomeWidgetFixture.h"

#include "EngineHarness.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/ProgressSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "main/NumberSprite.h"
#include "main/TimerNumberSprite.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The text a label draws, from its characters' codes.
std::string textOf(const NumberLabel* label) {
    static const std::string kChars = "0123456789+-/";
    std::string text;
    const auto& children = label->getChildren();
    // A child's tag is the code of its character. The children are held last character first, so
    // the walk runs backwards to give "100/400" in reading order. A tag that matches none of
    // kChars adds nothing to the text.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        for (char c : kChars) {
            if (NumberLabel::codeOf(c) == (*it)->getTag()) {
                text += c;
            }
        }
    }
    return text;
}

engine::Color3B colourOf(const NumberLabel* label) {
    // Judges by the first character alone. A label with no characters gives white, which is
    // neither kRise nor kFall, so a colour check on it fails instead of reading the front of an
    // empty list.
    return label->getChildren().empty() ? engine::Color3B::WHITE : label->getChildren().front()->getColor();
}

const engine::Color3B kRise(135, 206, 250);
const engine::Color3B kFall(255, 182, 193);

class GaugeTest : public HomeWidgetFixture {
protected:
    void SetUp() override {
        HomeWidgetFixture::SetUp();
        settings = GameSettings::sharedSettings();
    }
    // The key items' prices, by story level; "" leaves the level out.
    void writePrices(const std::vector<std::string>& prices, const char* file = FeelSprite::kKeyItemFile) {
        // maxCount is the index of the last level, not the number of prices: four prices give 3.
        // The cast comes before the subtraction, so an empty list would give -1 and not a huge
        // unsigned number.
        engine::ValueMap items = {{"maxCount", static_cast<int>(prices.size()) - 1}};
        for (size_t level = 0; level < prices.size(); ++level) {
            // A skipped level still counts towards maxCount; it just has no key. The price list
            // {""} therefore writes maxCount 0 and no "value000".
            if (!prices[level].empty()) {
                char key[32];
                std::snprintf(key, sizeof(key), "value%03zu", level);
                items[key] = prices[level];
            }
        }
        writePackageFile(file, items);
    }
    FeelSprite* gaugeOn(engine::Node* parent, double value) {
        // The value goes into the settings before the gauge is created, because the gauge takes
        // its starting value from there and shows it without an updateLabel.
        settings->setTmpCurrExp(value);
        FeelSprite* gauge = FeelSprite::create();
        parent->addChild(gauge);
        return gauge;
    }
    // The bar is drawn by stretching it, so a horizontal scale of 1 is a full gauge and 0.25125
    // reads as 25.125.
    float barPercent(const FeelSprite* gauge) const { return gauge->getBar()->getBar()->getScaleX() * 100.0f; }
    GameSettings* settings = nullptr;
};

TEST_F(GaugeTest, ShowsTheValueOverThePriceAndTheStoryLevelInItsHeart) {
    writePrices({"100", "200", "300", "400"});
    settings->setStoryLevel(3);
    // Level 3 picks the fourth price, 400, and the heart shows the level plus one, 4. The label
    // drops the fraction of 100.5 while the bar keeps it: 100.5 / 400 = 25.125 %.
    FeelSprite* gauge = gaugeOn(runPlainLayer(), 100.5);
    EXPECT_EQ(gauge->getMaxExp(), 400);
    EXPECT_EQ(textOf(gauge->getValueLabel()), "100/400");
    EXPECT_FLOAT_EQ(barPercent(gauge), 25.125f) << "at once";
    EXPECT_EQ(gauge->getLevelNumber()->getUnits()->getDigit(), 4);
    EXPECT_EQ(gauge->getLevelNumber()->getParent()->getPosition(), engine::Vec2(-72, 0)) << "the heart";
    EXPECT_FALSE(gauge->getDeltaLabel()->isVisible());
    EXPECT_FALSE(gauge->isTimerRunning());
}

TEST_F(GaugeTest, TheMaximumIsThePlainFilesPriceInEitherLanguage) {
    writePrices({"100"});
    writePrices({"999"}, "shop_keyitem_en.plist");
    // With language 1 set and a price of 999 in the English file, a maximum of 100 can only have
    // come from the plain file.
    settings->setLanguageNumber(1);
    EXPECT_EQ(gaugeOn(runPlainLayer(), 0)->getMaxExp(), 100);
}

TEST_F(GaugeTest, EachChangeMovesTheValueBetweenNoneAndTheMaximum) {
    struct Case {
        const char* name;
        const char* price;
        double start;
        std::vector<int> deltas;
        double value;
        const char* label;
        float percent;
        // Also tells whether the key item is released: the loop expects a want flag of 1 exactly
        // where a message is expected.
        size_t messages;
        const char* delta;
        engine::Color3B colour;
    };
    // The second row goes 95 + 10 = 105, held at 100, then 100 + 10, held again with no second
    // message. The third goes 30 - 45 = -15, held at 0. Without a price the maximum is 0, so 7 + 3
    // ends at 0 and the bar counts as full.
    const Case cases[] = {
        {"fills", "100", 95, {10}, 100, "100/100", 100, 1, "+10", kRise},
        {"stays full, released once", "100", 95, {10, 10}, 100, "100/100", 100, 1, "+10", kRise},
        {"never below none", "100", 30, {-45}, 0, "0/100", 0, 0, "-45", kFall},
        {"a change of none shows the last", "100", 10, {5, 0}, 15, "15/100", 15, 0, "+5", kRise},
        {"the label truncates", "100", 12.75, {1}, 13.75, "13/100", 13.75f, 0, "+1", kRise},
        {"no price: full at once", "", 7, {3}, 0, "0/0", 100, 1, "+3", kRise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePrices({c.price});
        // The flag and the recorded boxes outlive a gauge. Left at 1 by the row before, the flag
        // would mark the item as already released and suppress this row's message.
        FileController::setWant(0, 0);
        engine::clearRecordedMessageBoxes();
        FeelSprite* gauge = gaugeOn(runPlainLayer(), c.start);
        for (int delta : c.deltas) {
            gauge->updateLabel(delta);
        }
        // The bar runs to its new length over kBarRun, so its percentage is read only after that
        // time and a small margin.
        advance(FeelSprite::kBarRun + 0.05);
        EXPECT_EQ(settings->getTmpCurrExp(), c.value);
        EXPECT_EQ(textOf(gauge->getValueLabel()), c.label);
        EXPECT_FLOAT_EQ(barPercent(gauge), c.percent);
        EXPECT_EQ(messageBoxes().size(), c.messages);
        EXPECT_EQ(FileController::getWant(0), c.messages ? 1 : 0);
        EXPECT_EQ(textOf(gauge->getDeltaLabel()), c.delta);
        EXPECT_EQ(colourOf(gauge->getDeltaLabel()), c.colour);
    }
}

TEST_F(GaugeTest, TheDeltaBlinksThreeTimesAndHidesAgain) {
    writePrices({"100"});
    FeelSprite* gauge = gaugeOn(runPlainLayer(), 0);
    gauge->updateLabel(4);
    int shownFrames = 0;
    for (int frame = 0; frame < 96; ++frame) { // 1.5 s
        engine::test::step(1, engine::test::kBinaryFrame);
        // Adds 1 for a frame in which the label is visible and 0 otherwise.
        shownFrames += gauge->getDeltaLabel()->isVisible();
    }
    // A label blinking evenly shows in about half of the 96 frames, 48. One that stayed on would
    // count 96 and one that never showed 0, both outside the bounds.
    EXPECT_GT(shownFrames, 30);
    EXPECT_LT(shownFrames, 66);
    // One frame past the 1.5 s lets the end of the blinking take effect before the label is
    // checked.
    engine::test::step(1, engine::test::kBinaryFrame);
    EXPECT_FALSE(gauge->getDeltaLabel()->isVisible());
}

TEST_F(GaugeTest, TheReleaseMessageNamesTheEpisodeAndTheLastOneAndNoneAfter) {
    struct Case {
        int level;
        int language;
        const char* title; // null: no message box
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "キーアイテム解放", "第1話のキーアイテムが解放されました"},
        {10, 0, "キーアイテム解放", "第11話のキーアイテムが解放されました"},
        {11, 0, "キーアイテム解放", "最終話のキーアイテムが解放されました"},
        {12, 0, nullptr, nullptr},
        {0, 1, "Key item released", "Key item of Episode 1 is released"},
        {10, 1, "Key item released", "Key item of Episode 11 is released"},
        {11, 1, "Key item released", "Key item of Last episode is released"},
        {12, 1, nullptr, nullptr},
    };
    // Thirteen prices cover levels 0 to 12, so level 12 fills its gauge like the others and
    // differs just in having no message.
    writePrices(std::vector<std::string>(13, "50"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.language));
        settings->setLanguageNumber(c.language);
        settings->setStoryLevel(c.level);
        // The second language visits the same levels again, where the first has already set the
        // flag.
        FileController::setWant(c.level, 0);
        engine::clearRecordedMessageBoxes();
        // 45 + 5 reaches the price of 50 exactly, which is enough for the release.
        gaugeOn(runPlainLayer(), 45)->updateLabel(5);
        EXPECT_EQ(FileController::getWant(c.level), 1) << "released, with or without a message";
        if (c.title == nullptr) {
            EXPECT_TRUE(messageBoxes().empty());
            continue;
        }
        ASSERT_EQ(messageBoxes().size(), 1u);
        EXPECT_EQ(messageBoxes()[0].title, c.title);
        EXPECT_EQ(messageBoxes()[0].message, c.text);
    }
}

TEST_F(GaugeTest, OnlyTheFirstFillOfLevelZeroOnTheHomeScreenEndsTheStrokingExercise) {
    writePrices({"20", "20"});
    FakeHome* home = runFakeHome();
    FeelSprite* gauge = gaugeOn(home, 15);
    gauge->updateLabel(5);
    EXPECT_EQ(home->tutorialTouchDones, 1);
    gauge->updateLabel(5);
    EXPECT_EQ(home->tutorialTouchDones, 1) << "already released";

    settings->setStoryLevel(1);
    home = runFakeHome();
    // Level 1's item has not been released before this, so the missing call is due to the level
    // and not to an earlier fill.
    gaugeOn(home, 15)->updateLabel(5);
    EXPECT_EQ(home->tutorialTouchDones, 0) << "not level 0";

    // Another scene (the reward-movie scene) releases all the same and calls nobody.
    settings->setStoryLevel(0);
    // Without this reset the flag would still be 1 from the first gauge and the check below would
    // prove nothing.
    FileController::setWant(0, 0);
    gaugeOn(runPlainLayer(), 15)->updateLabel(5);
    EXPECT_EQ(FileController::getWant(0), 1);
}

TEST_F(GaugeTest, ItPulsesEveryElevenTicksAndAStoppedGaugeStillCounts) {
    writePrices({"100"});
    FeelSprite* gauge = gaugeOn(runPlainLayer(), 0);
    gauge->startTimer();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // One-second steps give one tick each. The pulse starts on the tick after kPulseTicks, and
        // the second round shows that the count begins afresh after a pulse.
        engine::test::step(FeelSprite::kPulseTicks, 1.0f);
        EXPECT_EQ(gauge->getNumberOfRunningActions(), 0u);
        engine::test::step(1, 1.0f);
        ASSERT_EQ(gauge->getNumberOfRunningActions(), 1u) << "the 11th tick";
        engine::test::advanceExact(0.25);
        EXPECT_GT(gauge->getScale(), 1.0f);
        // Together with the quarter second above this makes 2 s, by which time the scale is back
        // at exactly 1.
        engine::test::advanceExact(1.75);
        EXPECT_EQ(gauge->getScale(), 1.0f);
    }
    gauge->stopTimer();
    // Thirty ticks would be enough for two more pulses if the timer were still counting.
    engine::test::step(30, 1.0f);
    EXPECT_EQ(gauge->getNumberOfRunningActions(), 0u);
    gauge->updateLabel(6);
    EXPECT_EQ(settings->getTmpCurrExp(), 6.0);

    gauge->end();
    // Ending is final: a later start is ignored, unlike a start after stopTimer.
    gauge->startTimer();
    EXPECT_FALSE(gauge->isTimerRunning());
    EXPECT_TRUE(gauge->isEnded());
}

TEST_F(GaugeTest, WithoutItsFramesTheGaugeStillCounts) {
    writePrices({"100"});
    // The frames go before the gauge is created, so it has to be built without its bar and heart.
    // The counting does not depend on them: 10 + 95 is held at 100 and releases the item.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    FeelSprite* gauge = gaugeOn(runPlainLayer(), 10);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getBar(), nullptr);
    EXPECT_EQ(gauge->getLevelNumber(), nullptr);
    gauge->updateLabel(95);
    EXPECT_EQ(settings->getTmpCurrExp(), 100.0);
    EXPECT_EQ(FileController::getWant(0), 1);
}

} // namespace
