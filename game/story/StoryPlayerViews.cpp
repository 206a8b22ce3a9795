// The story player's views and its way out: the tap that hides and shows the talk window, the
// story menu and the backlog, sharing a screenshot, the teardown and the finish.

#include "story/StoryPlayer.h"

#include "core/AdController.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/SceneExit.h"
#include "core/ScreenShare.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "story/StoryBacklog.h"
#include "story/StoryMenu.h"
#include "story/StorySkin.h"
#include "story/StoryTalkWindow.h"

void StoryPlayer::addTouch() {
    // Guards against a second listener, which would hide and show the window on the same tap.
    // showHistoryView() relies on this and calls it freely.
    if (touchListener) {
        return;
    }
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return hideOrShowTalk(touch);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void StoryPlayer::removeTouch() {
    if (touchListener) {
        getEventDispatcher()->removeEventListener(touchListener);
        // Cleared so that hasTouch() reads false and addTouch() can build a new listener.
        touchListener = nullptr;
    }
}

// The talk window's own listener takes the touches that begin on it, so this one sees the rest,
// and every touch while the window is hidden.
bool StoryPlayer::hideOrShowTalk(engine::Touch* touch) {
    // getBoundingBox() is in the parent's space, so the touch must be converted to that space
    // before the test.
    const engine::Vec2 at = getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    // Returning false leaves the touch unclaimed. Only the window lock is asked here: a window
    // whose input alone is locked can still be hidden.
    if (!getBoundingBox().containsPoint(at) || !talkWindow || talkWindow->isWindowLocked()) {
        return false;
    }
    if (talkWindow->isVisible()) {
        talkWindow->closeTapped();
        // The labels are children of the layer, not of the window, so hiding the window does not
        // hide them.
        showLabels(false);
    } else {
        talkWindow->showTapped();
        showLabels(true);
    }
    return true;
}

// Changes visibility only. Unlike closeTapped() and showTapped(), it leaves the window's touch
// listener and input lock as they are.
void StoryPlayer::showTalk(bool shown) {
    if (talkWindow) {
        talkWindow->setVisible(shown);
    }
    showLabels(shown);
}

void StoryPlayer::showLabels(bool shown) {
    labelsShown = shown;
    if (textLabel) {
        textLabel->setVisible(shown);
    }
    if (nameLabel) {
        nameLabel->setVisible(shown && speakerShown);
    }
}

void StoryPlayer::showMenuView() {
    if (!menu) {
        return;
    }
    // The menu's own visibility is the state of the toggle, so the same call opens and closes it.
    if (menu->isVisible()) {
        showTalk(true);
        menu->closeDialog();
    } else {
        showTalk(false);
        menu->showDialog();
    }
}

void StoryPlayer::showHistoryView() {
    if (!backlog) {
        return;
    }
    if (backlog->isVisible()) {
        // Undoes the branch below: both listeners come back, then the window and labels, then the
        // banner. Anything added to one branch needs its counterpart in the other.
        addTouch();
        if (talkWindow) {
            talkWindow->addTouch();
        }
        showTalk(true);
        backlog->setHistoryView(false);
        showAd();
    } else {
        // Both listeners go while the backlog is up; otherwise a tap on it could advance the story
        // or toggle the window behind it.
        removeTouch();
        if (talkWindow) {
            talkWindow->removeTouch();
        }
        showTalk(false);
        backlog->setHistoryView(true);
        stopAd();
    }
}

void StoryPlayer::addHistory(const std::string& text) {
    if (backlog) {
        backlog->addHistory(text);
    }
}

void StoryPlayer::twitterTapped() {
    shareScreenshot(&SocialController::showTwitter);
}

void StoryPlayer::facebookTapped() {
    shareScreenshot(&SocialController::showFacebook);
}

void StoryPlayer::lineTapped() {
    SoundController::selectTapped();
    SocialController::showLine(Util::sharedUtil()->getSNSWords());
}

// The picture shows the story under the menu: the talk window without its text, no banner.
void StoryPlayer::shareScreenshot(ScreenShare::Post share) {
    SoundController::selectTapped();
    AdController* ads = AdController::sharedInstance();
    // With `shown` false the banner, novel ad and menu go and the window appears; with true all of
    // this is reversed. The labels are not touched, so they stay hidden as showMenuView() left
    // them.
    ScreenShare::post(this, share, Util::sharedUtil()->getSNSWords(), [this, ads](bool shown) {
        if (shown) {
            ads->showBanner();
            ads->showNovelAd();
        } else {
            ads->stopBanner();
            ads->stopNovelAd();
        }
        if (menu) {
            menu->setVisible(shown);
        }
        if (talkWindow) {
            talkWindow->setVisible(!shown);
        }
    });
}

void StoryPlayer::showAd() {
    AdController::sharedInstance()->showBanner();
}

void StoryPlayer::stopAd() {
    AdController::sharedInstance()->stopBanner();
}

void StoryPlayer::end() {
    if (ended) {
        return;
    }
    // Set before any work, so a call that comes back here during the teardown returns at once.
    ended = true;
    // Scheduled callbacks and actions may hold `this`, so they stop before the panels are ended.
    unscheduleAllCallbacks();
    stopAllActions();
    removeTouch();
    if (talkWindow) {
        talkWindow->end();
    }
    if (backlog) {
        backlog->end();
    }
    if (menu) {
        menu->end();
    }
    if (skin.endStoresStage) {
        storeStage();
    }
    // Drops every sprite frame, not just the story's, so nothing may look up a frame by name after
    // this until a sheet is loaded again.
    Util::sharedUtil()->removeAllSpriteFrame();
    AdController::sharedInstance()->stopNovelAd();
    if (skin.endStopsMusic) {
        SoundController::stopBackgroundMusic();
    }
    GameSettings* settings = GameSettings::sharedSettings();
    settings->updatePlayTime(static_cast<uint64_t>(startSecond), true, true);
    settings->updateAllTickData();
}

// Stages 0 to the one just played are cleared; the game level rises to it.
void StoryPlayer::storeStage() {
    RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
    const int stage = rpg->getCurrentStageLevel();
    FileController::setRPGStageLevel(stage, 1);
    // Replaying an earlier stage never lowers the level: stage 3 at level 5 leaves 5, stage 6
    // raises it to 6.
    if (stage > rpg->getGameLevel()) {
        rpg->setGameLevel(stage);
    }
}

void StoryPlayer::finishGame() {
    SceneExit exit;
    exit.curtain = skin.finish.curtain;
    exit.hideBanner = false;
    exit.whiteFade = skin.finish.whiteFade;
    // Copied to a local so that the lambda holds the value itself.
    const bool stopsMusic = skin.finish.stopsMusic;
    exit.end = [this, stopsMusic] {
        // A virtual call, so a chapter's own teardown runs here. The music stop comes after it,
        // for a skin whose end() leaves the music playing.
        end();
        if (stopsMusic) {
            SoundController::stopBackgroundMusic();
        }
    };
    exit.next = skin.finish.next;
    leave(exit);
}

bool StoryPlayer::leave(const SceneExit& exit) {
    // `leaving` belongs to the player, so it outlasts this one SceneExit and a second attempt to
    // leave can be told from the first.
    return exit.leave(this, leaving);
}
