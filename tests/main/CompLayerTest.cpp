// The collection: its tabs, the dog dialog, a phrase row, the play record's live play time, the
// bottom buttons and the way home, the first visit's tutorial, and what its end stores.

#include "MainSceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/SceneExit.h"
#include "core/ScrollMenuView.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ScrollView.h"
#include "engine/TableView.h"
#include "engine/UserDefault.h"
#include "main/CompCatSprite.h"
#include "main/CompDialog.h"
#include "main/CompLayer.h"
#include "main/GameLayer.h"
#include "main/PlayInfoSprite.h"
#include "main/ShopBackSprite.h"
#include "main/TimerNumberSprite.h"
#include "main/TutorialRectSprite.h"
#include "main/WorkNumberLabel.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// Fills one integer into a printf pattern, so "exp%03d" with 7 gives "exp007". The pattern must
// hold a single int conversion, and snprintf cuts the result to the 39 characters that fit beside
// the terminator.
std::string numbered(const char* pattern, int n) {
    char text[40];
    std::snprintf(text, sizeof(text), pattern, n);
    return text;
}

// What a glyph label draws, read back from its glyphs' codes left to right.
std::string textOf(const WorkNumberLabel* label) {
    // Glyph codes that are not digits, each with the character the expected strings use for it. A
    // code outside this map is taken for a digit further down, so a new sign on the label needs an
    // entry here or it reads back as some odd character.
    static const std::map<int, char> kSigns = {{200, ','}, {300, '+'}, {400, ':'}, {600, '*'}, {700, '@'}};
    std::vector<const engine::Node*> glyphs(label->getChildren().begin(), label->getChildren().end());
    // The order of the children need not be the order on screen, so the glyphs are sorted by x
    // before they are read. The copy into a vector leaves the label's own children untouched.
    std::sort(glyphs.begin(), glyphs.end(),
              [](const engine::Node* a, const engine::Node* b) { return a->getPositionX() < b->getPositionX(); });
    std::string text;
    for (const engine::Node* glyph : glyphs) {
        const int code = glyph->getTag();
        const auto sign = kSigns.find(code);
        // Codes 0 to 9 become '0' to '9' by offset. The glyph codes 700, 1, 200, 5, 0, 0 from left
        // to right therefore read back as "@1,500".
        text += sign != kSigns.end() ? sign->second : static_cast<char>('0' + code);
    }
    return text;
}

const std::string kUnknown = CompTableSprite::kUnknown;

class CollectionTest : public MainSceneFixture {
protected:
    // The base fixture comes first because the writers below rely on it. The collection's tutorial
    // is marked done here so that its dialog stays out of the way of the taps; the tutorial test
    // turns the flag off again before it enters. The home package is needed too, since one test
    // leaves for the home screen.
    void SetUp() override {
        MainSceneFixture::SetUp();
        writeHomePackage();
        writeCollectionPackage();
        finishTutorials();
        GameSettings::sharedSettings()->setTutorialComp(true);
    }

    void writeCollectionPackage() {
        std::vector<Frame> frames = {
            {"back_sakura", 600, 480},     {"font_infotitle", 320, 60},   {"shop_button00", 200, 80},
            {"shop_button01", 200, 80},    {"shop_button02", 200, 80},    {"font_infoques", 160, 40},
            {"font_infodog", 160, 40},     {"font_infoinfo", 160, 40},    {"btnBack", 240, 96},
            {"btnFight", 240, 96},         {"btnManga", 240, 96},         {"font_btnBack", 100, 40},
            {"font_btnCheer", 100, 40},    {"font_btnManga", 100, 40},    {"work_back_white", 100, 100},
            {"shop_info00", 320, 40},      {"shop_info02", 320, 40},      {"font_compratio", 200, 40},
            {"scrollbar_vertical", 10, 20}, {"wnumber_slash", 24, 44},    {"wnumber_camma", 16, 44},
            {"wnumber_com", 16, 44},       {"iconWCoin", 96, 96},         {"shop_dialog", 300, 300},
            {"work_dialog_close", 80, 80}, {"info_back", 320, 510}};
        for (int d = 0; d <= 9; ++d) {
            frames.push_back({TimerNumberSprite::frameName(d, true), 32, 44});
        }
        // Each dog picture gets a width of its own, 100 plus its kind, so a test can tell from the
        // width alone which picture is shown: kind 1 is 101 wide and kind 2 is 102.
        for (int kind = 1; kind <= 15; ++kind) {
            frames.push_back({CompCatSprite::frameName(kind), 100.0f + kind, 80});
        }
        writeSheet("Shop_Shop.plist", frames);
        writeFont(CompTableSprite::kFont);
        // "maxCount" is the last index and not the number of entries: 11 stands for rows 0 to 11,
        // twelve in all, and 14 for fifteen dogs. The loop below fills both files up to 14, so the
        // last three phrases lie past the end of their list.
        engine::ValueMap words = {{"maxCount", 11}};
        engine::ValueMap dogs = {{"maxCount", 14}};
        for (int i = 0; i <= 14; ++i) {
            // Names and descriptions are alike in both files, while the value differs: text for a
            // phrase, a number for a dog's bounty. The comma in the description is there on
            // purpose, as the dog dialog is expected to turn it into a line break.
            for (engine::ValueMap* data : {&words, &dogs}) {
                (*data)[numbered("exp%03d", i)] = numbered("name %d", i);
                (*data)[numbered("display%03d", i)] = numbered("about,%d", i);
            }
            words[numbered("value%03d", i)] = numbered("phrase %d", i);
            dogs[numbered("value%03d", i)] = 1500 + i;
        }
        writePackageFile("shop_word.plist", words);
        writePackageFile("shop_dog.plist", dogs);
    }

    // Builds and runs a new scene on each call, so settings, flags and stored play time have to be
    // set before it. The result can be null when another layer is running, which is why the first
    // test asserts on it.
    CompLayer* enterCollection() {
        runScene(CompLayer::createScene());
        return runningLayer<CompLayer>();
    }
    // Counts the select sounds among the effects recorded since the last clearCalls(). A test that
    // wants the sounds of one action clears the record just before it.
    int selectSounds() const {
        const std::vector<std::string> effects = soundCalls("playEffect");
        return static_cast<int>(std::count(effects.begin(), effects.end(), "se_select.mp3"));
    }
    // A tap on item i of a menu.
    void tapItem(const engine::Menu* menu, size_t i) {
        // A fatal assertion in a helper returns from the helper alone. The calling test carries on
        // after it, so a bad index shows up as a failure here and usually as further ones in the
        // test.
        ASSERT_NE(menu, nullptr);
        ASSERT_LT(i, menu->getChildren().size());
        const engine::Node* item = menu->getChildren()[i];
        // An item's position is given in its menu's space, so it is the menu that converts it to
        // the world point to touch. Index i follows the order of the menu's children.
        const engine::Vec2 at = menu->convertToWorldSpace(item->getPosition());
        tap(at.x, at.y);
    }
    void tapRow(CompTableSprite* list, int row) {
        // A table holds cells just for rows in sight, so a row scrolled away gives null here and
        // has to be scrolled into view before it can be tapped.
        engine::TableViewCell* cell = list->getTable()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        const float height = list->cellSizeForTable(list->getTable()).height;
        // The touch lands at half the row's height and goes through the normal dispatch. Whatever
        // lies above the row can therefore take it, which a direct call of the list's handler
        // would not show.
        const engine::Vec2 at = cell->convertToWorldSpace(engine::Vec2(100, height * 0.5f));
        tap(at.x, at.y);
    }
};

TEST_F(CollectionTest, EachTabShowsItsListAndMovesTheOthersAway) {
    CompLayer* collection = enterCollection();
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->getTab(), CompLayer::kPhraseTab);
    struct Step {
        size_t button;
        int tab;
        int sounds;
    };
    // The dog tab is tapped twice in a row. The second tap must leave everything as it is and play
    // no sound, hence the 0. The last step returns to the phrase tab, the one the collection opens
    // on.
    const Step steps[] = {{1, CompLayer::kDogTab, 1}, {1, CompLayer::kDogTab, 0}, {2, CompLayer::kPlayTab, 1},
                          {0, CompLayer::kPhraseTab, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button);
        audio()->clearCalls();
        tapItem(collection->getTabMenu(), s.button);
        EXPECT_EQ(collection->getTab(), s.tab);
        EXPECT_EQ(selectSounds(), s.sounds) << "the current tab plays nothing";
        struct Part {
            engine::Node* node;
            int tab;
            float y;
        };
        // After each step all three parts are checked, not just the new one. A part that is not
        // shown must be invisible and also moved to x -320, while it keeps its own height: 240 for
        // the lists and 220 for the play record.
        for (const Part& p : {Part{collection->getPhraseList(), CompLayer::kPhraseTab, 240},
                              Part{collection->getDogList(), CompLayer::kDogTab, 240},
                              Part{collection->getPlayRecord(), CompLayer::kPlayTab, 220}}) {
            const bool shown = p.tab == s.tab;
            EXPECT_EQ(p.node->isVisible(), shown);
            EXPECT_EQ(p.node->getPosition(), engine::Vec2(shown ? 160 : -320, p.y));
        }
    }
}

TEST_F(CollectionTest, AnUncaughtDogOpensASilhouetteAndACaughtOneItsBounty) {
    // Dog 0 is caught and dog 1 is not, and that is settled before the scene is built. The two
    // rows then cover both looks of the same dialog.
    FileController::setCat(0, 1);
    CompLayer* collection = enterCollection();
    collection->button2Tapped(nullptr);
    CompDialog* dialog = collection->getDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog exists from the start at scale 0 and is used again for every row. Opening it is a
    // zoom to scale 1, so a scale of 0 means closed throughout these tests.
    EXPECT_EQ(dialog->getScale(), 0.0f);

    audio()->clearCalls();
    tapRow(collection->getDogList(), 1);
    EXPECT_EQ(selectSounds(), 1);
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(dialog->getScale(), 1.0f);
    EXPECT_EQ(dialog->getPicture()->getColor(), engine::Color3B::BLACK);
    // Row indexes start at 0 and dog kinds at 1, so row 1 shows kind 2, whose frame is 100 + 2
    // wide. The picture is the right one even for an uncaught dog; it is the black tint that hides
    // it.
    EXPECT_EQ(dialog->getPicture()->getContentSize().width, 102) << "dog kind 2";
    EXPECT_EQ(dialog->getNameLabel()->getString(), kUnknown);
    EXPECT_EQ(dialog->getDescriptionLabel()->getString(), kUnknown);
    EXPECT_EQ(textOf(dialog->getValueLabel()), "");

    tap(160, 100);
    EXPECT_EQ(dialog->getScale(), 1.0f) << "the open dialog takes every touch";
    // The menu's position belongs to its parent's space, so the parent does the converting. This
    // is taken while the dialog is fully open, because its scale is part of the conversion.
    const engine::Vec2 close = dialog->getCloseMenu()->getParent()->convertToWorldSpace(dialog->getCloseMenu()->getPosition());
    tap(close.x, close.y);
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-300, 240)) << "parked";

    // The dialog now goes from a silhouette to a caught dog. Each field has to be set again on
    // opening, or the black tint and the question marks of the last dog would remain.
    tapRow(collection->getDogList(), 0);
    advance(ModalDialog::kZoomTime + 0.05);
    EXPECT_EQ(dialog->getPicture()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(dialog->getPicture()->getContentSize().width, 101);
    EXPECT_EQ(dialog->getNameLabel()->getString(), "name 0");
    EXPECT_EQ(dialog->getDescriptionLabel()->getString(), "about\n0");
    EXPECT_EQ(textOf(dialog->getValueLabel()), "@1,500");
}

TEST_F(CollectionTest, APhraseRowDoesNothing) {
    FileController::setWord(0, 1);
    CompLayer* collection = enterCollection();
    audio()->clearCalls();
    tapRow(collection->getPhraseList(), 0);
    // Row 0 is collected and row 1 is not, and both must leave the collection unmoved. The half
    // second that follows gives a wrongly started zoom time to show in the dialog's scale.
    tapRow(collection->getPhraseList(), 1);
    advance(0.5);
    EXPECT_EQ(selectSounds(), 0);
    EXPECT_EQ(collection->getDialog()->getScale(), 0.0f);
}

TEST_F(CollectionTest, ThePlayTimeCountsEverySecondHiddenOrNotAndShowsWhileShown) {
    engine::UserDefault::getInstance()->setDoubleForKey("PlayTimeKey", 100.0);
    CompLayer* collection = enterCollection();
    PlayInfoSprite* record = collection->getPlayRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(textOf(record->getPlayTimeLabel()), "0:01:40");
    advance(5.5);
    // Time is counted in whole ticks: after 5.5 seconds five have passed, so 100 becomes 105. The
    // label still reads 1:40, as nothing draws it while the record is hidden.
    EXPECT_EQ(record->getPlaySeconds(), 105.0);
    EXPECT_EQ(textOf(record->getPlayTimeLabel()), "0:01:40") << "hidden: not drawn";
    collection->button3Tapped(nullptr);
    EXPECT_EQ(textOf(record->getPlayTimeLabel()), "0:01:40");
    // Showing the record does not redraw the time by itself. The other half second completes the
    // sixth tick, and the label jumps from 100 to 106 seconds, which is 0:01:46.
    advance(0.5);
    EXPECT_EQ(textOf(record->getPlayTimeLabel()), "0:01:46") << "right at the next tick";
}

TEST_F(CollectionTest, ThePlayTimeStopsAtItsCap) {
    // The cap is 9999 * 3600 + 59 * 60 + 59 = 35999999 seconds. The count starts two below it and
    // is given five ticks, so without the cap it would end at 36000002.
    engine::UserDefault::getInstance()->setDoubleForKey("PlayTimeKey", 35999997.0);
    CompLayer* collection = enterCollection();
    collection->button3Tapped(nullptr);
    advance(5.0);
    PlayInfoSprite* record = collection->getPlayRecord();
    EXPECT_EQ(record->getPlaySeconds(), 35999999.0);
    EXPECT_EQ(textOf(record->getPlayTimeLabel()), "9999:59:59");
}

TEST_F(CollectionTest, ThePlayRecordOpensAtTheTopOfItsPanel) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTmpMaxTap(1234);
    settings->setTmpMaxCoins(9876543);
    settings->setNumOfCats(42.9);
    CompLayer* collection = enterCollection();
    PlayInfoSprite* record = collection->getPlayRecord();
    // The offset is -230: the panel is as tall as the "info_back" frame, 510, and 280 of it can be
    // seen. An offset of 0 would show its bottom instead.
    EXPECT_EQ(record->getScrollView()->getContentOffset(), engine::Vec2(0, 280 - 510));
    EXPECT_EQ(record->getValueLabelString(1), "1,234");
    EXPECT_EQ(record->getValueLabelString(2), "9,876,543");
    // The 42.9 loses its fraction and is not rounded up to 43. The two counts above it get a comma
    // after every third digit.
    EXPECT_EQ(record->getValueLabelString(3), "42");
    EXPECT_EQ(record->getValueLabelString(4), "");
}

TEST_F(CollectionTest, TheBottomButtonsReviewReadAndLeadHomeOnceWithAnInterstitial) {
    CompLayer* collection = enterCollection();
    activity.clearRecords();
    tapItem(collection->getBottomMenu(), 1);
    tapItem(collection->getBottomMenu(), 2);
    EXPECT_EQ(hostCallCount("showReviewJni"), 1);
    EXPECT_EQ(hostCallCount("showMangaJni"), 1);

    audio()->clearCalls();
    tapItem(collection->getBottomMenu(), 0);
    EXPECT_TRUE(collection->isLeaving());
    // The first tap home has set the leaving state, and the scene is still there while the curtain
    // comes in. Each of these taps must fall flat, or the player could leave twice or open the
    // review page on the way out. The single sound below belongs to the first tap.
    tapItem(collection->getBottomMenu(), 0);
    tapItem(collection->getBottomMenu(), 1);
    tapItem(collection->getTabMenu(), 1);
    EXPECT_EQ(selectSounds(), 1) << "nothing after leaving";
    EXPECT_EQ(hostCallCount("showReviewJni"), 1);
    EXPECT_EQ(collection->getTab(), CompLayer::kPhraseTab);

    // The new scene starts once the curtain has come in and been held. The extra 0.05 seconds
    // carries the clock just past that moment, so the transition is seen while it is still
    // running.
    advance(SceneExit::kCurtainFadeIn + SceneExit::kCurtainHold + 0.05);
    EXPECT_EQ(runningLayerName(), "TransitionFade");
    EXPECT_EQ(transitionDuration(), GameLayer::kExitFade);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "GameLayer");
    EXPECT_EQ(interstitialCount(), 1);
}

TEST_F(CollectionTest, ItsEndAddsItsTimeToThePlayTimeAndCatchesUpTheFeverAndTouchWaits) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTmpFeverTime(100);
    settings->setTmpTouchTime(500);
    CompLayer* collection = enterCollection();
    advance(30.0);
    // The 30 seconds spent here are added to the play time and taken off both waits: 100 becomes
    // 70 and 500 becomes 470. A wait that was not caught up would stand still while the player
    // browses.
    collection->end();
    EXPECT_EQ(settings->getPlayTime(), 30.0);
    EXPECT_EQ(settings->getTmpFeverTime(), 70);
    EXPECT_EQ(settings->getTmpTouchTime(), 470);
}

TEST_F(CollectionTest, TheTutorialPointsAtEachPartAndStoresItselfAsDone) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setTutorialComp(false);
    std::vector<Frame> tutorialFrames = {{"tutorial_dialog", 300, 150}};
    for (int kind : {4, 6}) {
        tutorialFrames.push_back({numbered("tuto_light_rect%02d", kind), 60.0f + kind, 40});
        tutorialFrames.push_back({numbered("tuto_rect%02d", kind), 50, 30});
    }
    writeSheet("Tutorial_Tutorial.plist", tutorialFrames);
    CompLayer* collection = enterCollection();
    TutorialDialog* tutorial = collection->getTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getKind(), TutorialDialog::kCollection);
    struct Page {
        int page;
        int kind;
        engine::Vec2 at;
    };
    // Kind 0 marks a page without a highlight. The others go in pairs on one spot: pages 2 to 7
    // step through the three tabs at y 408, and pages 8 to 11 through the bottom buttons at y 72.
    // Only kinds 4 and 6 occur, so only their frames are written above.
    const Page pages[] = {
        {1, 0, {}},           {2, 4, {57.6f, 408}},  {3, 4, {57.6f, 408}},  {4, 4, {160, 408}},
        {5, 4, {160, 408}},   {6, 4, {262.4f, 408}}, {7, 4, {262.4f, 408}}, {8, 6, {160, 72}},
        {9, 6, {160, 72}},    {10, 6, {252.8f, 72}}, {11, 6, {252.8f, 72}}, {12, 0, {}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        collection->setTutorialSprite(p.page);
        auto* rect = dynamic_cast<TutorialRectSprite*>(collection->getChildByTag(CompLayer::kTutorialSpriteTag));
        int highlights = 0;
        // getChildByTag() stops at the first match, so an old highlight left under a new one would
        // go unseen. Counting every child with the tag catches that; each comparison adds 0 or 1.
        for (engine::Node* child : collection->getChildren()) {
            highlights += child->getTag() == CompLayer::kTutorialSpriteTag;
        }
        if (p.kind == 0) {
            EXPECT_EQ(rect, nullptr);
            continue;
        }
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(highlights, 1) << "the last one is taken away";
        EXPECT_EQ(rect->getKind(), p.kind);
        EXPECT_NEAR(rect->getPositionX(), p.at.x, 0.01);
        EXPECT_NEAR(rect->getPositionY(), p.at.y, 0.01);
        EXPECT_EQ(rect->getLocalZOrder(), 20);
        if (p.page == 8) {
            EXPECT_EQ(tutorial->getPosition(), engine::Vec2(160, 240)) << "off the bottom buttons";
        }
    }
    collection->tutorialDone();
    EXPECT_TRUE(settings->isTutorialCompDone());
    EXPECT_EQ(collection->getChildByTag(CompLayer::kTutorialSpriteTag), nullptr);
    // A second visit reads the stored flag and builds no tutorial dialog, which shows that the
    // flag decides this when the scene is made.
    EXPECT_EQ(enterCollection()->getTutorialDialog(), nullptr);
}

} // namespace
