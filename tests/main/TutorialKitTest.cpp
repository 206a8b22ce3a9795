// The tutorial kit: the dialog's pages and what its owner hears of them, the home tutorial's
// pauses for its exercises and its retry dialogue, files without pages, the highlight
// rectangle, the hand and Zud's face.

#include "HomeWidgetFixture.h"

#include "core/GameSettings.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "main/TutorialDialog.h"
#include "main/TutorialHandSprite.h"
#include "main/TutorialRectSprite.h"
#include "main/TutorialZudSprite.h"

#include <filesystem>

namespace {

// A scene that owns a tutorial (the shop, work scene, collection, album) and takes taps on a
// highlight (the shop).
class FakeOwner : public engine::Layer, public TutorialOwner, public TutorialRectOwner {
public:
    CREATE_FUNC(FakeOwner);
    // The three callbacks write into one list, so a comparison with Calls checks their order
    // across kinds as well as their arguments.
    void setTutorialSprite(int page) override { calls.push_back("page " + std::to_string(page)); }
    void tutorialDone() override { calls.push_back("done"); }
    void tutorialRectTouched() override { calls.push_back("rect"); }
    // Empties the record as it hands it over, so a check sees just the calls since the last one.
    // An expected Calls{} therefore means that nothing new came, not that nothing ever did.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }
    std::vector<std::string> calls;

private:
    FakeOwner() = default;
};

using Calls = std::vector<std::string>;

// Base of the kit's tests. A tap counts as a page turn only once a dialog has been created,
// placed, given a parent and shown, which showIn() does in that order.
class TutorialKitTest : public HomeWidgetFixture {
protected:
    // The dialog on screen sits at (160, 144) and is 300 x 150.
    static constexpr float kInsideX = 160;
    static constexpr float kInsideY = 144;

    // A template because the parent may be a FakeOwner or a FakeHome. The dialog gets its parent
    // before showDialog(), since a file without pages reports its end at the showing and needs an
    // owner to hear it. The 0.25 s at the end lets the zoom-in finish, so later checks find the
    // dialog at full scale.
    template <class Owner> TutorialDialog* showIn(Owner* owner, int kind) {
        TutorialDialog* dialog = TutorialDialog::create(kind);
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) {
            return nullptr;
        }
        dialog->setIniPosition();
        owner->addChild(dialog, 20);
        dialog->showDialog();
        advance(0.25);
        return dialog;
    }
    // The owner needs a running scene around it, as taps are sent to the scene on screen. A second
    // call within a test puts a fresh owner on screen, with an empty record.
    FakeOwner* runOwner() {
        FakeOwner* owner = FakeOwner::create();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(owner);
        runScene(scene);
        return owner;
    }
    void tapInside() { tap(kInsideX, kInsideY); }
    // Turns a page as written in a file into the text the dialog shows: "a,b" becomes "a", a line
    // break and "b". Trailing commas count too, so "You did it!,,," ends in three line breaks.
    static std::string lines(const std::string& text) {
        std::string out = text;
        for (char& c : out) {
            c = c == ',' ? '\n' : c;
        }
        return out;
    }
    // Looks the frame up by name in the shared cache, so the sheet that holds it must be loaded
    // before the call.
    static bool shows(const TutorialZudSprite* face, const char* frame) {
        return face->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
};

TEST_F(TutorialKitTest, AFourPageFileTellsItsOwnerOfPagesOneToThreeAndTheFourthTapEndsIt) {
    writeTutorialFile("tutorial_shop", {"first,page", "second", "third", "fourth"});
    FakeOwner* owner = runOwner();
    TutorialDialog* dialog = showIn(owner, TutorialDialog::kShop);
    EXPECT_EQ(dialog->getFileName(), "tutorial_shop.plist");
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 144));
    EXPECT_EQ(dialog->getScale(), 1.0f);
    EXPECT_EQ(dialog->getText(), "ja first\npage") << "page 0 at once, commas as line breaks";
    EXPECT_TRUE(shows(dialog->getFace(), "sd_zud01")) << "the face toggle starts at 1";
    EXPECT_EQ(owner->takeCalls(), Calls{}) << "page 0 came before the dialog had a parent";

    // Four pages take four taps: page 0 is up already, taps one to three show pages 1 to 3, and
    // the fourth finds no page left. The face changes with each page, so it runs 01, 00, 01 here.
    tapInside();
    EXPECT_EQ(dialog->getText(), "ja second");
    EXPECT_TRUE(shows(dialog->getFace(), "sd_zud00"));
    tapInside();
    EXPECT_TRUE(shows(dialog->getFace(), "sd_zud01"));
    tapInside();
    EXPECT_EQ(dialog->getText(), "ja fourth");
    EXPECT_EQ(owner->takeCalls(), (Calls{"page 1", "page 2", "page 3"}));

    // The owner hears the end on the tap itself, before any time passes. Hiding, parking at x -300
    // and dropping the touch are checked after the closing zoom has had its 0.25 s.
    tapInside();
    EXPECT_EQ(owner->takeCalls(), Calls{"done"});
    EXPECT_TRUE(dialog->isEnded());
    advance(0.25);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-300, 144)) << "parked";
    EXPECT_FALSE(dialog->hasTouch());
    // Two ways to wake an ended dialog: the tap would need its touch, while the direct
    // updateLabel() goes past the touch and meets the dialog's own state.
    tapInside();
    dialog->updateLabel();
    EXPECT_EQ(owner->takeCalls(), Calls{}) << "nothing after the end";
}

TEST_F(TutorialKitTest, ATapOutsideTheWindowIsSwallowedAndTurnsNoPage) {
    writeTutorialFile("tutorial_work", {"a", "b"});
    FakeOwner* owner = runOwner();
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts and claims whatever reaches the owner. The dialog is the owner's child and lies above
    // it, so by scene graph priority it is asked first, and the count stays 0 only if the dialog
    // swallows the tap.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below > 0; };
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    TutorialDialog* dialog = showIn(owner, TutorialDialog::kWork);
    tap(160, 400);
    EXPECT_EQ(below, 0);
    // Page 0 is on show, so the next page is 1 from the start; a tap that had turned the page
    // would make it 2.
    EXPECT_EQ(dialog->getNextPage(), 1);
    EXPECT_EQ(owner->takeCalls(), Calls{});
}

TEST_F(TutorialKitTest, TheLanguageNamesTheFileAndKindFiveCallsNobody) {
    // The language is set before the dialog is created, because the file name depends on it.
    // Language 1 adds "_en" to the name, and the text comes back without the "ja " that the
    // default language's pages carry.
    GameSettings::sharedSettings()->setLanguageNumber(1);
    writeTutorialFile("tutorial_story", {"one", "two"});
    FakeHome* home = runFakeHome();
    TutorialDialog* dialog = showIn(home, TutorialDialog::kStory);
    EXPECT_EQ(dialog->getFileName(), "tutorial_story_en.plist");
    EXPECT_EQ(dialog->getText(), "one");
    tapInside();
    tapInside();
    EXPECT_TRUE(dialog->isEnded());
    // FakeHome does record pages for the home tutorial, so an empty list after two taps and the
    // end shows that this kind reports to nobody.
    EXPECT_EQ(home->takeCalls(), Calls{});
}

TEST_F(TutorialKitTest, AFileWithoutPagesEndsAtItsShowingForTheOwnerToHear) {
    // maxCount holds the index of the last page, not a number of pages, so -1 means that there are
    // none. A file that isn't there must come out the same, with a last page of -1.
    writePackageFile("tutorial_comp.plist", {{"maxCount", -1}});
    std::filesystem::remove(package + "tutorial_history.plist");
    struct Case {
        const char* why;
        int kind;
    };
    for (const Case& c : {Case{"maxCount -1", TutorialDialog::kCollection}, Case{"no file", TutorialDialog::kAlbum}}) {
        SCOPED_TRACE(c.why);
        FakeOwner* owner = runOwner();
        TutorialDialog* dialog = showIn(owner, c.kind);
        EXPECT_EQ(dialog->getLastPage(), -1);
        // The end is heard although no tap was made: with no page to show, the showing itself ends
        // the tutorial. The scale stays 0 because the dialog never zooms in.
        EXPECT_EQ(owner->takeCalls(), Calls{"done"});
        EXPECT_FALSE(dialog->hasTouch()) << "no modal that no tap could close";
        EXPECT_EQ(dialog->getScale(), 0.0f);
    }
}

TEST_F(TutorialKitTest, TheLastTapDuringTheZoomInStillCloses) {
    writeTutorialFile("tutorial_shop", {"only"});
    FakeOwner* owner = runOwner();
    TutorialDialog* dialog = TutorialDialog::create(TutorialDialog::kShop);
    dialog->setIniPosition();
    owner->addChild(dialog, 20);
    dialog->showDialog();
    // No time passes between showDialog() and this tap, so it lands while the zoom-in is still at
    // its start. With a single page it is also the last tap, and the end must win over the zoom
    // still under way.
    tapInside();
    EXPECT_EQ(owner->takeCalls(), Calls{"done"});
    // Long enough for both zooms. If the zoom-in finished after the closing had begun, the dialog
    // would be left visible and would go on holding touches.
    advance(0.5);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->hasTouch());
}

class HomeTutorialDialogTest : public TutorialKitTest {
protected:
    // The home tutorial shown, with taps up to the page before `page` (which is then next); an
    // exercise on the way is taken as done at once.
    TutorialDialog* showUpTo(FakeHome* home, int page) {
        TutorialDialog* dialog = showIn(home, TutorialDialog::kHome);
        // The limit of 30 taps stops the loop if the page is never reached, and the check after it
        // then reports the page it got to. A hidden dialog turns no page, so on the way to page 20
        // the pause at page 17 has to be resumed first.
        for (int taps = 0; taps < 30 && dialog->getNextPage() < page; ++taps) {
            tapInside();
            if (!dialog->isVisible()) {
                dialog->resumeDialog();
            }
        }
        EXPECT_EQ(dialog->getNextPage(), page);
        // Drops the pages and exercises met on the way, so the caller's first check starts clean.
        home->takeCalls();
        return dialog;
    }
};

TEST_F(HomeTutorialDialogTest, ItHidesForTheExercisesAtPagesSeventeenAndTwentyWhichShowOnResume) {
    struct Case {
        int page;
        const char* exercise;
    };
    for (const Case& c : {Case{TutorialDialog::kBubblePage, "bubble exercise"},
                          Case{TutorialDialog::kStrokePage, "stroke exercise"}}) {
        SCOPED_TRACE(c.page);
        FakeHome* home = runFakeHome();
        TutorialDialog* dialog = showUpTo(home, c.page);
        tapInside();
        // The exercise starts before its page is reported, and the list holds that order. The
        // page's text is set by then too: the dialog is hidden at once and shows that text when
        // resumed.
        EXPECT_EQ(home->takeCalls(), (Calls{c.exercise, "page " + std::to_string(c.page)}));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(dialog->hasTouch());
        tapInside();
        EXPECT_EQ(home->takeCalls(), Calls{}) << "paused";
        dialog->resumeDialog();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 144));
        EXPECT_EQ(dialog->getText(), "ja page " + std::to_string(c.page));
        tapInside();
        // Resuming turns no page by itself; the next tap goes on to the page after the exercise,
        // for instance 18 after 17.
        EXPECT_EQ(home->takeCalls(), Calls{"page " + std::to_string(c.page + 1)});
    }
}

TEST_F(HomeTutorialDialogTest, AFailedBubbleExerciseHasItsRetryLinesByReasonInTheStoredLanguage) {
    struct Case {
        // Reason 1 puts a warning line in front, so it has three lines, while reason 0 starts at
        // the second of them and has two.
        int reason;
        int language;
        std::vector<std::string> lines; // the last restarts the exercise
    };
    const Case cases[] = {
        {1, 1, {"Be careful! Because,a bubble will disappeared,for several time,", "A bubble will show up again,,,",
                "You did it!,,,"}},
        {0, 1, {"A bubble will show up again,,,", "You did it!,,,"}},
        {1, 0, {"制限時間があるから、,気をつけてね！,,", "もう一度、,シャボン玉を出現させるね！,,", "やったね！,,,"}},
        {0, 0, {"もう一度、,シャボン玉を出現させるね！,,", "やったね！,,,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reason) + " in language " + std::to_string(c.language));
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        FakeHome* home = runFakeHome();
        TutorialDialog* dialog = showUpTo(home, TutorialDialog::kBubblePage);
        tapInside();
        // The home screen's part of a failed exercise.
        dialog->setRetryMode(true);
        // Line and reason are set before updateLabel(), which picks the text from them, and the
        // dialog is resumed last, so it comes back with the first retry line already in place.
        dialog->setRetryLine(0);
        dialog->setRetryReason(c.reason);
        dialog->updateLabel();
        dialog->resumeDialog();
        // Drops the first start of the exercise and the report of page 17, so the loop hears only
        // what the retry lines cause.
        home->takeCalls();
        for (size_t line = 0; line < c.lines.size(); ++line) {
            SCOPED_TRACE(line);
            // The first line is up without a tap, so three lines take two taps. The last one
            // starts the exercise again and hides the dialog in the same step.
            if (line > 0) {
                tapInside();
            }
            EXPECT_EQ(dialog->getText(), lines(c.lines[line]));
            const bool last = line + 1 == c.lines.size();
            EXPECT_EQ(home->takeCalls(), last ? Calls{"bubble exercise"} : Calls{});
            EXPECT_EQ(dialog->isVisible(), !last);
        }
        // The exercise clears the retry mode; the pages go on from where they were.
        dialog->setRetryMode(false);
        dialog->resumeDialog();
        tapInside();
        // The retry lines use up no page: page 17 was the last one shown before the failure, and
        // page 18 follows.
        EXPECT_EQ(home->takeCalls(), Calls{"page 18"});
    }
}

TEST_F(TutorialKitTest, TheRectangleGlowsAdditivelyAroundAPulsingInnerFrame) {
    FakeOwner* owner = runOwner();
    TutorialRectSprite* rect = TutorialRectSprite::create(7);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->getKind(), 7);
    EXPECT_EQ(rect->getBlendFunc(), engine::BlendFunc::ADDITIVE);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The kind picks both frames by a two-digit number, here 07 for the glow and for the frame
    // inside it.
    EXPECT_TRUE(rect->isFrameDisplayed(frames->getSpriteFrameByName("tuto_light_rect07")));
    ASSERT_NE(rect->getInner(), nullptr);
    EXPECT_TRUE(rect->getInner()->isFrameDisplayed(frames->getSpriteFrameByName("tuto_rect07")));
    EXPECT_EQ(rect->getInner()->getPosition(), engine::Vec2(60, 40));
    rect->setPosition(160, 240);
    owner->addChild(rect, 19);
    rect->startAnimation();
    // The inner frame starts unseen, takes a second to full opacity and a second back. The third
    // second rises again, which one pass of the fade would not do.
    EXPECT_EQ(rect->getInner()->getOpacity(), 0);
    advance(1.0);
    EXPECT_EQ(rect->getInner()->getOpacity(), 255);
    advance(1.0);
    EXPECT_EQ(rect->getInner()->getOpacity(), 0);
    advance(1.0);
    EXPECT_EQ(rect->getInner()->getOpacity(), 255) << "for ever";
    rect->endAnimation();
    EXPECT_FALSE(rect->isAnimating());
    EXPECT_EQ(TutorialRectSprite::create(10), nullptr) << "a kind the sheet lacks";
}

TEST_F(TutorialKitTest, OnlyARectangleGivenATouchTellsTheShopOfATapOnIt) {
    FakeOwner* owner = runOwner();
    TutorialRectSprite* rect = TutorialRectSprite::create(9);
    rect->setPosition(160, 326);
    owner->addChild(rect, 9);
    tap(160, 326);
    EXPECT_EQ(owner->takeCalls(), Calls{}) << "for show";
    // The touch is added separately from showing the rectangle. Of the three taps so far just the
    // one on it after this call is reported, so the record holds a single "rect".
    rect->addTouch();
    tap(160, 326);
    tap(20, 20);
    EXPECT_EQ(owner->takeCalls(), Calls{"rect"}) << "a tap elsewhere is held but tells nothing";
    rect->end();
    EXPECT_FALSE(rect->hasTouch());
    tap(160, 326);
    EXPECT_EQ(owner->takeCalls(), Calls{});
}

TEST_F(TutorialKitTest, TheHandSwaysFiftyEitherWayASecondEachForEver) {
    FakeOwner* owner = runOwner();
    TutorialHandSprite* hand = TutorialHandSprite::create();
    ASSERT_NE(hand, nullptr);
    hand->setPosition(160, 388);
    owner->addChild(hand);
    hand->startAnimation();
    advance(1.0);
    // The first second covers 50 points, from 160 to 110, and each later one the full 100 between
    // 110 and 210. The height keeps its 388 throughout.
    EXPECT_NEAR(hand->getPositionX(), 110, 0.01);
    advance(1.0);
    EXPECT_NEAR(hand->getPositionX(), 210, 0.01);
    advance(1.0);
    EXPECT_NEAR(hand->getPositionX(), 110, 0.01);
    EXPECT_EQ(hand->getPositionY(), 388);
    hand->endAnimation();
    advance(0.5);
    // Ending leaves the hand where the sway had brought it and does not put it back at 160.
    EXPECT_NEAR(hand->getPositionX(), 110, 0.01);
}

} // namespace
