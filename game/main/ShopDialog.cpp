/*
 * Shows one shop entry at a time and carries out its purchase. Both forms of updateLabel store
 * what is on offer in type, entry and price, and buyTapped works from these, so one of them has to
 * run before a purchase. A purchase changes the saved values, tells the parent through
 * ShopCheckoutOwner and closes the dialog. The three waiting times are held as copies that tick
 * down once a second, so the time on show runs without the dialog writing to the settings.
 */
#include "main/ShopDialog.h"

#include "core/ErrorShake.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MessageBox.h"
#include "engine/Sprite.h"
#include "main/TimerSprite.h"
#include "main/WorkNumberLabel.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kFrame = "shop_dialog";
constexpr float kTextScale = 0.32f;
// Rows below the dialog's top line t = height − 40.
constexpr float kTopInset = 40.0f;
// In a dialog 300 high the top line t is 260, which puts the name at 260, the price at 230, the
// value row at 190 and the description at 130.
constexpr float kPriceDrop = 30.0f;
constexpr float kValueDrop = 70.0f;
constexpr float kDescriptionDrop = 130.0f;
constexpr float kLeft = 20.0f;
constexpr float kRightInset = 10.0f;
constexpr float kWaitRightInset = 55.0f;
constexpr float kButtonScale = 0.3333f;
constexpr float kButtonHeight = 0.14f;
constexpr float kCloseScale = 0.5f;
constexpr float kCloseInset = 15.0f;
constexpr int kTextZ = 1;
constexpr int kMenuZ = 5;
constexpr float kTick = 1.0f;
const engine::Color3B kLevelGreen(0, 255, 0);
const engine::Color3B kLevelNameTint(253, 166, 168);

// The items by the wait they shorten or the count they add to.
constexpr int kBubbleWaitItem = 0;
constexpr int kLastTouchWaitItem = 3;
constexpr int kLastFeverWaitItem = 6;
constexpr int kTicketItem = 7;
constexpr int kBubbleItem = 8;
constexpr int kTouchItem = 9;
// Used twice, to refuse a purchase at the limit and to cap the total after one, so both follow a
// change here.
constexpr int kMaxTickets = 99;

// Touch waits are items 1 to 3 and fever waits 4 to 6. The two tests share the boundary at 3, so
// moving it shifts both ranges without a gap or an overlap.
bool isTouchWaitItem(int item) {
    return item >= 1 && item <= kLastTouchWaitItem;
}
bool isFeverWaitItem(int item) {
    return item > kLastTouchWaitItem && item <= kLastFeverWaitItem;
}

// Puts a number into a key pattern: "power%03d" with 5 gives "power005". The result is cut at 31
// characters.
std::string key(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

} // namespace

bool ShopDialog::init() {
    if (!initWithFrameName(kFrame)) {
        return false;
    }
    setInit();
    return true;
}

// Builds the parts that stay for the dialog's whole life. Names and captions are not among them,
// because they change with the entry and are made again by updateLabel.
void ShopDialog::setInit() {
    shaking = false;
    price = 0;
    type = 0;
    entry = 0;
    const engine::Size size = getContentSize();
    const float t = size.height - kTopInset;
    // Anchored at the right edge, so longer figures grow to the left and stay inside the dialog.
    // May return null, in which case the label's uses are skipped.
    const auto rightLabel = [this](float x, float y) {
        WorkNumberLabel* label = WorkNumberLabel::create();
        if (label) {
            label->setScale(kTextScale);
            label->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
            label->setPosition(x, y);
            addChild(label, kTextZ);
        }
        return label;
    };
    priceLabel = rightLabel(size.width - kRightInset, t - kPriceDrop);
    if ((waitDisplay = TimerSprite::create(1))) {
        waitDisplay->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        waitDisplay->setPosition(size.width - kWaitRightInset, t - kValueDrop);
        waitDisplay->setScale(kTextScale);
        addChild(waitDisplay, kTextZ);
    }
    // The level, the count and the wait display share one row, so at most one may be visible at a
    // time. initDialog hides all three before updateLabel shows the one it needs.
    levelLabel = rightLabel(size.width - kRightInset, t - kValueDrop);
    countLabel = rightLabel(size.width - kRightInset, t - kValueDrop);
    if ((description = engine::Label::createWithBMFont(kFont, ""))) {
        description->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        description->setPosition(kLeft, t - kDescriptionDrop);
        description->setScale(kTextScale);
        addChild(description, kTextZ);
    }

    if (engine::MenuItemSprite* buy =
            MenuButton::item("btnExchange", [this](engine::Ref* s) { buyTapped(s); })) {
        const engine::Size button = buy->getContentSize();
        // Language number 0 is handled as Japanese. The other languages get a smaller caption,
        // placed further to the left.
        const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
        MenuButton::addCaption(
            buy, LanguageFrame::name("font_btnExchange"), japanese ? 1.0f : 0.7f,
            engine::Vec2(button.width * (japanese ? 0.64f : 0.58f), button.height * 0.54f));
        buy->setScale(kButtonScale);
        buyMenu = MenuButton::menuOf(buy);
        buyMenu->setPosition(size.width / 2, size.height * kButtonHeight);
        addChild(buyMenu, kMenuZ);
    }
    if (engine::Menu* close = MenuButton::menuOf(
            MenuButton::item("work_dialog_close", [this](engine::Ref* s) { closeTapped(s); }))) {
        // The menu holds just the close button, so the front child is that button. Scaling it
        // instead of the menu leaves the menu's own position and size alone.
        close->getChildren().front()->setScale(kCloseScale);
        close->setPosition(size.width - kCloseInset, size.height);
        addChild(close, kMenuZ);
    }
    takeCopies();
}

// Reads the waits from the settings again and starts all three ticks. Starting them matters after
// a purchase too, because a copy that has run out has unscheduled its own tick.
void ShopDialog::takeCopies() {
    GameSettings* settings = GameSettings::sharedSettings();
    touchCopy = settings->getTmpTouchTime();
    feverCopy = settings->getTmpFeverTime();
    bubbleCopy = settings->getTmpBubbleTime();
    schedule(schedule_selector(ShopDialog::timeTick), kTick);
    schedule(schedule_selector(ShopDialog::feverTimeTick), kTick);
    schedule(schedule_selector(ShopDialog::bubbleTimeTick), kTick);
}

// Clears what the last entry left behind; both forms of updateLabel call it first. Names and
// captions are found by tag and removed, or the new ones would be drawn on top of them. A tag with
// no sprite is passed over.
void ShopDialog::initDialog() {
    for (int tag : {kCaptionTag, kLevelNameTag, kNameTag}) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(getChildByTag(tag))) {
            removeChild(sprite, true);
        }
    }
    for (engine::Node* node :
         {static_cast<engine::Node*>(waitDisplay), static_cast<engine::Node*>(levelLabel),
          static_cast<engine::Node*>(countLabel)}) {
        if (node) {
            node->setVisible(false);
        }
    }
}

void ShopDialog::addCaption(const std::string& frame, const engine::Color3B* tint) {
    if (engine::Sprite* caption = engine::Sprite::createWithSpriteFrameName(frame)) {
        caption->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        caption->setPosition(kLeft, getContentSize().height - kTopInset - kValueDrop);
        caption->setScale(kTextScale);
        if (tint) {
            caption->setColor(*tint);
        }
        // The tag is what lets initDialog find and remove this caption when the next entry is
        // shown.
        addChild(caption, kTextZ, kCaptionTag);
    }
}

// Fills the dialog for a key item or a shop item. Only a shop item gets the tint and a value row:
// items 0 to 6 show a running wait, 7 to 9 a count from the settings.
void ShopDialog::updateLabel(int newType, int newEntry, const std::string& nameFrame,
                             const std::string& labelText, const std::string& text,
                             const std::string& priceValue, const engine::Color3B& tint) {
    initDialog();
    if (engine::Sprite* name = engine::Sprite::createWithSpriteFrameName(nameFrame)) {
        name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name->setPosition(kLeft, getContentSize().height - kTopInset);
        name->setScale(kTextScale);
        if (newType == kItem) {
            name->setColor(tint);
        }
        addChild(name, kTextZ, kNameTag);
    }
    type = newType;
    entry = newEntry;
    if (type == kItem) {
        GameSettings* settings = GameSettings::sharedSettings();
        const bool japanese = settings->getLanguageNumber() == 0;
        int count = 0;
        // A wait copy exists for items 0 to 6 alone, so this test also sorts the wait items from
        // the counted ones.
        if (waitCopyOf(entry)) {
            addCaption(LanguageFrame::name("font_shopdialog_time"), nullptr);
            showWait(entry);
            if (waitDisplay) {
                waitDisplay->setVisible(true);
            }
        } else if (entry >= kTicketItem && entry <= kTouchItem) {
            if (entry == kTicketItem) {
                count = settings->getNumOfWatches();
                addCaption(LanguageFrame::name("font_shopcurrtime"), nullptr);
            } else if (entry == kBubbleItem) {
                count = settings->getTmpNumOfBubbles();
                addCaption(japanese ? "font_shopcurrnum" : "font_shopcurrtime_en", nullptr);
            } else {
                count = settings->getLeftTouches();
                addCaption(LanguageFrame::name("font_shopcurrtime"), nullptr);
            }
            if (countLabel) {
                countLabel->setString(std::to_string(count));
                countLabel->setVisible(true);
            }
        }
    }
    // The price to charge comes from priceValue, while the player sees labelText, so the caller
    // has to pass two strings that agree.
    price = Util::sharedUtil()->getNumberFromString(priceValue);
    if (priceLabel) {
        priceLabel->setString(labelText);
        priceLabel->setVisible(true);
    }
    if (description) {
        description->setString(Util::sharedUtil()->replaceString(text, ','));
    }
}

// Fills the dialog for a level upgrade. The power and cost of the next level are stored under
// level + 1: at level 4 it reads power004 and power005 for the range and exp005 for the price.
void ShopDialog::updateLabel(int kind, int level) {
    initDialog();
    type = kLevel;
    price = 0;
    GameSettings* settings = GameSettings::sharedSettings();
    engine::ValueMap powers = engine::FileUtils::getInstance()->getValueMapFromFile(
        settings->getFileNameForLanguage(kind == 0 ? "touchLevel" : "quesLevel", "plist"));
    const std::string next = powers[key("power%03d", level + 1)].asString();
    const std::string current = powers[key("power%03d", level)].asString();
    const int cost = powers[key("exp%03d", level + 1)].asInt();
    // A negative cost is raised to 0 before the cast, since as an unsigned number -1 would become
    // an enormous price.
    price = static_cast<uint64_t>(std::max(cost, 0));
    const std::string priceText = Util::sharedUtil()->formatString(std::to_string(price));

    // From the top level on there is nothing more to buy, so the power stands alone instead of as
    // a range, and the price and the buy button are hidden.
    const bool top = level >= kTopLevel;
    if (buyMenu) {
        buyMenu->setVisible(!top);
    }
    if (levelLabel) {
        levelLabel->setString(top ? current : current + "-" + next);
        levelLabel->setStringColor(kLevelGreen);
        levelLabel->setVisible(true);
    }
    if (priceLabel) {
        priceLabel->setString("@" + priceText);
        priceLabel->setVisible(!top);
    }
    if (description) {
        description->setString(Util::sharedUtil()->replaceString(powers["display"].asString(), ','));
    }
    if (engine::Sprite* name = LanguageFrame::sprite(key("font_shoplevelitem%02d", kind))) {
        name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name->setPosition(kLeft, getContentSize().height - kTopInset);
        name->setScale(kTextScale);
        name->setColor(kLevelNameTint);
        addChild(name, kTextZ, kLevelNameTag);
    }
    addCaption(LanguageFrame::name("font_shopdialog_level"), &kLevelGreen);
    entry = kind;
}

// Gives the address of the copy, not its value, so that tickCopy can tell whether the copy it
// counts is the one on show. Item 2 leads to touchCopy, item 5 to feverCopy, and items 7 to 9 to
// null.
int* ShopDialog::waitCopyOf(int item) {
    if (item == kBubbleWaitItem) {
        return &bubbleCopy;
    }
    if (isTouchWaitItem(item)) {
        return &touchCopy;
    }
    return isFeverWaitItem(item) ? &feverCopy : nullptr;
}

void ShopDialog::showWait(int item) {
    if (const int* copy = waitCopyOf(item); copy && waitDisplay) {
        waitDisplay->setTimeNumber(*copy);
    }
}

void ShopDialog::showDialog() {
    showModal(1.0f);
}

void ShopDialog::closeDialog() {
    closeModal();
}

void ShopDialog::closeTapped(engine::Ref*) {
    SoundController::selectTapped();
    closeDialog();
}

// Null when the parent is missing or does not implement ShopCheckoutOwner; purchases then still go
// through, without the calls to the owner.
ShopCheckoutOwner* ShopDialog::shop() const {
    return dynamic_cast<ShopCheckoutOwner*>(getParent());
}

// Does nothing while a refused label is shaking, so quick taps do not start a second shake over
// the first.
void ShopDialog::buyTapped(engine::Ref*) {
    if (shaking) {
        return;
    }
    switch (type) {
    case kKeyItem:
        buyKeyItem();
        break;
    case kItem:
        buyItem();
        break;
    case kLevel:
        buyLevel();
        break;
    default:
        break;
    }
}

void ShopDialog::buyKeyItem() {
    SoundController::selectTapped();
    FileController::setShop(entry, 1);
    GameSettings* settings = GameSettings::sharedSettings();
    // Raises the story level but does not lower it: buying entry 3 at level 2 gives 4, while at
    // level 6 it stays 6.
    settings->setStoryLevel(std::max(settings->getStoryLevel(), entry + 1));
    settings->setTmpCurrExp(0.0);
    if (ShopCheckoutOwner* owner = shop()) {
        removeTouch();
        owner->startStoryLayer(entry);
    }
    closeDialog();
}

// Both checks come before anything is changed, so a refused purchase costs nothing. The label that
// shakes shows the reason: the price for too few coins, the count for a full stock.
void ShopDialog::buyItem() {
    GameSettings* settings = GameSettings::sharedSettings();
    if (settings->getTmpNumOfCoins() < price) {
        refuse(priceLabel);
        return;
    }
    if (!checkItemMaxNumber(entry)) {
        refuse(countLabel);
        return;
    }
    SoundController::selectTapped();
    // The check above guarantees at least price coins, so the subtraction cannot go below zero.
    settings->setTmpNumOfCoins(settings->getTmpNumOfCoins() - price);
    ShopCheckoutOwner* owner = shop();
    if (owner) {
        // Has to come before checkItemEffect, which reads the waits and counts afresh and then
        // writes them back. What the owner stores here is thus part of the sum.
        owner->settleStay();
    }
    checkItemEffect(entry);
    // The effect has just changed the stored waits, so the copies are taken again; otherwise the
    // countdown would go on from the old values.
    takeCopies();
    if (owner) {
        owner->updateCoin();
    }
    showMessageBox(false);
    closeDialog();
}

// entry holds the kind given to updateLabel: 1 raises the question level and any other value the
// nyan level, one level per purchase.
void ShopDialog::buyLevel() {
    GameSettings* settings = GameSettings::sharedSettings();
    if (settings->getTmpNumOfCoins() < price) {
        refuse(priceLabel);
        return;
    }
    SoundController::selectTapped();
    settings->setTmpNumOfCoins(settings->getTmpNumOfCoins() - price);
    if (entry == 1) {
        settings->setQuesLevel(settings->getQuesLevel() + 1);
    } else {
        settings->setNyanLevel(settings->getNyanLevel() + 1);
    }
    if (ShopCheckoutOwner* owner = shop()) {
        owner->updateCoin();
        owner->levelItemBought();
    }
    showMessageBox(true);
    closeDialog();
}

// The shake colours the label through the callback, because these labels take their colour from
// setStringColor. shaking is handed over as well, since buyTapped reads it to block further taps.
void ShopDialog::refuse(WorkNumberLabel* label) {
    ErrorShake::start(label, shaking, engine::Color3B::WHITE,
                      [label](const engine::Color3B& colour) { label->setStringColor(colour); });
}

// Asks whether there is room for at least one more, not for the whole pack: 98 tickets pass and 99
// do not. Waits have no limit and pass.
bool ShopDialog::checkItemMaxNumber(int item) {
    GameSettings* settings = GameSettings::sharedSettings();
    switch (item) {
    case kTicketItem:
        return settings->getNumOfWatches() < kMaxTickets;
    case kBubbleItem:
        return settings->getTmpNumOfBubbles() < GameSettings::kMaxBubbles;
    case kTouchItem:
        return settings->getLeftTouches() < GameSettings::kMaxTouches;
    default:
        return true;
    }
}

// Reads all six values, changes the one that belongs to the item by the amount in the item file,
// and writes all six back within their limits.
void ShopDialog::checkItemEffect(int item) {
    engine::ValueMap items = engine::FileUtils::getInstance()->getValueMapFromFile(kItemFile);
    const int e = items[key("exp%03d", item)].asInt();
    GameSettings* settings = GameSettings::sharedSettings();
    int touchWait = settings->getTmpTouchTime();
    int feverWait = settings->getTmpFeverTime();
    int bubbleWait = settings->getTmpBubbleTime();
    int tickets = settings->getNumOfWatches();
    int bubbles = settings->getTmpNumOfBubbles();
    int touches = settings->getLeftTouches();
    if (item == kBubbleWaitItem) {
        bubbleWait -= e;
    } else if (isTouchWaitItem(item)) {
        touchWait -= e;
    } else if (isFeverWaitItem(item)) {
        feverWait -= e;
    } else if (item == kTicketItem) {
        tickets += e;
    } else if (item == kBubbleItem) {
        bubbles += e;
    } else if (item == kTouchItem) {
        touches += e;
    }
    // What goes past a limit is lost: 98 tickets plus a pack of 5 end at 99. In the same way a
    // wait of 100 shortened by 300 ends at 0.
    settings->setNumOfWatches(std::min(tickets, kMaxTickets));
    settings->setLeftTouches(std::min(touches, GameSettings::kMaxTouches));
    settings->setTmpNumOfBubbles(std::min(bubbles, GameSettings::kMaxBubbles));
    settings->setTmpTouchTime(std::max(touchWait, 0));
    settings->setTmpFeverTime(std::max(feverWait, 0));
    settings->setTmpBubbleTime(std::max(bubbleWait, 0));
}

void ShopDialog::showMessageBox(bool levelUp) {
    const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
    if (japanese) {
        engine::MessageBox("交換しました", levelUp ? "レベルアップ!!" : "アイテム交換");
    } else {
        engine::MessageBox("Exchanged", levelUp ? "Level Up!!" : "Exchanged an item");
    }
}

void ShopDialog::timeTick(float) {
    tickCopy(touchCopy, schedule_selector(ShopDialog::timeTick));
}

void ShopDialog::feverTimeTick(float) {
    tickCopy(feverCopy, schedule_selector(ShopDialog::feverTimeTick));
}

void ShopDialog::bubbleTimeTick(float) {
    tickCopy(bubbleCopy, schedule_selector(ShopDialog::bubbleTimeTick));
}

// Counts one copy down and stops its own tick once it drops below zero, leaving the other two
// running. A copy of 2 goes to 1, then 0, and the third tick sets -1 and unschedules.
void ShopDialog::tickCopy(int& copy, engine::SEL_SCHEDULE tick) {
    if (--copy < 0) {
        copy = -1;
        unschedule(tick);
    } else if (type == kItem && waitCopyOf(entry) == &copy) {
        showWait(entry);
    }
}

void ShopDialog::end() {
    endModal();
}
