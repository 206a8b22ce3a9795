/*
 * Runs one question round, from the draw to the answer. showDialog has updateLabel draw the
 * phrases and starts the countdown from the modal's callback; a pick, the close button or the
 * timer then ends the round and reports to the parent, which must be a QuesDialogOwner to hear of
 * it. The arrays of phrases, answers, timelines, buttons and labels share one index, so entry 0 of
 * each belongs to the first button. setInit has to run first: until it has read the phrase list,
 * lastPhrase is -1 and nothing is drawn.
 */
#include "main/QuesDialog.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/Blink.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/ProgressTimer.h"
#include "engine/Sequence.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr const char* kFrame = "ques_dialog";
constexpr const char* kTitle = "font_main_questime";
constexpr const char* kBarOut = "ques_bar_out";
constexpr const char* kBarIn = "ques_bar_in";
constexpr const char* kCloseFrame = "dialog_close";
constexpr const char* kAnswerFrame = "btnAnswer";
constexpr float kTitleScale = 0.5f;
constexpr float kCloseScale = 0.5f;
constexpr float kLabelScale = 0.3f;
constexpr float kLabelInset = 10.0f;
constexpr float kButtonsHeight = 0.36f;
constexpr int kFrameZ = 1;
constexpr int kBarZ = 2;
constexpr int kMenuZ = 5;
constexpr int kEffectZ = 10;
constexpr float kTick = 1.0f;
const engine::Color3B kLearned{255, 255, 255};
const engine::Color3B kUnlearned{0, 255, 0};

// Puts a number into a key pattern: "ans%03d" with 7 gives "ans007". snprintf stops at 31
// characters, so a longer key is cut short instead of overrunning the buffer.
std::string key(const char* format, int n) {
    char text[32];
    std::snprintf(text, sizeof(text), format, n);
    return text;
}

} // namespace

bool QuesDialog::init() {
    if (!initWithFrameName(kFrame)) {
        return false;
    }
    setInit();
    return true;
}

void QuesDialog::setInit() {
    const engine::Size size = getContentSize();
    if (engine::Sprite* title = LanguageFrame::sprite(kTitle)) {
        title->setPosition(size.width / 2, size.height * 0.9f);
        title->setScale(kTitleScale);
        addChild(title, kFrameZ);
    }
    const engine::Vec2 barAt(size.width / 2, size.height * 0.76f);
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kBarOut)) {
        frame->setPosition(barAt);
        addChild(frame, kFrameZ);
    }
    // The moving part lies over its frame at the same point. bar stays null when it cannot be
    // made, which is why the timer code tests it before each use.
    bar = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(kBarIn));
    if (bar) {
        bar->setType(engine::ProgressTimer::Type::BAR);
        // It shrinks towards its left end.
        bar->setMidpoint(engine::Vec2(0.0f, 0.0f));
        // The percentage changes the width alone; the height stays whole.
        bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
        bar->setPercentage(100.0f);
        bar->setPosition(barAt);
        addChild(bar, kBarZ);
    }
    engine::MenuItemSprite* close = MenuButton::item(kCloseFrame, [this](engine::Ref* sender) { backTapped(sender); });
    if (close) {
        close->setScale(kCloseScale);
        engine::Menu* menu = MenuButton::menuOf(close);
        menu->setPosition(size.width - 15, size.height);
        addChild(menu, kMenuZ);
    }
    addAnswerButtons();

    // maxCount serves as the highest phrase number, not as a number of phrases: 40 allows phrases
    // 0 to 40. With 121 keys in the file, a maxCount of 500 is cut to 120. A missing maxCount
    // gives -1, which means no phrases at all.
    engine::ValueMap file = engine::FileUtils::getInstance()->getValueMapFromFile(std::string(kPhraseFile) + ".plist");
    const auto count = file.find("maxCount");
    // No more phrases than the file has keys: a wild count draws from nothing that is not there.
    lastPhrase = count == file.end() ? -1 : std::clamp(count->second.asInt(), -1, static_cast<int>(file.size()) - 1);
    phrases.fill(-1);
    answers.fill("");
    timelines.fill("");
}

// A button that cannot be made leaves null at its index, and the others keep their own index and
// callback, so code that walks the arrays has to test each entry.
void QuesDialog::addAnswerButtons() {
    const engine::ccMenuCallback taps[kButtons] = {
        [this](engine::Ref* sender) { button1Tapped(sender); },
        [this](engine::Ref* sender) { button2Tapped(sender); },
        [this](engine::Ref* sender) { button3Tapped(sender); },
    };
    std::vector<engine::MenuItem*> items;
    for (int b = 0; b < kButtons; ++b) {
        buttons[b] = MenuButton::item(kAnswerFrame, taps[b]);
        if (buttons[b] == nullptr) {
            continue;
        }
        buttons[b]->setScale(kButtonScale);
        labels[b] = engine::Label::createWithBMFont(kFont, "", engine::TextHAlignment::LEFT);
        if (labels[b]) {
            labels[b]->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            labels[b]->setPosition(kLabelInset, buttons[b]->getContentSize().height / 2);
            labels[b]->setScale(kLabelScale);
            // As a child of the button the label takes on its scale too, so the text ends up at
            // 0.3 × 0.9 = 0.27 of the font's size within the dialog.
            buttons[b]->addChild(labels[b], 1);
        }
        items.push_back(buttons[b]);
    }
    if (items.empty()) {
        return;
    }
    // The spacing is worked out once, here. updateLabel hides unused buttons without a new layout,
    // so the remaining ones keep their places.
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->alignItemsVerticallyWithPadding(kButtonGap);
    menu->setPosition(static_cast<int>(getContentSize().width / 2), getContentSize().height * kButtonsHeight);
    addChild(menu, kMenuZ);
}

void QuesDialog::showDialog() {
    if (isAnimating()) {
        return;
    }
    updateLabel();
    // A pick leaves this flag set, so it has to be cleared here or the next round would refuse its
    // taps.
    closing = false;
    showModal(1.0f, [this] {
        stopTimer();
        startTimer();
    });
}

// The timer stops before the closing animation starts; otherwise a tick during it could run out
// and close the dialog a second time.
void QuesDialog::closeDialog() {
    stopTimer();
    closeModal([this] {
        setVisible(false);
        if (QuesDialogOwner* home = owner()) {
            home->questionBackTapped();
        }
    });
}

// Stopping first makes a repeated call a clean restart with all the steps and a full bar.
void QuesDialog::startTimer() {
    stopTimer();
    secondsLeft = kSteps;
    if (bar) {
        bar->setPercentage(100.0f);
    }
    schedule(schedule_selector(QuesDialog::timeTick), kTick);
}

void QuesDialog::stopTimer() {
    unschedule(schedule_selector(QuesDialog::timeTick));
}

bool QuesDialog::isTimerRunning() const {
    return isScheduled(schedule_selector(QuesDialog::timeTick));
}

float QuesDialog::getBarPercent() const {
    return bar ? bar->getPercentage() : 0.0f;
}

// Counts 30 down to 0 on the first 30 ticks, each redrawing the bar; the next tick reaches -1 and
// closes the dialog. The empty bar is therefore seen for one tick before time is up.
void QuesDialog::timeTick(float) {
    --secondsLeft;
    if (secondsLeft >= 0) {
        if (bar) {
            // The cast comes before the division, which in whole numbers would give 0 for each
            // value below 30. With 15 left the bar stands at 50.
            bar->setPercentage(static_cast<float>(secondsLeft) / kSteps * 100.0f);
        }
        return;
    }
    closing = true;
    closeDialog();
    if (!GameSettings::sharedSettings()->isTutorialMainDone()) {
        if (QuesDialogOwner* home = owner()) {
            home->tutorialBubbleRestart(1);
        }
    }
    closing = false;
}

// Draws phrase numbers that differ from one another, then fills answers, timelines and labels by
// the same index. m is the highest number that may be drawn, so m = 1 yields two phrases and
// leaves the third slot at -1.
void QuesDialog::updateLabel() {
    Util* util = Util::sharedUtil();
    const int m = lastPhrase;
    phrases.fill(-1);
    if (m >= 0) {
        phrases[0] = util->getRandInt(0, m);
    }
    if (m >= 1) {
        // Redraws until the number differs from the first. This ends because m is at least 1, so a
        // second number exists.
        do {
            phrases[1] = util->getRandInt(0, m);
        } while (phrases[1] == phrases[0]);
    }
    if (m >= 2) {
        // The third number comes from a list of those still free, which needs no retries. With m =
        // 5 and 1 and 4 taken, the list is 0, 2, 3, 5. It has m - 1 entries, so it is not empty
        // here.
        std::vector<int> rest;
        for (int i = 0; i <= m; ++i) {
            if (i != phrases[0] && i != phrases[1]) {
                rest.push_back(i);
            }
        }
        phrases[2] = rest[util->getRandInt(0, static_cast<int>(rest.size()) - 1)];
    }

    engine::ValueMap texts = engine::FileUtils::getInstance()->getValueMapFromFile(
        GameSettings::sharedSettings()->getFileNameForLanguage(kPhraseFile, "plist"));
    for (int b = 0; b < kButtons; ++b) {
        const int phrase = phrases[b];
        answers[b] = phrase < 0 ? "" : texts[key("ans%03d", phrase)].asString();
        timelines[b] = phrase < 0 ? "" : texts[key("level%03d", phrase)].asString();
        if (buttons[b]) {
            buttons[b]->setVisible(phrase >= 0);
            buttons[b]->setEnabled(phrase >= 0);
        }
        if (labels[b] == nullptr) {
            continue;
        }
        // The colour is set anew on each draw, since the label may still be green from an earlier
        // phrase.
        labels[b]->setColor(kLearned);
        if (phrase >= 0 && FileController::getWord(phrase) == 0) {
            labels[b]->setColor(kUnlearned);
        }
        labels[b]->setString(phrase < 0 ? "" : texts[key("ques%03d", phrase)].asString());
    }
}

void QuesDialog::button1Tapped(engine::Ref* sender) {
    buttonCommon(sender, phrases[0], 1);
}

void QuesDialog::button2Tapped(engine::Ref* sender) {
    buttonCommon(sender, phrases[1], 2);
}

void QuesDialog::button3Tapped(engine::Ref* sender) {
    buttonCommon(sender, phrases[2], 3);
}

// Ends the round with a pick. index is the phrase number and button counts from 1, hence the - 1
// on the arrays. Setting closing before the blink starts makes a second tap do nothing while the
// first is still on its way.
void QuesDialog::buttonCommon(engine::Ref*, int index, int button) {
    if (closing || isAnimating() || index < 0) {
        return;
    }
    SoundController::selectTapped();
    closing = true;
    stopTimer();
    FileController::setWord(index, 1);

    engine::MenuItemSprite* tapped = buttons[button - 1];
    const engine::Size size = getContentSize();
    if (engine::ParticleSystemQuad* effect = engine::ParticleSystemQuad::create(kPickEffect)) {
        // Over the tapped button: the first is one button (and the gap) up, the third one down.
        const float step = 20 + (tapped ? tapped->getContentSize().height * tapped->getScale() : 0.0f);
        // In a dialog 400 high with buttons 60 high, step is 20 + 54 = 74 and the middle is 144,
        // so the effect appears at 218, 144 or 70 for buttons 1, 2 and 3.
        const float y = static_cast<int>(size.height * kButtonsHeight) + (2 - button) * step;
        effect->setAutoRemoveOnFinish(true);
        effect->setPosition(size.width / 2, y);
        addChild(effect, kEffectZ);
    }
    // The callback gets its own copies of the texts, so what it reports does not depend on what
    // the arrays hold when the blink ends.
    const std::string answer = answers[button - 1];
    const std::string timeline = timelines[button - 1];
    auto* answered = engine::CallFunc::create([this, answer, timeline] {
        if (QuesDialogOwner* home = owner()) {
            home->questionTapped(0, answer, timeline);
        }
        closeDialog();
    });
    // Without a button sprite the dialog itself blinks, so the answer is still delivered after the
    // same delay.
    engine::Node* blinking = tapped ? static_cast<engine::Node*>(tapped) : this;
    blinking->runAction(engine::Sequence::create(engine::Blink::create(kPickBlink, kPickBlinks), answered, nullptr));
}

void QuesDialog::backTapped(engine::Ref*) {
    // Not while it opens or closes: the bar would tick on in a hidden dialog, or the home
    // screen would hear the close twice.
    if (closing || isAnimating()) {
        return;
    }
    SoundController::selectTapped();
    closeDialog();
    if (QuesDialogOwner* home = owner()) {
        home->questionBackTapped();
        if (!GameSettings::sharedSettings()->isTutorialMainDone()) {
            home->tutorialBubbleRestart(0);
        }
    }
}

// Stopping the buttons' actions also drops a pick that is still blinking, whose callback would
// otherwise use this dialog and its parent after the end. The phrase stays marked as learned.
void QuesDialog::end() {
    endModal();
    stopTimer();
    for (engine::MenuItemSprite* button : buttons) {
        if (button) {
            button->stopAllActions();
        }
    }
}

// Null while the dialog has no parent or the parent is not a QuesDialogOwner, so callers test the
// result before using it.
QuesDialogOwner* QuesDialog::owner() const {
    return dynamic_cast<QuesDialogOwner*>(getParent());
}
