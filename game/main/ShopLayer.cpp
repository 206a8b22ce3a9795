/*
 * Builds the shop screen, passes taps on its lists to one shared dialog, and settles the time of
 * the visit on the way out. init() loads the shop's frames, notes the start second and builds the
 * widgets. A tapped row comes back through itemTapped() or levelItemTapped(), which fill the
 * dialog and then open it; the dialog reports purchases through the ShopCheckoutOwner methods.
 * Leaving for home or for a chapter hands end() on inside a callback. Between these calls
 * startSecond holds where the unsettled part of the stay begins.
 */
#include "main/ShopLayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/SceneExit.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "main/GameLayer.h"
#include "main/ShopBackSprite.h"
#include "main/ShopButtons.h"
#include "main/WorkNumberLabel.h"
#include "story/StoryChapter.h"

namespace {

constexpr int kBackdropZ = -5;
constexpr int kTabsZ = 1;
constexpr int kListZ = 3;
constexpr int kBottomZ = 5;
// Above the lists and buttons, and one above the tutorial's last highlight (z 9), so the dialog
// which that highlight's tap opens is drawn over it.
constexpr int kDialogZ = 10;

constexpr float kListHeight = 0.46f;
constexpr float kTabCaptionScale = 0.8f;
constexpr float kCoinIconScale = 0.18f;
constexpr float kCoinInset = 10.0f;
constexpr float kCoinLabelScale = 0.38f;

// These stay at namespace scope because addTabs() passes their addresses on; a local there would
// leave a dangling pointer if the address were kept.
const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kItemBlue(115, 190, 208);
// A key item not released yet says nothing of itself.
constexpr const char* kUnknown = "？？？";

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

// The scene comes back even when the layer could not be created; it is then empty.
engine::Scene* ShopLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (ShopLayer* layer = ShopLayer::create()) {
        scene->addChild(layer, 1);
    }
    return scene;
}

bool ShopLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    leaving = false;
    // The frames go in before setHUD(), whose parts are looked up by frame name, and end() takes
    // them out again.
    Util::sharedUtil()->addShopFrame();
    startSecond = static_cast<uint64_t>(GameSettings::sharedSettings()->getSecound());
    setHUD();
    const engine::Size win = winSize();
    if ((backdrop = ShopBackSprite::create())) {
        backdrop->setPosition(win.width / 2, win.height / 2);
        addChild(backdrop, kBackdropZ);
        backdrop->startAnimation();
    }
    addBottomButtons();
    return true;
}

// Read from the settings on each call, so the answer can change during the visit, once
// startStoryLayer() marks the tutorial done.
bool ShopLayer::isTutorialMode() const {
    return !GameSettings::sharedSettings()->isTutorialShopDone();
}

void ShopLayer::setHUD() {
    tab = kKeyItemTab;
    addLists();
    showListView();
    const engine::Size win = winSize();
    if ((dialog = ShopDialog::create())) {
        // Scale 0 and a place left of the window keep the dialog out of sight until showDialog()
        // is called.
        dialog->setScale(0.0f);
        dialog->setPosition(-dialog->getContentSize().width, win.height / 2);
        addChild(dialog, kDialogZ);
    }
    addTabs();
    addCoinBox();
    // Outside the tutorial tutorialDialog stays null, so every use of it needs a null check.
    if (isTutorialMode()) {
        tutorialDialog = TutorialDialog::addTo(this, TutorialDialog::kShop);
    }
}

void ShopLayer::addLists() {
    const engine::Size win = winSize();
    keyItemList = ShopTableView::create(ShopTableView::kKeyItems);
    itemList = ShopTableView::create(ShopTableView::kItems);
    levelList = ShopLevelScroll::create();
    for (engine::Node* list : {static_cast<engine::Node*>(keyItemList), static_cast<engine::Node*>(itemList),
                               static_cast<engine::Node*>(levelList)}) {
        if (list) {
            list->setPosition(win.width / 2, win.height * kListHeight);
            addChild(list, kListZ);
        }
    }
}

void ShopLayer::addTabs() {
    tabMenu = ShopButtons::addTabs(
        this,
        {{"font_shopkey", kTabCaptionScale, &kYellow, [this](engine::Ref* s) { button1Tapped(s); }},
         {"font_shopitem", kTabCaptionScale, &kItemBlue, [this](engine::Ref* s) { button2Tapped(s); }},
         {"font_shoplevel", kTabCaptionScale, nullptr, [this](engine::Ref* s) { button3Tapped(s); }}},
        kTabsZ);
}

void ShopLayer::addCoinBox() {
    engine::Sprite* box = engine::Sprite::createWithSpriteFrameName("gold_info");
    if (box == nullptr) {
        return;
    }
    box->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    box->setPosition(0.0f, winSize().height);
    addChild(box, kListZ);
    const engine::Size size = box->getContentSize();
    if (engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("iconWCoin")) {
        coin->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        coin->setPosition(kCoinInset, size.height / 2);
        coin->setScale(kCoinIconScale);
        box->addChild(coin);
    }
    if ((coinLabel = WorkNumberLabel::create())) {
        // The inset counts from both ends: in a box 150 wide the coin goes to x = 10 and the label
        // to x = 140.
        coinLabel->setPosition(size.width - kCoinInset, size.height / 2);
        coinLabel->setScale(kCoinLabelScale);
        box->addChild(coinLabel);
        updateCoin();
    }
}

void ShopLayer::addBottomButtons() {
    // The way home is shut until the tutorial has led to the first chapter.
    engine::ccMenuCallback home;
    if (!isTutorialMode()) {
        home = [this](engine::Ref* s) { finishTapped(s); };
    }
    // In the tutorial `home` is passed as an empty function. The choice is made once, here, and is
    // not revisited while the layer lives.
    const ShopButtons::Bottom row = ShopButtons::addBottomRow(
        this, home, [this](engine::Ref* s) { fightTapped(s); }, [this](engine::Ref* s) { mangaTapped(s); },
        kBottomZ);
    bottomButtons[0] = row.home;
    bottomButtons[1] = row.review;
    bottomButtons[2] = row.comic;
}

engine::MenuItemSprite* ShopLayer::getBottomButton(int index) const {
    return index >= 0 && index < 3 ? bottomButtons[index] : nullptr;
}

void ShopLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    AdController::sharedInstance()->showBanner();
    // The tutorial's dialog is built in setHUD() but waits for this point, so it does not open
    // while the scene is still fading in.
    if (isTutorialMode() && tutorialDialog) {
        tutorialDialog->showDialog();
    }
}

void ShopLayer::button1Tapped(engine::Ref*) {
    if (tab != kKeyItemTab) {
        SoundController::selectTapped();
        tab = kKeyItemTab;
        showListView();
    }
}

void ShopLayer::button2Tapped(engine::Ref*) {
    // A tap on the tab already selected does nothing, not even a sound. In the tutorial `tab`
    // still takes the new value, while showListView() leaves the key items on show.
    if (tab != kItemTab) {
        SoundController::selectTapped();
        tab = kItemTab;
        showListView();
    }
}

void ShopLayer::button3Tapped(engine::Ref*) {
    if (tab != kLevelTab) {
        SoundController::selectTapped();
        tab = kLevelTab;
        showListView();
    }
}

void ShopLayer::showListView() {
    // In the tutorial only the key items are on show, whatever the tab.
    if (isTutorialMode() && tab != kKeyItemTab) {
        return;
    }
    const engine::Size win = winSize();
    const std::pair<engine::Node*, int> lists[] = {
        {keyItemList, kKeyItemTab}, {itemList, kItemTab}, {levelList, kLevelTab}};
    for (const auto& [list, listTab] : lists) {
        if (list) {
            const bool shown = listTab == tab;
            // Hidden lists are also moved off the window, not just made invisible. With a window
            // 320 wide, the chosen list is centred at x = 160 and the other two at x = -320.
            list->setPosition(shown ? win.width / 2 : -win.width, win.height / 2);
            list->setVisible(shown);
        }
    }
}

void ShopLayer::itemTapped(int kind, int index, const std::string& nameFrame, const std::string& priceText,
                           const std::string& description, int exchanged, const std::string& value,
                           int released, const engine::Color3B& tint) {
    // One dialog serves all rows, so a tap during its animation is dropped; otherwise its contents
    // would change while it moves.
    if (dialog == nullptr || dialog->isAnimating()) {
        return;
    }
    SoundController::selectTapped();
    bool exchangeable = true;
    if (kind == ShopTableView::kKeyItems) {
        const int level = GameSettings::sharedSettings()->getStoryLevel();
        // The order matters: an exchanged key item keeps its description, whatever its released
        // flag says. After that, an index above the story level or a zero flag hides the
        // description. At story level 3, released item 3 can be exchanged, while item 4 shows only
        // kUnknown.
        if (exchanged != 0) {
            dialog->updateLabel(ShopDialog::kKeyItem, index, nameFrame, "*;", description, value, tint);
            exchangeable = false;
        } else if (index > level || released == 0) {
            dialog->updateLabel(ShopDialog::kKeyItem, index, nameFrame, priceText, kUnknown, value, tint);
            exchangeable = false;
        } else {
            dialog->updateLabel(ShopDialog::kKeyItem, index, nameFrame, priceText, description, value, tint);
            // A data file longer than the story: the key items past the last chapter open none.
            exchangeable = index < kChapters;
        }
    } else {
        dialog->updateLabel(ShopDialog::kItem, index, nameFrame, priceText, description, value, tint);
    }
    // The button's visibility outlasts a closed dialog, so it is set for both kinds here; an item
    // must show it again after a key item that hid it.
    if (engine::Menu* buy = dialog->getBuyMenu()) {
        buy->setVisible(exchangeable);
    }
    dialog->showDialog();
}

void ShopLayer::levelItemTapped(int kind, int level) {
    if (dialog == nullptr || dialog->isAnimating()) {
        return;
    }
    SoundController::selectTapped();
    dialog->updateLabel(kind, level);
    dialog->showDialog();
}

// Moving startSecond on is what keeps time from being counted twice. Entering at second 1000 and
// buying at 1030 settles 30 seconds; leaving at 1050 then has end() settle only the remaining 20.
void ShopLayer::settleStay() {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->updatePlayTime(startSecond, true, true);
    startSecond = static_cast<uint64_t>(settings->getSecound());
}

void ShopLayer::updateCoin() {
    if (coinLabel) {
        coinLabel->setString(
            Util::sharedUtil()->formatNumber(GameSettings::sharedSettings()->getTmpNumOfCoins()));
    }
}

void ShopLayer::levelItemBought() {
    if (levelList) {
        levelList->reloatTableData();
    }
}

void ShopLayer::startStoryLayer(int k) {
    if (k < 0 || k >= kChapters) {
        return;
    }
    SceneExit exit;
    exit.whiteFade = kChapterFade;
    // `k` is captured by value, so the callback does not depend on this call's argument still
    // existing.
    exit.end = [this, k] {
        // The mode is read first, because setTutorialShop() below changes what isTutorialMode()
        // reports. Only key item 0 completes the tutorial.
        const bool tutorial = isTutorialMode();
        end();
        if (tutorial && k == 0) {
            GameSettings::sharedSettings()->setTutorialShop(true);
            removeTutorialSprite();
        }
        SoundController::stopBackgroundMusic();
    };
    // Key items count from 0 and chapters from 1: item 0 opens chapter 1, item 11 chapter 12.
    exit.next = StoryChapter::sceneFactory(k + 1);
    exit.leave(this, leaving);
}

void ShopLayer::finishTapped(engine::Ref*) {
    if (leaving) {
        return;
    }
    SoundController::selectTapped();
    // end() is not called directly here; comeHome() receives it along with the `leaving` flag.
    GameLayer::comeHome(this, leaving, [this] { end(); });
}

void ShopLayer::fightTapped(engine::Ref*) {
    if (!leaving) {
        SoundController::selectTapped();
        // Asks for the store review without ending the shop, so `leaving` stays false and the
        // buttons keep working.
        SocialController::showReview();
    }
}

void ShopLayer::mangaTapped(engine::Ref*) {
    if (!leaving) {
        SoundController::selectTapped();
        SocialController::showManga();
    }
}

// Meant to run once per visit: startSecond is not moved on here, so a second call would pass the
// same start again. Setting `leaving` first makes the bottom buttons ignore further taps.
void ShopLayer::end() {
    leaving = true;
    stopAllActions();
    unscheduleAllCallbacks();
    // A generic lambda, since the widgets have different types; those that failed to build, or
    // that this visit never made, are null and skipped.
    const auto endWidget = [](auto* widget) {
        if (widget) {
            widget->end();
        }
    };
    endWidget(backdrop);
    endWidget(keyItemList);
    endWidget(itemList);
    endWidget(levelList);
    endWidget(coinLabel);
    endWidget(dialog);
    endWidget(tutorialDialog);
    // The frames go only after the widgets built from them have ended.
    Util::sharedUtil()->removeAllSpriteFrame();
    GameSettings* settings = GameSettings::sharedSettings();
    settings->updatePlayTime(startSecond, true, true);
    settings->updateAllTickData();
}
