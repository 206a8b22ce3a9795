// The battle's set-up, its rules, the escape, the settings dialog and leaving.

#include "rpg/BattleLayer.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/RPGGameSettings.h"
#include "core/SceneExit.h"
#include "core/ScreenShare.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "rpg/BattleItemTable.h"
#include "rpg/BattleMenuDialog.h"
#include "rpg/BattleMonsterController.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/BattleResultStatus.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/CutinParticle.h"
#include "rpg/RPGData.h"
#include "rpg/RPGDialog.h"
#include "rpg/RPGMapLayer.h"
#include "rpg/RPGShopDialog.h"

#include <algorithm>
#include <climits>

namespace {

constexpr float kBackgroundTint = 0.3f;
constexpr int kBackgroundZ = -5;

const engine::Vec2 kMonsterAt(160.0f, 300.0f);
constexpr int kActorZ = 3;
const engine::Vec2 kFrameAt(160.0f, -30.0f);
constexpr int kFrameZ = -1;

// The party stands along y 100 from x 55, each member 5 past the last one's body.
constexpr float kPartyX = 55.0f;
constexpr float kPartyY = 100.0f;
constexpr float kPartyGap = 5.0f;
constexpr float kBodyUnused = 200.0f;
const engine::Vec2 kMenuPosition(55.0f, 100.0f);
constexpr int kCutinZ = 7;

constexpr float kOverlayScale = 5.0f;
constexpr uint8_t kDarkOpacity = 128;
constexpr int kDarkZ = 6;

constexpr float kCommandScale = 0.4f;
constexpr float kCommandCaptionScale = 0.8f;
const engine::Vec2 kCaptionShare(0.51f, 0.48f);
constexpr float kCommandSpacing = 10.0f;
const engine::Vec2 kAttackAt(250.0f, 190.0f);
const engine::Vec2 kEscapeAt(60.0f, 190.0f);
const engine::Vec2 kBackAt(55.0f, 190.0f);
constexpr int kCommandZ = 5;

constexpr float kTurnLabelScale = 0.7f;
constexpr int kTurnLabelZ = 10;
constexpr int kTurnBarZ = 9;

constexpr float kPagerScale = 0.5f;
constexpr float kPagerInset = 5.0f;
constexpr float kPagerY = 20.0f;
const engine::Vec2 kBackPageAt(120.0f, 20.0f);
constexpr int kPagerZ = 2;

constexpr float kBannerScale = 0.4f;
const engine::Vec2 kBannerAt(160.0f, 460.0f);
constexpr int kBannerZ = 11;
constexpr float kConfigScale = 0.4f;
constexpr int kConfigZ = 11;

constexpr int kSettingsZ = 20;
constexpr int kItemListZ = 12;
constexpr int kPopupZ = 13;
constexpr float kPopupY = 240.0f;

engine::Color3B tinted(const engine::Color3B& c, float share) {
    return engine::Color3B(static_cast<uint8_t>(c.r * share), static_cast<uint8_t>(c.g * share),
                           static_cast<uint8_t>(c.b * share));
}

// The kinds a member's hit effect can play: the monsters' attacks.
bool isMonsterAttackKind(int kind) {
    // Kind 7 is left out on purpose of the range, so fightingKind replaces it as it does a
    // negative kind or one above 12.
    return (kind >= 0 && kind <= 6) || (kind >= 8 && kind <= 12);
}

} // namespace

// The tag is how other code finds the battle in the running scene; the item buttons look it up
// this way. If the layer can't be created, the scene is returned without it.
engine::Scene* BattleLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (BattleLayer* layer = create()) {
        scene->addChild(layer, 1, SceneTag::Battle);
    }
    return scene;
}

bool BattleLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Loaded before setupMainUI, which creates its sprites by frame name.
    Util::sharedUtil()->addRPGMainFrame();
    // Kept until end(), which hands it to the play-time count.
    startSecond = GameSettings::sharedSettings()->getSecound();
    setupMainUI();
    setupResultUI();
    // Commands and member buttons start out hidden; the first turn begins only once the scene
    // transition is over.
    setEnableUI(false);
    setEnablePager(false);
    return true;
}

void BattleLayer::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    busy = true;
    // A party saved with nobody alive has nobody to give commands to.
    if (order.empty()) {
        gameOver();
    } else {
        startPlayerTurnLabel();
    }
}

// ---- Set-up ----

engine::Sprite* BattleLayer::addSprite(const std::string& frameName, const engine::Vec2& at, float scale, int z) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    if (sprite) {
        sprite->setPosition(at);
        sprite->setScale(scale);
        addChild(sprite, z);
    }
    return sprite;
}

void BattleLayer::setupMainUI() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Limits a stored party size to what the battle can hold before it sizes lists and drives
    // loops.
    partySize = std::clamp(RPGGameSettings::sharedSettings()->getNumOfCharactors(), 0, kMaxParty);
    specialSoundLoaded.assign(static_cast<size_t>(partySize), false);

    // The monster is chosen before the rest because its kind decides both which sounds are loaded
    // and which hit effect the members are built with.
    const std::pair<int, int> chosen = computeMonsterNumber();
    const bool third = partySize == kMaxParty;
    Util* util = Util::sharedUtil();
    if (third) {
        util->addRPGVodVoice();
    }
    util->addRPGMonsterSE(chosen.second, third);

    if ((monster = BattleMonsterController::create(chosen.first))) {
        monster->setPosition(kMonsterAt);
        monster->startWaitAnimation();
        addChild(monster, kActorZ);
    }
    if ((frame = addSprite("rpg_waku", kFrameAt, 1.0f, kFrameZ))) {
        frame->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    }
    buildMembers(chosen.second);
    // Needs the finished members. onEnterTransitionDidFinish later reads an empty order as a party
    // with nobody alive.
    computePlayerSequence();
    for (int m = 0; m < partySize; ++m) {
        if (CutinParticle* cutin = CutinParticle::create(m)) {
            addChild(cutin, kCutinZ);
            cutins.push_back(cutin);
        }
    }
    if ((darkOverlay = addSprite("rpg_player_back_white", engine::Vec2(win.width / 2, win.height / 2), kOverlayScale,
                                 kDarkZ))) {
        darkOverlay->setColor(engine::Color3B::BLACK);
        darkOverlay->setOpacity(kDarkOpacity);
        darkOverlay->setVisible(false);
    }
    buildCommandButtons();
    buildTurnLabels();
    buildPagers();
    if ((skillBanner = addSprite("rpg_skill", kBannerAt, kBannerScale, kBannerZ))) {
        skillBanner->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        skillBanner->setVisible(false);
    }
    if (engine::MenuItemSprite* config =
            MenuButton::item("rpg_btnConfig", [this](engine::Ref* sender) { menuTapped(sender); })) {
        config->setScale(kConfigScale);
        configMenu = MenuButton::menuOf(config);
        configMenu->setPosition(win.width * 0.84f, win.height * 0.96f);
        addChild(configMenu, kConfigZ);
    }
    buildDialogs();
}

// Draws the monster for the current stage and returns its id and attack kind. It also adds the
// background that comes with the chosen record, so a second call would add a second background.
std::pair<int, int> BattleLayer::computeMonsterNumber() {
    const engine::ValueMap data = RPGData::read(kMonsterFile);
    // Stage levels count from 1, the stages in the records from 0.
    const int stage = RPGGameSettings::sharedSettings()->getCurrentStageLevel() - 1;
    const std::vector<MonsterEntry> entries = monstersOfStage(data, stage);
    const int64_t total = entries.empty() ? 0 : entries.back().weightSum;
    // The sum is 64 bits wide, the draw only an int, so the upper end is held between 0 and
    // INT_MAX.
    const int r = Util::sharedUtil()->getRandInt(0, static_cast<int>(std::clamp<int64_t>(total, 0, INT_MAX)));
    const MonsterEntry* chosen = pickMonster(entries, r);

    // Used when the stage has no records, or when none of them reaches the drawn number.
    const MonsterEntry fallback{kDefaultMonster, kDefaultBackground, kDefaultKind, 0};
    const MonsterEntry& entry = chosen ? *chosen : fallback;
    if ((background = engine::Sprite::createWithSpriteFrameName(entry.background))) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        background->setPosition(win.width / 2, win.height / 2);
        // The untinted colour is stored before the tint is applied, since it can't be recovered
        // from the darkened one.
        backgroundColor = background->getColor();
        background->setColor(tinted(backgroundColor, kBackgroundTint));
        addChild(background, kBackgroundZ);
    }
    return {entry.id, fightingKind(entry.kind)};
}

// Collects the records of one stage in file order. Each entry holds the sum of the weights up to
// and including its own, which is the form pickMonster needs.
std::vector<BattleLayer::MonsterEntry> BattleLayer::monstersOfStage(const engine::ValueMap& data, int stage) {
    std::vector<MonsterEntry> entries;
    int64_t sum = 0;
    const int count = RPGData::count(data);
    for (int n = 0; n < count; ++n) {
        if (RPGData::integer(data, RPGData::key("stage", n)) != stage) {
            continue;
        }
        sum += RPGData::integer(data, RPGData::key("appear", n));
        // find() is used because the map is const; a record without a background gets an empty
        // name.
        const auto back = data.find(RPGData::key("back", n));
        entries.push_back({RPGData::integer(data, RPGData::key("monster", n)),
                           back == data.end() ? std::string() : back->second.asString(),
                           RPGData::integer(data, RPGData::key("part_num", n)), sum});
    }
    return entries;
}

// Takes the first entry whose running sum reaches `r`. With weights 30 and 70 the sums are 30 and
// 100: a draw of 30 picks the first entry, 31 the second. The result points into `entries`, so it
// is valid only while that list exists unchanged.
const BattleLayer::MonsterEntry* BattleLayer::pickMonster(const std::vector<MonsterEntry>& entries, int64_t r) {
    for (const MonsterEntry& entry : entries) {
        if (entry.weightSum >= r) {
            return &entry;
        }
    }
    return nullptr;
}

int BattleLayer::fightingKind(int kind) {
    // Any other kind's hit on a member would never end, or end as a cure that is never applied.
    return isMonsterAttackKind(kind) ? kind : kDefaultKind;
}

// Places the members from left to right, each starting where the one before it ends. A member that
// can't be created is skipped and takes up no room.
void BattleLayer::buildMembers(int hitKind) {
    float x = kPartyX;
    for (int m = 0; m < partySize; ++m) {
        BattlePlayerController* member = BattlePlayerController::create(m, 0, kBodyUnused, hitKind);
        if (!member) {
            continue;
        }
        member->setPosition(x, kPartyY);
        member->setBasePosition();
        member->setMenuPosition(kMenuPosition);
        member->addTouch();
        addChild(member, kActorZ);
        members.push_back(member);
        const BattlePlayerSprite* body = member->getBody();
        const float bodyWidth = body ? body->getContentSize().width * body->getScaleX() : 0.0f;
        // Cut to a whole unit: from x 55, a body 40.6 wide puts the next member at 100, not 100.6.
        // A member without a body counts as 0 wide, which leaves just the gap of 5.
        x = static_cast<float>(static_cast<int>(x + kPartyGap + bodyWidth));
    }
}

void BattleLayer::buildCommandButtons() {
    // Builds one button in a menu of its own and returns null if its picture is missing, so the
    // menu fields are tested wherever they are used.
    const auto command = [this](const char* frameName, const char* caption, const engine::Vec2& at,
                                void (BattleLayer::*tapped)(engine::Ref*)) -> engine::Menu* {
        engine::MenuItemSprite* item =
            MenuButton::item(frameName, [this, tapped](engine::Ref* sender) { (this->*tapped)(sender); });
        if (!item) {
            return nullptr;
        }
        item->setScale(kCommandScale);
        if (caption) {
            const engine::Size size = item->getContentSize();
            MenuButton::addCaption(item, LanguageFrame::name(caption), kCommandCaptionScale,
                                   engine::Vec2(size.width * kCaptionShare.x, size.height * kCaptionShare.y));
        }
        engine::Menu* menu = MenuButton::menuOf(item);
        menu->alignItemsHorizontallyWithPadding(kCommandSpacing);
        menu->setAnchorPoint(engine::Vec2::ZERO);
        menu->setPosition(at);
        addChild(menu, kCommandZ);
        return menu;
    };
    attackMenu = command("rpg_btnAttack", "rpg_font_attack", kAttackAt, &BattleLayer::attackTapped);
    escapeMenu = command("rpg_btnCancel", "rpg_font_escape", kEscapeAt, &BattleLayer::escapeTapped);
    if ((backMenu = command("rpg_turnback", nullptr, kBackAt, &BattleLayer::backTapped))) {
        backMenu->setVisible(false);
    }
}

// Labels start hidden and bars start at scale 0, so nothing of them shows until a turn is
// announced.
void BattleLayer::buildTurnLabels() {
    const engine::Vec2 right(480.0f, 240.0f);
    const engine::Vec2 left(-160.0f, 240.0f);
    if ((playerTurnLabel = addSprite("rpg_player_turn", right, kTurnLabelScale, kTurnLabelZ))) {
        playerTurnLabel->setVisible(false);
    }
    playerTurnBar = addSprite("rpg_player_turn_outer", right, 0.0f, kTurnBarZ);
    if ((enemyTurnLabel = addSprite("rpg_enemy_turn", left, kTurnLabelScale, kTurnLabelZ))) {
        enemyTurnLabel->setVisible(false);
    }
    enemyTurnBar = addSprite("rpg_enemy_turn_outer", right, 0.0f, kTurnBarZ);
}

// The page and settings buttons are scaled themselves: a scaled menu (window-sized) would scale
// about the window's centre and carry its button off the screen.
void BattleLayer::buildPagers() {
    const int width = static_cast<int>(engine::Director::getInstance()->getWinSize().width);
    if (engine::MenuItemSprite* next =
            MenuButton::item("btnPager", [this](engine::Ref* sender) { nextPageTapped(sender); })) {
        next->setScale(kPagerScale);
        nextPageMenu = MenuButton::menuOf(next);
        // At scale 0.5 a quarter of the unscaled width is half of the drawn one. In a window 320
        // wide, a picture 60 wide is centred at 300 and its right edge lies at 315, 5 from the
        // border.
        nextPageMenu->setPosition(width - next->getContentSize().width * 0.25f - kPagerInset, kPagerY);
        addChild(nextPageMenu, kPagerZ);
    }
    if (engine::MenuItemSprite* back =
            MenuButton::mirroredItem("btnPager", [this](engine::Ref* sender) { backPageTapped(sender); })) {
        back->setScale(kPagerScale);
        backPageMenu = MenuButton::menuOf(back);
        backPageMenu->setPosition(kBackPageAt);
        addChild(backPageMenu, kPagerZ);
    }
}

// The item list has to exist before the item-use dialog, which takes its second text from it.
void BattleLayer::buildDialogs() {
    if ((settingsDialog = BattleMenuDialog::create())) {
        settingsDialog->closeDialog();
        addChild(settingsDialog, kSettingsZ);
    }
    if ((itemList = BattleItemTable::create())) {
        addChild(itemList, kItemListZ);
    }
    // Both pop-ups wait off the left edge at scale 0.
    const auto park = [](engine::Node* dialog) {
        // The position is worked out before the scale is set to 0; the other way round, the offset
        // would be 0 and the dialog would wait at the edge itself. A dialog 280 wide at scale 1 is
        // parked at x -280.
        dialog->setPosition(-dialog->getContentSize().width * dialog->getScale(), kPopupY);
        dialog->setScale(0.0f);
    };
    if ((itemUseDialog = RPGShopDialog::create())) {
        if (itemList) {
            itemUseDialog->setSecLabelString(itemList->getUseText());
        }
        park(itemUseDialog);
        addChild(itemUseDialog, kPopupZ);
    }
    if ((escapeDialog = RPGDialog::create())) {
        engine::ValueMap setting = RPGData::read(kSettingFile);
        escapeDialog->setLabelString(setting[LanguageFrame::name("dialog_escape")].asString());
        park(escapeDialog);
        addChild(escapeDialog, kPopupZ);
    }
}

// ---- Rules ----

int BattleLayer::computeDamage(int attack, int defence, int luck) {
    const int v = attack / 2 - defence / 4;
    if (v > 0) {
        return v;
    }
    return Util::sharedUtil()->getRandInt(0, luck) == luck ? 0 : 1;
}

// A tenth of the damage but at least 1: damage 5 gives 1, 10 gives 1 and 37 gives 3.7.
float BattleLayer::computeSP(int damage) {
    return static_cast<float>(damage < 10 ? 1.0 : damage * 0.1);
}

// Rebuilds the acting order from the living members, fastest first, and returns how many there
// are. `order` holds member numbers, not pointers.
int BattleLayer::computePlayerSequence() {
    std::vector<BattlePlayerController*> living;
    for (BattlePlayerController* member : members) {
        if (!member->isHPGaugeDead()) {
            living.push_back(member);
        }
    }
    // A stable sort keeps members of equal speed in party order, so a tie is settled the same way
    // each time.
    std::stable_sort(living.begin(), living.end(), [](const BattlePlayerController* a, const BattlePlayerController* b) {
        return a->getParam().getSpeed() > b->getParam().getSpeed();
    });
    order.clear();
    for (const BattlePlayerController* member : living) {
        order.push_back(member->getMember());
    }
    return static_cast<int>(order.size());
}

// ---- Helpers ----

BattlePlayerController* BattleLayer::memberAt(int index) const {
    return index >= 0 && index < static_cast<int>(members.size()) ? members[static_cast<size_t>(index)] : nullptr;
}

// Runs on the layer itself, so the stopAllActions() in end() cancels a callback still waiting, and
// pausing the director holds it back.
void BattleLayer::after(float seconds, std::function<void()> then) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then)),
                                       nullptr));
}

// Runs a motion and then the callback. A missing sprite must not stall the battle, so in that case
// the callback still comes after the motion's own length.
void BattleLayer::play(engine::Node* node, engine::FiniteTimeAction* motion, std::function<void()> then) {
    if (node) {
        node->runAction(engine::Sequence::create(motion, engine::CallFunc::create(std::move(then)), nullptr));
    } else {
        after(motion->getDuration(), std::move(then));
    }
}

void BattleLayer::setCommandsVisible(bool on) {
    for (engine::Menu* menu : {attackMenu, escapeMenu}) {
        if (menu) {
            menu->setVisible(on);
        }
    }
}

// Defeated members are skipped and keep their state. The tint is stopped before it may start
// again, so repeated calls with `true` don't pile up animations.
void BattleLayer::setMemberButtons(bool on) {
    for (BattlePlayerController* member : members) {
        if (member->isHPGaugeDead()) {
            continue;
        }
        member->setButtonUIVisible(on);
        if (BattlePlayerBack* back = member->getBack()) {
            back->stopTintAnimation();
            if (on) {
                back->startTintAnimation();
            }
        }
    }
}

void BattleLayer::setEnableUI(bool on) {
    setCommandsVisible(on);
    for (BattlePlayerController* member : members) {
        if (BattlePlayerSprite* body = member->getBody()) {
            // The touch lock is released even when the controls are being switched off.
            body->setTouchLock(false);
        }
    }
    setMemberButtons(on);
}

// Writes each member's values from a copy. A defeated member is stored with 1 HP, while the actor
// in the battle keeps its 0.
void BattleLayer::saveMembers() {
    for (const BattlePlayerController* member : members) {
        ParamInfo record = member->getParam();
        if (record.getHP() == 0) {
            record.setHP(1);
        }
        record.writeCharaParams();
    }
}

// The game level only goes up: clearing stage 2 at level 3 leaves 3, clearing stage 4 makes it 4.
// Both updateItemList and end() may call this for the same victory; the second call stores the
// same values.
void BattleLayer::writeStageClear() {
    RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
    const int stage = rpg->getCurrentStageLevel();
    FileController::setRPGStageLevel(stage, 1);
    if (rpg->getGameLevel() < stage) {
        rpg->setGameLevel(stage);
    }
}

// ---- Escape ----

void BattleLayer::escapeTapped(engine::Ref*) {
    if (escapeDialog && !escapeDialog->isAnimating()) {
        escapeDialog->showDialog();
    }
}

void BattleLayer::escapeOKTapped() {
    // `finished` blocks a second confirmation during the fade. A battle already lost, or an open
    // settings dialog, blocks the escape as well.
    if (finished || gameOverStarted || (settingsDialog && settingsDialog->isVisible())) {
        return;
    }
    finished = true;
    SoundController::startSeEscape();
    const auto leave = [this] {
        // Saving comes first, because replaceMapLayer calls end(), which empties the member list.
        saveMembers();
        replaceMapLayer();
    };
    if (whiteOverlay) {
        // Made fully transparent before it is shown, so the fade starts from nothing instead of a
        // white flash.
        whiteOverlay->setOpacity(0);
        whiteOverlay->setVisible(true);
    }
    // play() copes with a missing overlay, so the party still leaves after the same delay.
    play(whiteOverlay, engine::FadeIn::create(kEscapeFade), leave);
}

// ---- Settings and sharing ----

void BattleLayer::menuTapped(engine::Ref*) {
    if (gameOverStarted || !settingsDialog || settingsDialog->isVisible()) {
        return;
    }
    SoundController::rpgSelectTapped();
    // Every sequence of the scene stands still until the dialog closes; touches still come.
    engine::Director::getInstance()->pause();
    if (configMenu) {
        configMenu->setVisible(false);
    }
    settingsDialog->showDialog();
}

// Undoes menuTapped: resumes the director, brings the settings button back and closes the dialog.
// The director is resumed only if it is paused, so a further call does no harm.
void BattleLayer::menuCloseTapped() {
    engine::Director* director = engine::Director::getInstance();
    if (director->isPaused()) {
        director->resume();
    }
    if (configMenu) {
        configMenu->setVisible(true);
    }
    if (settingsDialog) {
        settingsDialog->closeDialog();
    }
}

// Switching off also has to end the music and voices that are already playing; switching on starts
// the battle music again.
void BattleLayer::volumeTapped(int on) {
    GameSettings* settings = GameSettings::sharedSettings();
    if (on) {
        settings->setSound(true);
        SoundController::rpgSelectTapped();
        SoundController::startRPGBattleBGM();
    } else {
        settings->setSound(false);
        SoundController::stopBackgroundMusic();
        VoiceController::stopAllVoice();
    }
}

// The callback lets the sharing step take the settings dialog off the screen and bring it back.
// showFacebook is posted in the same way.
void BattleLayer::twitterTapped() {
    SoundController::rpgSelectTapped();
    ScreenShare::post(this, &SocialController::showTwitter, Util::sharedUtil()->getSNSRPGWords(),
                      [this](bool shown) { settingsDialog->setVisible(shown); });
}

void BattleLayer::facebookTapped() {
    SoundController::rpgSelectTapped();
    ScreenShare::post(this, &SocialController::showFacebook, Util::sharedUtil()->getSNSRPGWords(),
                      [this](bool shown) { settingsDialog->setVisible(shown); });
}

// Passes on the text alone, so the dialog's visibility is left as it is.
void BattleLayer::lineTapped() {
    SoundController::rpgSelectTapped();
    SocialController::showLine(Util::sharedUtil()->getSNSRPGWords());
}

// ---- Saving and leaving ----

void BattleLayer::updateItemList() {
    if (won) {
        // The records predate the victory's saved level-ups; what end() will add is the clear.
        writeStageClear();
    } else if (!gameOverStarted) {
        saveMembers();
    }
    if (itemList) {
        itemList->updateItemList();
    }
}

// Shuts the battle down once; later calls return at the flag. Actions, timers and touches are
// stopped first, so that nothing can start a new step while the parts are being ended one by one.
void BattleLayer::end() {
    if (ended) {
        return;
    }
    ended = true;
    stopAllActions();
    unscheduleAllCallbacks();
    removeTouch();
    if (engine::Node* hint = getChildByTag(kHintTag)) {
        hint->stopAllActions();
        hint->unscheduleAllCallbacks();
    }
    for (BattlePlayerController* member : members) {
        member->end();
    }
    for (BattleResultStatus* panel : resultPanels) {
        panel->end();
    }
    // A cut-in still running would report into a scene that is leaving.
    for (CutinParticle* cutin : cutins) {
        cutin->stopAllActions();
    }
    if (settingsDialog) {
        settingsDialog->end();
    }
    if (escapeDialog) {
        escapeDialog->end();
    }
    if (itemList) {
        itemList->updateItemList();
        itemList->end();
    }
    if (itemUseDialog) {
        itemUseDialog->end();
    }
    if (monster) {
        monster->end();
    }
    for (BattleResultStatus* panel : {coinPanel, expPanel}) {
        if (panel) {
            panel->end();
        }
    }
    // These lists hold plain pointers to nodes, so clearing them destroys no node. It must follow
    // the loops above, which still need them.
    members.clear();
    cutins.clear();
    resultPanels.clear();
    levelUpPages.clear();
    order.clear();
    pagerList.clear();

    if (won) {
        writeStageClear();
    }
    SoundController::stopBackgroundMusic();
    GameSettings* settings = GameSettings::sharedSettings();
    settings->updatePlayTime(static_cast<uint64_t>(startSecond), true, true);
    settings->updateAllTickData();
    Util* util = Util::sharedUtil();
    // Frames are released last, after the actors and dialogs that use them have been ended.
    util->removeRPGMainFrame();
    util->removeAllSpriteFrame();
}

void BattleLayer::replaceMapLayer() {
    // Must come before the map scene is created: end() stores the stage clear and removes the
    // sprite frames, which would otherwise also take away frames the new scene had just loaded.
    end();
    SceneExit::replaceThroughWhite(RPGMapLayer::createScene(), kMapFade);
}
