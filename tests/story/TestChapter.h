#pragma once
// A chapter of either skin for the story tests: it follows the chapters' line step (past the
// last line it finishes, before each line its hook runs), records the hooks that ran, the sound
// switch's calls, its finishes and ends, and locks the talk window on chosen lines as a timed
// effect would.

#include "engine/Scene.h"
#include "story/NovelBaseLayer.h"
#include "story/RPGNovelBaseLayer.h"

#include <new>
#include <set>
#include <string>
#include <vector>

// What a test chapter records, whatever its skin.
struct ChapterRecord {
    virtual ~ChapterRecord() = default;
    // The lines whose hook ran, in order.
    std::vector<int> hooks;
    // Lines whose hook locks the talk window (and leaves it locked, as an effect that runs).
    std::set<int> lockingLines;
    std::vector<int> switches;
    int finishes = 0;
    int ends = 0;
};

template <class Skin> class TestChapter : public Skin, public ChapterRecord {
public:
    // A new scene holding the chapter of script `script` at z 1 under tag 11.
    static engine::Scene* createScene(const std::string& script) {
        engine::Scene* scene = engine::Scene::create();
        auto* layer = new (std::nothrow) TestChapter(script);
        if (layer && layer->init()) {
            scene->addChild(engine::autoreleased(layer), 1, 11);
        } else {
            delete layer;
        }
        return scene;
    }

    void updateLabel() override { this->playNextLine(); }
    void runLineHook(int line) override {
        hooks.push_back(line);
        if (lockingLines.count(line)) {
            this->setLocks(true);
        }
    }
    void volumeTapped(int index) override { switches.push_back(index); }
    void finishGame() override {
        ++finishes;
        Skin::finishGame();
    }
    void end() override {
        ++ends;
        Skin::end();
    }

private:
    explicit TestChapter(const std::string& script) : Skin(script) {}
};

using NovelChapter = TestChapter<NovelBaseLayer>;
using RPGChapter = TestChapter<RPGNovelBaseLayer>;

// The chapter a scene from createScene holds.
inline ChapterRecord* recordOf(engine::Scene* scene) {
    return scene->getChildren().empty() ? nullptr
                                        : dynamic_cast<ChapterRecord*>(scene->getChildren().front());
}
