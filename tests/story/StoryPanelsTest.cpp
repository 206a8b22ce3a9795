// The story player's panels in both skins: the story menu with its switches and shares, the
// backlog with its listeners, banner and colours, and the frames each skin draws them with.

#include "StoryDriver.h"
#include "TestChapter.h"

#include "core/GameSettings.h"
#include "core/ScrollBarView.h"
#include "core/Util.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/MenuItemToggle.h"
#include "engine/Scale9Sprite.h"
#include "story/LogDialog.h"
#include "story/NovelMenuDialog.h"
#include "story/NovelTitleSprite.h"
#include "story/RPGLogDialog.h"
#include "story/RPGNovelMenuDialog.h"
#include "story/RPGNovelTitleSprite.h"
#include "story/StoryBacklog.h"
#include "story/StoryMenu.h"
#include "story/StoryPlayer.h"
#include "story/StoryTitleCard.h"

#include <filesystem>

namespace {

// One row per skin: the factory that opens its chapter, the script to write for it and the
// backlog's scroll bar colour. The panel classes and fonts expected of a skin are chosen in the
// tests by its name.
struct Skin {
    const char* name;
    engine::Scene* (*chapter)(const std::string& script);
    const char* script;
    engine::Color3B scrollBar;
};

// The name "rpg" is compared by rpg() below, so renaming that row would switch its expectations to
// those of the main skin.
const Skin kSkins[] = {
    {"main", &NovelChapter::createScene, "novel02", engine::Color3B(252, 192, 215)},
    {"rpg", &RPGChapter::createScene, "rpg_novel02", engine::Color3B(143, 193, 229)},
};

void PrintTo(const Skin& skin, std::ostream* out) {
    *out << skin.name;
}

// Writes the script once per test but leaves starting the story to the test, since several tests
// change the settings first or start more than one story.
class StoryPanelsTest : public StoryDriver, public ::testing::WithParamInterface<Skin> {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        writeScript(GetParam().script, sampleScript(GetParam().script, 12));
    }
    // Starts a new story and points menu and log at its panels. A test that calls it again must
    // use the refreshed members, because pointers kept from before belong to the previous story.
    ChapterRecord* start() {
        startStory(GetParam().chapter(GetParam().script));
        menu = player()->getMenu();
        log = player()->getBacklog();
        return dynamic_cast<ChapterRecord*>(player());
    }
    bool rpg() const { return std::string(GetParam().name) == "rpg"; }
    // Collects the label colours from the oldest line to the newest. Cell i shows line i, and
    // cellAtIndex gives null for a row the table has no cell for at the moment, so rows scrolled
    // out of view are left out.
    std::vector<engine::Color3B> cellColours() const {
        std::vector<engine::Color3B> colours;
        for (ssize_t i = 0; i < static_cast<ssize_t>(log->getLines().size()); ++i) {
            if (engine::TableViewCell* cell = log->getTable()->cellAtIndex(i)) {
                colours.push_back(cell->getChildByTag<engine::Label*>(StoryBacklog::kLabelTag)->getColor());
            }
        }
        return colours;
    }

    // Both point into the running story, which owns the panels. They are null until start() has
    // run.
    StoryMenu* menu = nullptr;
    StoryBacklog* log = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Skins, StoryPanelsTest, ::testing::ValuesIn(kSkins),
                         [](const auto& info) { return std::string(info.param.name); });

// Each class is compared with the skin in both directions, so a skin fails when it lacks its own
// panel and also when it builds the other skin's.
TEST_P(StoryPanelsTest, EachSkinBuildsItsOwnPanels) {
    start();
    EXPECT_EQ(dynamic_cast<NovelMenuDialog*>(menu) != nullptr, !rpg());
    EXPECT_EQ(dynamic_cast<RPGNovelMenuDialog*>(menu) != nullptr, rpg());
    EXPECT_EQ(dynamic_cast<LogDialog*>(log) != nullptr, !rpg());
    EXPECT_EQ(dynamic_cast<RPGLogDialog*>(log) != nullptr, rpg());
    StoryTitleCard* card = player()->getTitleCard();
    EXPECT_EQ(dynamic_cast<NovelTitleSprite*>(card) != nullptr, !rpg());
    EXPECT_EQ(dynamic_cast<RPGNovelTitleSprite*>(card) != nullptr, rpg());
    EXPECT_EQ(card->getTitleLabel()->getBMFontFilePath(), rpg() ? "rpg_novel.fnt" : "novel.fnt");
    EXPECT_EQ(player()->getTextLabel()->getBMFontFilePath(), rpg() ? "rpg_novel.fnt" : "novel.fnt");
    ASSERT_NE(log->getScrollBar(), nullptr);
    EXPECT_EQ(log->getScrollBar()->getBar()->getColor(), GetParam().scrollBar);
    EXPECT_EQ(log->getScrollBar()->getBar()->getOpacity(), StoryBacklog::kBarOpacity);
    EXPECT_EQ(menu->getScale(), StoryMenu::kScale);
    EXPECT_FALSE(menu->isVisible()) << "built closed";
    // A closed menu is hidden and also parked to the left of the screen by its full width.
    EXPECT_EQ(menu->getPosition().x, -menu->getContentSize().width);
    EXPECT_FALSE(log->isVisible());
}

// While the menu is open the window and both labels are hidden and the menu's own listener takes
// the touches. Closing it must undo each of these.
TEST_P(StoryPanelsTest, TheMenuOpensOverTheStoryAndTakesEveryTouchButItsButtons) {
    start();
    press(StoryTalkWindow::Button::Menu);
    EXPECT_EQ(soundCalls("playEffect").back(), "se_select.mp3");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getPosition(), engine::Vec2(160, 240));
    EXPECT_TRUE(menu->hasTouch());
    EXPECT_FALSE(talkWindow()->isVisible());
    EXPECT_FALSE(player()->getTextLabel()->isVisible());
    EXPECT_FALSE(player()->getNameLabel()->isVisible());

    // Two points near opposite corners and one where the talk window stands when it is shown, so a
    // touch falling through to the story would hide the window or advance the line.
    for (const engine::Vec2 at : {engine::Vec2(20, 20), engine::Vec2(160, 125), engine::Vec2(300, 460)}) {
        tap(at.x, at.y);
    }
    EXPECT_EQ(player()->getLineIndex(), 1) << "taps outside its buttons do nothing";
    EXPECT_TRUE(menu->isVisible());

    tapNode(menu->getCloseButton());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(menu->hasTouch());
    EXPECT_EQ(menu->getPosition().x, -menu->getContentSize().width);
    EXPECT_TRUE(talkWindow()->isVisible());
    EXPECT_TRUE(player()->getTextLabel()->isVisible());
    EXPECT_TRUE(player()->getNameLabel()->isVisible());
    // Shows that the window is not only visible again but also reacts to taps.
    next();
    EXPECT_EQ(player()->getLineIndex(), 2);
}

// The switch shows index 1 for on and 0 for off. The menu passes the new index to the chapter and
// leaves the setting alone; the record here only notes it, so the stored value must stay
// unchanged.
TEST_P(StoryPanelsTest, TheSoundSwitchOpensAsStoredAndOnlyTellsTheChapter) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        // Stored before the story starts, so that the new menu takes its switch position from it.
        GameSettings::sharedSettings()->setSound(sound);
        ChapterRecord* record = start();
        EXPECT_EQ(menu->getSoundSwitch()->getSelectedIndex(), sound ? 1u : 0u);
        player()->showMenuView();
        audio()->clearCalls();
        tapNode(menu->getSoundSwitch());
        tapNode(menu->getSoundSwitch());
        // Each tap flips the switch: starting with sound on, the chapter is told 0 and then 1;
        // starting with it off, 1 and then 0.
        EXPECT_EQ(record->switches, (sound ? std::vector<int>{0, 1} : std::vector<int>{1, 0}));
        EXPECT_EQ(audio()->getCalls().size(), 0u) << "the menu plays no sound of its own";
        EXPECT_EQ(GameSettings::sharedSettings()->getSound(), sound) << "the chapter switches the sound";
    }
}

// Unlike the sound switch, this one writes the setting itself and plays the select sound on each
// tap. The host vibrates only on the change to on, so its count stays at 1 after the second tap.
TEST_P(StoryPanelsTest, TurningVibrationOnVibratesOnceAndOffDoesNot) {
    GameSettings::sharedSettings()->setVibration(false);
    start();
    EXPECT_EQ(menu->getVibrationSwitch()->getSelectedIndex(), 0u);
    player()->showMenuView();
    audio()->clearCalls();
    tapNode(menu->getVibrationSwitch());
    EXPECT_TRUE(GameSettings::sharedSettings()->getVibration());
    EXPECT_EQ(hostCallCount("makeVibrationJni"), 1);
    tapNode(menu->getVibrationSwitch());
    EXPECT_FALSE(GameSettings::sharedSettings()->getVibration());
    EXPECT_EQ(hostCallCount("makeVibrationJni"), 1);
    EXPECT_EQ(soundCalls("playEffect"), (std::vector<std::string>{"se_select.mp3", "se_select.mp3"}));
}

// Taking the picture and handing it to the host are separate steps: the host is called after the
// file has been written, and not at all when writing fails.
TEST_P(StoryPanelsTest, ASharedScreenshotReachesTheHostOnlyOnceItIsWritten) {
    struct Case {
        int button;
        const char* method;
    };
    const Case cases[] = {{0, "showTwitterJni"}, {1, "showFacebookJni"}};
    const std::string picture = engine::FileUtils::getInstance()->getWritablePath() + StoryPlayer::kShareFile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        start();
        player()->showMenuView();
        // Taken just before the share, so that the entry's own banner requests are not mistaken
        // for those around the picture.
        const std::vector<int> banner = bannerRequests();
        tapNode(menu->getShareButton(c.button));
        // Two frames at 60 per second, which gives the picture time to be drawn and written.
        advance(1.0 / 30);
        ASSERT_EQ(hostCallCount(c.method), 1);
        const host::HostCall call = activity.callsTo(c.method).front();
        // The host gets the full path of the file first and the words to share second.
        EXPECT_EQ(call.args[0], host::HostValue(picture));
        EXPECT_EQ(call.args[1], host::HostValue(Util::sharedUtil()->getSNSWords()));
        EXPECT_TRUE(std::filesystem::exists(picture));
        std::vector<int> around = banner;
        // Two requests to hide before the picture and two to show after it, in this order. A
        // picture taken before the first pair would have the banners in it.
        around.insert(around.end(), {0, 0, 1, 1});
        EXPECT_EQ(bannerRequests(), around) << "the banners are away while the picture is taken";
        EXPECT_TRUE(menu->isVisible()) << "the menu stays open";
        EXPECT_FALSE(talkWindow()->isVisible());
        // Without this, the file of the first case would satisfy the existence check of the
        // second.
        std::filesystem::remove(picture);
    }

    // A picture that cannot be written is not shared.
    std::filesystem::create_directory(picture);
    // A directory now stands at the picture's path, so the file cannot be written there. The count
    // of 1 checked below is the call from the first case.
    tapNode(menu->getShareButton(0));
    advance(1.0 / 30);
    EXPECT_EQ(hostCallCount("showTwitterJni"), 1);

    // This button shares words alone, so it needs no picture and no frame has to pass. The
    // unwritable path does not stop it.
    tapNode(menu->getShareButton(2));
    ASSERT_EQ(hostCallCount("showLineJni"), 1);
    EXPECT_EQ(activity.callsTo("showLineJni").front().args[0],
              host::HostValue(Util::sharedUtil()->getSNSWords()));
}

// The backlog removes the listeners of the story layer and the talk window while it is open and
// adds each back once on closing. A listener left in place would let taps on the backlog move the
// story.
TEST_P(StoryPanelsTest, TheBacklogTakesTheWindowsPlaceAndItsListenersWhileItIsOpen) {
    start();
    next();
    const std::vector<int> banner = bannerRequests();
    press(StoryTalkWindow::Button::Log);
    EXPECT_EQ(soundCalls("playEffect").back(), "se_select.mp3");
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(log->getTable()->isVisible());
    EXPECT_FALSE(talkWindow()->isVisible());
    EXPECT_FALSE(player()->getTextLabel()->isVisible());
    EXPECT_EQ(listenersOf(player()), 0u);
    EXPECT_EQ(listenersOf(talkWindow()), 0u);
    std::vector<int> stopped = banner;
    stopped.push_back(0);
    EXPECT_EQ(bannerRequests(), stopped);
    // With the listeners in place this tap would hide the window. The next one goes to the strip
    // below the window.
    tapOutside();
    tap(160, 20);
    EXPECT_TRUE(log->isVisible()) << "nothing under the backlog reacts";
    EXPECT_EQ(player()->getLineIndex(), 2);

    tapNode(log->getCloseButton());
    EXPECT_FALSE(log->isVisible());
    EXPECT_TRUE(talkWindow()->isVisible());
    EXPECT_TRUE(player()->getTextLabel()->isVisible());
    EXPECT_EQ(listenersOf(player()), 1u);
    EXPECT_EQ(listenersOf(talkWindow()), 1u);
    // The banner goes away with the opening, request 0, and comes back with the closing, request
    // 1.
    stopped.push_back(1);
    EXPECT_EQ(bannerRequests(), stopped);
    next();
    EXPECT_EQ(player()->getLineIndex(), 3);
}

// Hiding the window also sets its input lock, which alone would stop the button. The lock is
// cleared by hand, so that only the hidden state is left to keep the backlog closed.
TEST_P(StoryPanelsTest, TheBacklogButtonWaitsWhileTheWindowIsHidden) {
    start();
    tapOutside();
    player()->getTalkWindow()->setInputLock(false);
    // Called directly, because the button of a hidden window cannot be tapped.
    player()->getTalkWindow()->logTapped();
    EXPECT_FALSE(log->isVisible());
}

// Adding a line has to recolour the one before it, and a cell reused while scrolling has to take
// the colour of its new line instead of keeping the old one.
TEST_P(StoryPanelsTest, TheNewestLineIsWhiteAndEveryOlderOneGreen) {
    start();
    const engine::Color3B green(0, 255, 0);
    EXPECT_EQ(cellColours(), std::vector<engine::Color3B>{engine::Color3B::WHITE});
    next();
    EXPECT_EQ(cellColours(), (std::vector<engine::Color3B>{green, engine::Color3B::WHITE}));
    // Indices grow upwards from y = 0, so the newest line is the topmost cell.
    EXPECT_EQ(log->getTable()->cellAtIndex(0)->getPositionY(), 0.0f) << "line 0 is the lowest cell";
    // Scrolled through, every reused cell is coloured again for the line it shows now.
    for (int i = 0; i < 9; ++i) {
        next();
    }
    player()->showHistoryView();
    engine::TableView* table = log->getTable();
    // Jumping from one end of the scroll range to the other makes the table hand the cells of one
    // end to the lines of the other.
    for (const float y : {table->maxContainerOffset().y, table->minContainerOffset().y}) {
        table->setContentOffset(engine::Vec2(0, y));
        for (ssize_t i = 0; i < 11; ++i) {
            // Rows out of view have no cell at this offset and are skipped.
            if (engine::TableViewCell* cell = table->cellAtIndex(i)) {
                SCOPED_TRACE(i);
                auto* label = cell->getChildByTag<engine::Label*>(StoryBacklog::kLabelTag);
                EXPECT_EQ(label->getString(), std::string(GetParam().script) + " line " + std::to_string(i));
                EXPECT_EQ(label->getColor(), i == 10 ? engine::Color3B::WHITE : green);
            }
        }
    }
}

TEST_P(StoryPanelsTest, TheBacklogHoldsEachLineOnceHoweverOftenItIsShown) {
    start();
    for (int i = 0; i < 4; ++i) {
        next();
    }
    for (int i = 0; i < 3; ++i) {
        press(StoryTalkWindow::Button::Back);
        press(StoryTalkWindow::Button::Back);
        next();
        next();
    }
    std::vector<std::string> want;
    for (int i = 0; i < 5; ++i) {
        want.push_back(std::string(GetParam().script) + " line " + std::to_string(i));
    }
    EXPECT_EQ(backlog(), want);
}

// Ending clears the lines, takes the backlog off its table as delegate and removes the touch of
// menu, window and story layer, so that nothing of an ended story reacts or is called back.
TEST_P(StoryPanelsTest, EndForgetsTheBacklogAndLeavesItsTable) {
    start();
    next();
    player()->end();
    EXPECT_EQ(log->getLines(), std::vector<std::string>{});
    EXPECT_EQ(log->getTable()->getDelegate(), nullptr);
    EXPECT_FALSE(menu->hasTouch());
    EXPECT_FALSE(talkWindow()->hasTouch());
    EXPECT_FALSE(player()->hasTouch());
}

// The table calls its delegate through a plain pointer. If the backlog went away without clearing
// it, a table still held elsewhere would call into a destroyed object.
TEST_P(StoryPanelsTest, ABacklogRemovedWithoutEndLeavesItsTableToo) {
    start();
    engine::TableView* table = log->getTable();
    // Keeps the table alive past the removal of its backlog, so that its delegate can still be
    // read. The release at the end balances it.
    table->retain();
    player()->removeChild(log);
    EXPECT_EQ(table->getDelegate(), nullptr);
    table->release();
}

// Places the main skin's panels on an RPG story and calls their handlers. They must notice that
// the parent is of the other kind and leave menu, backlog, host and story alone.
TEST_F(StoryDriver, ThePanelsActOnlyUnderAStoryLayerOfTheirOwnSkin) {
    writeScript("novel04", sampleScript("novel04", 2));
    // The chapter decides the skin, not the script's name: "novel04" played here still gets its
    // voice from the RPG files, as the last check shows.
    startStory(RPGChapter::createScene("novel04"));
    // The main skin's frames beside the RPG ones, as a stray main panel would find them.
    addFrames({{"back_log", 300, 440}, {"btnAnswer", 240, 80}});
    auto* record = dynamic_cast<ChapterRecord*>(player());
    NovelMenuDialog* menu = NovelMenuDialog::create();
    LogDialog* log = LogDialog::create("novel.fnt");
    NovelTitleSprite* card = NovelTitleSprite::create("title", "novel.fnt");
    ASSERT_TRUE(menu && log && card);
    // The casts give the three different types one common type, which the braced list needs.
    for (engine::Node* panel : {static_cast<engine::Node*>(menu), static_cast<engine::Node*>(log),
                                static_cast<engine::Node*>(card)}) {
        player()->addChild(panel, 40);
    }
    menu->closeTapped();
    menu->twitterTapped();
    menu->lineTapped();
    log->closeTapped();
    card->startAnimation();
    // As long as a card and the window's fade take together, so a card that did start the story
    // would have done so by now.
    advance(4.5);
    EXPECT_FALSE(player()->getMenu()->isVisible());
    EXPECT_FALSE(player()->getBacklog()->isVisible());
    EXPECT_EQ(player()->getLineIndex(), 1) << "the card started no story";
    EXPECT_EQ(record->finishes, 0);
    EXPECT_EQ(hostMethods().size(), 1u) << "the banner of the entry only";
    EXPECT_EQ(soundCalls("playEffect"), std::vector<std::string>{"rpg_001.mp3"}) << "line 0's voice only";
}

} // namespace
