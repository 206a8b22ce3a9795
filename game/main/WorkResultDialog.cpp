/*
 * Lays out a fixed panel once and refills its labels for each result. showDialog() writes the
 * numbers, stores a new best, pays the total into the coin counters and opens the dialog. It reads
 * the bonus factor as it stands, so setBonus() has to come first. Closing takes a detour through
 * the parent: backTapped() only reports the tap, and closeDialog() does the closing.
 */
#include "main/WorkResultDialog.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/MenuButton.h"
#include "core/NumberLabel.h"
#include "core/ScreenShare.h"
#include "core/SocialController.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/JumpBy.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Repeat.h"

#include <string>

const engine::Color3B WorkResultDialog::kPanelTint(255, 182, 192);

namespace {

// Rows under the title, from the dialog's top less this.
constexpr float kTop = 40.0f;
constexpr float kTitleScale = 0.7f;
constexpr float kCaptionScale = 0.6f;
constexpr float kSumCaptionScale = 0.56f;
constexpr float kNewMarkScale = 0.5f;
constexpr float kLabelScale = 0.38f;
constexpr float kShareScale = 0.5f;
constexpr float kReviewScale = 0.4f;
constexpr float kCloseScale = 0.5f;
constexpr float kRowGap = 10.0f;
// Each row's height under the top: catches, sum, bonus, total caption, total, shares.
constexpr int kCatchRow = 45;
// Row values are subtracted from 350 - 40 = 310, so the sum row stands at y 230 and the share row
// at y 70.
constexpr int kSumRow = 80;
constexpr int kBonusRow = 115;
constexpr int kTotalCaptionRow = 160;
constexpr int kTotalRow = 195;
constexpr int kShareRow = 240;
// The captions end, and the new-best mark stands, at these shares of the width.
constexpr float kCaptionEnd = 0.48f;
constexpr float kNewMarkX = 0.6f;
constexpr float kTotalX = 0.8f;
constexpr int kShareZ = 2;
constexpr int kNewMarkZ = 3;
constexpr int kCloseZ = 5;

} // namespace

bool WorkResultDialog::init() {
    if (!engine::Sprite::init()) {
        return false;
    }
    // The dialog itself is the white rectangle; the panel added in setInit() covers all but its
    // rim.
    setTextureRect(engine::Rect(0, 0, kWidth, kHeight));
    setColor(engine::Color3B::WHITE);
    setInit();
    return true;
}

void WorkResultDialog::setInit() {
    closeRequested = false;
    shownCount = 0;
    // With a factor of 1 the total equals the sum until setBonus() changes it.
    bonus = 1;
    // A one-point white frame around the pink panel.
    engine::Sprite* panel = engine::Sprite::create();
    // Two points less each way, centred, leaves one point of white on every side.
    panel->setTextureRect(engine::Rect(1, 1, kWidth - 2, kHeight - 2));
    panel->setColor(kPanelTint);
    panel->setPosition(kWidth / 2, kHeight / 2);
    addChild(panel, 0);
    addCaptions();

    const float t = kHeight - kTop;
    const int right = static_cast<int>(kWidth - 10);
    // Kept in a member (310 - 45 = 265) because initNewLabel() puts the mark back on this row
    // again and again; it has to be set before the call below.
    newRecordY = static_cast<int>(t - kCatchRow);
    newMark = LanguageFrame::sprite("font_catnew");
    if (newMark) {
        newMark->setScale(kNewMarkScale);
        addChild(newMark, kNewMarkZ);
    }
    initNewLabel();
    catchLabel = getNumberLabel(kLabelScale, right, newRecordY, "");
    sumLabel = getNumberLabel(kLabelScale, right, static_cast<int>(t - kSumRow), "");
    bonusLabel = getNumberLabel(kLabelScale, right, static_cast<int>(t - kBonusRow), "1");
    totalLabel = getNumberLabel(kLabelScale, static_cast<int>(kWidth * kTotalX), static_cast<int>(t - kTotalRow), "");
    addButtons();
}

void WorkResultDialog::addCaptions() {
    const float t = kHeight - kTop;
    const float captionEnd = static_cast<int>(kWidth * kCaptionEnd);
    // Anchoring at the right end lets captions of different lengths, as between languages, finish
    // at the same x.
    const engine::Vec2 rightMiddle(1.0f, 0.5f);
    struct Caption {
        const char* frame;
        engine::Vec2 anchor;
        engine::Vec2 position;
        float scale;
    };
    const Caption captions[] = {
        {"font_catresult", engine::Vec2::ANCHOR_MIDDLE, {static_cast<float>(static_cast<int>(kWidth / 2)), t},
         kTitleScale},
        {"font_catcatch", rightMiddle, {captionEnd, t - kCatchRow}, kCaptionScale},
        {"font_catsum", rightMiddle, {captionEnd, t - kSumRow}, kSumCaptionScale},
        {"font_catbonus", rightMiddle, {captionEnd, t - kBonusRow}, kCaptionScale},
        {"font_cattotal", engine::Vec2(0.0f, 0.5f), {10, t - kTotalCaptionRow}, kCaptionScale},
    };
    for (const Caption& c : captions) {
        // A caption without a sprite is skipped; the others keep their rows, since each carries
        // its own position.
        if (engine::Sprite* caption = LanguageFrame::sprite(c.frame)) {
            caption->setAnchorPoint(c.anchor);
            caption->setPosition(c.position);
            caption->setScale(c.scale);
            addChild(caption, 0);
        }
    }
}

void WorkResultDialog::addButtons() {
    const float t = kHeight - kTop;
    // The callback parameter is generic because every lambda has its own type. A null item is
    // handed back as it is, only without the scaling.
    const auto button = [](const char* frame, float scale, auto tapped) {
        engine::MenuItemSprite* item = MenuButton::item(frame, tapped);
        if (item) {
            item->setScale(scale);
        }
        return item;
    };
    engine::MenuItemSprite* review =
        button("btnReview", kReviewScale, [this](engine::Ref* sender) { reviewTapped(sender); });
    if (review) {
        // The content size is the unscaled one, which is right for a child: the caption shrinks
        // together with its button.
        const engine::Size size = review->getContentSize();
        MenuButton::addCaption(review, LanguageFrame::name("font_btnCheer"), 1.0f,
                               engine::Vec2(size.width * 0.64f, size.height * 0.5f));
    }
    engine::Menu* shares = MenuButton::rowOf(
        {button("btnTwitter_ON", kShareScale, [this](engine::Ref* sender) { twitterTapped(sender); }),
         button("btnFacebook_ON", kShareScale, [this](engine::Ref* sender) { facebookTapped(sender); }),
         button("btnLine_ON", kShareScale, [this](engine::Ref* sender) { lineTapped(sender); }), review},
        kRowGap);
    if (shares) {
        shares->setPosition(kWidth * 0.5f, t - kShareRow);
        addChild(shares, kShareZ);
    }
    if (engine::Menu* close = MenuButton::menuOf(
            button("dialog_close", kCloseScale, [this](engine::Ref* sender) { backTapped(sender); }))) {
        // This is (285, 350), on the dialog's top edge close to the right corner.
        close->setPosition(kWidth - 15, kHeight);
        addChild(close, kCloseZ);
    }
}

// The dialog holds the label as its child; the returned pointer is kept only to rewrite the text
// later.
NumberLabel* WorkResultDialog::getNumberLabel(float scale, int x, int y, const std::string& text) {
    NumberLabel* label = NumberLabel::create();
    label->setString(text);
    label->setScale(scale);
    label->setPosition(static_cast<float>(x), static_cast<float>(y));
    addChild(label, 0);
    return label;
}

// The jump is stopped before the mark is moved, since a running jump would go on setting its
// position and one cut short leaves it off its row. Runs at set-up, before each result and on
// closing.
void WorkResultDialog::initNewLabel() {
    if (newMark) {
        newMark->stopAllActions();
        newMark->setVisible(false);
        newMark->setPosition(kWidth * kNewMarkX, static_cast<float>(newRecordY));
    }
}

// Every call that gets past the guard pays again, so call it once per result. With sum 500 and
// bonus 2 the product is 1000; if checkNumber() leaves that unchanged, the last row reads
// "500x2=1000" and both coin counters grow by 1000.
void WorkResultDialog::showDialog(int count, uint64_t sum) {
    // A call during an animation is dropped whole: nothing is shown, stored or paid.
    if (isAnimating()) {
        return;
    }
    Util* util = Util::sharedUtil();
    GameSettings* settings = GameSettings::sharedSettings();
    shownCount = count;
    // A negative count is written as 0, because the cast to an unsigned type would turn it into a
    // huge number.
    catchLabel->setString(util->formatNumber(static_cast<uint64_t>(count > 0 ? count : 0)) + "H");
    initNewLabel();
    // Equalling the best is not a new best: with 12 stored, 12 shows no mark and 13 does. The
    // score is stored even when the mark's sprite is absent.
    if (settings->getScore() < count) {
        if (newMark) {
            newMark->setVisible(true);
            // The jump has no sideways or upward travel, so each pass lands where it began and the
            // endless repeat does not drift.
            newMark->runAction(engine::RepeatForever::create(
                engine::JumpBy::create(1.0f, engine::Vec2(0, 0), kJumpHeight, kJumpsPerSecond)));
        }
        settings->setScore(count);
    }
    // The factor is widened first, so the product is formed in 64 bits.
    const uint64_t total = util->checkNumber(sum * static_cast<uint64_t>(bonus));
    sumLabel->setString(util->formatNumber(sum));
    bonusLabel->setString(std::to_string(bonus));
    totalLabel->setString(std::to_string(sum) + "x" + std::to_string(bonus) + "=" + std::to_string(total));
    // Both counters receive the same total, and each new value goes through checkNumber() before
    // it is stored.
    settings->setTmpNumOfCoins(util->checkNumber(settings->getTmpNumOfCoins() + total));
    settings->setTmpMaxCoins(util->checkNumber(settings->getTmpMaxCoins() + total));

    // Arms the close button again; an accepted tap had switched it off.
    closeRequested = false;
    showModal(1.0f);
}

void WorkResultDialog::closeDialog() {
    closeModal([this] {
        // Also ends the mark's endless jump, which hiding the dialog alone would not stop.
        initNewLabel();
        setVisible(false);
    });
}

// Gives null when the dialog has no parent or the parent does not implement the interface; a close
// tap then reaches nobody.
WorkResultDialogOwner* WorkResultDialog::owner() const {
    return dynamic_cast<WorkResultDialogOwner*>(getParent());
}

void WorkResultDialog::backTapped(engine::Ref*) {
    // The flag lets one tap through per showing, so the scene is told once even if the player taps
    // again before the dialog goes.
    if (isAnimating() || closeRequested) {
        return;
    }
    closeRequested = true;
    SoundController::selectTapped();
    if (WorkResultDialogOwner* scene = owner()) {
        scene->resultCloseTapped();
    }
}

// Takes the SocialController function to post with, which is the only thing in which the Twitter
// and Facebook buttons differ.
void WorkResultDialog::share(ScreenShare::Post post) {
    SoundController::selectTapped();
    // The picture is the dialog alone.
    ScreenShare::post(this, post, Util::sharedUtil()->getSNSScoreWords(shownCount), nullptr);
}

void WorkResultDialog::twitterTapped(engine::Ref*) {
    share(&SocialController::showTwitter);
}

void WorkResultDialog::facebookTapped(engine::Ref*) {
    share(&SocialController::showFacebook);
}

// Does not go through share(): this call takes the words alone, with no picture.
void WorkResultDialog::lineTapped(engine::Ref*) {
    SoundController::selectTapped();
    SocialController::showLine(Util::sharedUtil()->getSNSScoreWords(shownCount));
}

void WorkResultDialog::reviewTapped(engine::Ref*) {
    SoundController::selectTapped();
    SocialController::showReview();
}

void WorkResultDialog::end() {
    endModal();
    if (newMark) {
        newMark->stopAllActions();
        newMark->unscheduleAllCallbacks();
    }
    // setInit() creates all four labels, so this belongs after a completed init().
    for (NumberLabel* label : {catchLabel, sumLabel, bonusLabel, totalLabel}) {
        label->end();
    }
}
