/*
 * Shows the player's progress towards the key item of the current story level and releases that
 * item when the value reaches its price. init() reads the price, builds the children and fills in
 * the stored value; from then on updateLabel() is the way in for changes: it limits the new value,
 * stores it, then redraws label, bar and change. The current value is kept in GameSettings, not in
 * this node, so the drawing code reads it back from there. A separate one-second timer counts
 * towards a pulse, which stops the timer and starts it again when done.
 */
#include "main/FeelSprite.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/NumberLabel.h"
#include "core/ProgressSprite.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/Blink.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/Repeat.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "main/NumberSprite.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// The bar, and the heart at its left end.
constexpr float kBarScaleX = 0.4f;
constexpr float kBarScaleY = 0.3f;
constexpr float kBarHalfWidth = 180.0f;
constexpr float kHeartScale = 0.36f;
constexpr float kLevelScale = 0.7f;
constexpr float kValueScale = 0.23f;
constexpr float kDeltaScale = 0.36f;
constexpr float kSakuraScale = 0.3f;
constexpr float kCaptionScaleJapanese = 0.3f;
constexpr float kCaptionScaleEnglish = 0.34f;

constexpr int kBarZ = 1;
constexpr int kDeltaZ = 1;
constexpr int kBackSakuraZ = 3;
constexpr int kFrontZ = 5;
constexpr int kValueZ = 7;

const engine::Color3B kRiseColour(135, 206, 250);
const engine::Color3B kFallColour(255, 182, 193);

constexpr float kTick = 1.0f;

// Patterns with one number leave b unused. The text is cut at 127 bytes.
std::string format(const char* pattern, int a, int b = 0) {
    char text[128];
    std::snprintf(text, sizeof(text), pattern, a, b);
    return text;
}

// The key item's price in hearts: a decimal text in the data file, 0 when it is missing.
int keyItemPrice(int level) {
    char key[16];
    std::snprintf(key, sizeof(key), "value%03d", level);
    engine::ValueMap items = engine::FileUtils::getInstance()->getValueMapFromFile(FeelSprite::kKeyItemFile);
    const uint64_t price = Util::sharedUtil()->getNumberFromString(items[key].asString());
    return static_cast<int>(std::min<uint64_t>(price, INT_MAX));
}

} // namespace

bool FeelSprite::init() {
    if (!engine::Node::init()) {
        return false;
    }
    GameSettings* settings = GameSettings::sharedSettings();
    // The price has to be known before percentOf() and initLabel() use it, and addFrames() has to
    // run before initLabel(), which writes to valueLabel without a check. The level is read only
    // here, so a later change of story level does not change the maximum by itself.
    maxExp = keyItemPrice(settings->getStoryLevel());
    pulseTicks = 0;
    ended = false;
    addFrames();
    if (bar) {
        bar->setPercent(percentOf(settings->getTmpCurrExp()));
    }
    initLabel();
    return true;
}

void FeelSprite::addFrames() {
    bar = ProgressSprite::create("lgauge_in", "lgauge_out");
    if (bar) {
        bar->setScale(kBarScaleX, kBarScaleY);
        addChild(bar, kBarZ);
    }
    heart = engine::Sprite::createWithSpriteFrameName("heart_out");
    if (heart) {
        // The bar's left end: 0.4 times 180 puts the heart at x -72.
        heart->setPosition(-(kBarScaleX * kBarHalfWidth), 0.0f);
        heart->setScale(kHeartScale);
        addChild(heart, kFrontZ);
        levelNumber = NumberSprite::create();
        if (levelNumber) {
            const engine::Size size = heart->getContentSize();
            // Placed in the heart's own space and scaled with it, so the number appears at 0.36
            // times 0.7, about a quarter of its size. Stored levels start at 0, shown ones at 1.
            levelNumber->setPosition(size.width * 0.38f, size.height * 0.5f);
            levelNumber->setScale(kLevelScale);
            levelNumber->setNumber(GameSettings::sharedSettings()->getStoryLevel() + 1);
            heart->addChild(levelNumber);
        }
    }
    struct Sakura {
        float x;
        float rotation;
        int z;
    };
    for (const Sakura& s : {Sakura{-42.0f, -180.0f, kFrontZ}, Sakura{45.0f, 0.0f, kBackSakuraZ}}) {
        if (engine::Sprite* sakura = engine::Sprite::createWithSpriteFrameName("outer_sakura")) {
            sakura->setPosition(s.x, 0.0f);
            sakura->setScale(kSakuraScale);
            sakura->setRotation(s.rotation);
            addChild(sakura, s.z);
        }
    }
    if (engine::Sprite* caption = LanguageFrame::sprite("font_tfeel")) {
        const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
        caption->setPosition(0.0f, 15.0f);
        caption->setScale(japanese ? kCaptionScaleJapanese : kCaptionScaleEnglish);
        addChild(caption, kFrontZ);
    }
    valueLabel = NumberLabel::create();
    valueLabel->setPosition(55.0f, -5.0f);
    valueLabel->setScale(kValueScale);
    addChild(valueLabel, kValueZ);
    deltaLabel = NumberLabel::create();
    deltaLabel->setPosition(15.0f, -20.0f);
    deltaLabel->setScale(kDeltaScale);
    deltaLabel->setVisible(false);
    addChild(deltaLabel, kDeltaZ);
}

// 50 of 200 gives 25. The test for 0 also keeps the division from running without a price.
float FeelSprite::percentOf(double value) const {
    // A level without a price shows a full bar.
    if (maxExp <= 0) {
        return 100.0f;
    }
    return static_cast<float>(value / maxExp * 100.0);
}

// With 195 of 200 and a delta of 10 the sum 205 reaches the price: the item is released and 200 is
// stored. With 5 and a delta of -10, 0 is stored.
void FeelSprite::updateLabel(int delta) {
    GameSettings* settings = GameSettings::sharedSettings();
    const int level = settings->getStoryLevel();
    double value = std::max(0.0, settings->getTmpCurrExp() + delta);
    if (value >= maxExp) {
        // The flag is set before the message, so later calls at a full gauge, even with a delta of
        // 0, announce nothing more on this level.
        if (FileController::getWant(level) == 0) {
            FileController::setWant(level, 1);
            showMessageBox(level);
            if (level == 0) {
                if (auto* owner = dynamic_cast<FeelSpriteOwner*>(getParent())) {
                    owner->tutorialTouchDone();
                }
            }
        }
        value = maxExp;
    }
    // Has to come before initLabel(), which takes the value from the settings.
    settings->setTmpCurrExp(value);
    initLabel();
    if (bar) {
        bar->setPercentWithAction(percentOf(value), kBarRun);
    }
    showDelta(delta);
}

// Drops the fraction: 49.9 of 200 reads "49/200", while the bar uses the exact value.
void FeelSprite::initLabel() {
    const int value = static_cast<int>(GameSettings::sharedSettings()->getTmpCurrExp());
    valueLabel->setString(format("%d/%d", value, maxExp));
}

void FeelSprite::showDelta(int delta) {
    // Cuts off a blink still running, so quick changes in a row do not pile up on the label.
    deltaLabel->stopAllActions();
    // A change of 0 shows the last change again.
    if (delta > 0) {
        deltaLabel->setString(format("+%d", delta));
        deltaLabel->setStringColor(kRiseColour);
    } else if (delta < 0) {
        deltaLabel->setString(format("-%d", -delta));
        deltaLabel->setStringColor(kFallColour);
    }
    // The last Hide leaves the label hidden whatever state the blink ends in.
    deltaLabel->runAction(engine::Sequence::create(engine::Hide::create(),
                                                   engine::Blink::create(kDeltaBlink, kDeltaBlinks),
                                                   engine::Hide::create(), nullptr));
}

// Level 0 announces episode 1 and level 10 episode 11; level 11 has the wording for the last one.
// Other levels return without a message.
void FeelSprite::showMessageBox(int level) {
    if (level < 0 || level > kLastLevel) {
        return;
    }
    const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
    const bool last = level == kLastLevel;
    std::string text;
    if (japanese) {
        text = last ? "最終話のキーアイテムが解放されました" : format("第%d話のキーアイテムが解放されました", level + 1);
    } else {
        text = last ? "Key item of Last episode is released" : format("Key item of Episode %d is released", level + 1);
    }
    engine::MessageBox(text, japanese ? "キーアイテム解放" : "Key item released");
}

void FeelSprite::startTimer() {
    if (ended) {
        return;
    }
    running = true;
    schedule(schedule_selector(FeelSprite::pulseTick), kTick);
}

// The ticks counted so far are kept, and a pulse in progress runs to its end.
void FeelSprite::stopTimer() {
    running = false;
    unschedule(schedule_selector(FeelSprite::pulseTick));
}

// Also cuts off a pulse, so its closing callback never gets to restart the timer. Actions of the
// labels and the bar run on those nodes and are not stopped here.
void FeelSprite::end() {
    ended = true;
    running = false;
    stopAllActions();
    unscheduleAllCallbacks();
}

// Ten ticks are counted and the eleventh starts the pulse. The timer is off meanwhile: two beats
// of 0.5 s up and 0.5 s down take 2 s, then counting begins again from 0.
void FeelSprite::pulseTick(float) {
    if (pulseTicks < kPulseTicks) {
        ++pulseTicks;
        return;
    }
    pulseTicks = 0;
    unschedule(schedule_selector(FeelSprite::pulseTick));
    auto* beat = engine::Sequence::create(engine::ScaleTo::create(kPulseStep, kPulseScale),
                                          engine::ScaleTo::create(kPulseStep, 1.0f), nullptr);
    runAction(engine::Sequence::create(engine::Repeat::create(beat, kPulseRepeats), engine::CallFunc::create([this] {
                                           // stopTimer() may have been called during the beats;
                                           // without this test the pulse would turn the timer on
                                           // again.
                                           if (running) {
                                               startTimer();
                                           }
                                       }),
                                       nullptr));
}
