// The home screen's slide menu, settings dialog and share screenshot.
#include "main/GameLayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/ScreenShare.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/RenderTexture.h"

#include <algorithm>

// This and the next four handlers pass on only a code. The tap sound and the guard against a
// second tap are in changeNextScene.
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
    // Tested here as well as in changeNextScene, because a second tap during the exit would
    // otherwise use up another watch.
    if (leaving) {
        return;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    // 3 becomes 2, and 0 stays 0.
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
    // A tap while the menu is still sliding is dropped, without a sound.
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

// Reached through menuDialogShown. In tutorial mode stopAllTimer returns at once, so the
// tutorial's own pause is needed besides it. closeSNSDialog undoes the same steps.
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

// Sends the words alone, without a picture, and so plays the tap sound itself.
void GameLayer::lineTapped() {
    SoundController::selectTapped();
    SocialController::showLine(Util::sharedUtil()->getSNSWords());
}

void GameLayer::shareScreenshot(ScreenShare::Post share) {
    SoundController::selectTapped();
    // The picture shows the home screen without its menus, the live heroine and the banner.
    ScreenShare::post(this, share, Util::sharedUtil()->getSNSWords(), [this](bool shown) {
        // With shown false the heroine is swapped for a still picture of her, made before she is
        // hidden; with true everything is put back.
        if (human && !shown) {
            if (engine::Node* still = human->makeTexture()) {
                addChild(still, 1, kSnapshotTag);
            }
        }
        // The casts give both pointers one type, which the braced list needs.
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
            // The tag finds the still again, so no pointer to it has to be kept between the two
            // calls.
            removeChildByTag(kSnapshotTag);
        } else {
            AdController::sharedInstance()->stopBanner();
        }
    });
}
