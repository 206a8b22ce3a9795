#pragma once
// Story tests: the scene fixture (SceneFixture) with the story player's package and the means
// to play a chapter as a player would.
//
// SetUp writes the two talk-window sheets with every frame the sample pack gives them, at the
// sample sizes ("TalkDialog_TalkDialog.plist", "Chara_Minigame.plist"), and the fonts
// "novel.fnt" and "rpg_novel.fnt". A test writes its chapter script, runs the chapter, taps
// the talk window or outside it, presses the buttons, runs until the locks clear, and reads the
// labels, the locks and the backlog:
//
//   writeScript("novel00", sampleScript("novel00", 3));
//   startStory(StoryLayer00::createScene());      // through the title card, at line 0
//   next();                                       // tap, then wait until the window unlocks
//   EXPECT_EQ(text(), "novel00 line 1");
//   EXPECT_EQ(playThrough(), 2);                  // every tap to the end of the chapter
//   EXPECT_EQ(runningLayerName(), "GameLayer");

#include "SceneFixture.h"

#include "story/ChapterKit.h"
#include "story/StoryTalkWindow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class StoryPlayer;

class StoryDriver : public SceneFixture {
protected:
    struct Line {
        std::string text;
        int voice = 0;
        int speaker = 0;
    };
    struct Script {
        std::vector<Line> lines;
        bool titleCard = true;
        std::string title = "Sample";
        // "maxCount"; the last line's index when not given.
        std::optional<int> maxCount;
    };

    // The talk-window sheets' names, by skin.
    static constexpr const char* kNovelSheet = "TalkDialog_TalkDialog.plist";
    static constexpr const char* kRPGSheet = "Chara_Minigame.plist";

    void SetUp() override;

    // ---- Package ----
    // The sheet with the frames the sample pack lists for it (at their sizes), without `leftOut`.
    void writeSampleSheet(const std::string& sheet, const std::vector<std::string>& leftOut = {});
    // An asset as the sample pack lists it: a sheet (as above), a data or particle file, a
    // chapter script in both languages.
    void writeSampleAsset(const std::string& name);
    // The sample heroine under the file names of her models in the story scenes, the standing
    // one and the uniform one.
    void writeSampleModels();
    // From now on the package is the sample pack of the build, as the desktop plays it.
    static void useSamplePack();
    // A chapter script, the same in Japanese ("NAME.plist") and English ("NAME_en.plist").
    void writeScript(const std::string& name, const Script& script);
    // `count` lines "NAME line N" with voice N + 1 and the speakers 1, 2, 0 in turn; no title
    // card.
    static Script sampleScript(const std::string& name, int count);

    // ---- Running ----
    // Runs the scene; with a title card it waits through the card and the window's fade-in,
    // so line 0 is shown when it returns.
    void startStory(engine::Scene* scene);
    // Frames until the talk window's input and window locks are both clear; false at `limit`.
    bool runUntilUnlocked(double limit = 10.0);
    // A tap in the middle of the talk window's text area.
    void tapWindow();
    // tapWindow(), then runUntilUnlocked().
    void next();
    // next() until the hook of `line` is the next to run (line `line` - 1 is shown).
    void playTo(int line);
    // A tap above the talk window (the story layer's own tap, which hides or shows it).
    void tapOutside();
    // A tap on a button of the talk window, or on the centre of any node.
    void press(StoryTalkWindow::Button button);
    void tapNode(const engine::Node* node);
    // Taps the window line after line, waiting out the locks, until the story layer has gone
    // and the next scene runs (or `limit` seconds passed); the number of taps. The longest
    // stretch for which a line stayed locked is kept (longestLock()). `instead` runs before each
    // tap; when it returns true it has taken the turn (pressed back, say) and the tap is left out.
    int playThrough(double limit = 600.0, const std::function<bool()>& instead = {});
    double longestLock() const { return longestLock_; }
    // From a tap on the window on, how long the line stays locked, at most `limit` seconds (0:
    // it never was).
    double lockedAfterTap(double limit = 3.0);
    // The story menu's sound switch off, then on again: the music it then starts ("" for none).
    std::string musicAfterTheSwitch();
    // The music last started ("" for none since the calls were cleared).
    std::string lastMusicPlayed() const;

    // ---- Reading ----
    // The running story layer (null during a transition or in another scene).
    StoryPlayer* player() const;
    StoryTalkWindow* talkWindow() const;
    std::string text() const;
    std::string name() const;
    bool nameShown() const;
    engine::Color3B textColour() const;
    std::vector<std::string> backlog() const;
    bool inputLocked() const;
    bool windowLocked() const;
    // The touch listeners attached to a node (the story layer's tap, the window's, a dialog's).
    static size_t listenersOf(const engine::Node* node);
    // The sound effects started, in order: the voices ("vod_001.mp3", ...) among them.
    std::vector<std::string> effectsPlayed() const { return soundCalls("playEffect"); }
    // The ids of the effects stopped one by one, in order.
    std::vector<unsigned int> effectsStopped() const;
    // The banner requests, in order: 1 show, 0 hide.
    std::vector<int> bannerRequests() const;
    // The "missing asset" lines logged since the last call; the log is emptied.
    static std::vector<std::string> missingAssetLines();
    // Whether an action runs on the node or on any node under it (a staging effect not done).
    static bool runsActions(const engine::Node* node);
    // Whether a staging effect still runs on a chapter of either skin: on its layer or on the
    // nodes of its scenery.
    template <class Chapter> static bool staging(const Chapter* chapter) {
        if (chapter->getNumberOfRunningActions() > 0) {
            return true;
        }
        for (int slot = 0; slot < chapter::kSlots; ++slot) {
            if (runsActions(chapter->getNode(slot))) {
                return true;
            }
        }
        return false;
    }

private:
    double longestLock_ = 0.0;
};
