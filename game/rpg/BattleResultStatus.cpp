/*
 * Builds the panels of the battle result and moves them in: one kind shows a member's body, level
 * and experience, the other a total of coins or experience. The create functions share blank() and
 * differ in the builder they run afterwards. Labels and the coin icon start fully transparent; a
 * start function slides the panel to its stop and then fades them in. memberLabels() and
 * totalLabels() skip null pointers, which lets end() and the opacity setters work on a panel that
 * lacks some pieces. A member's values are empty text until setInfo() fills them.
 */
#include "rpg/BattleResultStatus.h"

#include "core/NumberLabel.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/ParamInfo.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kBackZ = -5;
constexpr int kFrameZ = -1;
constexpr int kBodyZ = 1;
constexpr int kLabelZ = 2;

// Member panel.
constexpr float kBodyScale = 0.5f;
constexpr float kFrameScale = 0.5f;
constexpr float kFrameRight = 35.0f;
constexpr float kLabelScale = 0.44f;
constexpr float kCaptionLeft = 55.0f;
constexpr float kValueRight = 110.0f;
constexpr float kRowStep = 40.0f;

// Coin and experience panels.
constexpr float kTotalScale = 0.5f;
const engine::Vec2 kCaptionAt(-50.0f, 15.0f);
const engine::Vec2 kValueAt(60.0f, -10.0f);
constexpr float kCoinScale = 0.2f;
const engine::Vec2 kCoinAt(100.0f, -5.0f);

// The longest 64-bit number has 20 digits, so the buffer holds it with room for the terminator.
std::string printed(const char* format, unsigned long long n) {
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

} // namespace

// The panel comes back autoreleased, so the caller has to add it to a parent or retain it to keep
// it. Cascading opacity lets a fade of the panel reach its children.
BattleResultStatus* BattleResultStatus::blank() {
    BattleResultStatus* panel = new (std::nothrow) BattleResultStatus();
    if (panel == nullptr || !panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->setScale(kScale);
    panel->setCascadeOpacityEnabled(true);
    return engine::autoreleased(panel);
}

BattleResultStatus* BattleResultStatus::create(int member, int face) {
    BattleResultStatus* panel = blank();
    if (panel) {
        panel->buildMember(member, face);
    }
    return panel;
}

BattleResultStatus* BattleResultStatus::create() {
    BattleResultStatus* panel = blank();
    if (panel) {
        panel->buildTotal("Coin:", true);
    }
    return panel;
}

BattleResultStatus* BattleResultStatus::createExp() {
    BattleResultStatus* panel = blank();
    if (panel) {
        panel->buildTotal("Exp:", false);
    }
    return panel;
}

NumberLabel* BattleResultStatus::addLabel(const char* text, float scale) {
    NumberLabel* label = NumberLabel::create();
    if (label) {
        label->setString(text);
        label->setScale(scale);
        // Invisible until slideIn() fades it in or one of the opacity setters raises it.
        label->setOpacity(0);
        addChild(label, kLabelZ);
    }
    return label;
}

void BattleResultStatus::buildMember(int member, int face) {
    // Each piece is assigned inside its own test, so one that cannot be created is left out and
    // the rest of the panel is still built.
    if ((back = BattlePlayerBack::create(member))) {
        back->stopTintAnimation();
        addChild(back, kBackZ);
    }
    engine::Size bodySize;
    if ((body = BattlePlayerSprite::create(member, face))) {
        bodySize = body->getContentSize();
        body->setScale(kBodyScale);
        addChild(body, kBodyZ);
    }
    // The content size ignores the body's 0.5 scale, so half of it is the full width as drawn. The
    // fraction is dropped: a width of 151 gives 75.
    const float halfBody = static_cast<float>(static_cast<int>(bodySize.width * 0.5f));
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("outer_result")) {
        frame->setScale(kFrameScale);
        frame->setPosition(halfBody + kFrameRight, 0.0f);
        addChild(frame, kFrameZ);
    }

    // A quarter of the content height is half the drawn height, so the first row lies 20 below the
    // body's top edge. A height of 200 gives rows at 30, -10 and -50.
    const float top = static_cast<float>(static_cast<int>(bodySize.height * 0.25f - 20.0f));
    // The pointers to the member fields let one loop create and store the six labels.
    struct Row {
        const char* text;
        NumberLabel** caption;
        NumberLabel** value;
    };
    const Row rows[] = {{"Lv:", &levelCaption, &levelValue},
                        {"Exp:", &expCaption, &expValue},
                        {"Nxt:", &nextCaption, &nextValue}};
    float y = top;
    for (const Row& row : rows) {
        // The offset grows with the text as drawn: a caption with a real width of 100 is placed at
        // 55 + 44 = 99.
        if ((*row.caption = addLabel(row.text, kLabelScale))) {
            (*row.caption)->setPosition(kCaptionLeft + (*row.caption)->getRealWidth() * kLabelScale, y);
        }
        if ((*row.value = addLabel("", kLabelScale))) {
            (*row.value)->setPosition(halfBody + kValueRight, y);
        }
        y -= kRowStep;
    }
}

void BattleResultStatus::buildTotal(const char* captionText, bool withCoin) {
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("outer_gold")) {
        frame->setScale(kTotalScale);
        addChild(frame, kBackZ);
    }
    if ((caption = addLabel(captionText, kTotalScale))) {
        caption->setPosition(kCaptionAt);
    }
    if ((value = addLabel("", kTotalScale))) {
        value->setPosition(kValueAt);
    }
    // The icon is created for the coin panel alone. It starts transparent like the labels because
    // totalLabels() includes it in the same fade.
    if (withCoin && (coinIcon = engine::Sprite::createWithSpriteFrameName("rpg_coin"))) {
        coinIcon->setScale(kCoinScale);
        coinIcon->setPosition(kCoinAt);
        coinIcon->setOpacity(0);
        addChild(coinIcon, kLabelZ);
    }
}

void BattleResultStatus::setInfo(const ParamInfo& record) {
    if (levelValue) {
        levelValue->setString(printed("%llu", record.getLevel()));
    }
    if (expValue) {
        expValue->setString(printed("%llu", record.getExp()));
    }
    if (nextValue) {
        nextValue->setString(printed("%llu", record.getNextExp()));
    }
    // At the top level the "Nxt:" row is hidden by visibility, not opacity, so the later fade-in
    // cannot bring it back.
    const bool more = !record.isMaxLevel();
    for (NumberLabel* label : {nextCaption, nextValue}) {
        if (label) {
            label->setVisible(more);
        }
    }
}

std::vector<engine::Node*> BattleResultStatus::memberLabels() const {
    std::vector<engine::Node*> labels;
    for (NumberLabel* label : {levelCaption, expCaption, nextCaption, levelValue, expValue, nextValue}) {
        if (label) {
            labels.push_back(label);
        }
    }
    return labels;
}

std::vector<engine::Node*> BattleResultStatus::totalLabels() const {
    std::vector<engine::Node*> labels;
    for (engine::Node* label : {static_cast<engine::Node*>(value), static_cast<engine::Node*>(caption),
                                static_cast<engine::Node*>(coinIcon)}) {
        if (label) {
            labels.push_back(label);
        }
    }
    return labels;
}

// The y is read at the call and cut to a whole number, 120.7 to 120, so the panel must be at its
// height before the slide starts. The callback holds its own copy of the list because it runs
// after this function has returned. The labels are children of the panel that runs the action.
void BattleResultStatus::slideIn(float x, const std::vector<engine::Node*>& fading) {
    const engine::Vec2 stop(x, static_cast<float>(static_cast<int>(getPositionY())));
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideTime, stop), engine::CallFunc::create([fading] {
                                           for (engine::Node* label : fading) {
                                               label->runAction(engine::FadeIn::create(kFadeTime));
                                           }
                                       }),
                                       nullptr));
}

void BattleResultStatus::startAnimation() {
    slideIn(kMemberStopX, memberLabels());
}

void BattleResultStatus::startAnimationForCoin() {
    slideIn(kTotalStopX, totalLabels());
}

// Same path as the coin panel; with no coin icon built, just the caption and the value fade in.
void BattleResultStatus::startAnimationForExp() {
    slideIn(kTotalStopX, totalLabels());
}

void BattleResultStatus::setLabelOpacity(int opacity) {
    for (engine::Node* label : memberLabels()) {
        // Clamped before the cast, since an 8-bit value would wrap: 300 becomes 255 instead of 44,
        // and -5 becomes 0.
        label->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    }
}

// Applies to the caption and the value as well as the coin icon.
void BattleResultStatus::setCoinOpacity(int opacity) {
    for (engine::Node* label : totalLabels()) {
        label->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    }
}

void BattleResultStatus::end() {
    // The panel stops first, so a slide still under way cannot start the fades. Fades already
    // running belong to the labels themselves and need the loops below; each label keeps the
    // opacity it has reached.
    stopAllActions();
    unscheduleAllCallbacks();
    for (engine::Node* label : memberLabels()) {
        label->stopAllActions();
    }
    for (engine::Node* label : totalLabels()) {
        label->stopAllActions();
    }
    if (body) {
        body->end();
    }
    if (back) {
        back->end();
    }
}
