#pragma once
// The frame of the thirteen main chapters (StoryLayer00 to StoryLayer12). A chapter is a row of
// the descriptor table (its script, tag, sheets and sounds, music, and what follows it) and two
// tables in its own source, its scenery and its hooks (story/ChapterKit.h), which the main
// skin's interpreter runs. The chapter class adds only its own state and the calls that its
// irregular rows make.
//
//   class StoryLayer05 : public StoryChapter {
//   public:
//       static engine::Scene* createScene() { return sceneOf(create()); }
//       CREATE_FUNC(StoryLayer05);
//   private:
//       StoryLayer05() : StoryChapter(5, kScenery, kHooks) {}
//       void growAndShakeCG();                      // line 48's row
//       static const chapter::SceneryTable kScenery;
//       static const chapter::HookTable kHooks;
//   };
//
// The flow: the constructor reads the script and loads the chapter's sheets and sounds; init()
// builds the scenery and starts the per-frame update (the heroine's); the entry runs the title
// card and startStory() (the chapter's music, then the first line), or the first line at once
// without music; each line step runs its hook, then shows the line; after the last line
// finishGame() ends the chapter and leaves as its row says.

#include "core/SceneExit.h"
#include "story/ChapterKit.h"
#include "story/NovelBaseLayer.h"
#include "story/NovelInterpreter.h"

#include <new>

class Util;
namespace engine {
class Scene;
}

struct ChapterInfo {
    // After the last line.
    enum class Then {
        Home,            // the prologue: stored as seen, then the home scene
        Movie,           // the reward-movie scene (the base finish)
        MovieMusicAgain, // the same, with the chapter's music started once more
        Chapter12,       // the last chapter
    };

    const char* script;
    int tag;
    void (Util::*load)();
    void (Util::*unload)();
    // The music startStory() starts.
    void (*music)();
    // The music when the sound is switched on; null: the chapter's own, by its state.
    void (*switchMusic)();
    Then then;
    // end() also runs the story player's teardown (play time, music, banner, frames).
    bool fullTeardown;

    // The row of main chapter `number` (0 to 12).
    static const ChapterInfo& main(int number);
};

class StoryChapter : public NovelBaseLayer {
public:
    static constexpr float kLeaveFade = 2.0f;
    static constexpr int kSceneZ = 1;
    static constexpr int kLastChapter = 12;

    // The createScene() of main chapter `number` (StoryLayer00 … StoryLayer12), for the scenes
    // that open a chapter by its number (the shop, the album); null outside 0 … 12.
    static SceneFactory sceneFactory(int number);

    bool init() override;
    void update(float dt) override;

    void updateLabel() override { playNextLine(); }
    void startStory() override;
    void volumeTapped(int index) override;
    void finishGame() override;
    // Stops the update, ends the heroine, unloads the chapter's sounds (and, where the row says
    // so, runs the player's teardown). A second call does nothing.
    void end() override;

    const ChapterInfo& getInfo() const { return info; }
    const chapter::SceneryTable& getScenery() const { return scenery; }
    const chapter::HookTable& getHooks() const { return hooks; }
    NovelExpressionRender* getHeroine() const { return interpreter.heroine(); }
    engine::Node* getNode(int slot) const { return interpreter.node(slot); }
    template <class T> T* getNodeAs(int slot) const { return interpreter.nodeAs<T>(slot); }

protected:
    StoryChapter(const ChapterInfo& info, const chapter::SceneryTable& scenery, const chapter::HookTable& hooks);
    StoryChapter(int number, const chapter::SceneryTable& scenery, const chapter::HookTable& hooks);

    // A new scene holding `layer` at z 1 under the row's tag; empty when there is no layer.
    static engine::Scene* sceneOf(StoryChapter* layer);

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

private:
    void setHUD();
    void leaveTo(SceneFactory next, bool storesPrologue);

    const ChapterInfo& info;
    const chapter::SceneryTable& scenery;
    const chapter::HookTable& hooks;
    NovelInterpreter interpreter;
    bool chapterEnded = false;
};
