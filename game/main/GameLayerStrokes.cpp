// The home screen's heroine, bubbles and question time.
#include "main/GameLayer.h"

#include "core/GameSettings.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "main/FukidashiSprite.h"
#include "main/GameBackSprite.h"
#include "main/HeartSprite.h"
#include "main/TouchTimeSprite.h"

namespace {

constexpr int kEffectZ = 9;
constexpr int kBustLegEffectZ = 10;
constexpr float kHeartScale = 0.4f;
// The combo effect sits this far under the finger.
constexpr float kComboDrop = 20.0f;
// The backdrop while the answer glows, and after.
constexpr const char* kAnswerBackground = "back_shop";
constexpr float kAnswerBackgroundScale = 2.0f;

constexpr const char* kTouchComboEffect = "particle_touchcombo.plist";
constexpr const char* kCoinEffect = "particle_coin.plist";
constexpr const char* kHeartEffect = "particle_heart.plist";

} // namespace

// A balloon or dialog that was not created counts as hidden, here and in the next two tests, so
// callers need no null check.
bool GameLayer::isAnswerBalloonVisible() const {
    return answerBalloon && answerBalloon->isVisible();
}

bool GameLayer::isIdleBalloonVisible() const {
    return idleBalloon && idleBalloon->isVisible();
}

bool GameLayer::isQuesDialogVisible() const {
    return quesDialog && quesDialog->isVisible();
}

// Spends one touch on a stroke and rewards it by count: multiples of kComboEvery give the combo
// effect and kComboPower, other counts a heart and touchPower. With no touch left, or while the
// scene is leaving, nothing changes.
void GameLayer::humanTapped(const engine::Vec2& point, int count) {
    GameSettings* settings = GameSettings::sharedSettings();
    const int touches = settings->getLeftTouches();
    if (leaving || touches < 1) {
        return;
    }
    // The idle count starts over from this stroke (not while a dialog holds the timers).
    if (idleBalloon && !timersStopped) {
        idleBalloon->stopTimer();
        idleBalloon->startTimer();
    }
    settings->setLeftTouches(touches - 1);
    if (touchTime) {
        touchTime->updateLabel();
    }
    if (count % kComboEvery != 0) {
        if (HeartSprite* heart = HeartSprite::create()) {
            // Placed before startAnimation, which works out the heart's end point from where it
            // stands at that moment.
            heart->setPosition(point);
            heart->startAnimation();
            heart->setScale(kHeartScale);
            addChild(heart, kEffectZ);
        }
        if (feel) {
            feel->updateLabel(touchPower);
        }
    } else {
        const engine::Vec2 below(point.x, point.y - kComboDrop);
        addEffect(kTouchComboEffect, &below, kEffectZ);
        if (feel) {
            feel->updateLabel(kComboPower);
        }
        if (human) {
            human->touchHappyTimeLine();
        }
    }
    // Both kinds of stroke add one here, and the sum goes through checkNumber before it is stored.
    settings->setTmpMaxTap(Util::sharedUtil()->checkNumber(settings->getTmpMaxTap() + 1));
    if (slideMenu) {
        slideMenu->closeMenu();
    }
}

// Costs no touch and changes no setting, unlike humanTapped. The coins hold back while a balloon
// or the question dialog is visible.
void GameLayer::humanBustLegTapped(const engine::Vec2& point) {
    if (leaving || isAnswerBalloonVisible() || isIdleBalloonVisible() || isQuesDialogVisible()) {
        return;
    }
    addEffect(kCoinEffect, &point, kBustLegEffectZ);
}

// Holds the idle count while the finger is down; humanTouchEnd starts it again unless the timers
// are stopped.
void GameLayer::humanTouchBegin() {
    if (idleBalloon) {
        idleBalloon->stopTimer();
    }
    if (isTutorialMode()) {
        removeTutorialTouchSprite();
    }
}

void GameLayer::humanTouchEnd() {
    if (idleBalloon && !timersStopped) {
        idleBalloon->startTimer();
    }
    if (isTutorialMode()) {
        removeTutorialTouchSprite();
        // The hand returns as long as the stroke exercise is not done; without a tutorial dialog
        // the test passes too.
        if (!(tutorialDialog && tutorialDialog->isStrokeDone())) {
            addTutorialTouchSprite();
        }
    }
}

void GameLayer::changeTimeLine(const std::string& name) {
    if (human) {
        human->changeTimeLine(name);
    }
}

void GameLayer::makeBubble() {
    if (leaving || isMenuDialogShowing()) {
        return;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    const int waiting = settings->getTmpNumOfBubbles();
    // With kMaxBubbles - 1 waiting one more is made; with kMaxBubbles waiting none is.
    if (waiting + 1 > GameSettings::kMaxBubbles) {
        return;
    }
    settings->setTmpNumOfBubbles(waiting + 1);
    if (BubbleSprite* bubble = placeBubble()) {
        bubble->startAnimation();
    }
}

// The timers stay stopped while the question is open; questionTapped and questionBackTapped start
// them again.
void GameLayer::bubbleTapped() {
    stopAllTimer();
    tutorialBubbleTapped();
}

void GameLayer::tutorialBubbleTapped() {
    if (quesDialog) {
        quesDialog->showDialog();
    }
    if (human) {
        // Paired with eResume in questionTapped and questionBackTapped; a new way out of the
        // question dialog has to call it too.
        human->ePause();
    }
    if (slideMenu) {
        slideMenu->closeMenu();
    }
}

void GameLayer::questionTapped(int index, const std::string& answer, const std::string& timeline) {
    if (leaving) {
        return;
    }
    startAllTimer();
    if (answerBalloon) {
        answerBalloon->updateLabel(index, answer);
    }
    addEffect(kHeartEffect, nullptr, kEffectZ);
    if (background) {
        background->setBackground(kAnswerBackground);
        background->setScale(kAnswerBackgroundScale);
    }
    // The glow keeps the time; without one the layer does.
    engine::Node* clock = glow ? static_cast<engine::Node*>(glow) : this;
    if (glow) {
        glow->setVisible(true);
    }
    // Runs on the glow or, without one, on the layer, so the backdrop is put back after
    // kAnswerGlow in both cases.
    clock->runAction(engine::Sequence::create(engine::DelayTime::create(kAnswerGlow),
                                              engine::CallFunc::create([this] { restoreAfterAnswer(); }),
                                              nullptr));
    if (human) {
        // Lifts the pause from tutorialBubbleTapped before the answer's timeline is set.
        human->eResume();
        human->changeTimeLine(timeline);
    }
    if (feel) {
        feel->updateLabel(quesPower);
    }
    if (slideMenu) {
        slideMenu->closeMenu();
    }
}

// Takes back what questionTapped changed on screen and, in the tutorial, lets the dialog go on
// through tutorialBubbleEnd. It runs after a delay, so leaving is tested again.
void GameLayer::restoreAfterAnswer() {
    if (leaving) {
        return;
    }
    if (glow) {
        glow->setVisible(false);
    }
    if (background) {
        background->setBackground(GameBackSprite::kHomeFrame);
        background->setScale(1.0f);
    }
    if (isTutorialMode()) {
        tutorialBubbleEnd();
    }
}

// The way out without an answer: timers and heroine go on, with no glow, backdrop or gauge change.
void GameLayer::questionBackTapped() {
    startAllTimer();
    if (human) {
        human->eResume();
    }
}
