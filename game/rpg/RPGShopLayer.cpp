/*
 * Builds the shop and inn scene, sells items for coins and heals the party for a price. A touched
 * list row reaches showDialog, which stores the index and price and opens the confirm dialog; its
 * OK comes back to okTapped, which spends the coins. The inn button leads through homeTapped and
 * homeOKTapped to rest. Both services change counts, coins and HP in memory, and updateItemList,
 * which end also calls, has them written. While a rest runs, the busy flag turns further taps
 * away, and end has to save before it forgets the members.
 */
#include "rpg/RPGShopLayer.h"

#include "core/AdController.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/CoinRow.h"
#include "rpg/PartyRow.h"
#include "rpg/RPGData.h"
#include "rpg/RPGDialog.h"
#include "rpg/RPGMapLayer.h"
#include "rpg/RPGShopDialog.h"
#include "rpg/RPGShopTableView.h"

#include <algorithm>
#include <cstdio>

namespace {

// Draw order from back to front: the list opens over the party row, both dialogs open over the
// list, and the black of the rest covers them all.
constexpr int kBackgroundZ = -10;
constexpr int kRowZ = 0;
constexpr int kBandZ = 3;
constexpr int kPartyZ = 5;
constexpr int kListZ = 7;
constexpr int kInnDialogZ = 9;
constexpr int kConfirmDialogZ = 10;
constexpr int kOverlayZ = 20;

constexpr float kBackScale = 0.42f;
constexpr float kBackSpacing = 10.0f;
const engine::Vec2 kBackAt(45.0f, 380.0f);

// The party row, from x 130, each member 5 past the last one's body; it takes no taps.
const engine::Vec2 kPartyAt(130.0f, 400.0f);
constexpr float kPartyGap = 5.0f;

constexpr float kServiceCaptionScale = 0.5f;
constexpr float kServiceSpacing = 30.0f;
const engine::Vec2 kServiceAt(160.0f, 200.0f);

constexpr float kDialogY = 240.0f;
constexpr int kInnDialogType = 1;

constexpr const char* kBoughtJapanese = "交換しました";
constexpr const char* kBoughtTitleJapanese = "アイテム交換";
constexpr const char* kBoughtEnglish = "Exchanged";
constexpr const char* kBoughtTitleEnglish = "Exchanged an item";

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

// "dialog_home_price" x the highest saved level of the party (at least 1).
uint64_t innPriceOf(const engine::ValueMap& items) {
    // Starting at 1 makes an empty party, or saved levels of 0, still pay the base price. With a
    // base price of 10 and saved levels 3, 7 and 5, highest ends at 7 and the inn asks 70.
    uint64_t highest = 1;
    for (int m = 0; m < PartyRow::size(); ++m) {
        const std::vector<uint64_t> saved = FileController::getRPGParams(m);
        // Levels are kept to 32 bits, as the stat record keeps them.
        highest = std::max<uint64_t>(highest, static_cast<uint32_t>(saved[FileController::RPGLevel]));
    }
    return RPGData::number(items, "dialog_home_price") * highest;
}

} // namespace

engine::Scene* RPGShopLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (RPGShopLayer* layer = create()) {
        scene->addChild(layer, 1, SceneTag::RPGShop);
    }
    return scene;
}

bool RPGShopLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    AdController::sharedInstance()->showInter();
    Util::sharedUtil()->addRPGShopFrame();
    // Music that is already playing carries on without a restart.
    if (!SoundController::isBGMPlaying()) {
        SoundController::startRPGMapBGM();
    }
    busy = false;
    chosenItem = 0;
    chosenPrice = 0;
    // Kept for end, which hands it to updatePlayTime as the start of this visit.
    startSecond = GameSettings::sharedSettings()->getSecound();

    const engine::Size win = winSize();
    if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("back410")) {
        background->setPosition(win.width / 2.0f, win.height / 2.0f);
        addChild(background, kBackgroundZ);
    }
    buildBackButton();
    // The list has to exist before the confirm dialog is built, because the dialog's top line is
    // read from it below. It is closed first so that the scene opens on the service menu.
    if ((itemList = RPGShopTableView::create())) {
        itemList->closeDialog();
        addChild(itemList, kListZ);
    }
    coinLabel = CoinRow::build(this, kBandZ, kRowZ);
    buildParty();
    if ((confirmDialog = RPGShopDialog::create())) {
        if (itemList) {
            confirmDialog->setSecLabelString(itemList->getShopExplanation());
        }
        // The dialog waits just past the left edge. The x must be worked out before the scale
        // drops to 0: a width of 300 at scale 1 gives -300, while after setScale(0) the product
        // would be 0.
        confirmDialog->setPosition(-confirmDialog->getContentSize().width * confirmDialog->getScale(), kDialogY);
        confirmDialog->setScale(0.0f);
        addChild(confirmDialog, kConfirmDialogZ);
    }
    buildServiceMenu();
    buildInnDialog();
    if ((blackOverlay = Util::sharedUtil()->getBlackSprite())) {
        blackOverlay->setPosition(win.width / 2.0f, win.height / 2.0f);
        // The black is present but invisible until homeOKTapped fades it in.
        blackOverlay->setOpacity(0);
        addChild(blackOverlay, kOverlayZ);
    }
    return true;
}

void RPGShopLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    AdController::sharedInstance()->showBanner();
}

void RPGShopLayer::buildBackButton() {
    engine::MenuItemSprite* back =
        MenuButton::item("rpg_turnback", [this](engine::Ref* sender) { backTapped(sender); });
    if ((backMenu = MenuButton::menuOf(back))) {
        back->setScale(kBackScale);
        backMenu->alignItemsHorizontallyWithPadding(kBackSpacing);
        backMenu->setPosition(kBackAt);
        addChild(backMenu, kRowZ);
    }
}

void RPGShopLayer::buildParty() {
    // The layer keeps plain pointers to the members for healing and saving; end empties the list
    // after their last use.
    members = PartyRow::build(this, {kPartyAt, kPartyGap, kPartyZ, false});
}

void RPGShopLayer::buildServiceMenu() {
    const struct {
        const char* caption;
        engine::ccMenuCallback callback;
    } services[] = {
        {"font_shop_hpcure", [this](engine::Ref* sender) { homeTapped(sender); }},
        {"font_shop_item", [this](engine::Ref* sender) { itemTapped(sender); }},
    };
    // A service whose button could not be made is left out. If none could be made, serviceMenu
    // stays null, which is why setServiceMenuVisible tests it.
    std::vector<engine::MenuItem*> items;
    for (const auto& service : services) {
        if (engine::MenuItemSprite* item = MenuButton::item("rpg_btnSP", service.callback)) {
            MenuButton::addCaption(item, LanguageFrame::name(service.caption), kServiceCaptionScale);
            items.push_back(item);
        }
    }
    if (items.empty()) {
        return;
    }
    serviceMenu = engine::Menu::createWithArray(items);
    serviceMenu->alignItemsVerticallyWithPadding(kServiceSpacing);
    serviceMenu->setPosition(kServiceAt);
    addChild(serviceMenu, kRowZ);
}

void RPGShopLayer::buildInnDialog() {
    const engine::ValueMap items = RPGData::read(RPGItemTable::kItemFile);
    // The price is set before the dialog is created, so it holds even if that fails. It is not
    // worked out again during the visit.
    innPrice = innPriceOf(items);
    if (!(innDialog = RPGDialog::create())) {
        return;
    }
    innDialog->setType(kInnDialogType);
    if (engine::Label* title = innDialog->getTitleLabel()) {
        title->setString(items[GameSettings::sharedSettings()->getFileNameForLanguage("dialog_home")].asString());
    }
    if (engine::Label* text = innDialog->getTextLabel()) {
        // "Coin:" with the longest 64-bit number takes 5 + 20 characters and the terminator, 26
        // bytes, so 48 cannot cut it short.
        char price[48];
        std::snprintf(price, sizeof price, "Coin:%llu", static_cast<unsigned long long>(innPrice));
        text->setString(price);
        text->setColor(engine::Color3B::GREEN);
    }
    innDialog->setPosition(-innDialog->getContentSize().width * innDialog->getScale(), kDialogY);
    innDialog->setScale(0.0f);
    addChild(innDialog, kInnDialogZ);
}

uint64_t RPGShopLayer::coins() {
    return RPGGameSettings::sharedSettings()->getTmpCurrentCoins();
}

// Changes the held coins and the label together, so the row shows what the next price check will
// read. The settings file is not written here.
void RPGShopLayer::setCoins(uint64_t held) {
    RPGGameSettings::sharedSettings()->setTmpCurrentCoins(held);
    CoinRow::show(coinLabel, held);
}

void RPGShopLayer::setServiceMenuVisible(bool visible) {
    if (serviceMenu) {
        serviceMenu->setVisible(visible);
    }
}

void RPGShopLayer::showDialog(int index, const std::string& name, uint64_t price, const std::string& explanation) {
    // The test comes before the choice is stored. If a second row touched during the zoom replaced
    // chosenItem and chosenPrice, OK would buy something other than what the dialog shows.
    if (!confirmDialog || confirmDialog->isAnimating()) {
        return;
    }
    chosenItem = index;
    chosenPrice = price;
    confirmDialog->setItemString(name, price, explanation);
    confirmDialog->showDialog();
}

void RPGShopLayer::okTapped() {
    if (busy || !itemList || chosenItem < 0 || chosenItem >= itemList->getItemCount()) {
        return;
    }
    // Coins are unsigned, so this test must precede the subtraction: 50 - 80 would wrap to a huge
    // balance. Holding exactly the price is enough. A full stack is refused too, because
    // setBoughtItem would leave it at 99 while the coins were still taken.
    if (coins() < chosenPrice || itemList->getCount(chosenItem) >= RPGShopTableView::kMaxCount) {
        if (confirmDialog) {
            confirmDialog->shakePriceLabel();
        }
        return;
    }
    busy = true;
    itemList->setBoughtItem(chosenItem);
    setCoins(coins() - chosenPrice);
    if (confirmDialog) {
        confirmDialog->closeDialog();
    }
    busy = false;
    // Language number 0 picks the Japanese message; any other number gets the English one.
    const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
    engine::MessageBox(japanese ? kBoughtJapanese : kBoughtEnglish, japanese ? kBoughtTitleJapanese : kBoughtTitleEnglish);
}

void RPGShopLayer::homeTapped(engine::Ref*) {
    // While the dialog zooms it would not open, and the hidden menu would not come back.
    if (busy || !innDialog || innDialog->isAnimating()) {
        return;
    }
    // The menu stays hidden while the question is open; closeTapped or rest shows it again.
    setServiceMenuVisible(false);
    innDialog->showDialog();
}

void RPGShopLayer::homeOKTapped() {
    if (busy) {
        return;
    }
    if (coins() < innPrice) {
        if (innDialog) {
            innDialog->shakeExpLabel();
        }
        return;
    }
    // Stays set until the rested callback at the end of the sequence. Until then the back, item,
    // inn and purchase handlers return early, so the coins checked above cannot be spent elsewhere
    // before rest takes them.
    busy = true;
    AdController::sharedInstance()->stopBanner();
    SoundController::rpgSelectTapped();
    // Undoes what the rest switched off: the banner stopped above and the music stopped in rest.
    auto* rested = engine::CallFunc::create([this] {
        AdController::sharedInstance()->showBanner();
        SoundController::startRPGMapBGM();
        busy = false;
    });
    auto* pay = engine::CallFunc::create([this] { rest(); });
    // Without the black, payment and healing happen at once, and the layer itself times the 5.5 +
    // 0.5 seconds until the controls answer again.
    if (!blackOverlay) {
        // The rest takes as long without its black.
        rest();
        runAction(engine::Sequence::create(engine::DelayTime::create(kRestTime + kRestFadeOut), rested, nullptr));
        return;
    }
    // Payment sits between the fade-in and the delay, so the dialog vanishes and the HP jumps
    // while the screen is fully black. The sequence runs on the overlay, not on the layer, so end
    // has to stop it separately.
    blackOverlay->runAction(engine::Sequence::create(engine::FadeIn::create(kRestFadeIn), pay,
                                                     engine::DelayTime::create(kRestTime),
                                                     engine::FadeOut::create(kRestFadeOut), rested, nullptr));
}

void RPGShopLayer::rest() {
    SoundController::stopBackgroundMusic();
    SoundController::startSeYadoya();
    if (innDialog) {
        // The dialog is put away directly instead of zooming shut, since nobody sees it behind the
        // black. Its touch handling is removed with it.
        innDialog->removeTouch();
        innDialog->setPosition(-innDialog->getContentSize().width, kDialogY);
        innDialog->setScale(0.0f);
    }
    // Cannot go below zero: homeOKTapped has compared the same two values, and busy has blocked
    // purchases since. With 500 coins and a price of 70, 430 remain.
    setCoins(coins() - innPrice);
    for (BattlePlayerController* member : members) {
        // The HP is raised first, so that the gauge's label colour is then checked against the
        // healed value.
        member->updateHP(member->getParam().getMaxHP());
        member->getHPGauge()->checkLabelColor();
    }
    setServiceMenuVisible(true);
}

void RPGShopLayer::itemTapped(engine::Ref*) {
    if (busy || !itemList) {
        return;
    }
    SoundController::rpgSelectTapped();
    itemList->showDialog();
    setServiceMenuVisible(false);
}

void RPGShopLayer::closeTapped() {
    setServiceMenuVisible(true);
}

void RPGShopLayer::backTapped(engine::Ref*) {
    if (busy) {
        return;
    }
    SoundController::rpgSelectTapped();
    if (backMenu) {
        // Hidden so that the button cannot be tapped again while the scene is being left.
        backMenu->setVisible(false);
    }
    RPGMapLayer::returnFrom(this, busy, [this] { end(); });
}

// Goes beyond the list's own method of the same name: the list goes first, then the settings file,
// then the record of each member. The members must still be in the vector, or their HP would not
// be written.
void RPGShopLayer::updateItemList() {
    if (itemList) {
        itemList->updateItemList();
    }
    RPGGameSettings::sharedSettings()->writeSettingFile();
    for (BattlePlayerController* member : members) {
        member->writeCharaParam();
    }
}

// The order matters: actions and callbacks stop first so nothing changes during the save, the save
// runs while the members are still listed, and the sprite sheets are unloaded last.
void RPGShopLayer::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    // A rest stopped during the first half second has cost nothing and healed nobody. After that,
    // rest has already done both in one step, and the save below records both.
    if (blackOverlay) {
        // A rest cut short reports nothing into a scene that has ended.
        blackOverlay->stopAllActions();
    }
    updateItemList();
    for (BattlePlayerController* member : members) {
        member->end();
    }
    if (confirmDialog) {
        confirmDialog->end();
    }
    if (innDialog) {
        innDialog->end();
    }
    if (itemList) {
        itemList->end();
    }
    members.clear();
    GameSettings* settings = GameSettings::sharedSettings();
    settings->updatePlayTime(static_cast<uint64_t>(startSecond), true, true);
    settings->updateAllTickData();
    Util::sharedUtil()->removeRPGShopFrame();
    Util::sharedUtil()->removeAllSpriteFrame();
}
