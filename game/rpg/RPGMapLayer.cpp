/*
 * Builds the RPG map from a settings list and runs it until another scene takes over. init() loads
 * the sprite frames, then makes the scroll view that carries markers, roads and icons, then the
 * party row, the return button and the dialogs. Saved progress decides what shows: the stage list
 * picks the marker pictures, the game level the number of icons. The idle timer and the icons
 * drive each other: an animation's end starts the timer, and the timer running out starts the next
 * animation. end() tears this down and drops the sprite frames, so it belongs before the next
 * scene is built.
 */
#include "rpg/RPGMapLayer.h"

#include "core/AdController.h"
#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/MenuButton.h"
#include "core/RPGGameSettings.h"
#include "core/SceneExit.h"
#include "core/ScrollMenu.h"
#include "core/ScrollMenuItemSprite.h"
#include "core/ScrollMenuView.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/PartyRow.h"
#include "rpg/RPGData.h"
#include "rpg/RPGDialog.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kViewHeight = 480.0f;
constexpr int kMapZ = 1;
constexpr int kIconZ = 2;
constexpr float kMarkerScale = 0.7f;
constexpr float kRoadScale = 0.5f;
constexpr float kIconSpacing = 5.0f;

// The party row stands above the map, from x 70, each member 20 past the last one's body; its
// members' bodies open their status.
const engine::Vec2 kPartyAt(70.0f, 435.0f);
constexpr float kPartyGap = 20.0f;
constexpr int kPartyZ = 9;

constexpr float kReturnScale = 0.42f;
constexpr float kReturnSpacing = 10.0f;
const engine::Vec2 kReturnAt(60.0f, 370.0f);
constexpr int kReturnZ = 9;

// Dialog types and their z orders; a dialog is parked off the left edge until shown.
constexpr int kIconDialogType = 0;
constexpr int kShopDialogType = 1;
constexpr int kReturnDialogType = 2;
constexpr float kDialogY = 240.0f;

std::string text(const engine::ValueMap& setting, const std::string& key) {
    return setting[key].asString();
}

// A count of entries the three-digit keys can reach.
int countOf(const engine::ValueMap& setting, const char* key) {
    return std::clamp(setting[key].asInt(), 0, RPGData::kMaxEntries);
}

// A point is stored as one string with a comma between its numbers, such as "160,240".
engine::Vec2 pointOf(const engine::ValueMap& setting, const char* prefix, int n) {
    return Util::sharedUtil()->splitPointFromString(text(setting, RPGData::key(prefix, n)), ',');
}

// A key of the current language ("key" or "key_en").
std::string languageKey(const char* key) {
    return GameSettings::sharedSettings()->getFileNameForLanguage(key);
}

} // namespace

engine::Scene* RPGMapLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be made, the scene is returned without it.
    if (RPGMapLayer* layer = create()) {
        scene->addChild(layer, 1, SceneTag::RPGMap);
    }
    return scene;
}

// Static, because the layer that leaves belongs to another screen. `leaving` is that screen's own
// flag, taken by reference so that the exit can refuse a second call.
bool RPGMapLayer::returnFrom(engine::Node* layer, bool& leaving, std::function<void()> end) {
    SceneExit exit;
    exit.curtain = SceneExit::Curtain::RPG;
    exit.whiteFade = kLeaveFade;
    exit.end = std::move(end);
    exit.next = &RPGMapLayer::createScene;
    return exit.leave(layer, leaving);
}

bool RPGMapLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    AdController::sharedInstance()->showInter();
    idleTicks = 0;
    busy = false;
    startSecond = GameSettings::sharedSettings()->getSecound();
    // The shop and the status scene are entered with the music left on, so a track that is still
    // playing carries on instead of starting again.
    if (!SoundController::isBGMPlaying()) {
        SoundController::startRPGMapBGM();
    }
    // The builders below look their pictures up by frame name, so the frames have to be there
    // first; end() removes them.
    Util::sharedUtil()->addRPGMapFrame();

    // Comes before buildMap() and buildIcons(), which add their nodes to the scroll view.
    buildScrollView();
    const engine::ValueMap setting = RPGData::read(kSettingFile);
    dialogTitle = text(setting, languageKey("dialog_title"));
    // buildMap() reads this list to choose the marker pictures, so it has to be filled by then.
    stageList = FileController::getRPGStageList();
    buildMap(setting);
    buildIcons(setting);
    buildParty();
    buildReturnButton();
    iconDialog = buildDialog(setting, "dialog_exp", kIconDialogType, 9);
    shopDialog = buildDialog(setting, "dialog_shop", kShopDialogType, 10);
    returnDialog = buildDialog(setting, "dialog_return", kReturnDialogType, 10);
    return true;
}

void RPGMapLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    AdController::sharedInstance()->showBanner();
}

void RPGMapLayer::buildScrollView() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    scrollView = ScrollMenuView::create(engine::Size(win.width, kViewHeight));
    scrollView->setPosition(engine::Vec2::ZERO);
    addChild(scrollView, kMapZ);
    if ((mapPicture = engine::Sprite::createWithSpriteFrameName("rpg_map"))) {
        scrollView->setContainer(mapPicture);
        scrollView->setContentSize(mapPicture->getContentSize());
        // Centres the picture across the window: 400 wide in a window of 320 gives an x offset of
        // -40.
        scrollView->setContentOffset(
            engine::Vec2((win.width - mapPicture->getContentSize().width) / 2.0f, 0.0f));
    }
    scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
}

// A marker or road without a picture is skipped, and the others keep their own numbers: without
// marker 3, marker 4 still has tag 1004 and its own position.
void RPGMapLayer::buildMap(const engine::ValueMap& setting) {
    const int stages = countOf(setting, "stageCount");
    // Marker 0 reads stageList[1], so entry 0 goes unread here. With a list of 10 entries marker 8
    // reads the last one, and marker 9 shows as uncleared instead of reading past the end.
    for (int n = 0; n < stages; ++n) {
        // Marker n shows whether stage n + 1 is cleared.
        const bool cleared = n + 1 <= kLastStage && n + 1 < static_cast<int>(stageList.size()) &&
                             stageList[n + 1] != 0;
        if (engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName(cleared ? "rpg_stage01"
                                                                                       : "rpg_stage00")) {
            marker->setPosition(pointOf(setting, "stage_vec", n));
            marker->setScale(kMarkerScale);
            scrollView->addChild(marker, kMapZ, kMarkerTag + n);
        }
    }
    const int roads = countOf(setting, "roadCount");
    for (int n = 0; n < roads; ++n) {
        if (engine::Sprite* road = engine::Sprite::createWithSpriteFrameName(
                text(setting, RPGData::key("road_name", n)))) {
            road->setPosition(pointOf(setting, "road_vec", n));
            road->setScale(kRoadScale);
            scrollView->addChild(road, kMapZ, kRoadTag + n);
        }
    }
}

void RPGMapLayer::buildIcons(const engine::ValueMap& setting) {
    // Widened to 64 bits before the 1 is added, so a level at the top of the int range cannot
    // overflow.
    const int64_t reached = static_cast<int64_t>(RPGGameSettings::sharedSettings()->getGameLevel()) + 1;
    // With 12 icons in the settings, level 0 shows icon 0 alone, level 4 shows icons 0 to 4, and
    // level 50 shows the full 12. A negative level shows none.
    const int shown = static_cast<int>(std::clamp<int64_t>(reached, 0, countOf(setting, "iconCount")));
    const bool visited = RPGGameSettings::sharedSettings()->mapVisited;
    Util* util = Util::sharedUtil();
    for (int n = 0; n < shown; ++n) {
        const std::string frame = text(setting, RPGData::key("icon_name", n));
        engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(frame);
        engine::Sprite* pressed = util->getOffButton(frame);
        // A skipped icon leaves no gap in iconItems, so an icon's place in that vector can differ
        // from its number. Its tag is the reliable number.
        if (!normal || !pressed) {
            continue;
        }
        ScrollMenuItemSprite* icon = ScrollMenuItemSprite::create(normal, pressed, nullptr,
                                                                  [this](engine::Ref* item) { iconTapped(item); });
        if (!icon) {
            continue;
        }
        icon->setTag(n);
        // This is the destination code: iconTapped() copies it to the dialog, and changeScene()
        // chooses the exit by it.
        icon->setUnique(setting[RPGData::key("icon_trans", n)].asInt());
        const float scale = setting[RPGData::key("icon_scale", n)].asFloat();
        if (visited) {
            icon->setScale(scale);
        } else {
            // The icon starts invisible and is told its final size separately. Icon 3 pops in
            // after 1.0 + 3 * 0.5 = 2.5 s.
            icon->setScale(0.0f);
            icon->setChangeScale(scale);
            icon->startAnimation(kIconPopDelay + kIconPopStep * static_cast<float>(n));
        }
        // One menu for each icon, so that every icon can stand at its own point of the map.
        ScrollMenu* menu = ScrollMenu::createWithArray({icon});
        if (!menu) {
            continue;
        }
        menu->setPosition(pointOf(setting, "icon_vec", n));
        menu->alignItemsHorizontallyWithPadding(kIconSpacing);
        menu->setTag(n);
        scrollView->addChild(menu, kIconZ);
        // Both vectors grow together, so the same index gives an icon and its menu.
        iconItems.push_back(icon);
        iconMenus.push_back(menu);
    }
}

void RPGMapLayer::buildParty() {
    members = PartyRow::build(this, {kPartyAt, kPartyGap, kPartyZ, true});
}

void RPGMapLayer::buildReturnButton() {
    engine::MenuItemSprite* back =
        MenuButton::item("rpg_turnback", [this](engine::Ref* sender) { backTapped(sender); });
    if (!back) {
        return;
    }
    back->setScale(kReturnScale);
    returnMenu = MenuButton::menuOf(back);
    returnMenu->alignItemsHorizontallyWithPadding(kReturnSpacing);
    returnMenu->setPosition(kReturnAt);
    addChild(returnMenu, kReturnZ);
}

// Returns null when the dialog cannot be made; the code that uses the three dialogs tests for
// that. Scale 0 is what hides a new dialog, since one without a size of its own gets x = 0 here.
RPGDialog* RPGMapLayer::buildDialog(const engine::ValueMap& setting, const char* textKey, int type, int z) {
    RPGDialog* dialog = RPGDialog::create();
    if (!dialog) {
        return nullptr;
    }
    dialog->setLabelString(text(setting, languageKey(textKey)));
    dialog->setPosition(-dialog->getContentSize().width, kDialogY);
    dialog->setScale(0.0f);
    dialog->setType(type);
    addChild(dialog, z);
    return dialog;
}

void RPGMapLayer::setAllMenuTouch() {
    for (ScrollMenu* menu : iconMenus) {
        menu->setMenuInMoving();
    }
}

void RPGMapLayer::startTimer() {
    // Clears the old count and schedule first, so a restart begins a full wait and leaves no
    // second timer running.
    stopTimer();
    schedule([this](float dt) { tickTime(dt); }, kIdleTick, "idle");
}

void RPGMapLayer::stopTimer() {
    idleTicks = 0;
    unschedule("idle");
}

void RPGMapLayer::tickTime(float) {
    // The count is raised before the test: tick 30 compares 30 > 30 and waits on, tick 31 passes.
    // The timer then stays off until animationDone() starts it again.
    if (++idleTicks > kIdleTicks) {
        stopTimer();
        startAnimation();
    }
}

void RPGMapLayer::startAnimation() {
    const int kind = Util::sharedUtil()->getRandInt(0, 3);
    float delay = 0.0f;
    for (ScrollMenuItemSprite* icon : iconItems) {
        // The delays add up along the row: the first icon starts at once, the second after 1.6 s,
        // the third after 3.2 s.
        icon->startWaitAnimation(delay, kind);
        delay += kWiggleStep;
    }
}

void RPGMapLayer::animationDone(int code) {
    // restartCode keeps its initial 0, so the ends of other icons' animations are ignored and do
    // not reset the wait.
    if (code == restartCode) {
        startTimer();
    }
}

// Called by the exits shortly before the scene is replaced. The layer's own actions and timers
// stop first, so none of them can reach the icons, menus and members while these are being ended.
void RPGMapLayer::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    stopTimer();
    for (ScrollMenu* menu : iconMenus) {
        menu->end();
    }
    for (ScrollMenuItemSprite* icon : iconItems) {
        icon->end();
    }
    for (BattlePlayerController* member : members) {
        member->end();
    }
    // The pointers are dropped once their nodes have ended, so later loops over these vectors find
    // nothing.
    iconMenus.clear();
    iconItems.clear();
    members.clear();
    for (RPGDialog* dialog : {iconDialog, shopDialog, returnDialog}) {
        if (dialog) {
            dialog->end();
        }
    }
    // The next map reads this in buildIcons() and shows its icons at full size without the pop-in.
    RPGGameSettings::sharedSettings()->mapVisited = true;
    GameSettings* settings = GameSettings::sharedSettings();
    // startSecond was taken in init(), so the time counted is the stay on this map.
    settings->updatePlayTime(static_cast<uint64_t>(startSecond), true, true);
    settings->updateAllTickData();
    Util::sharedUtil()->removeAllSpriteFrame();
}
