// The talk window in both skins: where a tap advances, what the locks keep from the buttons and
// the story layer's hide tap, hiding and showing, the blinking marker, and its layout.

#include "StoryDriver.h"
#include "TestChapter.h"

#include "core/SocialController.h"
#include "engine/EventDispatcher.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "story/BaseTalkDialog.h"
#include "story/RPGTalkDialog.h"
#include "story/StoryBacklog.h"
#include "story/StoryMenu.h"
#include "story/StoryPlayer.h"

#include <cmath>
#include <vector>

namespace {

// One row per skin. Besides the chapter and its script it names the frame the talk window is drawn
// with, which the last test leaves out of the package to get a story without a window.
struct Skin {
    const char* name;
    engine::Scene* (*chapter)(const std::string& script);
    const char* script;
    const char* windowFrame;
};

const Skin kSkins[] = {
    {"main", &NovelChapter::createScene, "novel01", "talk_dialog"},
    {"rpg", &RPGChapter::createScene, "rpg_novel01", "rpg_talk_dialog"},
};

void PrintTo(const Skin& skin, std::ostream* out) {
    *out << skin.name;
}

class TalkWindowTest : public StoryDriver, public ::testing::WithParamInterface<Skin> {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        writeScript(GetParam().script, sampleScript(GetParam().script, 6));
        startStory(GetParam().chapter(GetParam().script));
        window = talkWindow();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests may
        // use window without checking it.
        ASSERT_NE(window, nullptr);
    }
    // The index of the next line to show, one more than that of the line on screen.
    int lineIndex() const { return player()->getLineIndex(); }
    // A tap at a point of the window given from its lower left corner.
    void tapWindowAt(float x, float y) {
        // Read at each tap, so that the point follows the window's current place and size.
        const engine::Rect box = window->getBoundingBox();
        tap(box.getMinX() + x, box.getMinY() + y);
    }

    // Belongs to the running story. It stays null until SetUp has started one.
    StoryTalkWindow* window = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Skins, TalkWindowTest, ::testing::ValuesIn(kSkins),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the class, the place and the drawing order. In both skins the backlog lies above window
// and text, and the menu above the backlog, though the numbers differ.
TEST_P(TalkWindowTest, EachSkinHasItsOwnWindowPlacedFiftyUnitsAboveTheBottom) {
    const bool rpg = std::string(GetParam().name) == "rpg";
    EXPECT_EQ(dynamic_cast<BaseTalkDialog*>(window) != nullptr, !rpg);
    EXPECT_EQ(dynamic_cast<RPGTalkDialog*>(window) != nullptr, rpg);
    EXPECT_EQ(window->getBoundingBox().getMinY(), 50.0f);
    EXPECT_EQ(window->getPosition().x, 160.0f);
    EXPECT_EQ(window->getLocalZOrder(), rpg ? 10 : 5);
    EXPECT_EQ(player()->getTextLabel()->getLocalZOrder(), rpg ? 10 : 6);
    EXPECT_EQ(player()->getBacklog()->getLocalZOrder(), rpg ? 20 : 10);
    EXPECT_EQ(player()->getMenu()->getLocalZOrder(), rpg ? 21 : 11);
    // The button row in the middle of the window's bottom, the voice button in its upper right.
    const engine::Size size = window->getContentSize();
    // The middle is rounded down to a whole unit, so a width of 311 would give 155 and not 155.5.
    EXPECT_EQ(window->getButtonMenu()->getPosition(), engine::Vec2(std::floor(size.width / 2), 20));
    const engine::Vec2 voice = window->getVoiceMenu()->getPosition();
    EXPECT_GT(voice.x, size.width * 0.75f);
    EXPECT_GT(voice.y, size.height * 0.75f);
}

// Strips along the window's lower and upper edges do not advance. The cases put the lower limit
// between 10 and 25 units from the bottom and the upper one between 15 and 35 units from the top.
TEST_P(TalkWindowTest, OnlyATapThatEndsInTheTextAreaShowsTheNextLine) {
    const float width = window->getContentSize().width;
    const float height = window->getContentSize().height;
    struct Case {
        const char* where;
        float x;
        float y;
        bool advances;
    };
    // Left of the buttons, so that only the window could take these taps.
    const Case cases[] = {
        {"the bottom strip", 15, 10, false},         {"just above it", 15, 25, true},
        {"the top strip", 15, height - 15, false},   {"just below it", 15, height - 35, true},
        {"the middle", width / 2, height / 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Read anew for each case, because the cases that advance leave the story one line
        // further.
        const int before = lineIndex();
        tapWindowAt(c.x, c.y);
        EXPECT_EQ(lineIndex(), before + (c.advances ? 1 : 0));
        EXPECT_TRUE(window->isVisible()) << "a tap on the window never hides it";
    }
}

// The window claims a touch that begins on it, so the story layer does not treat it as a hide tap.
// Since it ends outside the text area, the window does not advance either.
TEST_P(TalkWindowTest, ATouchThatBeginsOnTheWindowAndEndsOutsideNeitherAdvancesNorHides) {
    const engine::Rect box = window->getBoundingBox();
    touchDown(box.getMidX(), box.getMidY());
    touchMove(box.getMidX(), 300);
    touchUp(box.getMidX(), 400);
    EXPECT_EQ(lineIndex(), 1);
    EXPECT_TRUE(window->isVisible());
}

// Compares two locks: the input lock stops taps and each of the four buttons, while the back lock
// stops the back button alone.
TEST_P(TalkWindowTest, WhileTheInputLockIsSetNoTapAndNoButtonDoesAnything) {
    next();
    window->setInputLock(true);
    // Only the growth counts, since the voices of the lines shown so far are already in the list.
    const size_t played = audio()->getCalls().size();
    for (const auto button : {StoryTalkWindow::Button::Menu, StoryTalkWindow::Button::Back,
                              StoryTalkWindow::Button::Log, StoryTalkWindow::Button::Voice}) {
        press(button);
    }
    tapWindow();
    EXPECT_EQ(lineIndex(), 2);
    EXPECT_FALSE(player()->getMenu()->isVisible());
    EXPECT_FALSE(player()->getBacklog()->isVisible());
    EXPECT_EQ(audio()->getCalls().size(), played) << "no select sound, no voice";

    window->setInputLock(false);
    window->setBackLock(true);
    press(StoryTalkWindow::Button::Back);
    EXPECT_EQ(lineIndex(), 2) << "the back lock holds the back button alone";
    press(StoryTalkWindow::Button::Menu);
    EXPECT_TRUE(player()->getMenu()->isVisible());
}

// Hiding saves the input lock and then sets it; showing puts the saved value back and clears the
// copy. Starting from locked, the pair of lock and saved lock goes from true and false to true and
// true, then back to true and false.
TEST_P(TalkWindowTest, ATapOutsideHidesTheWindowAndTheNextShowsItWithTheLockItHad) {
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked);
        window->setInputLock(locked);
        tapOutside();
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(player()->getTextLabel()->isVisible());
        EXPECT_FALSE(player()->getNameLabel()->isVisible());
        EXPECT_TRUE(window->isInputLocked());
        EXPECT_EQ(window->isSavedInputLocked(), locked);
        EXPECT_FALSE(window->hasTouch());

        tapOutside();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(player()->getTextLabel()->isVisible());
        EXPECT_TRUE(player()->getNameLabel()->isVisible());
        EXPECT_EQ(window->isInputLocked(), locked);
        EXPECT_FALSE(window->isSavedInputLocked());
        EXPECT_EQ(listenersOf(window), 1u);
    }
    // The last round ended with the lock on, which would swallow the tap below.
    window->setInputLock(false);
    tapWindow();
    EXPECT_EQ(lineIndex(), 2) << "the window shown again advances";
}

// A hidden window has no listener, so the story layer gets the tap and shows the window. The same
// tap must not also count as one on the window, or a line would be skipped.
TEST_P(TalkWindowTest, WhileTheWindowIsHiddenEveryTapOnItsPlaceShowsItAgain) {
    tapOutside();
    tapWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(lineIndex(), 1) << "showing it is all that tap does";
}

// setLocks sets both locks: the window lock stops the hide tap and the input lock stops the
// advance. The message lifts them together, after which the hide tap works again.
TEST_P(TalkWindowTest, TheWindowLockKeepsTheWindowAsItIs) {
    player()->setLocks(true);
    tapOutside();
    EXPECT_TRUE(window->isVisible());
    tapWindow();
    EXPECT_EQ(lineIndex(), 1);
    player()->getMessage("");
    tapOutside();
    EXPECT_FALSE(window->isVisible());
}

// Watches the marker frame by frame for 6 s. A toggle every 45 frames gives about 8 in 360 frames,
// and at least 7 are asked for so that the start of the blink does not matter.
TEST_P(TalkWindowTest, TheMarkerBlinksOnceEveryOneAndAHalfSecondsUntilTheEnd) {
    engine::Sprite* marker = window->getMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getOpacity(), 255);
    std::vector<int> toggles;
    bool shown = marker->isVisible();
    for (int frame = 0; frame < 6 * 60; ++frame) {
        advance(1.0 / 60);
        // Only a change from the last seen state is noted, together with its frame, so the
        // distances between entries are the lengths of the shown and hidden phases.
        if (marker->isVisible() != shown) {
            shown = !shown;
            toggles.push_back(frame);
        }
    }
    ASSERT_GE(toggles.size(), 7u) << "hidden and shown once in each 1.5 s, for ever";
    for (size_t i = 1; i < toggles.size(); ++i) {
        EXPECT_NEAR(toggles[i] - toggles[i - 1], 45, 1) << "half of 1.5 s between toggles";
    }
    next();
    EXPECT_EQ(marker->getOpacity(), 255) << "restarted with the next line";
    // Ending leaves the marker transparent with no action running; a blink that kept going would
    // outlive the story's end.
    window->end();
    EXPECT_EQ(marker->getOpacity(), 0);
    EXPECT_EQ(marker->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(window->hasTouch());
}

// SetUp has already started the story with its listeners, so these are second calls. Two listeners
// would handle each tap twice, and one removal would leave the other behind.
TEST_P(TalkWindowTest, AddingTheTouchTwiceRegistersOneListener) {
    window->addTouch();
    player()->addTouch();
    EXPECT_EQ(listenersOf(window), 1u);
    EXPECT_EQ(listenersOf(player()), 1u);
    player()->removeTouch();
    EXPECT_EQ(listenersOf(player()), 0u);
}

TEST_P(TalkWindowTest, UnderAParentOfAnotherSkinTheWindowDoesNothing) {
    // A window of the other skin, put on this story layer.
    const bool rpg = std::string(GetParam().name) == "rpg";
    // The other skin's window needs its own frame, which the package of the running skin does not
    // have.
    addFrames({{rpg ? "talk_dialog" : "rpg_talk_dialog", 310, 150}});
    // The casts bring both branches to the common type that the conditional operator needs.
    StoryTalkWindow* stranger = rpg ? static_cast<StoryTalkWindow*>(BaseTalkDialog::create("", ""))
                                    : static_cast<StoryTalkWindow*>(RPGTalkDialog::create(""));
    ASSERT_NE(stranger, nullptr);
    player()->addChild(stranger, 30);
    // Put exactly over the story's own window and above it, so the tap below meets the stranger
    // first. It must not advance a story of the other skin.
    stranger->setPosition(window->getPosition());
    stranger->menuTapped();
    stranger->logTapped();
    stranger->backTapped();
    stranger->voiceTapped();
    tapWindow();
    EXPECT_EQ(lineIndex(), 1);
    EXPECT_FALSE(player()->getMenu()->isVisible());
    EXPECT_FALSE(player()->getBacklog()->isVisible());
}

// Walks the skins itself instead of using the fixture above, whose SetUp would start a story
// before the package without the frame could be written.
TEST_F(StoryDriver, APackageWithoutTheWindowsFrameStillPlays) {
    for (const Skin& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        // The second argument lists the frames to leave out. The sheet is chosen by comparing the
        // factory, which tells the skins apart as well as their names do.
        writeSampleSheet(skin.chapter == &NovelChapter::createScene ? kNovelSheet : kRPGSheet,
                         {skin.windowFrame});
        Script script = sampleScript(skin.script, 2);
        script.titleCard = true;
        writeScript(skin.script, script);
        startStory(skin.chapter(skin.script));
        StoryPlayer* story = player();
        ASSERT_NE(story, nullptr);
        EXPECT_EQ(story->getTalkWindow(), nullptr);
        advance(5.0);
        EXPECT_EQ(text(), std::string(skin.script) + " line 0") << "the story starts after the card";
        tap(160, 100);
        tapOutside();
        story->backTapped();
        story->showMenuView();
        story->showMenuView();
        story->showHistoryView();
        story->showHistoryView();
        story->setLocks(true);
        // The locks live in the talk window, so setting them without one has no effect and they
        // read as off.
        EXPECT_FALSE(story->isInputLocked()) << "no window, no locks";
        story->end();
    }
}

} // namespace
