/*
 * Runs an RPG chapter from its table row and the scenery and hooks its layer supplies. The
 * constructor loads the frames before init() builds the stage; after that runLineHook() runs the
 * hooks of a line, end() stores the progress and unloads the frames, and finishGame() picks the
 * scene that follows. The row's fields steer the music, the notices, the stored progress and the
 * way out, so these are changed in the table.
 */
#include "story/RPGStoryChapter.h"

#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/SceneServices.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/Scene.h"
#include "rpg/RPGMapLayer.h"
#include "rpg/RPGShopLayer.h"
#include "story/RPGStoryLayer01.h"
#include "story/RPGStoryLayer02.h"

#include <algorithm>
#include <iterator>

namespace {

using Switch = RPGChapterInfo::Switch;
using Stores = RPGChapterInfo::Stores;
using Then = RPGChapterInfo::Then;
using U = Util;

// The stage of the tutorial chapters, whoever opened them.
constexpr int kTutorialStage = 2;

// One row a chapter: script, load and unload, whether startStory() starts the story music, the
// sound switch's music, whether the members notify, the stage set when built, what end()
// stores, what follows.
const RPGChapterInfo kChapters[] = {
    {"rpg_novel00", &U::addRPGStoryFrame00, &U::removeRPGStoryFrame00, false, Switch::Own, true, 0,
     Stores::Prologue, Then::Tutorial},
    {"rpg_novel01", &U::addRPGStoryFrame01, &U::removeRPGStoryFrame01, true, Switch::StoryIfStarted, false,
     kTutorialStage, Stores::Tutorial, Then::ShopIntroduction},
    {"rpg_novel02", &U::addRPGStoryFrame02, &U::removeRPGStoryFrame02, true, Switch::Story, true, kTutorialStage,
     Stores::Shop, Then::Shop},
    {"rpg_novel03", &U::addRPGStoryFrame03, &U::removeRPGStoryFrame03, true, Switch::Story, true, 0, Stores::Stage,
     Then::Map},
    {"rpg_novel04", &U::addRPGStoryFrame04, &U::removeRPGStoryFrame04, true, Switch::Story, false, 0, Stores::Stage,
     Then::Map},
    {"rpg_novel05", &U::addRPGStoryFrame05, &U::removeRPGStoryFrame05, true, Switch::StoryIfStarted, false, 0,
     Stores::Stage, Then::Map},
    // Its closing card comes before the way out (RPGStoryLayer06::finishGame).
    {"rpg_novel06", &U::addRPGStoryFrame06, &U::removeRPGStoryFrame06, true, Switch::StoryIfStarted, false, 0,
     Stores::Party, Then::Map},
    {"rpg_novel07", &U::addRPGStoryFrame07, &U::removeRPGStoryFrame07, true, Switch::Story, true, 0, Stores::Stage,
     Then::Map},
    {"rpg_novel08", &U::addRPGStoryFrame08, &U::removeRPGStoryFrame08, true, Switch::Story, true, 0, Stores::Stage,
     Then::Map},
};

} // namespace

const RPGChapterInfo& RPGChapterInfo::rpg(int number) {
    const int last = static_cast<int>(std::size(kChapters)) - 1;
    // Numbers outside the table land on its ends: -1 gives chapter 0 and 12 gives chapter 8.
    return kChapters[std::clamp(number, 0, last)];
}

RPGStoryChapter::RPGStoryChapter(const RPGChapterInfo& info, const chapter::SceneryTable& scenery,
                                 const chapter::HookTable& hooks)
    : RPGNovelBaseLayer(info.script), info(info), scenery(scenery), hooks(hooks),
      interpreter(*this, info.membersNotify) {
    (Util::sharedUtil()->*info.load)();
    // A stage of 0 in the row means the current level is left alone.
    if (info.stage > 0) {
        RPGGameSettings::sharedSettings()->setCurrentStageLevel(info.stage);
    }
}

RPGStoryChapter::RPGStoryChapter(int number, const chapter::SceneryTable& scenery, const chapter::HookTable& hooks)
    : RPGStoryChapter(RPGChapterInfo::rpg(number), scenery, hooks) {}

engine::Scene* RPGStoryChapter::sceneOf(RPGStoryChapter* layer) {
    engine::Scene* scene = engine::Scene::create();
    // A null layer still gives a scene, only an empty one.
    if (scene && layer) {
        scene->addChild(layer, kSceneZ, SceneTag::Chapter);
    }
    return scene;
}

bool RPGStoryChapter::init() {
    if (!RPGNovelBaseLayer::init()) {
        return false;
    }
    setHUD();
    return true;
}

void RPGStoryChapter::setHUD() {
    interpreter.build(scenery);
}

void RPGStoryChapter::runLineHook(int line) {
    interpreter.runHook(hooks, line);
}

void RPGStoryChapter::startStory() {
    if (info.startsMusic) {
        SoundController::startRPGStoryBGM();
    }
    // switchMusic() tests for this value in the chapters marked StoryIfStarted; it is set even
    // when no music starts here.
    musicState = kFirstMusic;
    RPGNovelBaseLayer::startStory();
}

void RPGStoryChapter::volumeTapped(int on) {
    GameSettings* settings = GameSettings::sharedSettings();
    // Any value but 0 turns the sound on. Turning it off also stops the voices, and turning it on
    // again does not restart them.
    if (on != 0) {
        settings->setSound(true);
        SoundController::rpgSelectTapped();
        switchMusic();
        return;
    }
    settings->setSound(false);
    SoundController::stopBackgroundMusic();
    VoiceController::stopAllVoice();
}

void RPGStoryChapter::switchMusic() {
    // Chapter 0 is marked Own and so gets no music from here; chapter 1 gets it only while
    // musicState is kFirstMusic.
    if (info.switchMusic == Switch::Story ||
        (info.switchMusic == Switch::StoryIfStarted && musicState == kFirstMusic)) {
        SoundController::startRPGStoryBGM();
    }
}

void RPGStoryChapter::end() {
    // A second call must not store the progress again or unload the frames twice.
    if (isEnded()) {
        return;
    }
    storeProgress();
    (Util::sharedUtil()->*info.unload)();
    RPGNovelBaseLayer::end();
}

void RPGStoryChapter::storeProgress() {
    RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
    // The cases fall through so that a later chapter also marks the earlier ones done: Shop sets
    // all three flags, Tutorial the last two, and Prologue only its own. Stage stores nothing
    // here.
    switch (info.stores) {
    case Stores::Shop:
        rpg->setShopMain(true);
        [[fallthrough]];
    case Stores::Tutorial:
        rpg->setTutorialMain(true);
        [[fallthrough]];
    case Stores::Prologue:
        rpg->setPrologue(true);
        return;
    case Stores::Party:
        rpg->setNumOfCharactors(kPartyOfThree);
        return;
    case Stores::Stage:
        return;
    }
}

void RPGStoryChapter::finishGame() {
    switch (info.then) {
    case Then::Tutorial:
        leaveTo([] {
            RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
            // The prologue's storeProgress() leaves the tutorial flag alone, so this tells whether
            // the tutorial was already finished before. If so, the player goes to the map and not
            // through it again.
            if (rpg->isTutorialMainDone()) {
                return RPGMapLayer::createScene();
            }
            rpg->setCurrentStageLevel(kTutorialStage);
            return RPGStoryLayer01::createScene();
        });
        return;
    case Then::ShopIntroduction:
        leaveTo([] {
            // Chapter 1 does not set the shop flag itself, so a first run goes on to chapter 2,
            // and a replay after the shop chapter returns to the map.
            return RPGGameSettings::sharedSettings()->isShopMainDone() ? RPGMapLayer::createScene()
                                                                       : RPGStoryLayer02::createScene();
        });
        return;
    case Then::Shop:
        leaveTo(&RPGShopLayer::createScene);
        return;
    case Then::Map:
        RPGNovelBaseLayer::finishGame();
        return;
    }
}

void RPGStoryChapter::leaveTo(std::function<engine::Scene*()> next) {
    SceneExit exit;
    exit.curtain = SceneExit::Curtain::RPG;
    exit.hideBanner = true;
    exit.whiteFade = kLeaveFade;
    // Both callbacks run when the exit calls them: the layer has to be alive for this one, and the
    // flags read by next are those of that moment.
    exit.end = [this] {
        end();
        SoundController::stopBackgroundMusic();
    };
    exit.next = std::move(next);
    leave(exit);
}
