// The work scene's ordinary dogs, catches, coins and the bonus banner.
#include "main/WorkLayer.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/NumberLabel.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Blink.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Repeat.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "main/WorkCoinInfo.h"

#include <algorithm>

namespace {

constexpr int kCatchEffectZ = -2;
constexpr int kBurstZ = 2;
constexpr int kBonusBannerZ = 15;
constexpr float kBonusBannerScale = 0.8f;
// The bonus burst turns 45° four times in 2 s, reaching its size within the first 0.2 s.
constexpr float kBurstTurn = 0.5f;
constexpr float kBurstAngle = 45.0f;
constexpr int kBurstTurns = 4;
constexpr float kBurstGrow = 0.2f;
constexpr float kBurstScale = 3.5f;
constexpr float kBurstFade = 0.2f;
constexpr uint8_t kBurstOpacity = 96;

} // namespace

engine::FiniteTimeAction* WorkLayer::blinkTwice() {
    return engine::Repeat::create(engine::Blink::create(1.0f, 1), 2);
}

uint64_t WorkLayer::payOf(int bounty) const {
    const int bonus = resultDialog ? resultDialog->getBonus() : bonusFactor;
    return static_cast<uint64_t>(std::max(bounty, 0)) * static_cast<uint64_t>(std::max(bonus, 0));
}

void WorkLayer::catTick(float) {
    if (ended || leaving || isMenuDialogShowing()) {
        return;
    }
    Util* util = Util::sharedUtil();
    const int kind = util->getRandInt(0, kRareOdds - 1) == 0 ? util->getRandInt(CatSprite::kFirstRareKind, kKinds)
                                                             : util->getRandInt(lowestKind, highestKind);
    CatSprite* dog = CatSprite::create(kind);
    if (dog == nullptr) {
        return;
    }
    dog->setBounty(bountyOf(kind));
    const int z = dog->startAction();
    addChild(dog, z);
}

void WorkLayer::catTouched(const engine::Vec2& location, int bounty, int kind) {
    if (ended) {
        return;
    }
    if (kind >= 0 && static_cast<size_t>(kind) < caughtFlags.size()) {
        caughtFlags[static_cast<size_t>(kind)] = 1;
    }
    Util* util = Util::sharedUtil();
    GameSettings* settings = GameSettings::sharedSettings();
    const uint64_t pay = payOf(bounty);
    if (feverRunning) {
        // Paid through the result.
        feverSum = util->checkNumber(feverSum + pay);
        ++feverCount;
    } else {
        addEffect("catParticle.plist", location, kCatchEffectZ);
        restartCoinParticles();
        settings->setTmpNumOfCoins(util->checkNumber(settings->getTmpNumOfCoins() + pay));
        showCoins();
        settings->setTmpMaxCoins(util->checkNumber(settings->getTmpMaxCoins() + pay));
        gainedLabel->setString("+" + std::to_string(pay));
        startBlinkGetCoinLabel();
    }
    settings->setNumOfCats(util->checkDoubleNumber(settings->getNumOfCats() + 1));
}

void WorkLayer::showCoins() {
    coinLabel->setString(Util::sharedUtil()->formatNumber(GameSettings::sharedSettings()->getTmpNumOfCoins()));
    coinLabel->startCoinAnimation();
}

void WorkLayer::restartCoinParticles() {
    if (coinParticles) {
        coinParticles->stopSystem();
        coinParticles->resetSystem();
    }
}

void WorkLayer::startBlinkGetCoinLabel() {
    gainedLabel->stopAllActions();
    gainedLabel->setVisible(true);
    gainedLabel->runAction(engine::Sequence::create(blinkTwice(), engine::Hide::create(), nullptr));
}

void WorkLayer::playBanner(const Banner& banner, engine::FiniteTimeAction* steps, std::function<void()> done) {
    auto* finish = engine::CallFunc::create([this, tag = banner.tag, done] {
        if (ended) {
            return;
        }
        removeChildByTag(tag);
        done();
    });
    engine::Sprite* caption = LanguageFrame::sprite(banner.frame);
    if (caption == nullptr) {
        runAction(engine::Sequence::create(engine::DelayTime::create(steps->getDuration()), finish, nullptr));
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    caption->setPosition(win.width / 2, win.height / 2);
    caption->setScale(banner.scale);
    caption->setOpacity(banner.opacity);
    addChild(caption, banner.z, banner.tag);
    caption->runAction(engine::Sequence::create(steps, finish, nullptr));
}

void WorkLayer::startBonusLabel() {
    bonusBannerRunning = true;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* burst = engine::Sprite::createWithSpriteFrameName("work_syutyu")) {
        burst->setPosition(win.width * 0.5f, win.height * 0.56f);
        burst->setScale(0.0f);
        burst->setOpacity(kBurstOpacity);
        addChild(burst, kBurstZ, kBurstTag);
        burst->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::Repeat::create(engine::RotateBy::create(kBurstTurn, kBurstAngle), kBurstTurns),
                                  engine::ScaleTo::create(kBurstGrow, kBurstScale), nullptr),
            engine::FadeOut::create(kBurstFade), engine::RemoveSelf::create(), nullptr));
    }
    playBanner({"font_bonustime", kBonusBannerTag, kBonusBannerZ, 0.0f, 255},
               engine::Sequence::create(engine::ScaleTo::create(kBannerGrow, kBonusBannerScale),
                                        engine::DelayTime::create(kBannerHold), blinkTwice(), nullptr),
               [this] {
                   bonusBannerRunning = false;
                   if (coinIcon) {
                       coinIcon->startBlinkAnimation();
                   }
                   if (doublePayMark) {
                       doublePayMark->setVisible(true);
                   }
               });
}
