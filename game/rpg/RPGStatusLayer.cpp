/*
 * Shows one party member's status page at a time and lets the player page through the party, open
 * the settings dialog or return to the map. The pages are all built at the start and stay in
 * place; index names the member shown, and checkPager turns it into visible pages and arrows after
 * each change. The settings dialog's choices arrive here as sound switches and posts to social
 * services. The layer must be initialised before setCharactorNumber is called, since that uses the
 * background and the party count.
 */
#include "rpg/RPGStatusLayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/MenuButton.h"
#include "core/SceneServices.h"
#include "core/ScreenShare.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rpg/BattleMenuDialog.h"
#include "rpg/CoinRow.h"
#include "rpg/ParamInfo.h"
#include "rpg/PartyRow.h"
#include "rpg/RPGMapLayer.h"
#include "rpg/RPGStatusDetail.h"
#include "rpg/RPGStatusSprite.h"

#include <algorithm>

namespace {

constexpr int kBackgroundZ = 5;
constexpr int kDialogZ = 20;
// Within the background.
constexpr int kDetailZ = 1;
constexpr int kButtonZ = 2;
constexpr int kBandZ = 3;
constexpr int kCoinRowZ = 5;

// Pagers at the bottom corners, 5 in from the sides.
constexpr float kPagerScale = 0.5f;
constexpr float kPagerInset = 5.0f;
constexpr float kPagerY = 75.0f;
// The details wait at the right edge; each one draws its picture and card to its left.
const engine::Vec2 kDetailAt(320.0f, 0.0f);

constexpr float kReturnScale = 0.42f;
constexpr float kSettingsScale = 0.4f;
constexpr float kTopSpacing = 10.0f;
const engine::Vec2 kTopMenuAt(100.0f, 430.0f);

} // namespace

engine::Scene* RPGStatusLayer::createScene(int member) {
    engine::Scene* scene = engine::Scene::create();
    if (RPGStatusLayer* layer = create()) {
        // Comes after create, because init has by then counted the party and built the pages that
        // this call selects from.
        layer->setCharactorNumber(member);
        scene->addChild(layer, 1, SceneTag::RPGMap);
    }
    return scene;
}

bool RPGStatusLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    Util::sharedUtil()->addRPGStatusFrame();
    busy = false;
    // Kept for end, which passes it to updatePlayTime.
    startSecond = GameSettings::sharedSettings()->getSecound();
    setInit();
    return true;
}

void RPGStatusLayer::setInit() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Everything but the dialog stands on the background, which spans the window; without its
    // picture a bare node of that size holds them.
    if (!(background = engine::Sprite::createWithSpriteFrameName("back500"))) {
        background = engine::Sprite::create();
        background->setContentSize(win);
    }
    background->setPosition(win.width / 2.0f, win.height / 2.0f);
    addChild(background, kBackgroundZ);

    // The party size limits both setCharactorNumber and the paging, whatever number of pages
    // buildDetails makes.
    count = PartyRow::size();
    coinLabel = CoinRow::build(background, kBandZ, kCoinRowZ);
    buildPagers();
    buildDetails();
    buildTopMenu();
    // The dialog starts closed and belongs to the layer rather than the background, above
    // everything the background carries.
    if ((menuDialog = BattleMenuDialog::create())) {
        menuDialog->closeDialog();
        addChild(menuDialog, kDialogZ);
    }
}

// The buttons are scaled themselves and their menus sit on the buttons' centres (a menu ignores
// its anchor).
void RPGStatusLayer::buildPagers() {
    // Both arrows are placed by half their drawn width. For a button 80 wide, drawn 40 wide, in a
    // window of 320, the next arrow is centred at 320 - 20 - 5 = 295 and the back arrow at 5 + 20
    // = 25.
    const int width = static_cast<int>(engine::Director::getInstance()->getWinSize().width);
    if (engine::MenuItemSprite* next =
            MenuButton::item("btnPager", [this](engine::Ref* sender) { nextTapped(sender); })) {
        next->setScale(kPagerScale);
        nextPager = MenuButton::menuOf(next);
        nextPager->setPosition(width - next->getContentSize().width * kPagerScale / 2.0f - kPagerInset, kPagerY);
        background->addChild(nextPager, kButtonZ);
    }
    if (engine::MenuItemSprite* back =
            MenuButton::mirroredItem("btnPager", [this](engine::Ref* sender) { backTapped(sender); })) {
        back->setScale(kPagerScale);
        backPager = MenuButton::menuOf(back);
        backPager->setPosition(kPagerInset + back->getContentSize().width * kPagerScale / 2.0f, kPagerY);
        background->addChild(backPager, kButtonZ);
    }
}

void RPGStatusLayer::buildDetails() {
    // Pages start hidden until checkPager picks one. A page that could not be created is skipped,
    // so a position in details need not equal the member number.
    for (int m = 0; m < kDetails; ++m) {
        RPGStatusDetail* detail = RPGStatusDetail::create(m);
        if (detail == nullptr) {
            continue;
        }
        detail->setPosition(kDetailAt);
        detail->setVisible(false);
        if (RPGStatusSprite* card = detail->getCard()) {
            // The card is filled once, from the record loaded here, so it shows the member as of
            // the scene's start.
            ParamInfo record;
            record.initCharaParams(m);
            card->setParamInfo(record);
        }
        background->addChild(detail, kDetailZ);
        details.push_back(detail);
    }
}

void RPGStatusLayer::buildTopMenu() {
    engine::MenuItemSprite* back =
        MenuButton::item("rpg_turnback", [this](engine::Ref* sender) { statusBackTapped(sender); });
    engine::MenuItemSprite* settings =
        MenuButton::item("rpg_btnConfig", [this](engine::Ref* sender) { settingTapped(sender); });
    if (back) {
        back->setScale(kReturnScale);
    }
    if (settings) {
        settings->setScale(kSettingsScale);
    }
    if ((topMenu = MenuButton::rowOf({back, settings}, kTopSpacing))) {
        topMenu->setPosition(kTopMenuAt);
        background->addChild(topMenu, kButtonZ);
    }
}

void RPGStatusLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    AdController::sharedInstance()->showBanner();
}

// With a party of 3, a request for 7 shows member 2 and -1 shows member 0. The inner max keeps the
// upper bound at 0 for an empty party, since clamp needs bounds in order.
void RPGStatusLayer::setCharactorNumber(int n) {
    // The map passes a member of its row; anything else shows the nearest member there is.
    index = std::clamp(n, 0, std::max(count, 1) - 1);
    if (topMenu) {
        topMenu->setVisible(true);
    }
    background->setVisible(true);
    checkPager();
}

// Pages are matched by their member number, not by position. With 3 members, index 0 shows just
// the next arrow, 1 shows both and 2 just the back arrow; a party of one shows neither.
void RPGStatusLayer::checkPager() {
    for (RPGStatusDetail* detail : details) {
        detail->setVisible(detail->getUnique() == index);
    }
    if (backPager) {
        backPager->setVisible(index > 0);
    }
    if (nextPager) {
        nextPager->setVisible(index < count - 1);
    }
}

void RPGStatusLayer::nextTapped(engine::Ref*) {
    if (busy) {
        return;
    }
    SoundController::rpgSelectTapped();
    // Stops at the last member instead of wrapping round: with 3 members, index 2 stays 2. The
    // outer max turns the -1 of an empty party into 0.
    index = std::max(std::min(index + 1, count - 1), 0);
    checkPager();
}

void RPGStatusLayer::backTapped(engine::Ref*) {
    if (busy) {
        return;
    }
    SoundController::rpgSelectTapped();
    index = std::max(index - 1, 0);
    checkPager();
}

void RPGStatusLayer::statusBackTapped(engine::Ref*) {
    if (busy) {
        return;
    }
    SoundController::rpgSelectTapped();
    if (topMenu) {
        // The menu vanishes at once, so a second tap cannot ask to leave again. setCharactorNumber
        // would show it again.
        topMenu->setVisible(false);
    }
    RPGMapLayer::returnFrom(this, busy, [this] { end(); });
}

void RPGStatusLayer::settingTapped(engine::Ref*) {
    // An open dialog is left alone, so repeated taps neither replay the sound nor open it anew.
    if (menuDialog == nullptr || menuDialog->isVisible()) {
        return;
    }
    SoundController::rpgSelectTapped();
    menuDialog->showDialog();
}

void RPGStatusLayer::menuCloseTapped() {
    if (menuDialog) {
        menuDialog->closeDialog();
    }
}

// Sound is switched on before the tap sound and the music are asked for, so both are requested
// under the new setting. Switching off plays no tap sound and stops the music.
void RPGStatusLayer::volumeTapped(int on) {
    GameSettings* settings = GameSettings::sharedSettings();
    if (on) {
        settings->setSound(true);
        SoundController::rpgSelectTapped();
        SoundController::startRPGMapBGM();
    } else {
        settings->setSound(false);
        SoundController::stopBackgroundMusic();
    }
}

void RPGStatusLayer::facebookTapped() {
    share(&SocialController::showFacebook);
}

void RPGStatusLayer::twitterTapped() {
    share(&SocialController::showTwitter);
}

void RPGStatusLayer::share(ScreenShare::Post post) {
    SoundController::rpgSelectTapped();
    // Remembered before posting, because the callback itself changes the dialog's visibility. It
    // then hides and restores a dialog that was open, and a closed one is never brought up.
    const bool dialogShown = menuDialog && menuDialog->isVisible();
    ScreenShare::post(this, post, Util::sharedUtil()->getSNSRPGWords(), [this, dialogShown](bool shown) {
        if (dialogShown) {
            menuDialog->setVisible(shown);
        }
    });
}

void RPGStatusLayer::lineTapped() {
    SoundController::rpgSelectTapped();
    // Passes the words straight on, without the ScreenShare step the other two posts take.
    SocialController::showLine(Util::sharedUtil()->getSNSRPGWords());
}

// Running actions and callbacks stop before the dialog ends and the page list empties, so none of
// them can use either afterwards. The vector holds plain pointers, and clearing it deletes no
// page. The sprite frames go last.
void RPGStatusLayer::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (menuDialog) {
        menuDialog->end();
    }
    details.clear();
    GameSettings* settings = GameSettings::sharedSettings();
    settings->updatePlayTime(static_cast<uint64_t>(startSecond), true, true);
    settings->updateAllTickData();
    Util::sharedUtil()->removeAllSpriteFrame();
}
