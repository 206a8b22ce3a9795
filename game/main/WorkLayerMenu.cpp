// The work scene's settings dialog and share screenshot.
#include "main/WorkLayer.h"

#include "core/AdController.h"
#include "core/ScreenShare.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"

void WorkLayer::setTapped(engine::Ref*) {
    if (ended || feverRunning || leaving) {
        return;
    }
    SoundController::selectTapped();
    if (menuDialog) {
        menuDialog->showDialog();
    }
}

bool WorkLayer::isMenuDialogShowing() const {
    return menuDialog && menuDialog->isShowing();
}

void WorkLayer::showSNSDialog() {
    if (!ended) {
        stopAllTimer();
    }
}

void WorkLayer::closeSNSDialog() {
    if (ended) {
        return;
    }
    if (menuDialog) {
        menuDialog->closeDialog();
    }
    startAllTimer();
}

void WorkLayer::twitterTapped() {
    shareScreenshot(&SocialController::showTwitter);
}

void WorkLayer::facebookTapped() {
    shareScreenshot(&SocialController::showFacebook);
}

void WorkLayer::lineTapped() {
    SoundController::selectTapped();
    SocialController::showLine(Util::sharedUtil()->getSNSWords());
}

void WorkLayer::shareScreenshot(ScreenShare::Post share) {
    SoundController::selectTapped();
    // The picture shows the scene without the settings dialog and the banner.
    ScreenShare::post(this, share, Util::sharedUtil()->getSNSWords(), [this](bool shown) {
        if (menuDialog) {
            menuDialog->setVisible(shown);
        }
        if (shown) {
            AdController::sharedInstance()->showBanner();
        } else {
            AdController::sharedInstance()->stopBanner();
        }
    });
}
