#include "story/StoryLayer00.h"

#include "core/GameSettings.h"
#include "core/SceneExit.h"
#include "core/SceneServices.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "main/GameLayer.h"

StoryLayer00::StoryLayer00() : NovelBaseLayer("novel00") {
    Util::sharedUtil()->addStoryFrame00();
}

engine::Scene* StoryLayer00::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (StoryLayer00* layer = create()) {
        scene->addChild(layer, 1, SceneTag::Chapter);
    }
    return scene;
}

void StoryLayer00::finishGame() {
    SceneExit exit;
    exit.curtain = SceneExit::Curtain::None;
    exit.hideBanner = false;
    exit.whiteFade = kHomeFade;
    exit.end = [this] {
        end();
        GameSettings::sharedSettings()->setPrologue(true);
    };
    exit.next = &GameLayer::createScene;
    leave(exit);
}

void StoryLayer00::end() {
    Util::sharedUtil()->removeStoryFrame00();
    NovelBaseLayer::end();
}

void StoryLayer00::volumeTapped(int index) {
    GameSettings* settings = GameSettings::sharedSettings();
    if (index != 0) {
        settings->setSound(true);
        SoundController::selectTapped();
        return;
    }
    settings->setSound(false);
    SoundController::stopBackgroundMusic();
    VoiceController::stopAllVoice();
}
