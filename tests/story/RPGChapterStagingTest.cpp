// The RPG chapters' own rows on the sample pack: the prologue's music states under the sound
// switch, chapter 05's music off and on, chapter 06's music that follows what plays and its
// closing card, the tutorial's highlights, pictures and question, and Darur's dash in chapter 03.

#include "StoryDriver.h"

#include "core/GameSettings.h"
#include "core/SceneExit.h"
#include "core/SoundController.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "main/TutorialRectSprite.h"
#include "story/RPGStoryCharaSprite.h"
#include "story/RPGStoryLayer00.h"
#include "story/RPGStoryLayer01.h"
#include "story/RPGStoryLayer03.h"
#include "story/RPGStoryLayer05.h"
#include "story/RPGStoryLayer06.h"
#include "story/StoryBackSprite.h"

#include <string>
#include <vector>

namespace {

// Takes single RPG chapters to chosen lines and checks what holds there: the music and its state,
// where sprites stand, and how long input stays locked. One fixture finds the running chapter and
// its pictures, and a second one derived from it adds look-ups for the tutorial. The tests tap and
// advance the time themselves, so the order of those calls decides which moment of an effect is
// seen. The constant is one frame at 60 a second, from which the timing tolerances are built.
constexpr float kFrame = 1.0f / 60.0f;

class RPGChapterStagingTest : public StoryDriver {
protected:
    void SetUp() override {
        StoryDriver::SetUp();
        useSamplePack();
    }

    // Asks for the chapters' shared base type, so the same look-up serves whichever chapter a test
    // has started.
    RPGStoryChapter* chapter() const { return runningLayer<RPGStoryChapter>(); }
    // A null sprite or a frame name the cache does not hold gives false, so a missing picture
    // fails the check instead of being dereferenced.
    static bool shows(const engine::Sprite* sprite, const std::string& frame) {
        engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return sprite && f && sprite->isFrameDisplayed(f);
    }
    static bool musicPlays() { return audio()->isBackgroundMusicPlaying(); }
    // The chapter's picture of party member `number`.
    RPGStoryCharaSprite* member(int number) const {
        // The match is on the picture's own number, not on its slot. Empty slots are passed over,
        // and a member who is not on stage comes back as null, so callers check before use.
        for (int slot = chapter::kFirstSlot; slot < chapter::kSlots; ++slot) {
            RPGStoryCharaSprite* m = chapter()->getMember(slot);
            if (m && m->getUnique() == number) {
                return m;
            }
        }
        return nullptr;
    }
};

TEST_F(RPGChapterStagingTest, TheProloguesSoundSwitchStartsTheMusicTheStoryIsAt) {
    struct Case {
        const char* when;
        int line;
        int state;
        const char* music;
    };
    const Case cases[] = {
        {"from the title card on", 5, RPGStoryLayer00::kMapMusic, "rpg_map.mp3"},
        {"after line 10 stopped it", 11, RPGStoryLayer00::kNoMusic, ""},
        {"after line 11", 12, RPGStoryLayer00::kMapMusic, "rpg_map.mp3"},
        {"after line 16 stopped it", 17, RPGStoryLayer00::kNoMusic, ""},
        {"after line 17", 18, RPGStoryLayer00::kMapMusic, "rpg_map.mp3"},
        {"after line 20", 21, RPGStoryLayer00::kStoryMusic, "rpg_story.mp3"},
    };
    runScene(RPGStoryLayer00::createScene());
    EXPECT_EQ(chapter()->getMusicState(), RPGStoryLayer00::kNoMusic);
    EXPECT_EQ(musicAfterTheSwitch(), "") << "during the title card";
    finishTransition();
    runUntilUnlocked();
    // Has to come before the rows, because the first of them already expects the switch to start
    // rpg_map.mp3.
    EXPECT_EQ(soundCalls("playBackgroundMusic"), std::vector<std::string>{}) << "the story starts in silence";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        playTo(c.line);
        EXPECT_EQ(chapter()->getMusicState(), c.state);
        EXPECT_EQ(musicAfterTheSwitch(), c.music);
    }
}

TEST_F(RPGChapterStagingTest, Chapter05sSoundSwitchStartsNothingWhileItsMusicIsOff) {
    startStory(RPGStoryLayer05::createScene());
    EXPECT_EQ(audio()->getBackgroundMusic(), "rpg_story.mp3");
    playTo(2);
    audio()->clearCalls();
    next(); // line 2: music off
    EXPECT_FALSE(musicPlays());
    for (int line : {3, 4, 5}) {
        SCOPED_TRACE(line);
        playTo(line);
        EXPECT_EQ(musicAfterTheSwitch(), "");
        EXPECT_FALSE(musicPlays());
    }
    next(); // line 5: music on
    EXPECT_EQ(lastMusicPlayed(), "rpg_story.mp3");
    EXPECT_EQ(musicAfterTheSwitch(), "rpg_story.mp3");
}

TEST_F(RPGChapterStagingTest, Chapter06sMusicFollowsWhatPlaysAtLines21To26) {
    startStory(RPGStoryLayer06::createScene());
    ASSERT_TRUE(musicPlays());
    {
        SCOPED_TRACE("with the music on");
        playTo(21);
        audio()->clearCalls();
        next();
        EXPECT_EQ(soundCalls("playBackgroundMusic"), std::vector<std::string>{}) << "it plays already";
        playTo(25);
        audio()->clearCalls();
        EXPECT_NEAR(lockedAfterTap(6.0), 4.0, 1.5 * kFrame) << "the joining's pause";
        EXPECT_FALSE(musicPlays());
        EXPECT_EQ(chapter()->getMusicState(), RPGStoryChapter::kNoMusic);
        EXPECT_EQ(soundCalls("playEffect").front(), "se_join.mp3");
        EXPECT_EQ(musicAfterTheSwitch(), "") << "its state follows the music";
        next(); // line 26
        EXPECT_EQ(lastMusicPlayed(), "rpg_story.mp3");
        EXPECT_EQ(chapter()->getMusicState(), RPGStoryChapter::kFirstMusic);
    }
    {
        SCOPED_TRACE("with the sound off");
        startStory(RPGStoryLayer06::createScene());
        playTo(21);
        chapter()->volumeTapped(0);
        next(); // line 21: nothing plays, so the story music, silent
        EXPECT_FALSE(musicPlays());
        EXPECT_EQ(chapter()->getMusicState(), RPGStoryChapter::kFirstMusic);
        playTo(26);
        EXPECT_EQ(chapter()->getMusicState(), RPGStoryChapter::kFirstMusic) << "line 25 found nothing to stop";
        chapter()->volumeTapped(1);
        EXPECT_EQ(audio()->getBackgroundMusic(), "rpg_story.mp3");
        EXPECT_TRUE(musicPlays());
    }
}

TEST_F(RPGChapterStagingTest, Chapter06ClosesWithItsCardUnderTheCurtain) {
    startStory(RPGStoryLayer06::createScene());
    auto* story = runningLayer<RPGStoryLayer06>();
    // The backlog and the title card share the curtain's z.
    auto atCurtainHeight = [](const engine::Node* layer) {
        int n = 0;
        for (const engine::Node* child : layer->getChildren()) {
            n += child->getLocalZOrder() == SceneExit::kCurtainZ;
        }
        return n;
    };
    const int before = atCurtainHeight(story);
    // One past the last line means that every line has been told, so the next tap starts the
    // closing instead of telling a line.
    playTo(story->getLastLine() + 1);
    tapWindow();
    EXPECT_TRUE(inputLocked());
    EXPECT_FALSE(story->isLeaving());
    // The extra 0.1 s moves the time just past the hold, so that the card exists. It carries over
    // into the next advance, which therefore also ends 0.1 s after the card's own hold.
    advance(RPGStoryLayer06::kClosingFadeIn + RPGStoryLayer06::kClosingHold + 0.1);
    engine::Sprite* card = story->getCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(shows(card, RPGStoryLayer06::kCardFrame));
    EXPECT_EQ(card->getLocalZOrder(), 19);
    EXPECT_EQ(card->getAnchorPoint(), engine::Vec2(1.0f, 0.0f));
    // With the anchor at (1, 0) this point is the card's bottom right corner: its right edge is at
    // 310 and its bottom at 70, whatever its size.
    EXPECT_EQ(card->getPosition(), engine::Vec2(310.0f, 70.0f));
    EXPECT_EQ(card->getScale(), 0.5f);
    EXPECT_FALSE(story->isLeaving());
    advance(RPGStoryLayer06::kCardFadeIn + RPGStoryLayer06::kCardHold);
    EXPECT_EQ(card->getOpacity(), 255);
    ASSERT_TRUE(story->isLeaving()) << "then the curtain";
    EXPECT_EQ(atCurtainHeight(story), before + 1);
    EXPECT_EQ(card->getParent(), story) << "the card stays under it";
}

TEST_F(RPGChapterStagingTest, Chapter03sDarurDashesOffTheLeftAndAStepBackBringsHerToTheMiddle) {
    startStory(RPGStoryLayer03::createScene());
    RPGStoryCharaSprite* darur = member(1);
    ASSERT_NE(darur, nullptr);
    playTo(7);
    // Earlier rows' effects end first (line 3's fade-in was passed early, by line 1's notice).
    advance(1.0);
    EXPECT_EQ(darur->getOpacity(), 255);
    // Measured before the dash, because the end position is worked out from it: a width of 200
    // would put her at x = -100.
    const float width = darur->getBoundingBox().size.width;
    audio()->clearCalls();
    EXPECT_NEAR(lockedAfterTap(6.0), RPGStoryLayer03::kDash, 1.5 * kFrame);
    EXPECT_EQ(soundCalls("playEffect").front(), "se_dash.mp3");
    EXPECT_EQ(darur->getPosition(), engine::Vec2(-width / 2, 0.0f));
    EXPECT_EQ(darur->getOpacity(), 0);
    press(StoryTalkWindow::Button::Back); // line 6 again
    EXPECT_EQ(chapter()->getLineIndex(), 7);
    EXPECT_EQ(darur->getPosition(), engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2, 0.0f));
    EXPECT_EQ(darur->getOpacity(), 255);
}

// ---- The tutorial ----

class TutorialTest : public RPGChapterStagingTest {
protected:
    RPGStoryLayer01* tutorial() const { return runningLayer<RPGStoryLayer01>(); }
    TutorialRectSprite* highlight() const {
        // Gives null when no child carries the tag, or when the one that does is of another type.
        return dynamic_cast<TutorialRectSprite*>(tutorial()->getChildByTag(RPGStoryLayer01::kHighlightTag));
    }
    // Counts the tag because a look-up by tag returns a single child and would hide a highlight
    // left over from an earlier line.
    int highlights() const {
        int n = 0;
        for (const engine::Node* child : tutorial()->getChildren()) {
            n += child->getTag() == RPGStoryLayer01::kHighlightTag;
        }
        return n;
    }
    StoryBackSprite* picture() const { return tutorial()->getNodeAs<StoryBackSprite>(chapter::kFirstSlot); }
    std::string caption(int answer) const {
        engine::MenuItem* button = tutorial()->getAnswerButton(answer);
        // The caption is taken from the button's last child. A missing button, one without
        // children, or a last child that is not a label gives an empty text, so the comparison
        // fails without a null being followed.
        auto* label = button && !button->getChildren().empty()
                          ? dynamic_cast<engine::Label*>(button->getChildren().back())
                          : nullptr;
        return label ? label->getString() : std::string();
    }
};

TEST_F(TutorialTest, HasNoMenuButtonsAndATapOutsideTheWindowDoesNothing) {
    startStory(RPGStoryLayer01::createScene());
    EXPECT_FALSE(talkWindow()->getButtonMenu()->isVisible());
    // The layer itself takes no touch here, so a tap beside the window has nothing to act on and
    // the window stays up.
    EXPECT_FALSE(tutorial()->hasTouch());
    tapOutside();
    EXPECT_TRUE(talkWindow()->isVisible());
}

TEST_F(TutorialTest, OneHighlightAtATimeOverTheExplanation) {
    const struct {
        int line;
        int kind; // -1: none
        float scaleX, scaleY, x, y;
    } cases[] = {
        {RPGStoryLayer01::kExplanation, 1, 1.5f, 1.7f, 55.0f, 100.0f},
        {RPGStoryLayer01::kMapPictures, -1, 0, 0, 0, 0},
        {21, 0, 0.8f, 1.0f, 250.0f, 190.0f},
        {22, 0, 0.8f, 1.0f, 60.0f, 190.0f},
        {25, -1, 0, 0, 0, 0},
    };
    startStory(RPGStoryLayer01::createScene());
    // Taken before any line has lifted the window. Each row compares with this first position, so
    // a lift added again at every highlight would show up as a wrong height.
    const engine::Vec2 windowAt = talkWindow()->getPosition();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        playTo(c.line);
        next();
        if (c.kind < 0) {
            EXPECT_EQ(highlights(), 0);
            // With no highlight there is nothing to look up, and the checks below would follow a
            // null pointer.
            continue;
        }
        ASSERT_EQ(highlights(), 1);
        EXPECT_EQ(highlight()->getKind(), c.kind);
        EXPECT_EQ(highlight()->getLocalZOrder(), RPGStoryLayer01::kHighlightZ);
        EXPECT_EQ(highlight()->getScaleX(), c.scaleX);
        EXPECT_EQ(highlight()->getScaleY(), c.scaleY);
        EXPECT_EQ(highlight()->getPosition(), engine::Vec2(c.x, c.y));
        EXPECT_EQ(talkWindow()->getPosition(), windowAt + engine::Vec2(0, RPGStoryLayer01::kTalkLift))
            << "above the pictures";
    }
}

TEST_F(TutorialTest, Line20HoldsItsMarkerWhileTheMapPicturesCrossFade) {
    startStory(RPGStoryLayer01::createScene());
    playTo(RPGStoryLayer01::kMapPictures);
    engine::Sprite* marker = talkWindow()->getMarker();
    tapWindow();
    EXPECT_EQ(marker->getOpacity(), 0);
    // The marker blinks through a running action, so a count of zero means that it stands still,
    // and a count above zero at the end means that the blinking is back.
    EXPECT_EQ(marker->getNumberOfRunningActions(), 0u) << "still after the line is shown";
    EXPECT_TRUE(shows(picture(), "rpg_tutorial001"));
    advance(RPGStoryLayer01::kPictureStep + 0.1);
    EXPECT_TRUE(shows(picture(), "rpg_tutorial002")) << "the next picture, under the fading one";
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(marker->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(runUntilUnlocked(RPGStoryLayer01::kPictureStep));
    EXPECT_GT(marker->getNumberOfRunningActions(), 0u) << "blinking again";
}

// Goes through the question's stages in order: answers fading in and locked, answers open, the
// chosen one blinking, then the story going on. Each stage gets a tap that must be ignored, except
// the last.
TEST_F(TutorialTest, TheQuestionTakesOnlyAnAnswerAndOnlyOne) {
    startStory(RPGStoryLayer01::createScene());
    playTo(RPGStoryLayer01::kQuestion);
    tapWindow();
    EXPECT_EQ(tutorial()->getLineIndex(), RPGStoryLayer01::kQuestion + 1) << "the question is told";
    EXPECT_FALSE(talkWindow()->isVisible());
    EXPECT_FALSE(talkWindow()->hasTouch());
    EXPECT_FALSE(tutorial()->getTextLabel()->isVisible());
    EXPECT_FALSE(tutorial()->getNameLabel()->isVisible());
    EXPECT_TRUE(tutorial()->isAnswerLocked()) << "while the answers fade in";
    tapNode(tutorial()->getAnswerButton(RPGStoryLayer01::kYes));
    // Zero stands for no answer yet, so the tap made during the fade left no trace.
    EXPECT_EQ(tutorial()->getAnswer(), 0);

    advance(RPGStoryLayer01::kAnswerFadeIn + 0.1);
    EXPECT_FALSE(tutorial()->isAnswerLocked());
    tapWindow();
    tapOutside();
    EXPECT_EQ(tutorial()->getLineIndex(), RPGStoryLayer01::kQuestion + 1) << "the window takes no tap";

    tapNode(tutorial()->getAnswerButton(RPGStoryLayer01::kYes));
    EXPECT_EQ(tutorial()->getAnswer(), RPGStoryLayer01::kYes);
    EXPECT_EQ(soundCalls("playEffect").back(), "se_select.mp3");
    bool coins = false;
    for (engine::Node* child : tutorial()->getChildren()) {
        coins = coins || dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
    }
    EXPECT_TRUE(coins);
    // Taps the other answer on purpose, since a second tap on the same one could not show whether
    // it was taken.
    tapNode(tutorial()->getAnswerButton(RPGStoryLayer01::kNo));
    EXPECT_EQ(tutorial()->getAnswer(), RPGStoryLayer01::kYes) << "a second tap during the blink";

    advance(RPGStoryLayer01::kAnswerBlink + 0.1);
    EXPECT_EQ(tutorial()->getLineIndex(), RPGStoryLayer01::kQuestion + 2) << "line 28 told";
    EXPECT_TRUE(talkWindow()->isVisible());
    EXPECT_TRUE(talkWindow()->hasTouch());
    EXPECT_TRUE(tutorial()->getTextLabel()->isVisible());
    EXPECT_FALSE(inputLocked());
    EXPECT_EQ(picture()->getOpacity(), 0);
    // A negative x means that the menu has been moved off to the left, not just faded out.
    EXPECT_LT(tutorial()->getAnswerMenu()->getPositionX(), 0.0f) << "the answers gone";
    EXPECT_FALSE(tutorial()->hasTouch()) << "still no tap outside the window";
}

TEST_F(TutorialTest, TheLanguageGivesThePicturesAndTheCaptions) {
    const struct {
        int language;
        const char* picture;
        const char* yes;
        const char* no;
    } cases[] = {{0, "rpg_tutorial000", "はい", "いいえ"}, {1, "rpg_tutorial000_en", "YES", "NO"},
                 {2, "rpg_tutorial000_en", "YES", "NO"}};
    // The language is set before each scene is created, so the layer is built with it. Language 2
    // expects the same English picture and captions as language 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        startStory(RPGStoryLayer01::createScene());
        EXPECT_EQ(caption(RPGStoryLayer01::kYes), c.yes);
        EXPECT_EQ(caption(RPGStoryLayer01::kNo), c.no);
        playTo(RPGStoryLayer01::kExplanation + 1);
        EXPECT_TRUE(shows(picture(), c.picture));
    }
}

} // namespace
