/*
 * Fills quiet moments on the home screen: after enough idle ticks the heroine either strikes a
 * random pose or says a line in a balloon. init() reads the lines and shuffles them once;
 * startTimer() then counts seconds until showTime() stops the count and picks one of the two
 * turns. Each turn ends in a callback that calls startTimer(), so the cycle keeps itself going
 * until stopTimer() or end() cuts it. The parent plays the timelines, if it is a
 * FukidashiQuesSpriteOwner.
 */
#include "main/FukidashiQuesSprite.h"

#include "core/GameSettings.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/FadeTo.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/SpriteFrameCache.h"
#include "main/ExpressionHuman.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kFrame = "fukidashi03";
constexpr const char* kTailFrame = "fukidashi02";
constexpr float kRotation = -90.0f;
constexpr float kLabelScale = 0.3f;
constexpr int kLabelZ = 2;
constexpr int kTailZ = 1;
constexpr float kTick = 1.0f;

std::string key(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

} // namespace

bool FukidashiQuesSprite::init() {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame))) {
        return false;
    }
    // Lets the label and the tail fade together with the balloon.
    setCascadeOpacityEnabled(true);
    setRotation(kRotation);
    const engine::Size size = getContentSize();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    label = engine::Label::createWithBMFont(kFont, "");
    if (label) {
        label->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        label->setPosition(width - 45, height - 20);
        label->setScale(kLabelScale);
        // Turns the text back by 90 degrees, so it stands upright in the turned balloon.
        label->setRotation(-kRotation);
        addChild(label, kLabelZ);
    }
    if (engine::Sprite* tail = engine::Sprite::createWithSpriteFrameName(kTailFrame)) {
        tail->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        tail->setPosition(width - 5, height * 0.32f);
        addChild(tail, kTailZ);
    }
    readLines();
    return true;
}

// Leaves the order empty when the file has no "maxCount"; showTime() then falls back to poses.
void FukidashiQuesSprite::readLines() {
    GameSettings* settings = GameSettings::sharedSettings();
    engine::ValueMap file =
        engine::FileUtils::getInstance()->getValueMapFromFile(settings->getFileNameForLanguage(kLineFile, "plist"));
    const auto count = file.find("maxCount");
    if (count == file.end()) {
        return;
    }
    // No more lines than the file has keys: a wild count reserves nothing.
    lastLine = std::clamp(count->second.asInt(), -1, static_cast<int>(file.size()) - 1);
    for (int n = 0; n <= lastLine; ++n) {
        lines.push_back({file[key("novel%03d", n)].asString(), file[key("kind%03d", n)].asString()});
    }
    // The r-th of the lines left, counting in ascending order, for r drawn modulo how many are left.
    std::vector<int> pool(lines.size());
    for (size_t n = 0; n < pool.size(); ++n) {
        pool[n] = static_cast<int>(n);
    }
    for (int left = lastLine + 1; left >= 1; --left) {
        const auto r = static_cast<std::ptrdiff_t>(settings->getRand(left));
        lineOrder.push_back(pool[r]);
        pool.erase(pool.begin() + r);
    }
    linePosition = 0;
    readNextAnswerAndAnimation();
}

// Copies the line at the current position for sayLine() to use later. The order is also empty
// after end().
void FukidashiQuesSprite::readNextAnswerAndAnimation() {
    if (lineOrder.empty()) {
        return;
    }
    const Line& line = lines[lineOrder[linePosition]];
    lineText = line.text;
    lineTimeline = line.timeline;
}

// Starts a fresh wait from 0 with the balloon hidden. Both turns come back through here, so the
// check for ended stops the cycle for good.
void FukidashiQuesSprite::startTimer() {
    if (ended) {
        return;
    }
    idleTicks = 0;
    stopped = false;
    setOpacity(0);
    setVisible(false);
    schedule(schedule_selector(FukidashiQuesSprite::showTime), kTick);
}

// Stopping the actions also drops the callback that would restart the timer, so a pose or line cut
// short here brings no new wait. Only startTimer() does.
void FukidashiQuesSprite::stopTimer() {
    stopAllActions();
    stopped = true;
    setOpacity(0);
    setVisible(false);
    idleTicks = 0;
    unschedule(schedule_selector(FukidashiQuesSprite::showTime));
}

// False while a pose or a line plays, as showTime() has taken the timer off by then.
bool FukidashiQuesSprite::isTimerRunning() const {
    return isScheduled(schedule_selector(FukidashiQuesSprite::showTime));
}

void FukidashiQuesSprite::updateLabel(const std::string& text) {
    if (label) {
        label->setString(Util::sharedUtil()->replaceString(text, ','));
    }
}

std::string FukidashiQuesSprite::getLabelText() const {
    return label ? label->getString() : std::string();
}

void FukidashiQuesSprite::showTime(float) {
    ++idleTicks;
    // The turn comes one tick after kIdleTicks, as the count has to go above it.
    if (idleTicks <= kIdleTicks || stopped) {
        return;
    }
    unschedule(schedule_selector(FukidashiQuesSprite::showTime));
    idleTicks = 0;
    // Visible but at opacity 0 and scale 0: a line grows from here, while a pose leaves it so and
    // nothing of the balloon is seen.
    setOpacity(0);
    setVisible(true);
    setScale(0.0f);
    // Without lines every turn is a pose.
    const int choice = Util::sharedUtil()->getRandInt(0, 2);
    if (choice == 0 || lineOrder.empty()) {
        pose();
    } else {
        sayLine();
    }
}

// The heroine moves without words; the delay only holds back the next wait.
void FukidashiQuesSprite::pose() {
    const int index = Util::sharedUtil()->getRandInt(0, ExpressionHuman::kIdleTimeLineCount - 1);
    if (FukidashiQuesSpriteOwner* home = owner()) {
        home->changeTimeLine(ExpressionHuman::kIdleTimeLines[index]);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kPose), engine::CallFunc::create([this] {
                                           setVisible(false);
                                           startTimer();
                                       }),
                                       nullptr));
}

void FukidashiQuesSprite::sayLine() {
    updateLabel(lineText);
    if (FukidashiQuesSpriteOwner* home = owner()) {
        home->changeTimeLine(lineTimeline);
    }
    // Starts over after the last line in the same order, without a new shuffle: with lastLine 4,
    // position 4 is followed by 0.
    linePosition = linePosition + 1 > lastLine ? 0 : linePosition + 1;
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(kLineIn), engine::ScaleTo::create(kLineIn, 1.0f), nullptr),
        engine::DelayTime::create(kLineHold),
        engine::Spawn::create(engine::FadeOut::create(kLineOut), engine::ScaleTo::create(kLineOut, 0.0f), nullptr),
        engine::Hide::create(), engine::CallFunc::create([this] {
            // The next line is fetched only once the balloon has gone.
            readNextAnswerAndAnimation();
            startTimer();
        }),
        nullptr));
}

// The closing stopTimer() hides a balloon that was showing. With ended set first, no later
// startTimer() has an effect.
void FukidashiQuesSprite::end() {
    ended = true;
    stopped = true;
    lineOrder.clear();
    stopAllActions();
    unscheduleAllCallbacks();
    stopTimer();
}

FukidashiQuesSpriteOwner* FukidashiQuesSprite::owner() const {
    return dynamic_cast<FukidashiQuesSpriteOwner*>(getParent());
}
