// The end of a battle: the victory with its rewards, the result screen and its level-up pages,
// and the game over.

#include "rpg/BattleLayer.h"

#include "core/AdController.h"
#include "core/LanguageFrame.h"
#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "core/SceneExit.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Blink.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/Repeat.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "rpg/BattleMonsterController.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattleResultStatus.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/RPGStatusDetail.h"
#include "rpg/RPGStatusSprite.h"
#include "story/RPGStoryCharaSprite.h"

#include <algorithm>
#include <cstdio>

namespace {

// Shared by the white flash of a victory and the black fade of a game over.
constexpr float kOverlayScale = 5.0f;
// Higher than every other layer used here, so the flash and the fade also cover the panels at 18.
constexpr int kOverlayZ = 20;

// Member panels from y = H - 140 down, 80 apart; the totals below them.
constexpr float kPanelTop = 140.0f;
constexpr float kPanelStep = 80.0f;
// Left of the screen's edge, where the panels wait until their start animations.
constexpr float kPanelStartX = -160.0f;
constexpr float kExpAbove = 20.0f;
constexpr float kCoinBelow = 30.0f;
constexpr int kPanelZ = 18;

constexpr float kPictureShare = 0.7f;
constexpr int kPictureZ = 2;
const engine::Vec2 kPageAt(320.0f, 0.0f);
// In front of the member's picture but behind the panels, which is why showLevelUpPage has to hide
// the panels first.
constexpr int kPageZ = 3;

constexpr float kHintInset = 10.0f;
constexpr float kHintY = 60.0f;
constexpr float kHintScale = 0.5f;
constexpr int kHintZ = 10;

const engine::Vec2 kGameOverAt(160.0f, 200.0f);
constexpr int kGameOverZ = 10;

// The largest 64-bit number has 20 digits, so 32 characters always hold it and its end mark.
std::string printed(unsigned long long n) {
    char text[32];
    std::snprintf(text, sizeof text, "%llu", n);
    return text;
}

// The room left is compared before adding, as the sum itself would wrap around. With a five below
// the maximum and b = 10, the result is the maximum, not 4.
uint64_t saturatingSum(uint64_t a, uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

} // namespace

// Built ahead of the victory with everything transparent or out of view. What can't be created
// stays null or out of resultPanels, and the later steps test for it.
void BattleLayer::setupResultUI() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if ((whiteOverlay = engine::Sprite::createWithSpriteFrameName("rpg_player_back_white"))) {
        whiteOverlay->setScale(kOverlayScale);
        whiteOverlay->setColor(engine::Color3B::WHITE);
        whiteOverlay->setPosition(win.width / 2, win.height / 2);
        whiteOverlay->setOpacity(0);
        whiteOverlay->setVisible(false);
        addChild(whiteOverlay, kOverlayZ);
    }
    // The cast drops any fraction of the height, so the panels stand on whole coordinates.
    const int top = static_cast<int>(win.height - kPanelTop);
    float y = static_cast<float>(top);
    for (int m = 0; m < partySize; ++m) {
        if (BattleResultStatus* panel = BattleResultStatus::create(m, 0)) {
            panel->setPosition(kPanelStartX, y);
            addChild(panel, kPanelZ);
            resultPanels.push_back(panel);
        }
        // The step is taken even if a panel could not be created, so the rows below keep their
        // places.
        y -= kPanelStep;
    }
    // This is where one more member panel would go. With a height of 480 and three members the
    // panels are at 340, 260 and 180, below is 100, the experience goes to 120 and the coins to
    // 70.
    const float below = static_cast<float>(top) - kPanelStep * static_cast<float>(partySize);
    if ((expPanel = BattleResultStatus::createExp())) {
        expPanel->setPosition(kPanelStartX, below + kExpAbove);
        addChild(expPanel, kPanelZ);
    }
    if ((coinPanel = BattleResultStatus::create())) {
        coinPanel->setPosition(kPanelStartX, below - kCoinBelow);
        addChild(coinPanel, kPanelZ);
    }
}

// ---- Victory ----

void BattleLayer::monsterDead(int) {
    finishGame();
}

// The first call wins, so the rewards are paid once. From here on finished also turns away
// attacks, specials, items and the member menu.
void BattleLayer::finishGame() {
    if (finished) {
        return;
    }
    finished = true;
    SoundController::stopBackgroundMusic();
    if (!whiteOverlay) {
        // Two flash times are the fade-in plus the hold, so without the overlay the victory comes
        // at the same moment.
        after(kFlashTime * 2, [this] { computeVictory(); });
        return;
    }
    whiteOverlay->setOpacity(0);
    whiteOverlay->setVisible(true);
    // computeVictory runs between the hold and the fade-out, while the screen is fully white, so
    // the change to the result screen is not seen happening.
    whiteOverlay->runAction(engine::Sequence::create(
        engine::FadeIn::create(kFlashTime), engine::DelayTime::create(kFlashTime),
        engine::CallFunc::create([this] { computeVictory(); }), engine::FadeOut::create(kFlashTime), nullptr));
}

// Pays out the coins, then the experience member by member, and saves both before the first tap is
// accepted. The level-up pages depend on this, as they read the saved records.
void BattleLayer::computeVictory() {
    AdController::sharedInstance()->showBanner();
    won = true;
    SoundController::startRPGFinishBGM();
    if (background) {
        background->setColor(backgroundColor);
    }
    if (frame) {
        frame->setVisible(false);
    }
    std::vector<int> living;
    for (BattlePlayerController* m : members) {
        m->setOpacity(0);
        m->setVisible(false);
        if (!m->isHPGaugeDead()) {
            living.push_back(m->getMember());
        }
    }
    // Without a monster both rewards are 0 and the result screen still runs.
    const uint64_t gold = monster ? monster->getParam().getGold() : 0;
    const uint64_t gainedExp = monster ? monster->getParam().getExp() : 0;
    if (monster) {
        monster->setVisible(false);
    }
    if (coinPanel && coinPanel->getValue()) {
        // Shows the monster's whole gold, even where the cap below keeps part of it from being
        // added.
        coinPanel->getValue()->setString(printed(gold));
    }

    RPGGameSettings* rpg = RPGGameSettings::sharedSettings();
    // The sum is saturated before the cap is applied: a wrapped sum would be a small number and
    // pass the cap as if it were right.
    rpg->setTmpCurrentCoins(std::min(saturatingSum(rpg->getTmpCurrentCoins(), gold), kCoinCap));
    rpg->writeSettingFile();

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The picture and the finishing voice belong to one random member with HP left. If nobody is
    // left, there is no picture and victoryMember keeps its earlier value.
    if (!living.empty()) {
        victoryMember = living[static_cast<size_t>(Util::sharedUtil()->getRandInt(0, static_cast<int>(living.size()) - 1))];
        if (RPGStoryCharaSprite* picture = RPGStoryCharaSprite::create(victoryMember)) {
            picture->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            picture->setPosition(win.width * kPictureShare, 0.0f);
            // The tag lets showLevelUpPage find the picture again, as no field keeps it.
            addChild(picture, kPictureZ, kPictureTag);
        }
    }

    levelUpPages.clear();
    // Passed by reference through all the calls below, so the level-up sound is added once however
    // many members rise.
    bool levelUpSoundLoaded = false;
    for (size_t i = 0; i < members.size(); ++i) {
        rewardMember(i, gainedExp, levelUpSoundLoaded);
    }
    // The dead come back to the map with 1 HP.
    for (const BattlePlayerController* m : members) {
        // Must follow the reward loop, which saves a dead member with 0 HP; this record then
        // replaces that one. Such a member gains no experience.
        if (m->getParam().getHP() == 0) {
            ParamInfo record = m->getParam();
            record.setHP(1);
            record.writeCharaParams();
        }
    }

    if (expPanel && expPanel->getValue()) {
        expPanel->getValue()->setString(printed(gainedExp));
    }
    if (coinPanel) {
        coinPanel->startAnimationForCoin();
    }
    if (expPanel) {
        expPanel->startAnimationForExp();
    }
    showTapHint();
    if (victoryMember >= 0) {
        // The delayed call takes a copy of the number and does not need the layer.
        const int m = victoryMember;
        after(kFinishVoiceDelay, [m] { VoiceController::startBattleFinishVoice(m, 0); });
    }
}

// Works on a copy of the member's record and writes it to the save at the end. The record the
// member fought with stays as it was.
void BattleLayer::rewardMember(size_t i, uint64_t gainedExp, bool& levelUpSoundLoaded) {
    const int member = members[i]->getMember();
    ParamInfo r = members[i]->getParam();
    if (r.getHP() > 0) {
        const uint64_t e = r.getExp() + gainedExp;
        // Threshold k is the experience of level k + 2; a level below 1 walks from the first.
        const std::vector<uint64_t>& table = r.getNextExpTable();
        // Level 1 starts at index 0 and level 5 at index 4, the threshold of the next level. A
        // level of 0 counts as 1, which keeps the subtraction from wrapping.
        const size_t from = std::max<uint32_t>(r.getLevel(), 1) - 1;
        uint32_t reached = 0;
        if (from + 1 < table.size()) {
            Util* util = Util::sharedUtil();
            for (size_t k = from; k < table.size(); ++k) {
                // The walk goes on past thresholds that were met, so several levels can be gained
                // at once. With thresholds 100, 250 and 500, a level 1 member going from 90 to 290
                // meets the first two and reaches level 3.
                if (table[k] > e) {
                    continue;
                }
                reached = static_cast<uint32_t>(k + 2);
                util->addRPGLevelUpVoice(member);
                if (!levelUpSoundLoaded) {
                    levelUpSoundLoaded = true;
                    util->addRPGLevelUpSE();
                }
            }
        }
        r.setExp(e);
        if (i < resultPanels.size()) {
            // The panel gets the record here, with the new experience but still the old level and
            // values.
            resultPanels[i]->setInfo(r);
            resultPanels[i]->startAnimation();
        }
        // A level that was reached is at least 2, so 0 can stand for no level-up.
        if (reached > 0) {
            r.setLevel(std::min(reached, r.getMaxLevel()));
            r.setLevelUp(true);
            ParamInfo next;
            next.initLevelUpParams(member, static_cast<int>(r.getLevel()));
            if (RPGStatusDetail* page = RPGStatusDetail::create(member)) {
                page->setPosition(kPageAt);
                page->setVisible(false);
                addChild(page, kPageZ);
                // Pages wait hidden in party order; resultTapped brings them up one tap at a time.
                levelUpPages.push_back(page);
                if (RPGStatusSprite* card = page->getCard()) {
                    ParamInfo gains;
                    // The gains are the difference between the old values and those of the new
                    // level, so they must be taken before levelUp changes r.
                    gains.diff(r, next);
                    card->setLevelUpUI(gains);
                }
            }
            // Outside the page's block, so the level is gained even if its page can't be created.
            r.levelUp(next);
        }
    }
    r.writeCharaParams();
}

void BattleLayer::showTapHint() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* hint = LanguageFrame::sprite("font_tap");
    if (hint) {
        hint->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        hint->setPosition(win.width - kHintInset, kHintY);
        hint->setScale(kHintScale);
        hint->setOpacity(0);
        addChild(hint, kHintZ, kHintTag);
    }
    // Taps are accepted only from the callback, once the hint has faded in. The callback tests the
    // hint itself, since addTouch is needed with or without it.
    play(hint, engine::Sequence::create(engine::DelayTime::create(kHintWait), engine::FadeIn::create(kHintFadeIn), nullptr),
         [this, hint] {
             if (hint) {
                 hint->runAction(engine::RepeatForever::create(engine::Blink::create(kHintBlink, 1)));
             }
             addTouch();
         });
}

// ---- Result taps ----

void BattleLayer::addTouch() {
    // Drops an earlier listener first; with two of them one tap could turn two pages.
    removeTouch();
    resultListener = engine::EventListenerTouchOneByOne::create();
    // A touch that resultTapped claims goes no further to the nodes below.
    resultListener->setSwallowTouches(true);
    resultListener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return resultTapped(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(resultListener, this);
}

void BattleLayer::removeTouch() {
    if (resultListener) {
        getEventDispatcher()->removeEventListener(resultListener);
        // Cleared so that a second call does nothing.
        resultListener = nullptr;
    }
}

bool BattleLayer::resultTapped() {
    // With two level-up pages the first two taps show them and the third leaves for the map; with
    // none the first tap leaves.
    if (resultPage < static_cast<int>(levelUpPages.size())) {
        showLevelUpPage();
        return true;
    }
    // Once the exit has begun, further taps are not claimed and can't start it again.
    if (leaving) {
        return false;
    }
    SceneExit exit;
    exit.curtain = SceneExit::Curtain::RPG;
    exit.end = [this] { replaceMapLayer(); };
    exit.leave(this, leaving);
    return true;
}

void BattleLayer::showLevelUpPage() {
    // Only the first page has to clear the result screen; by the later ones it is already hidden.
    if (resultPage == 0) {
        // The result screen gives way to the pages.
        for (BattlePlayerController* m : members) {
            m->setVisible(false);
        }
        for (BattleResultStatus* panel : resultPanels) {
            panel->setVisible(false);
        }
        // The picture is null when nobody was left to show, and the panels when they could not be
        // created. The casts let one list hold the different types.
        for (engine::Node* node : {getChildByTag(kPictureTag), static_cast<engine::Node*>(coinPanel),
                                   static_cast<engine::Node*>(expPanel)}) {
            if (node) {
                node->setVisible(false);
            }
        }
    }
    // A quick tap would otherwise let the last page's voice run into this one; -1 means none has
    // been started.
    if (levelUpVoice != -1) {
        VoiceController::stopVoice(levelUpVoice);
    }
    for (size_t k = 0; k < levelUpPages.size(); ++k) {
        levelUpPages[k]->setVisible(static_cast<int>(k) == resultPage);
    }
    RPGStatusDetail* page = levelUpPages[static_cast<size_t>(resultPage)];
    if (RPGStatusSprite* card = page->getCard()) {
        // As just saved: the new level, healed to its maximum.
        ParamInfo saved;
        // Read back from the save, where rewardMember wrote the raised record, as the page itself
        // carries only the member's number.
        saved.initCharaParams(page->getUnique());
        card->setParamInfo(saved);
        card->setNextUIVisible(false);
    }
    levelUpVoice = VoiceController::startBattleLevelupVoice(page->getUnique(), 0);
    SoundController::startSeLevelUp();
    // Raised last, because the steps above use it as the index of the current page. After the last
    // page it equals their count, which sends the next tap to the exit.
    ++resultPage;
}

// ---- Game over ----

void BattleLayer::gameOver() {
    // Later calls do nothing, so the music and the pictures start once.
    if (gameOverStarted) {
        return;
    }
    gameOverStarted = true;
    SoundController::startRPGGameOverBGM();
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("rpg_gameover");
    if (picture) {
        picture->setPosition(kGameOverAt);
        picture->setOpacity(0);
        addChild(picture, kGameOverZ);
    }
    // The picture rises while it fades in, as both moves share one Spawn, and then holds before
    // the black comes.
    play(picture,
         engine::Sequence::create(engine::Spawn::create(engine::FadeIn::create(kGameOverFadeIn),
                                                        engine::MoveBy::create(kGameOverFadeIn,
                                                                               engine::Vec2(0.0f, kGameOverRise)),
                                                        nullptr),
                                  engine::DelayTime::create(kGameOverHold), nullptr),
         [this] {
             const engine::Size win = engine::Director::getInstance()->getWinSize();
             engine::Sprite* black = engine::Sprite::createWithSpriteFrameName("rpg_player_back_white");
             if (black) {
                 black->setScale(kOverlayScale);
                 // The same white sprite as the victory flash; tinting multiplies its colour, so
                 // white turns black.
                 black->setColor(engine::Color3B::BLACK);
                 black->setPosition(win.width / 2, win.height / 2);
                 black->setOpacity(0);
                 addChild(black, kOverlayZ);
             }
             // The map replaces the battle only after the black has faded in and held, so the
             // change happens behind it.
             play(black,
                  engine::Sequence::create(engine::FadeIn::create(kBlackFadeIn), engine::DelayTime::create(kBlackHold),
                                           nullptr),
                  [this] { replaceMapLayer(); });
         });
}
