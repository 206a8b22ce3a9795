// The home screen's slide menu, settings dialog and share screenshot.
#include "main/GameLayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"

#include <algorithm>

void GameLayer::button1Tapped() {
    changeNextScene(kWork);
}

void GameLayer::button2Tapped() {
    changeNextScene(kShop);
}

void GameLayer::button3Tapped() {
    changeNextScene(kAlbum);
}

void GameLayer::button4Tapped() {
    changeNextScene(kCollection);
}

void GameLayer::titleTapped() {
    changeNextScene(kTitle);
}

void GameLayer::tvTapped() {
    if (leaving) {
        return;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setNumOfWatches(std::max(0, settings->getNumOfWatches() - 1));
    changeNextScene(kMovie);
}

void GameLayer::snsTapped() {
    if (leaving || isAnswerBalloonVisible()) {
        return;
    }
    SoundController::selectTapped();
    if (menuDialog) {
        menuDialog->showDialog();
    }
}

void GameLayer::slideButtonTapped(engine::Ref*) {
    if (leaving || slideMenu == nullptr || slideMenu->isMoving()) {
        return;
    }
    SoundController::selectTapped();
    slideMenu->buttonTapped();
}

bool GameLayer::isMenuDialogShowing() const {
    return menuDialog && menuDialog->isShowing();
}

void GameLayer::closeSNSTapped() {
    if (menuDialog) {
        menuDialog->closeDialog();
    }
}

void GameLayer::showSNSDialog() {
    if (human) {
        human->ePause();
    }
    stopAllTimer();
    if (isTutorialMode()) {
        tutorialStopSprite();
    }
}

void GameLayer::closeSNSDialog() {
    if (human) {
        human->eResume();
    }
    startAllTimer();
    if (isTutorialMode()) {
        tutorialStartSprite();
    }
}

void GameLayer::menuSoundTurnedOn() {
    SoundController::startMainBGM();
}

void GameLayer::twitterTapped() {
    shareScreenshot(&SocialController::showTwitter);
}

void GameLayer::facebookTapped() {
    shareScreenshot(&SocialController::showFacebook);
}

void GameLayer::lineTapped() {
    SoundController::selectTapped();
    SocialController::showLine(Util::sharedUtil()->getSNSWords());
}

void GameLayer::shareScreenshot(void (*share)(const std::string&, const std::string&)) {
    SoundController::selectTapped();
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    if (picture == nullptr) {
        return;
    }
    picture->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    if (human) {
        if (engine::Node* still = human->makeTexture()) {
            addChild(still, 1, kSnapshotTag);
        }
    }

    // The picture shows the home screen without its menus, the live heroine and the banner.
    const auto showChrome = [this](bool shown) {
        for (engine::Node* node : {static_cast<engine::Node*>(slideMenu), static_cast<engine::Node*>(menuDialog)}) {
            if (node) {
                node->setVisible(shown);
            }
        }
        if (human) {
            human->setVisible(shown);
            human->setOpacity(shown ? 255 : 0);
        }
        if (shown) {
            AdController::sharedInstance()->showBanner();
        } else {
            AdController::sharedInstance()->stopBanner();
        }
    };
    showChrome(false);
    picture->begin();
    visit();
    picture->end();
    // Drawn now, while the chrome is hidden: the frame's own drawing comes after it is back.
    director->getRenderer()->render();
    showChrome(true);
    removeChildByTag(kSnapshotTag);

    picture->saveToFile(kShareFile, true, [share](bool written, const std::string& path) {
        if (written) {
            share(path, Util::sharedUtil()->getSNSWords());
        }
    });
}
