/*
 * Shows the heroine's answer in a balloon and takes it away again by itself. Each answer comes in
 * through updateLabel, which makes the balloon fully visible and starts a one-second tick unless
 * one is running. The tick that exceeds kShownTicks stops the count and hands over to an action
 * sequence that waits, fades and hides. Tick and fade-out thus follow one another, and a new
 * answer can cut in on either.
 */
#include "main/FukidashiSprite.h"

#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/FadeTo.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr const char* kFrame = "fukidashi03";
constexpr const char* kTailFrame = "fukidashi02";
constexpr float kLabelScale = 0.3f;
constexpr int kLabelZ = 2;
constexpr int kTailZ = 1;
constexpr float kTick = 1.0f;

} // namespace

bool FukidashiSprite::init() {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame))) {
        return false;
    }
    // Lets the fade-out reach the text and the tail, which are children and would otherwise stay
    // opaque.
    setCascadeOpacityEnabled(true);
    const engine::Size size = getContentSize();
    label = engine::Label::createWithBMFont(kFont, "");
    if (label) {
        // Anchored at its top right corner, the text grows to the left and downwards from a point
        // 15 in from the right edge and 30 below the top.
        label->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        label->setPosition(size.width - 15, size.height - 30);
        label->setScale(kLabelScale);
        addChild(label, kLabelZ);
    }
    if (engine::Sprite* tail = engine::Sprite::createWithSpriteFrameName(kTailFrame)) {
        tail->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        tail->setPosition(size.width - 5, size.height * 0.64f);
        addChild(tail, kTailZ);
    }
    return true;
}

void FukidashiSprite::updateLabel(int, const std::string& text) {
    if (ended) {
        return;
    }
    if (label) {
        label->setString(Util::sharedUtil()->replaceString(text, ','));
    }
    // An answer during the fade-out stays: the fade is dropped and a fresh count begins.
    stopAllActions();
    setOpacity(255);
    setVisible(true);
    // A running count keeps its shownTicks: an answer that arrives after three ticks is on screen
    // for only two more.
    if (!isTimerRunning()) {
        schedule(schedule_selector(FukidashiSprite::shownTick), kTick);
    }
}

void FukidashiSprite::shownTick(float) {
    ++shownTicks;
    if (shownTicks <= kShownTicks) {
        return;
    }
    // Resets shownTicks to 0 as well, so the next answer gets its full time.
    stopTimer();
    // Opacity goes back to 255 only after Hide, so the text does not flash up again at the end of
    // the fade.
    runAction(engine::Sequence::create(engine::DelayTime::create(kWait), engine::FadeOut::create(kFade),
                                       engine::Hide::create(),
                                       engine::CallFunc::create([this] { setOpacity(255); }), nullptr));
}

void FukidashiSprite::stopTimer() {
    shownTicks = 0;
    unschedule(schedule_selector(FukidashiSprite::shownTick));
}

bool FukidashiSprite::isTimerRunning() const {
    return isScheduled(schedule_selector(FukidashiSprite::shownTick));
}

std::string FukidashiSprite::getLabelText() const {
    return label ? label->getString() : std::string();
}

void FukidashiSprite::end() {
    ended = true;
    stopAllActions();
    unscheduleAllCallbacks();
    stopTimer();
}
