// The story player's line flow in both skins: lines with their speakers and break characters,
// voices and their replay, stepping back, the two entries, and scripts that end at once.

#include "StoryDriver.h"
#include "TestChapter.h"

#include "core/GameSettings.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "story/StoryBacklog.h"
#include "story/StoryPlayer.h"
#include "story/StoryTitleCard.h"

#include <cstdio>

namespace {

// One row per skin, and the parameter each TEST_P runs with. A test takes its scene factory,
// script name and voice pattern from the row, so its steps are written once and the expected
// strings are built from the same data that opened the chapter.
struct Skin {
    // Becomes the suffix of the test names through the lambda below, so it must be unique and hold
    // only letters, digits and underscores, as GoogleTest requires.
    const char* name;
    engine::Scene* (*chapter)(const std::string& script);
    const char* script;
    // Passed to snprintf as the format with one int, so it must keep exactly one integer
    // conversion.
    const char* voice; // the voice file pattern
};

const Skin kNovel{"main", &NovelChapter::createScene, "novel03", "vod_%03d.mp3"};
const Skin kRPG{"rpg", &RPGChapter::createScene, "rpg_novel03", "rpg_%03d.mp3"};

// Fills the skin's pattern: n = 5 gives "vod_005.mp3" for the main skin and "rpg_005.mp3" for the
// other. The buffer holds 31 characters and the terminator; snprintf would cut a longer name
// short.
std::string voiceFile(const Skin& skin, int n) {
    char name[32];
    std::snprintf(name, sizeof name, skin.voice, n);
    return name;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Skin's own namespace.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const Skin& skin, std::ostream* out) {
    *out << skin.name;
}

// Joins the story driver with the skin parameter. The helpers build scripts and expected texts
// from the current skin, so the tests below need no branch on it.
class StoryFlowTest : public StoryDriver, public ::testing::WithParamInterface<Skin> {
protected:
    const Skin& skin() const { return GetParam(); }
    // The running player seen as the record of its hooks and finishes. The cast gives null when
    // the running player is not a ChapterRecord.
    ChapterRecord* chapter() const { return dynamic_cast<ChapterRecord*>(player()); }
    // The skin's chapter on `script`, running, at its first line.
    ChapterRecord* play(const Script& script, const std::set<int>& lockingLines = {}) {
        writeScript(skin().script, script);
        engine::Scene* scene = skin().chapter(skin().script);
        recordOf(scene)->lockingLines = lockingLines;
        startStory(scene);
        return chapter();
    }
    Script lines(int count) const { return sampleScript(skin().script, count); }
    std::string line(int n) const { return std::string(skin().script) + " line " + std::to_string(n); }
};

// Runs every TEST_P of this fixture once for each skin. The TEST_F tests in between are outside
// this and walk the skins themselves where they need both.
INSTANTIATE_TEST_SUITE_P(Skins, StoryFlowTest, ::testing::Values(kNovel, kRPG),
                         [](const auto& info) { return std::string(info.param.name); });

// Turns the table into a script with one line per speaker code, then steps through it and compares
// name, colours and name label. This is done for both skins in both languages.
TEST_F(StoryDriver, SpeakersNameAndColourTheLineByTheSkinsTable) {
    constexpr engine::Color3B you(135, 206, 250), pink(255, 182, 193), tan(242, 179, 123);
    constexpr engine::Color3B white = engine::Color3B::WHITE, yellow(255, 255, 0);
    struct Case {
        const Skin* skin;
        int code;
        const char* japanese;
        const char* english;
        engine::Color3B colour;
        bool nameShown;
    };
    // Row order matters: the rows of a skin become its script lines in this order, and the
    // checking loop walks them in the same order, so row and line stay in step.
    const Case cases[] = {
        {&kNovel, 1, "主人公", "You", you, true},
        {&kNovel, 2, "舞桜", "Vod", pink, true},
        {&kNovel, 3, "大家", "Landlady", tan, true},
        {&kNovel, 4, "？？？", "？？？", pink, true},
        {&kNovel, 5, "？？？", "？？？", tan, true},
        {&kNovel, 6, "カンナ", "Darur", tan, true},
        {&kNovel, 7, "犬", "Dog", tan, true},
        {&kNovel, 8, "？？？", "？？？", tan, true},
        {&kNovel, 9, "メイ", "Zud", tan, true},
        // Outside the table: white, and an empty name that still shows.
        {&kNovel, 0, "", "", white, true},
        {&kNovel, 10, "", "", white, true},
        {&kNovel, -1, "", "", white, true},
        {&kRPG, 1, "主人公", "You", you, true},
        {&kRPG, 2, "メイ", "Zud", pink, true},
        {&kRPG, 3, "カンナ", "Darur", engine::Color3B(255, 80, 100), true},
        {&kRPG, 4, "舞桜", "Vod", yellow, true},
        {&kRPG, 5, "魔王", "Devil King", engine::Color3B(255, 128, 128), true},
        {&kRPG, 6, "？？？", "？？？", yellow, true},
        // Outside the table: white, and no name label.
        {&kRPG, 0, "", "", white, false},
        {&kRPG, 7, "", "", white, false},
    };
    for (const Skin* skin : {&kNovel, &kRPG}) {
        for (const int language : {0, 1}) {
            SCOPED_TRACE(std::string(skin->name) + (language ? " English" : " Japanese"));
            // Set before the chapter is made, so that its first line already appears in the chosen
            // language.
            GameSettings::sharedSettings()->setLanguageNumber(language);
            Script script;
            script.titleCard = false;
            for (const Case& c : cases) {
                if (c.skin == skin) {
                    // The middle value is the voice number, and 0 means that the line has none.
                    // The speaker code comes last.
                    script.lines.push_back({"a line", 0, c.code});
                }
            }
            writeScript(skin->script, script);
            startStory(skin->chapter(skin->script));
            // Must skip the same rows as the loop that built the script, or each check would
            // compare a line with another speaker's row.
            for (const Case& c : cases) {
                if (c.skin != skin) {
                    continue;
                }
                SCOPED_TRACE(c.code);
                EXPECT_EQ(name(), language ? c.english : c.japanese);
                EXPECT_EQ(textColour(), c.colour);
                EXPECT_EQ(player()->getNameLabel()->getColor(), c.colour);
                EXPECT_EQ(nameShown(), c.nameShown);
                // Also called after the skin's last row, where it steps past the last line.
                // Nothing is checked after that step.
                next();
            }
        }
    }
}

// A comma breaks the line in the main skin with language 0. In the other cases the slash does, and
// the comma is ordinary text.
TEST_F(StoryDriver, TheBreakCharacterFollowsTheSkinAndTheLanguage) {
    struct Case {
        const Skin* skin;
        int language;
        const char* shown;
    };
    const Case cases[] = {
        {&kNovel, 0, "one\ntwo/three"}, {&kNovel, 1, "one,two\nthree"}, {&kNovel, 2, "one,two\nthree"},
        {&kRPG, 0, "one,two\nthree"},   {&kRPG, 1, "one,two\nthree"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skin->name) + " " + std::to_string(c.language));
        GameSettings::sharedSettings()->setLanguageNumber(c.language);
        Script script;
        script.titleCard = false;
        // Holds both candidates, so each case shows which character turned into a line break and
        // also that the other was left alone.
        script.lines = {{"one,two/three", 0, 1}};
        writeScript(c.skin->script, script);
        startStory(c.skin->chapter(c.skin->script));
        EXPECT_EQ(text(), c.shown);
        // The backlog must hold the converted text with its line break and not the script's raw
        // text. A single entry is expected, because each case starts a new story.
        EXPECT_EQ(backlog(), std::vector<std::string>{c.shown}) << "recorded as shown";
    }
}

// Uses a voiced, a silent and another voiced line, since the stop at each step depends on the id
// left by an earlier voice and not on whether the line just left had one.
TEST_P(StoryFlowTest, EachLineStopsTheVoiceBeforeItAndTheButtonReplaysItsOwn) {
    Script script = lines(3);
    script.lines[0].voice = 5;
    script.lines[1].voice = 0;
    script.lines[2].voice = 7;
    play(script);
    StoryTalkWindow* window = talkWindow();
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{voiceFile(skin(), 5)});
    EXPECT_TRUE(window->getVoiceMenu()->isVisible());
    // Kept to recognise the stop call later. The id is that of the started sound, not the voice
    // number 5, and -1 means that no voice has been started.
    const int first = player()->getVoiceId();
    EXPECT_NE(first, -1);

    next();
    EXPECT_EQ(effectsStopped(), std::vector<unsigned int>{static_cast<unsigned int>(first)});
    EXPECT_EQ(effectsPlayed().size(), 1u) << "a line without a voice plays none";
    EXPECT_FALSE(window->getVoiceMenu()->isVisible());
    // Because the id stays, the step to the third line stops the same voice a second time, which
    // is why two stops are expected below.
    EXPECT_EQ(player()->getVoiceId(), first) << "and keeps the id of the last one";

    next();
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{voiceFile(skin(), 5), voiceFile(skin(), 7)}));
    EXPECT_EQ(effectsStopped().size(), 2u) << "the ended voice is stopped again, harmlessly";
    const int third = player()->getVoiceId();

    // The replay stops the running voice first and then starts the same file, which yields a new
    // id. Without the stop the line would be heard twice over itself.
    press(StoryTalkWindow::Button::Voice);
    EXPECT_EQ(effectsStopped().back(), static_cast<unsigned int>(third));
    EXPECT_EQ(effectsPlayed().back(), voiceFile(skin(), 7));
    EXPECT_EQ(effectsPlayed().size(), 3u);
    // The voice line is the index of the line on screen, here 2, while the line index is that of
    // the next line to show, here 3.
    EXPECT_EQ(player()->getVoiceLine(), 2);
    EXPECT_NE(player()->getVoiceId(), third);
    EXPECT_EQ(player()->getLineIndex(), 3) << "the replay does not advance";
}

// The button's visibility follows the line's voice number and not the sound setting, so it shows
// here although nothing can be heard.
TEST_P(StoryFlowTest, WithTheSoundOffTheVoiceButtonShowsAndNothingPlays) {
    GameSettings::sharedSettings()->setSound(false);
    Script script = lines(2);
    play(script);
    EXPECT_TRUE(talkWindow()->getVoiceMenu()->isVisible());
    EXPECT_EQ(player()->getVoiceId(), -1);
    press(StoryTalkWindow::Button::Voice);
    next();
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{});
    EXPECT_EQ(effectsStopped(), std::vector<unsigned int>{}) << "no voice was started, so none is stopped";
    EXPECT_EQ(text(), line(1));
}

TEST_P(StoryFlowTest, BackShowsTheLineBeforeAgainWithItsVoiceAndHookButNotIntoTheBacklog) {
    ChapterRecord* record = play(lines(8));
    StoryPlayer* story = player();

    press(StoryTalkWindow::Button::Back);
    EXPECT_EQ(story->getLineIndex(), 1) << "nothing to go back to from line 0";
    EXPECT_EQ(record->hooks, std::vector<int>{0});

    for (int i = 1; i <= 4; ++i) {
        next();
    }
    ASSERT_EQ(text(), line(4));
    ASSERT_EQ(story->getLineIndex(), 5);
    // A copy from before the back tap, to compare with the backlog after it and to extend by the
    // one new line at the end.
    const std::vector<std::string> recorded = backlog();
    ASSERT_EQ(recorded.size(), 5u);

    press(StoryTalkWindow::Button::Back);
    EXPECT_EQ(text(), line(3));
    EXPECT_EQ(story->getLineIndex(), 4);
    EXPECT_EQ(record->hooks.back(), 3) << "the hook of the line shown again runs again";
    EXPECT_EQ(effectsPlayed().back(), voiceFile(skin(), 4));
    EXPECT_EQ(backlog(), recorded);
    EXPECT_EQ(story->getFurthestLine(), 5);

    next();
    EXPECT_EQ(text(), line(4));
    next();
    EXPECT_EQ(text(), line(5));
    std::vector<std::string> more = recorded;
    more.push_back(line(5));
    EXPECT_EQ(backlog(), more) << "each line once, in the order first shown";
    EXPECT_EQ(record->hooks, (std::vector<int>{0, 1, 2, 3, 4, 3, 4, 5}));
}

// Index 0 exists only before the first line is shown, so the scene is built but not run and the
// back handler is called directly.
TEST_P(StoryFlowTest, BackAtLineIndexZeroDoesNothing) {
    writeScript(skin().script, lines(3));
    engine::Scene* scene = skin().chapter(skin().script);
    // The scene is not running, so the story layer is taken from the scene itself, where it is the
    // first child.
    auto* story = dynamic_cast<StoryPlayer*>(scene->getChildren().front());
    story->backTapped();
    EXPECT_EQ(story->getLineIndex(), 0);
    EXPECT_EQ(story->getBacklog()->getLines(), std::vector<std::string>{});
}

// Shows that the backlog takes a line on its first showing, even when the index was moved by hand
// in between.
TEST_P(StoryFlowTest, ALineFirstReachedAfterAJumpBackGoesIntoTheBacklog) {
    play(lines(6));
    for (int i = 1; i <= 4; ++i) {
        next();
    }
    // A chapter's own step jumps ahead over lines 5 and back (as the movie's decline does).
    player()->setLineIndex(1);
    next();
    EXPECT_EQ(text(), line(1));
    EXPECT_EQ(backlog().size(), 5u);
    player()->setLineIndex(5);
    next();
    EXPECT_EQ(backlog().back(), line(5)) << "a line below the furthest one, never shown before";
}

TEST_P(StoryFlowTest, WithATitleCardTheFirstLineComesAfterTheCardAndTheWindowsFadeIn) {
    Script script = lines(2);
    script.titleCard = true;
    script.title = "Chapter title";
    writeScript(skin().script, script);
    runScene(skin().chapter(skin().script));
    StoryPlayer* story = player();
    StoryTitleCard* card = story->getTitleCard();
    StoryTalkWindow* window = story->getTalkWindow();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getTitleLabel()->getString(), "Chapter title");
    EXPECT_TRUE(inputLocked());
    EXPECT_TRUE(windowLocked());
    EXPECT_EQ(window->getOpacity(), 0);

    advance(0.5);
    // Half of 255, with room for about two frames: 8 / 255 of a 1 s fade is roughly 0.03 s.
    EXPECT_NEAR(card->getOpacity(), 128, 8) << "fading in over 1 s";
    advance(0.55);
    EXPECT_EQ(card->getOpacity(), 255);
    advance(1.9);
    EXPECT_EQ(card->getOpacity(), 255) << "held 2 s";
    advance(0.55 - 4.0 / 60); // the two taps below take four frames
    tapWindow();
    tapOutside();
    // The step of 0.55 s and the taps together bring the time to 3.5 s, the middle of the fade
    // out.
    EXPECT_NEAR(card->getOpacity(), 128, 8) << "fading out over 1 s";
    EXPECT_EQ(text(), "") << "taps during the card do nothing";
    EXPECT_TRUE(window->isVisible());

    advance(0.75);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(card->getPosition(), engine::Vec2(-320, 240));
    // At 4.25 s the window is halfway through its 0.5 s fade. Opacity changes twice as fast as on
    // the card, so the tolerance is wider.
    EXPECT_NEAR(window->getOpacity(), 128, 12) << "the window fades in over 0.5 s";
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(inputLocked());
    // The banner is asked for with the first line and not with the scene, so the list is still
    // empty here and holds a single 1 below.
    EXPECT_EQ(bannerRequests(), std::vector<int>{});

    advance(0.3);
    EXPECT_EQ(window->getOpacity(), 255);
    EXPECT_EQ(text(), line(0));
    EXPECT_FALSE(inputLocked());
    EXPECT_FALSE(windowLocked());
    EXPECT_EQ(bannerRequests(), std::vector<int>{1});
    EXPECT_EQ(window->getMarker()->getOpacity(), 255) << "the marker blinks from the first line";
}

// Only the card's sequence fades the window in. Without it the window keeps opacity 0, yet it must
// be unlocked and take taps, so opacity may not be used to decide whether it reacts.
TEST_P(StoryFlowTest, WithoutATitleCardLineZeroShowsAtOnceInAWindowThatStaysTransparent) {
    play(lines(2));
    StoryPlayer* story = player();
    EXPECT_EQ(text(), line(0));
    EXPECT_FALSE(inputLocked());
    EXPECT_FALSE(windowLocked());
    EXPECT_EQ(story->getTalkWindow()->getOpacity(), 0);
    EXPECT_EQ(story->getTitleCard()->getOpacity(), 0);
    EXPECT_EQ(story->getTitleCard()->getPosition(), engine::Vec2(-320, 240));
    EXPECT_EQ(bannerRequests(), std::vector<int>{1});
    next();
    EXPECT_EQ(text(), line(1)) << "the transparent window still takes its taps";
}

TEST_P(StoryFlowTest, AHookOnLineZeroKeepsItsLockInBothEntries) {
    for (const bool titleCard : {false, true}) {
        SCOPED_TRACE(titleCard);
        Script script = lines(2);
        script.titleCard = titleCard;
        ChapterRecord* record = play(script, {0});
        advance(titleCard ? 5.0 : 0.5);
        EXPECT_EQ(record->hooks, std::vector<int>{0});
        EXPECT_EQ(text(), line(0));
        EXPECT_TRUE(inputLocked());
        EXPECT_TRUE(windowLocked());
        // The message ends the chapter's own step and lifts both locks, even when its text is
        // empty.
        player()->getMessage("");
        EXPECT_FALSE(inputLocked());
        EXPECT_FALSE(windowLocked());
    }
}

TEST_P(StoryFlowTest, AScriptThatEndsAtOnceFinishesOnItsFirstOrSecondStep) {
    struct Case {
        const char* what;
        bool written;
        int lines;
        int maxCount;
        const char* firstLine;
        // How often the finish has run before any tap: 1 when the entry itself ends the story.
        int finishesAtEntry;
    };
    const Case cases[] = {
        {"maxCount 0: line 0, then the finish", true, 1, 0, "line", 0},
        {"maxCount below 0: the finish at the first step", true, 2, -1, "", 1},
        {"no script: one empty line, then the finish", false, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script script = lines(c.lines);
        script.maxCount = c.maxCount;
        if (c.written) {
            writeScript(skin().script, script);
        }
        const std::string shown = std::string(c.firstLine) == "line" ? line(0) : std::string();
        // The unwritten case opens a name that this test writes no script for.
        const std::string missing = c.written ? skin().script : "no_such_script";
        runScene(skin().chapter(missing));
        StoryPlayer* story = player();
        // The same object as story, seen through its recording side.
        ChapterRecord* record = chapter();
        EXPECT_EQ(record->finishes, c.finishesAtEntry);
        // Only a story that has shown its line needs the tap for its second step. In the other
        // case the finish has already run, and the check below would catch a second one.
        if (c.finishesAtEntry == 0) {
            EXPECT_EQ(text(), shown);
            EXPECT_FALSE(story->isLeaving());
            tapWindow();
        }
        EXPECT_EQ(record->finishes, 1);
        EXPECT_TRUE(story->isLeaving());
        EXPECT_TRUE(story->isInputLocked() && story->isWindowLocked()) << "both locks set to finish";
        // Lets the change to the next scene run out, so that the following case does not open its
        // chapter in the middle of it.
        finishTransition();
        advance(3.0);
        finishTransition();
    }
}

} // namespace
