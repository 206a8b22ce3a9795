/*
 * Builds the panel's two button rows once, in init, and afterwards only slides the panel and
 * forwards taps. The saved tutorial state and ticket count decide there which buttons are live.
 * Each tap runs through a handler that asks home() for the parent as SlideMenuButtonOwner, which
 * gives null during a slide. The moving flag is shared by slides and taps: slide sets it, and the
 * last step of its action clears it.
 */
#include "main/SlideMenuButton.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/NumberLabel.h"
#include "engine/ActionInstant.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

#include <cstdio>
#include <string>

namespace {

// The handler is a member pointer, so one table can serve every panel; makeButton binds it to its
// own.
struct ButtonSpec {
    const char* frame;
    const char* caption;
    void (SlideMenuButton::*tapped)(engine::Ref*);
};

// Indexed by Button, so the entries must keep the order of that enum; a swapped pair would give
// each button the other's picture and action.
const ButtonSpec kSpecs[SlideMenuButton::kButtons] = {
    {"btnWork", "font_work", &SlideMenuButton::button1Tapped},
    {"btnTool", "font_tool", &SlideMenuButton::button2Tapped},
    {"btnHistory", "font_history", &SlideMenuButton::button3Tapped},
    {"btnInfo", "font_info", &SlideMenuButton::button4Tapped},
    {"btnHome", "font_title", &SlideMenuButton::titleTapped},
    {"btnTV", "font_tv", &SlideMenuButton::tvTapped},
    {"btnSNS", "font_set", &SlideMenuButton::setTapped},
};

// The settings button's caption sits off its centre.
constexpr float kSettingsCaptionX = 0.46f;
constexpr float kSettingsCaptionY = 0.54f;
constexpr float kSettingsCaptionScale = 0.8f;
constexpr float kRowTwoGap = 10.0f;
constexpr float kRowOneX = 0.46f;
constexpr float kRowTwoX = 0.44f;
constexpr int kRowZ = 2;
// The ticket badge on the TV button, and its count: further right from ten tickets on.
constexpr const char* kBadgeFrame = "btnNew";
constexpr float kBadgeY = 0.64f;
constexpr float kBadgeScale = 1.6f;
constexpr float kBadgeLabelScale = 0.3f;
constexpr float kBadgeLabelX = 0.6f;
constexpr float kBadgeLabelWideX = 0.7f;

} // namespace

bool SlideMenuButton::init() {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame))) {
        return false;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    // Read once: a tutorial finished later unlocks buttons only in a newly built panel.
    full = settings->isTutorialMainDone() && settings->isTutorialShopDone();
    moving = false;
    open = false;
    addRows();
    return true;
}

engine::MenuItemSprite* SlideMenuButton::makeButton(Button button, bool live) {
    const ButtonSpec& spec = kSpecs[button];
    engine::MenuItemSprite* item = nullptr;
    if (live) {
        // The callback keeps a plain pointer to the panel. That holds because the rows with these
        // items are the panel's own children.
        const auto tapped = spec.tapped;
        item = MenuButton::item(spec.frame, [this, tapped](engine::Ref* sender) { (this->*tapped)(sender); });
    } else {
        item = MenuButton::lockedItem(spec.frame);
    }
    // The slot in buttons then stays null, which addRows and getButton's callers have to allow
    // for.
    if (item == nullptr) {
        return nullptr;
    }
    if (button == kSettings) {
        const engine::Size size = item->getContentSize();
        MenuButton::addCaption(item, LanguageFrame::name(spec.caption), kSettingsCaptionScale,
                               engine::Vec2(size.width * kSettingsCaptionX, size.height * kSettingsCaptionY));
        item->setScale(kSettingsScale);
    } else {
        MenuButton::addCaption(item, LanguageFrame::name(spec.caption), 1.0f);
        item->setScale(kButtonScale);
    }
    return item;
}

void SlideMenuButton::addRows() {
    // The TV button is left out here because it also depends on the tickets.
    for (Button button : {kWork, kShop, kAlbum, kCollection, kTitle, kSettings}) {
        buttons[button] = makeButton(button, full || button == kShop || button == kSettings);
    }
    const int tickets = GameSettings::sharedSettings()->getNumOfWatches();
    // The TV button has three states: dimmed with a callback when the tutorials are done but no
    // ticket is left, live with a badge when there are tickets, and locked without a callback
    // before the tutorials are done.
    if (full && tickets < 1) {
        // Dimmed, but its tap still asks (and finds no ticket).
        buttons[kTV] = makeButton(kTV, false);
        if (buttons[kTV]) {
            // tvTapped reads the ticket count again, so a ticket gained after the panel was built
            // already counts.
            buttons[kTV]->setCallback([this](engine::Ref* sender) { tvTapped(sender); });
        }
    } else {
        buttons[kTV] = makeButton(kTV, full);
        if (full && buttons[kTV]) {
            addBadge(buttons[kTV], tickets);
        }
    }

    const engine::Size size = getContentSize();
    // The first button stands for the height of row one and the TV button for row two; a missing
    // one counts as 0.
    const float h1 = buttons[kWork] ? buttons[kWork]->getContentSize().height : 0.0f;
    const float h2 = buttons[kTV] ? buttons[kTV]->getContentSize().height : 0.0f;
    if (engine::Menu* row = MenuButton::rowOf(
            {buttons[kWork], buttons[kShop], buttons[kAlbum], buttons[kCollection]}, 0.0f)) {
        // Half the scaled height puts the row's lower edge at the panel's bottom. For buttons 210
        // high: 210 * 0.32 * 0.5 = 33.6, cut to 33.
        row->setPosition(size.width * kRowOneX, static_cast<int>(h1 * kButtonScale * 0.5f));
        addChild(row, kRowZ);
    }
    if (engine::Menu* row =
            MenuButton::rowOf({buttons[kTitle], buttons[kTV], buttons[kSettings]}, kRowTwoGap)) {
        // Row two stands on top of row one. With both rows 210 high: 67 for row one plus 33.6 is
        // 100.6, cut to 100.
        row->setPosition(size.width * kRowTwoX,
                         static_cast<int>(static_cast<int>(h1 * kButtonScale) + h2 * kButtonScale * 0.5f));
        addChild(row, kRowZ);
    }
}

void SlideMenuButton::addBadge(engine::MenuItemSprite* tv, int tickets) {
    badge = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
    if (badge == nullptr) {
        return;
    }
    const engine::Size item = tv->getContentSize();
    // The badge's lower right corner is pinned to the button's right edge, 64% of the way up.
    badge->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    badge->setPosition(item.width, item.height * kBadgeY);
    // As the button's child the badge also takes on its scale, so on the panel it is drawn at 1.6
    // * 0.32 = 0.512.
    badge->setScale(kBadgeScale);
    tv->addChild(badge, 2);
    badgeLabel = NumberLabel::create();
    if (badgeLabel) {
        char count[16];
        std::snprintf(count, sizeof(count), "%d", tickets);
        badgeLabel->setString(count);
        badgeLabel->setScale(kBadgeLabelScale);
        const engine::Size size = badge->getContentSize();
        badgeLabel->setPosition(size.width * (tickets <= 9 ? kBadgeLabelX : kBadgeLabelWideX),
                                size.height * 0.5f);
        badge->addChild(badgeLabel, 1);
    }
}

void SlideMenuButton::buttonTapped() {
    if (!moving) {
        slide(!open);
    }
}

void SlideMenuButton::closeMenu() {
    if (!moving && open) {
        slide(false);
    }
}

// The move is relative, so the panel returns to its place only if each slide runs to its end
// before the next starts. The callers check moving for that reason. For a panel 300 wide, in is
// -300 and out is +300. open changes at the start, so isOpen already tells where the panel is
// heading.
void SlideMenuButton::slide(bool in) {
    moving = true;
    open = in;
    const float width = getContentSize().width;
    runAction(
        engine::Sequence::create(engine::MoveBy::create(kSlideTime, engine::Vec2(in ? -width : width, 0.0f)),
                                 engine::CallFunc::create([this] { moving = false; }), nullptr));
}

// Looked up on each tap, so the panel keeps no pointer to its owner. Null also when the parent is
// no SlideMenuButtonOwner, and the handlers then do nothing.
SlideMenuButtonOwner* SlideMenuButton::home() const {
    return moving ? nullptr : dynamic_cast<SlideMenuButtonOwner*>(getParent());
}

void SlideMenuButton::button1Tapped(engine::Ref*) {
    if (SlideMenuButtonOwner* owner = home()) {
        owner->button1Tapped();
    }
}

void SlideMenuButton::button2Tapped(engine::Ref*) {
    SlideMenuButtonOwner* owner = home();
    // Asked at the tap and not taken from full: the shop button is live from the start, and the
    // main tutorial alone opens the shop.
    if (owner && GameSettings::sharedSettings()->isTutorialMainDone()) {
        owner->button2Tapped();
    }
}

void SlideMenuButton::button3Tapped(engine::Ref*) {
    if (SlideMenuButtonOwner* owner = home()) {
        owner->button3Tapped();
    }
}

void SlideMenuButton::button4Tapped(engine::Ref*) {
    if (SlideMenuButtonOwner* owner = home()) {
        owner->button4Tapped();
    }
}

void SlideMenuButton::titleTapped(engine::Ref*) {
    if (SlideMenuButtonOwner* owner = home()) {
        owner->titleTapped();
    }
}

void SlideMenuButton::tvTapped(engine::Ref*) {
    SlideMenuButtonOwner* owner = home();
    if (owner && GameSettings::sharedSettings()->getNumOfWatches() >= 1) {
        owner->tvTapped();
    }
}

void SlideMenuButton::setTapped(engine::Ref*) {
    if (SlideMenuButtonOwner* owner = home()) {
        owner->snsTapped();
    }
}

void SlideMenuButton::end() {
    // A slide stopped here never reaches the step that clears moving, so from then on the panel
    // ignores taps and slides.
    stopAllActions();
    unscheduleAllCallbacks();
}
