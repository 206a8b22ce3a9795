#pragma once
// The shop's confirm dialog, one for the whole visit (core/ModalDialog.h). The shop fills it
// for a key item (type 1: exchanged for nothing once the heroine has released it, which opens
// its chapter), an item (type 2: bought with coins; it shortens a wait or adds TV tickets,
// bubbles or touches) or a level-up (type 3: the next touch or question power). A purchase it
// cannot make (too few coins, a count at its cap) shakes the line at fault red.
//
// The dialog shows the three real-time waits (touch, fever, bubble) counting down from copies
// it takes of the settings' own. The time spent in the shop reaches the settings once: an item
// first has the shop settle the stay so far (ShopCheckoutOwner::settleStay), then changes the
// settings' waits and counts, and the dialog takes fresh copies; the shop's end() settles the
// rest. The copies are never handed back.

#include "core/ModalDialog.h"
#include "engine/Color.h"

#include <cstdint>
#include <new>
#include <string>

namespace engine {
class Label;
class Menu;
class Ref;
} // namespace engine
class TimerSprite;
class WorkNumberLabel;

// What the dialog asks of the shop.
class ShopCheckoutOwner {
public:
    virtual ~ShopCheckoutOwner() = default;
    // The stay so far goes to the play time and the waits, and counts again from now.
    virtual void settleStay() = 0;
    // The coins changed.
    virtual void updateCoin() = 0;
    // A level was bought: the level list shows it.
    virtual void levelItemBought() = 0;
    // Key item k was exchanged: its chapter.
    virtual void startStoryLayer(int k) = 0;
};

class ShopDialog : public ModalDialog {
public:
    enum Type : int { kKeyItem = 1, kItem = 2, kLevel = 3 };
    // The entries whose limits and effects the dialog knows.
    static constexpr int kItems = 10;
    static constexpr int kTopLevel = 9;
    static constexpr int kCaptionTag = 100;
    static constexpr int kLevelNameTag = 110;
    static constexpr int kNameTag = 200;
    static constexpr const char* kItemFile = "shop_item.plist";
    static constexpr const char* kFont = "shop.fnt";

    // Null when the sheet lacks the dialog's frame.
    CREATE_FUNC(ShopDialog);
    bool init() override;
    void setInit();

    // Fills it for key item `entry` (type 1) or item `entry` (type 2): the name frame, the price
    // line, the description (commas as line breaks), the price read from `priceValue`; an item's
    // name is tinted.
    void updateLabel(int type, int entry, const std::string& nameFrame, const std::string& labelText,
                     const std::string& description, const std::string& priceValue,
                     const engine::Color3B& tint);
    // Fills it for the next level of the touch power (kind 0) or the question power (kind 1).
    void updateLabel(int kind, int level);
    void initDialog();

    void showDialog();
    void closeDialog();
    void closeTapped(engine::Ref* sender);
    void buyTapped(engine::Ref* sender);
    // Whether one more of an item can be held.
    static bool checkItemMaxNumber(int item);
    // One purchase of an item on the settings' waits and counts.
    static void checkItemEffect(int item);
    static void showMessageBox(bool levelUp);

    void timeTick(float dt);
    void feverTimeTick(float dt);
    void bubbleTimeTick(float dt);
    void end();

    int getType() const { return type; }
    int getEntry() const { return entry; }
    uint64_t getPrice() const { return price; }
    bool isShaking() const { return shaking; }
    int getTouchCopy() const { return touchCopy; }
    int getFeverCopy() const { return feverCopy; }
    int getBubbleCopy() const { return bubbleCopy; }
    WorkNumberLabel* getPriceLabel() const { return priceLabel; }
    WorkNumberLabel* getLevelLabel() const { return levelLabel; }
    WorkNumberLabel* getCountLabel() const { return countLabel; }
    TimerSprite* getWaitDisplay() const { return waitDisplay; }
    engine::Label* getDescription() const { return description; }
    // The exchange button's menu, which the shop shows or hides by the entry.
    engine::Menu* getBuyMenu() const { return buyMenu; }

private:
    ShopDialog() = default;

    // The settings' waits, ticking down again.
    void takeCopies();
    void buyKeyItem();
    void buyItem();
    void buyLevel();
    // The error sound and the label shaking red; the dialog stays open.
    void refuse(WorkNumberLabel* label);
    // One second off a copy; one that drops below 0 stays at −1 and stops its tick.
    void tickCopy(int& copy, engine::SEL_SCHEDULE tick);
    // The copy of the wait an item shows (null for the items that show a count).
    int* waitCopyOf(int item);
    void showWait(int item);
    void addCaption(const std::string& frame, const engine::Color3B* tint);
    ShopCheckoutOwner* shop() const;

    WorkNumberLabel* priceLabel = nullptr;
    WorkNumberLabel* levelLabel = nullptr;
    WorkNumberLabel* countLabel = nullptr;
    TimerSprite* waitDisplay = nullptr;
    engine::Label* description = nullptr;
    engine::Menu* buyMenu = nullptr;
    int type = 0;
    int entry = 0;
    bool shaking = false;
    uint64_t price = 0;
    int touchCopy = 0;
    int feverCopy = 0;
    int bubbleCopy = 0;
};
