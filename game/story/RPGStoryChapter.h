#pragma once
// The frame of the nine RPG chapters (RPGStoryLayer00 to RPGStoryLayer08). A chapter is a row of
// the descriptor table (its script, sheets and sounds, music, whether its members notify, the
// stage it sets, what its end() stores and what follows it) and two tables in its own source,
// its scenery and its hooks (story/RPGChapterKit.h), which the RPG skin's interpreter runs. The
// chapter class adds only its own state and the calls that its irregular rows make.
//
//   class RPGStoryLayer03 : public RPGStoryChapter {
//   public:
//       static engine::Scene* createScene() { return sceneOf(create()); }
//       CREATE_FUNC(RPGStoryLayer03);
//   private:
//       RPGStoryLayer03() : RPGStoryChapter(3, kScenery, kHooks) {}
//       void dashAway();                            // line 7's row
//       static const chapter::SceneryTable kScenery;
//       static const chapter::HookTable kHooks;
//   };
//
// The flow: the constructor reads the script and loads the chapter's sheets and sounds; init()
// builds the scenery (setHUD()); the entry runs the title card and startStory() (the story
// music, music state 1), or the first line at once; each line step runs its hook, then shows
// the line; after the last line finishGame() leaves as the row says. end() stores what the row
// says, unloads the chapter's sounds and runs the player's RPG teardown (the stage store, the
// play time); the music plays on until the way out stops it.

#include "core/SceneExit.h"
#include "story/RPGChapterKit.h"
#include "story/RPGInterpreter.h"
#include "story/RPGNovelBaseLayer.h"

#include <new>

class Util;
namespace engine {
class FiniteTimeAction;
class Scene;
} // namespace engine

struct RPGChapterInfo {
    // The music the sound switch starts.
    enum class Switch {
        Story,          // the story music
        StoryIfStarted, // the story music while the music state is 1
        Own,            // the chapter's own, by its music state
    };
    // What end() stores before the player's teardown (which stores the stage).
    enum class Stores {
        Stage,    // nothing more
        Prologue, // "RPGPrologueKey"
        Tutorial, // "RPGPrologueKey", "RPGTutorialMainKey"
        Shop,     // "RPGPrologueKey", "RPGTutorialMainKey", "RPGShopMainKey"
        Party,    // Vod has joined: three members
    };
    // After the last line.
    enum class Then {
        Tutorial,         // chapter 01 (at stage 2) until the tutorial is done, then the map
        ShopIntroduction, // chapter 02 until the shop's introduction is done, then the map
        Shop,             // the RPG shop
        Map,              // the map, the player's own way out
    };

    const char* script;
    void (Util::*load)();
    void (Util::*unload)();
    // startStory() starts the story music (else it only sets the music state).
    bool startsMusic;
    Switch switchMusic;
    bool membersNotify;
    // The current stage level the chapter sets when built; 0: the one its caller left.
    int stage;
    Stores stores;
    Then then;

    // The row of RPG chapter `number` (0 to 8).
    static const RPGChapterInfo& rpg(int number);
};

class RPGStoryChapter : public RPGNovelBaseLayer {
public:
    static constexpr int kSceneZ = 1;
    static constexpr float kLeaveFade = 1.0f;
    static constexpr int kPartyOfThree = 3;
    enum MusicState { kNoMusic = 0, kFirstMusic = 1 };

    bool init() override;

    void updateLabel() override { playNextLine(); }
    void startStory() override;
    void volumeTapped(int on) override;
    void finishGame() override;
    // Stores the row's progress, unloads the chapter's sounds, then the player's teardown. A
    // second call does nothing.
    void end() override;

    const RPGChapterInfo& getInfo() const { return info; }
    const chapter::SceneryTable& getScenery() const { return scenery; }
    const chapter::HookTable& getHooks() const { return hooks; }
    engine::Node* getNode(int slot) const { return interpreter.node(slot); }
    template <class T> T* getNodeAs(int slot) const { return interpreter.nodeAs<T>(slot); }
    RPGStoryCharaSprite* getMember(int slot) const { return interpreter.member(slot); }
    int getMusicState() const { return musicState; }

protected:
    RPGStoryChapter(const RPGChapterInfo& info, const chapter::SceneryTable& scenery, const chapter::HookTable& hooks);
    RPGStoryChapter(int number, const chapter::SceneryTable& scenery, const chapter::HookTable& hooks);

    // A new scene holding `layer` at z 1 under tag 11; empty when there is no layer.
    static engine::Scene* sceneOf(RPGStoryChapter* layer);

    // Builds the scenery; chapters add what comes before or after it.
    virtual void setHUD();
    void runLineHook(int line) override;
    // The music for the sound switch; the row's by default.
    virtual void switchMusic();
    // Steps run as a row of the hook table (for the irregular rows' calls).
    void runSteps(const std::vector<chapter::Step>& steps) { interpreter.run(steps); }
    // The chapter's own timed effect on the node of `slot` (the layer for kLayer), then its U;
    // a node that was not built owes the U `seconds` from now.
    void runEffect(int slot, engine::FiniteTimeAction* effect, float seconds) {
        interpreter.runOwnEffect(slot, effect, seconds);
    }

    int musicState = kNoMusic;

private:
    void storeProgress();
    // The chapter's own way out: banner stopped, curtain, end(), music stopped, then `next`
    // through a 1 s fade through white.
    void leaveTo(std::function<engine::Scene*()> next);

    const RPGChapterInfo& info;
    const chapter::SceneryTable& scenery;
    const chapter::HookTable& hooks;
    RPGInterpreter interpreter;
};
