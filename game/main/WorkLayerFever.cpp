// The work scene's fever, its result and the reward video that shortens its wait.
#include "main/WorkLayer.h"

#include "core/AdController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/Shake.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Repeat.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "main/WorkVodSprite.h"

#include <algorithm>

namespace {

constexpr int kFeverBannerZ = 11;
constexpr int kWoofZ = 15;
constexpr float kFeverBannerScale = 0.76f;
// The background shakes a little longer than the fever lasts.
constexpr float kShakeTime = 32.0f;
constexpr float kShakeStrength = 2.0f;

// The fever's three modes: how long a dog takes to cross, and how often a column comes.
struct FeverMode {
    int runTime;
    float interval;
};
constexpr FeverMode kModes[] = {{4, 0.5f}, {3, 0.5f}, {2, 0.4f}};

// The woof marks, each pulsing for ever between two scales.
struct WoofMark {
    engine::Vec2 at;
    float from;
    float to;
    float step;
};
constexpr WoofMark kWoofSteps[WorkLayer::kWoofMarks] = {
    {{40, 400}, 0.6f, 0.8f, 0.4f}, {{100, 340}, 0.4f, 0.6f, 0.3f}, {{180, 370}, 0.5f, 0.7f, 0.4f},
    {{260, 420}, 0.5f, 0.7f, 0.5f}, {{280, 320}, 0.6f, 0.8f, 0.6f},
};

} // namespace

void WorkLayer::startFeverTime() {
    // While a video is pending its outcome would restart the wait display over the fever's count.
    if (ended || feverRunning || leaving || bonusBannerRunning || videoPending) {
        return;
    }
    feverFinished = false;
    feverSum = 0;
    feverCount = 0;
    feverRunning = true;
    setMenusVisible(false);
    if (bonusVisit && heroine) {
        heroine->stopAnimation();
        heroine->setStopped(true);
        heroine->setVisible(false);
    }
    stopCatTimer();
    if (feverButton) {
        feverButton->updateLabel(WorkFeverSprite::kFeverSeconds);
    }
    playBanner({"font_workfevertime", kFeverBannerTag, kFeverBannerZ, 0.0f, 0},
               engine::Sequence::create(engine::Spawn::create(engine::ScaleTo::create(kBannerGrow, kFeverBannerScale),
                                                              engine::FadeIn::create(kBannerGrow), nullptr),
                                        engine::DelayTime::create(kBannerHold), blinkTwice(), nullptr),
               [this] { feverBannerDone(); });
}

void WorkLayer::feverBannerDone() {
    if (feverButton) {
        feverButton->startFever();
    }
    startShakeAnimation();
    Util* util = Util::sharedUtil();
    feverDirection = util->getRandInt(0, 1);
    const FeverMode& mode = kModes[util->getRandInt(0, 2)];
    feverRunTime = mode.runTime;
    schedule(schedule_selector(WorkLayer::startCatFever), mode.interval);
}

void WorkLayer::startShakeAnimation() {
    // The ordinary dogs make way for the fever's.
    for (CatSprite* dog : dogs()) {
        dog->finishGame();
    }
    for (int i = 0; i < kWoofMarks; ++i) {
        engine::Sprite* woof = LanguageFrame::sprite("font_wan");
        if (woof == nullptr) {
            continue;
        }
        const WoofMark& mark = kWoofSteps[i];
        woof->setPosition(mark.at);
        woof->setScale(0.0f);
        addChild(woof, kWoofZ, kWoofTag + i);
        woof->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(mark.step, mark.from), engine::ScaleTo::create(mark.step, mark.to), nullptr)));
    }
    if (background) {
        background->runAction(Shake::actionWithDuration(kShakeTime, kShakeStrength));
    }
}

void WorkLayer::startCatFever(float) {
    if (ended) {
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    Util* util = Util::sharedUtil();
    // A column from the middle down, each dog half its height below the one before.
    int y = static_cast<int>(win.height * 0.5f);
    for (int i = 0; i < kFeverColumn; ++i) {
        const int kind = util->getRandInt(lowestKind, highestKind);
        CatSprite* dog = CatSprite::create(kind);
        if (dog == nullptr) {
            continue;
        }
        dog->setBounty(bountyOf(kind));
        dog->startFeverTime(static_cast<float>(feverRunTime), y, feverDirection);
        addChild(dog, CatSprite::kBaseZ);
        y = static_cast<int>(y - dog->getContentSize().height * dog->getScaleY() * 0.5f);
    }
}

void WorkLayer::endFeverTime() {
    if (ended || !feverRunning || feverFinished) {
        return;
    }
    // The dogs still running are left to finish their run; taps on them catch nothing now.
    feverFinished = true;
    if (background) {
        background->stopAllActions();
    }
    unschedule(schedule_selector(WorkLayer::startCatFever));
    for (int i = 0; i < kWoofMarks; ++i) {
        if (engine::Node* woof = getChildByTag(kWoofTag + i)) {
            woof->stopAllActions();
            removeChild(woof);
        }
    }
    playBanner({"font_workfinish", kFinishBannerTag, kFeverBannerZ, 1.0f, 255},
               engine::Sequence::create(engine::DelayTime::create(kBannerHold), blinkTwice(), nullptr),
               [this] { resultDialog->showDialog(feverCount, feverSum); });
}

void WorkLayer::resultCloseTapped() {
    if (ended || !feverFinished) {
        return;
    }
    resultDialog->closeDialog();
    setMenusVisible(true);
    if (bonusVisit && heroine) {
        heroine->setStopped(false);
        heroine->startAnimation();
        heroine->setVisible(true);
    }
    startCatTimer();
    GameSettings::sharedSettings()->setTmpFeverTime(GameSettings::kFeverPeriod);
    if (feverButton) {
        feverButton->updateLabel(GameSettings::kFeverPeriod);
        feverButton->startTimer();
    }
    showCoins();
    restartCoinParticles();
    feverRunning = false;
    feverFinished = false;
}

void WorkLayer::movieTapped(engine::Ref*) {
    if (ended || feverRunning || leaving || videoPending) {
        return;
    }
    videoPending = true;
    // The wait stands still while the video plays.
    if (feverButton) {
        feverButton->stopTimer();
    }
    SoundController::selectTapped();
    AdController::sharedInstance()->showMovie();
}

void WorkLayer::callbackReward() {
    if (ended || !videoPending) {
        return;
    }
    videoPending = false;
    GameSettings* settings = GameSettings::sharedSettings();
    const int wait = std::max(0, settings->getTmpFeverTime() - kVideoReward);
    settings->setTmpFeverTime(wait);
    if (feverButton) {
        feverButton->updateLabel(wait);
        feverButton->startTimer();
    }
}

void WorkLayer::callbackNothing() {
    if (ended || !videoPending) {
        return;
    }
    videoPending = false;
    if (feverButton) {
        feverButton->startTimer();
    }
}
