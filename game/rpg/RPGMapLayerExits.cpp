// The RPG map's ways out: the icons and their dialogs, the party members, the return button.

#include "rpg/RPGMapLayer.h"

#include "core/AdController.h"
#include "core/RPGGameSettings.h"
#include "core/SceneExit.h"
#include "core/ScrollMenuItemSprite.h"
#include "core/SoundController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/RenderTexture.h"
#include "engine/Repeat.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "engine/TransitionRotoZoom.h"
#include "main/TitleLayer.h"
#include "rpg/BattleLayer.h"
#include "rpg/RPGDialog.h"
#include "rpg/RPGShopLayer.h"
#include "rpg/RPGStatusLayer.h"
#include "story/RPGStoryLayer00.h"
#include "story/RPGStoryLayer02.h"
#include "story/RPGStoryLayer03.h"
#include "story/RPGStoryLayer04.h"
#include "story/RPGStoryLayer05.h"
#include "story/RPGStoryLayer06.h"
#include "story/RPGStoryLayer07.h"
#include "story/RPGStoryLayer08.h"

#include <cstdio>

namespace {

// Destination codes of the icons.
constexpr int kShopCode = 2;
// The stage level set for both answers of the shop dialog, the chapter and the shop itself.
constexpr int kShopStageLevel = 2;

// The chapter of a destination code, or null for a code that leads nowhere (1, above 8).
SceneFactory chapterOf(int code) {
    // Code 2 and negative codes would also give null, but changeScene() deals with them before it
    // asks here.
    switch (code) {
    case 0:
        return &RPGStoryLayer00::createScene;
    case 3:
        return &RPGStoryLayer03::createScene;
    case 4:
        return &RPGStoryLayer04::createScene;
    case 5:
        return &RPGStoryLayer05::createScene;
    case 6:
        return &RPGStoryLayer06::createScene;
    case 7:
        return &RPGStoryLayer07::createScene;
    case 8:
        return &RPGStoryLayer08::createScene;
    default:
        return nullptr;
    }
}

// Behind the spinning snapshot: a black sheet over the whole window.
constexpr int kSnapshotZ = 30;
// Below the snapshot's 30 and above the dialogs' 9 and 10, so the sheet hides the live map while
// the snapshot shrinks in front of it.
constexpr int kSnapshotBackZ = 20;
constexpr float kSnapshotBackScale = 20.0f;
const engine::Vec2 kSnapshotBackAt(160.0f, 240.0f);

} // namespace

// Loads the one shared icon dialog with the tapped icon's code and number before showing it, so
// each tap overwrites what the last icon left there.
void RPGMapLayer::iconTapped(engine::Ref* item) {
    // A sender of another type gives null and the tap is dropped.
    auto* icon = dynamic_cast<ScrollMenuItemSprite*>(item);
    if (busy || !icon || !iconDialog) {
        return;
    }
    iconDialog->setUnique(icon->getUnique());
    iconDialog->setStageLevel(icon->getTag());
    if (engine::Label* title = iconDialog->getTitleLabel()) {
        char line[256];
        // Icon 4 gives the title text followed by ":4". A line too long for the buffer is cut at
        // 255 characters, still terminated.
        std::snprintf(line, sizeof line, "%s:%d", dialogTitle.c_str(), icon->getTag());
        title->setString(line);
    }
    iconDialog->showDialog();
}

void RPGMapLayer::backTapped(engine::Ref*) {
    if (returnDialog && !returnDialog->isAnimating()) {
        returnDialog->showDialog();
    }
}

// Order matters: the busy test comes first, then battles and the shop, and what remains is looked
// up as a chapter. The index counts from 0 and stage levels from 1, so code -1 with index 6 starts
// the battle of stage 7.
void RPGMapLayer::changeScene(int code, int index) {
    if (busy) {
        return;
    }
    if (code < 0) {
        leaveForBattle(index);
        return;
    }
    if (code == kShopCode) {
        // The icon dialog is put away at once, without its closing zoom, to make room for the shop
        // dialog. The busy flag stays down, otherwise confirmScene() would refuse the answer.
        parkIconDialog();
        if (shopDialog) {
            shopDialog->showDialog();
        }
        return;
    }
    const SceneFactory chapter = chapterOf(code);
    if (!chapter) {
        // No scene answers this code: leaving would strand the player behind the curtain.
        if (iconDialog) {
            iconDialog->closeDialog();
        }
        return;
    }
    SoundController::rpgSelectTapped();
    RPGGameSettings::sharedSettings()->setCurrentStageLevel(index + 1);
    leave(chapter, true);
}

void RPGMapLayer::parkIconDialog() {
    if (!iconDialog) {
        return;
    }
    iconDialog->removeTouch();
    // Uses the current scale, so it has to come before the scale is set to 0; afterwards the
    // product would be 0 for every width.
    iconDialog->setPosition(-iconDialog->getContentSize().width * iconDialog->getScale(),
                            iconDialog->getPositionY());
    iconDialog->setScale(0.0f);
}

void RPGMapLayer::leaveForBattle(int index) {
    // This exit does not go through leave(), so it raises the flag itself. From here on the other
    // exits refuse to start during the spin.
    busy = true;
    SoundController::rpgSelectTapped();
    AdController::sharedInstance()->stopBanner();
    RPGGameSettings::sharedSettings()->setCurrentStageLevel(index + 1);
    SoundController::startRPGBattleBGM();

    // The last step of either sequence below. end() runs before the battle scene is created,
    // because it removes all sprite frames and would take the battle's along. When the layer
    // itself runs the sequence, end() stops it too, but no step is left to lose.
    auto* handOver = engine::CallFunc::create([this] {
        end();
        engine::Director::getInstance()->replaceScene(
            engine::TransitionRotoZoom::create(kBattleZoom, BattleLayer::createScene()));
    });
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    engine::RenderTexture* snapshot =
        engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    // Without a snapshot the wait is 0.5 + 0.5 = 1 s, as long as the animated exit takes.
    if (!snapshot) {
        // The map still leaves on time.
        runAction(engine::Sequence::create(engine::DelayTime::create(kShrinkTime + kSnapshotHold), handOver,
                                           nullptr));
        return;
    }
    const engine::Vec2 origin = director->getVisibleOrigin();
    // The middle of the visible area: origin (0, 20) and size 320 x 440 give (160, 240).
    snapshot->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    // visit() between begin() and end() sends the whole layer's drawing into the texture instead
    // of the window.
    snapshot->begin();
    visit();
    snapshot->end();
    // Drawn now, before the snapshot and its backdrop join the layer.
    director->getRenderer()->render();
    addChild(snapshot, kSnapshotZ);
    if (engine::Sprite* black = engine::Sprite::createWithSpriteFrameName("rpg_player_back_white")) {
        black->setScale(kSnapshotBackScale);
        // Tinting multiplies the picture's colours by 0, which turns it black.
        black->setColor(engine::Color3B::BLACK);
        black->setPosition(kSnapshotBackAt);
        addChild(black, kSnapshotBackZ);
    }
    // The turns take 10 * 0.05 = 0.5 s, just as long as the shrinking, and add up to 900 degrees.
    // The hold of 0.5 s follows, then the hand-over.
    snapshot->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::Repeat::create(engine::RotateBy::create(kSpinTime, kSpinAngle), kSpins),
                              engine::ScaleBy::create(kShrinkTime, 0.0f), nullptr),
        engine::DelayTime::create(kSnapshotHold), handOver, nullptr));
}

void RPGMapLayer::confirmScene(bool yes) {
    if (busy) {
        return;
    }
    if (shopDialog) {
        shopDialog->closeDialog();
    }
    // Handed to leave() as `before`, so the level is set on the way out and not at the tap.
    const auto atShopLevel = [] { RPGGameSettings::sharedSettings()->setCurrentStageLevel(kShopStageLevel); };
    if (yes) {
        leave(&RPGStoryLayer02::createScene, true, atShopLevel);
    } else {
        // The music plays on into the shop, while the chapter above starts from silence.
        leave(&RPGShopLayer::createScene, false, atShopLevel);
    }
}

void RPGMapLayer::returnYesTapped() {
    if (busy) {
        return;
    }
    SoundController::rpgSelectTapped();
    leave(&TitleLayer::createScene, true);
}

void RPGMapLayer::statusTapped(int member) {
    if (busy) {
        return;
    }
    SoundController::rpgSelectTapped();
    // The member is captured by value, because the scene is made after this call has returned.
    leave([member] { return RPGStatusLayer::createScene(member); }, false);
}

// The common way out, except for battles. Callers test busy first, since the result of the exit is
// not looked at here.
void RPGMapLayer::leave(std::function<engine::Scene*()> next, bool stopMusic, std::function<void()> before) {
    SceneExit exit;
    exit.curtain = SceneExit::Curtain::RPG;
    exit.whiteFade = kLeaveFade;
    // `before` is copied into the closure because the parameter is gone when this runs. It comes
    // first, then the music stops if asked, and end() closes the map last.
    exit.end = [this, stopMusic, before] {
        if (before) {
            before();
        }
        if (stopMusic) {
            SoundController::stopBackgroundMusic();
        }
        end();
    };
    exit.next = std::move(next);
    // Passes busy by reference, so the exit itself marks the map as leaving.
    exit.leave(this, busy);
}
