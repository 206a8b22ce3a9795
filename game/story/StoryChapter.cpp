/*
 * Carries one main chapter from loading to leaving, steered by its row in kChapters. The
 * constructor binds the row and the chapter's two tables, and init() hands the scenery to the
 * interpreter. From then on the player calls back in: runLineHook() passes a line's number and the
 * hook table to the interpreter, while update() moves the heroine along each frame. All exits in
 * finishGame() go through end(), whose chapterEnded flag lets the unloading happen once.
 */
#include "story/StoryChapter.h"

#include "core/GameSettings.h"
#include "core/SceneServices.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/Scene.h"
#include "main/GameLayer.h"
#include "story/NovelExpressionRender.h"
#include "story/StoryLayer12.h"

#include <algorithm>
#include <iterator>

namespace {

using Then = ChapterInfo::Then;
using S = SoundController;

// One row a chapter: script, tag, load and unload, music at start, music on the switch (null: by
// the chapter's state), what follows, whether end() runs the player's teardown.
const ChapterInfo kChapters[] = {
    {"novel00", SceneTag::Chapter + 0, &Util::addStoryFrame00, &Util::removeStoryFrame00, &S::startStory00BGM,
     nullptr, Then::Home, true},
    {"novel01", SceneTag::Chapter + 1, &Util::addStoryFrame01, &Util::removeStoryFrame01, &S::startStory01BGM,
     &S::startStory01BGM, Then::Movie, false},
    {"novel02", SceneTag::Chapter + 2, &Util::addStoryFrame02, &Util::removeStoryFrame02, &S::startStory02BGM,
     &S::startStory02BGM, Then::Movie, false},
    {"novel03", SceneTag::Chapter + 3, &Util::addStoryFrame03, &Util::removeStoryFrame03, &S::startStory03BGM,
     &S::startStory03BGM, Then::Movie, false},
    // Chapter 04 starts with chapter 03's music, which always restarts; its own leaves playing
    // music alone.
    {"novel04", SceneTag::Chapter + 4, &Util::addStoryFrame04, &Util::removeStoryFrame04, &S::startStory03BGM,
     &S::startStory04BGM, Then::Movie, false},
    {"novel05", SceneTag::Chapter + 5, &Util::addStoryFrame05, &Util::removeStoryFrame05, &S::startStory05BGM,
     &S::startStory05BGM, Then::MovieMusicAgain, false},
    {"novel06", SceneTag::Chapter + 6, &Util::addStoryFrame06, &Util::removeStoryFrame06, &S::startStory06BGM,
     &S::startStory06BGM, Then::MovieMusicAgain, false},
    {"novel07", SceneTag::Chapter + 7, &Util::addStoryFrame07, &Util::removeStoryFrame07, &S::startStory07BGM,
     &S::startStory07BGM, Then::MovieMusicAgain, false},
    {"novel08", SceneTag::Chapter + 8, &Util::addStoryFrame08, &Util::removeStoryFrame08, &S::startStory08BGM,
     nullptr, Then::MovieMusicAgain, false},
    {"novel09", SceneTag::Chapter + 9, &Util::addStoryFrame09, &Util::removeStoryFrame09, &S::startStory09BGM,
     &S::startStory09BGM, Then::MovieMusicAgain, false},
    {"novel10", SceneTag::Chapter + 10, &Util::addStoryFrame10, &Util::removeStoryFrame10, &S::startStory10BGM,
     nullptr, Then::MovieMusicAgain, false},
    {"novel11", SceneTag::Chapter + 11, &Util::addStoryFrame11, &Util::removeStoryFrame11, &S::startStory11BGM,
     &S::startStory11BGM, Then::Chapter12, false},
    {"novel12", SceneTag::Chapter + 12, &Util::addStoryFrame12, &Util::removeStoryFrame12, &S::startStory12BGM,
     &S::startStory12BGM, Then::Movie, false},
};

} // namespace

// Clamps instead of failing, so the result is a valid row for any number: -1 gives row 0 and 15
// gives row 12. The row's place in kChapters is the chapter's number, so rows must stay in chapter
// order.
const ChapterInfo& ChapterInfo::main(int number) {
    const int last = static_cast<int>(std::size(kChapters)) - 1;
    return kChapters[std::clamp(number, 0, last)];
}

// The row and both tables are kept as references and must outlive the chapter, which static tables
// do. The interpreter gets a chapter that is still being constructed, so its nodes are built
// later, from init().
StoryChapter::StoryChapter(const ChapterInfo& info, const chapter::SceneryTable& scenery,
                           const chapter::HookTable& hooks)
    : NovelBaseLayer(info.script), info(info), scenery(scenery), hooks(hooks), interpreter(*this) {
    (Util::sharedUtil()->*info.load)();
}

StoryChapter::StoryChapter(int number, const chapter::SceneryTable& scenery, const chapter::HookTable& hooks)
    : StoryChapter(ChapterInfo::main(number), scenery, hooks) {}

// The null test matters because the argument comes straight from a chapter's create(): a failed
// chapter gives a scene without a child, not a null scene.
engine::Scene* StoryChapter::sceneOf(StoryChapter* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (scene && layer) {
        scene->addChild(layer, kSceneZ, layer->info.tag);
    }
    return scene;
}

bool StoryChapter::init() {
    // When the base fails, nothing is built and no update is scheduled.
    if (!NovelBaseLayer::init()) {
        return false;
    }
    setHUD();
    return true;
}

void StoryChapter::setHUD() {
    interpreter.build(scenery);
    scheduleUpdate();
}

void StoryChapter::update(float dt) {
    // There may be no heroine, so she is looked up and tested every frame.
    if (NovelExpressionRender* hero = getHeroine()) {
        hero->progress(dt);
    }
}

void StoryChapter::runLineHook(int line) {
    interpreter.runHook(hooks, line);
}

// The music goes first because the base call moves on to the first line, whose hook may already
// act on the scene.
void StoryChapter::startStory() {
    if (info.music) {
        info.music();
    }
    NovelBaseLayer::startStory();
}

// Index 0 switches the sound off and any other index switches it on. In both cases the setting is
// stored before the sound controller is called.
void StoryChapter::volumeTapped(int index) {
    GameSettings* settings = GameSettings::sharedSettings();
    if (index != 0) {
        settings->setSound(true);
        SoundController::selectTapped();
        switchMusic();
        return;
    }
    settings->setSound(false);
    SoundController::stopBackgroundMusic();
    VoiceController::stopAllVoice();
}

// A null entry does nothing here. Rows 00, 08 and 10 have one, so a chapter that needs music at
// this point has to override this method, as StoryLayer00 does.
void StoryChapter::switchMusic() {
    if (info.switchMusic) {
        info.switchMusic();
    }
}

void StoryChapter::end() {
    if (chapterEnded) {
        return;
    }
    // Set before the teardown starts, so a call that comes back in while it runs returns at once.
    chapterEnded = true;
    unscheduleUpdate();
    if (NovelExpressionRender* hero = getHeroine()) {
        hero->end();
    }
    (Util::sharedUtil()->*info.unload)();
    // True in row 00 alone; the other chapters skip NovelBaseLayer::end() here.
    if (info.fullTeardown) {
        NovelBaseLayer::end();
    }
}

void StoryChapter::finishGame() {
    switch (info.then) {
    case ChapterInfo::Then::Home:
        leaveTo(&GameLayer::createScene, true);
        return;
    case ChapterInfo::Then::Chapter12:
        leaveTo(&StoryLayer12::createScene, false);
        return;
    case ChapterInfo::Then::Movie:
    case ChapterInfo::Then::MovieMusicAgain:
        // end() comes before the restart, so the unloading cannot follow the music it starts.
        // Chapter 05 starts its music again at this point, chapter 01 does not, and both then take
        // the base's way out.
        end();
        if (info.then == ChapterInfo::Then::MovieMusicAgain && info.music) {
            info.music();
        }
        NovelBaseLayer::finishGame();
        return;
    }
}

// The chapter's own way out: end(), then a 2 s fade through white, without a curtain.
void StoryChapter::leaveTo(SceneFactory next, bool storesPrologue) {
    SceneExit exit;
    exit.curtain = SceneExit::Curtain::None;
    exit.hideBanner = false;
    exit.whiteFade = kLeaveFade;
    // Runs later, when the exit calls it, and uses this layer through the captured pointer, so the
    // layer must still exist then. The prologue is stored even if end() had already run and
    // returns early.
    exit.end = [this, storesPrologue] {
        end();
        if (storesPrologue) {
            GameSettings::sharedSettings()->setPrologue(true);
        }
    };
    exit.next = next;
    leave(exit);
}
