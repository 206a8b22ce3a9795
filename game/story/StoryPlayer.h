#pragma once
// The story player, written once and worn in two skins (StorySkin): NovelBaseLayer for the main
// story and RPGNovelBaseLayer for the RPG mode are thin classes over it, and neither derives
// from the other. It shows a chapter script one line at a time in its talk window, with the
// speaker's name and colour, plays each line's voice, records each line in the backlog the
// first time it is shown, opens the title card before the first line and offers the story menu.
//
// A chapter script is a property list ("novel00.plist", "novel00_en.plist" in English):
//   maxCount          index of the last line
//   isTitleDisplaied  non-zero: the title card comes before the first line
//   title             the card's text
//   novel%03d         line N's text; the skin's break character stands for a line break
//   voice%03d         line N's voice number (below 1: none)
//   color%03d         line N's speaker code
// Missing keys read 0 or "". It is read whole when the layer is built and again for every line
// shown and every voice replay.
//
// What a chapter builds on:
//   - its constructor runs after the player's build (frames dropped, the skin's loaded, the
//     panels made), so it loads its own sheets and sounds there; init() then builds its scenery;
//   - updateLabel() is the line step the talk window calls. A chapter overrides it with
//     playNextLine() and puts its staging in runLineHook(line), which runs just before line N
//     is shown (again after a step back);
//   - setLocks(true) before a timed effect; the effect ends with getMessage(""), which clears
//     the talk window's input and window locks (a staging piece sends it to its layer with
//     NovelBaseLayer::sendNotice(this), RPGNovelBaseLayer::sendNotice(this) or noticeFrom(this));
//   - end() is the teardown (once), finishGame() leaves the chapter as the skin says.
//
//   class StoryLayer04 : public NovelBaseLayer {
//       void updateLabel() override { playNextLine(); }
//       void runLineHook(int line) override { hooks.run(*this, line); }
//   };

#include "core/ScreenShare.h"
#include "engine/Layer.h"
#include "engine/Value.h"

#include <cstdint>
#include <set>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Touch;
} // namespace engine

struct SceneExit;
class StoryBacklog;
class StoryMenu;
class StoryTalkWindow;
class StoryTitleCard;
struct StorySkin;

class StoryPlayer : public engine::Layer {
public:
    static constexpr float kWindowFadeIn = 0.5f;
    // The talk window's lower edge above the screen bottom.
    static constexpr float kWindowLift = 50.0f;
    static constexpr float kLabelScale = 0.24f;
    static constexpr float kTextX = 20.0f;
    static constexpr float kTextY = 140.0f;
    static constexpr float kNameX = 10.0f;
    static constexpr float kNameY = 190.0f;
    static constexpr const char* kShareFile = ScreenShare::kFileName;

    // ---- The player's operations, the ones chapters override ----
    // Shows the line at the line index and advances (no test against the last line).
    virtual void updateLabel();
    // Leaves the chapter (the skin's way).
    virtual void finishGame();
    // The teardown; a second call does nothing.
    virtual void end();
    // Steps back one line (from line index 2 on).
    virtual void backTapped();
    // The story menu's sound switch (0 off, 1 on); nothing here, chapters switch their music.
    virtual void volumeTapped(int index);
    // The effect-finished notice: clears the talk window's input and window locks.
    virtual void getMessage(const std::string& text);
    // The first line after the title card: the window fades in, then the line comes.
    virtual void startStory();

    // Line index, answer and furthest line 0, no voice, start second now.
    void setInit();
    // Entry: setInit(), then the title card or the first line at once.
    void onEnterTransitionDidFinish() override;

    void updateVoice(const engine::ValueMap& script);
    void repeatVoice();

    // The layer's own tap, outside the talk window: hides or shows the window. At most one.
    void addTouch();
    void removeTouch();
    bool hasTouch() const { return touchListener != nullptr; }

    void showMenuView();
    void showHistoryView();
    void addHistory(const std::string& text);
    void twitterTapped();
    void facebookTapped();
    void lineTapped();
    void showAd();
    void stopAd();

    // ---- Locks (all on the talk window; without a window there are none) ----
    // The input and window locks together: L and U of the staging tables.
    void setLocks(bool locked);
    bool isInputLocked() const;
    bool isWindowLocked() const;
    // From a line's hook: this line step shows no line; the hook's effect shows it when it ends,
    // through StoryPlayer::updateLabel().
    void deferLine() { lineDeferred = true; }

    // ---- Who may call up ----
    // The parent of `piece` when it is a story player of `skin` (of either skin when null).
    static StoryPlayer* ownerOf(const engine::Node* piece, const StorySkin* skin = nullptr);
    // Sends getMessage("") to that parent; false (nothing sent) under any other parent.
    static bool noticeFrom(const engine::Node* piece, const StorySkin* skin = nullptr);

    // ---- State ----
    const StorySkin& getSkin() const { return skin; }
    StoryTalkWindow* getTalkWindow() const { return talkWindow; }
    StoryBacklog* getBacklog() const { return backlog; }
    StoryTitleCard* getTitleCard() const { return titleCard; }
    StoryMenu* getMenu() const { return menu; }
    engine::Label* getTextLabel() const { return textLabel; }
    engine::Label* getNameLabel() const { return nameLabel; }
    char getBreakCharacter() const { return breakCharacter; }
    const std::string& getScriptFile() const { return scriptFile; }
    int getVoiceId() const { return voiceId; }
    int getVoiceLine() const { return voiceLine; }
    int getLineIndex() const { return lineIndex; }
    void setLineIndex(int index) { lineIndex = index; }
    int getLastLine() const { return lastLine; }
    int getAnswer() const { return answer; }
    void setAnswer(int value) { answer = value; }
    int getFurthestLine() const { return furthestLine; }
    int64_t getStartSecond() const { return startSecond; }
    int getTitleFlag() const { return titleFlag; }
    bool isEnded() const { return ended; }
    bool isLeaving() const { return leaving; }

protected:
    // Builds the player for the chapter script `script` ("novel03", "rpg_novel05", "movie").
    StoryPlayer(const StorySkin& skin, const std::string& script);

    // A chapter's line step: past the last line it locks and finishes; otherwise it runs the
    // hook of the line about to be shown, then shows it (unless the hook holds the line).
    void playNextLine();
    // The chapter's staging for line `line`, run just before that line is shown.
    virtual void runLineHook(int line);

    // Leaves the scene once (SceneExit); false when it is already leaving.
    bool leave(const SceneExit& exit);

    // The talk window and both labels, shown or hidden together.
    void showTalk(bool shown);
    void showLabels(bool shown);

private:
    void build(const std::string& script);
    void buildLabels();
    void runEntry();
    engine::ValueMap readScript() const;
    void showSpeaker(int code);
    bool hideOrShowTalk(engine::Touch* touch);
    void shareScreenshot(ScreenShare::Post share);
    void storeStage();

    const StorySkin& skin;
    StoryTalkWindow* talkWindow = nullptr;
    StoryBacklog* backlog = nullptr;
    StoryTitleCard* titleCard = nullptr;
    StoryMenu* menu = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    char breakCharacter = '/';
    std::string scriptFile;
    int voiceId = -1;
    int voiceLine = 0;
    int lineIndex = 0;
    int lastLine = 0;
    int answer = 0;
    int furthestLine = 0;
    int64_t startSecond = 0;
    int titleFlag = 0;
    // Lines already in the backlog: each goes in the first time it is shown, wherever the
    // player has been before (a jump back can reach lines below the furthest one).
    std::set<int> recordedLines;
    // Whether the labels are up (not while the window is hidden, the menu or the backlog is
    // open), and whether the current speaker's name label is shown when they are.
    bool labelsShown = true;
    bool speakerShown = false;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    bool lineDeferred = false;
    bool ended = false;
    bool leaving = false;
};
