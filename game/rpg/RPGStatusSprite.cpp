/*
 * Builds a status card whose text lives in number labels that are created once and then only
 * rewritten. create() makes the sprite from its frame, and setInit() lays out captions and values
 * from the card's size and keeps pointers to the ones that change. setParamInfo() then fills those
 * labels and may be called again for another record. setLevelUpUI() adds its gain markers as new
 * children and hides the experience rows, so it belongs after setParamInfo(), which can make the
 * next value visible again. A label that could not be made stays null and is skipped wherever it
 * is used.
 */
#include "rpg/RPGStatusSprite.h"

#include "core/LanguageFrame.h"
#include "core/NumberLabel.h"
#include "core/Util.h"
#include "engine/JumpBy.h"
#include "engine/Repeat.h"
#include "engine/SpriteFrameCache.h"
#include "rpg/ParamInfo.h"

#include <cstdio>
#include <new>

namespace {

constexpr float kLabelScale = 0.6f;
constexpr int kLabelZ = 1;
// Card rows are placed from c := height - 65 and the value column d := width - 35.
constexpr float kTopInset = 65.0f;
constexpr float kRightInset = 35.0f;

constexpr float kNameScale = 0.7f;
constexpr int kNameZ = 3;

// Level-up gains: the arrow at the left edge, the "+n" past the right column.
constexpr const char* kArrowFrame = "rpg_up";
constexpr float kArrowX = 15.0f;
constexpr float kArrowScale = 0.2f;
constexpr float kGainRightInset = 30.0f;

// Taking unsigned long long matches %llu whatever integer type the getter returns. The largest
// 64-bit value has 20 digits, so even with "/100" behind it the text fits in 48 characters.
std::string printed(const char* format, unsigned long long a) {
    char text[48];
    std::snprintf(text, sizeof text, format, a);
    return text;
}

std::string printed(const char* format, unsigned long long a, unsigned long long b) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void setText(NumberLabel* label, const std::string& text) {
    if (label) {
        label->setString(text);
    }
}

} // namespace

RPGStatusSprite* RPGStatusSprite::create() {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame);
    RPGStatusSprite* card = new (std::nothrow) RPGStatusSprite();
    // One exit serves all three failures; deleting a null card does nothing. The card is not yet
    // autoreleased here, so it has to be deleted by hand.
    if (card == nullptr || frame == nullptr || !card->initWithSpriteFrame(frame)) {
        delete card;
        return nullptr;
    }
    // Must follow initWithSpriteFrame(), because the layout reads the content size that the frame
    // sets.
    card->setInit();
    return engine::autoreleased(card);
}

void RPGStatusSprite::setInit() {
    const engine::Size size = getContentSize();
    const float c = size.height - kTopInset;
    const float d = size.width - kRightInset;
    // Captions are placed from the card's left edge and values from its right. HP, for example,
    // has its caption at x 95 and its value at width - 35, both at height - 65 - 105 = height -
    // 170. EXP and NXT put the value 40 units below the caption.
    struct Row {
        const char* caption;
        float captionX;
        float captionBelow;
        float valueLeftOfColumn;
        float valueBelow;
        NumberLabel** value;
        NumberLabel** captionLabel;
    };
    const Row rows[] = {
        {"LEVEL:", 185, 55, 20, 55, &levelValue, nullptr},  {"HP:", 95, 105, 0, 105, &hpValue, nullptr},
        {"SP:", 95, 145, 0, 145, &spValue, nullptr},         {"ATK:", 115, 195, 0, 195, &attackValue, nullptr},
        {"DEF:", 115, 235, 0, 235, &defenceValue, nullptr},  {"LCK:", 115, 275, 0, 275, &luckValue, nullptr},
        {"SPD:", 115, 315, 0, 315, &speedValue, nullptr},    {"EXP:", 115, 365, 0, 405, &expValue, &expCaption},
        {"NXT:", 115, 445, 0, 485, &nextValue, &nextCaption},
    };
    for (const Row& row : rows) {
        NumberLabel* caption = getNumberLabel(static_cast<int>(row.captionX), static_cast<int>(c - row.captionBelow),
                                              kLabelScale, row.caption, false);
        NumberLabel* value = getNumberLabel(static_cast<int>(d - row.valueLeftOfColumn),
                                            static_cast<int>(c - row.valueBelow), kLabelScale, "", false);
        for (NumberLabel* label : {caption, value}) {
            if (label) {
                addChild(label, kLabelZ);
            }
        }
        *row.value = value;
        // Only EXP and NXT keep their caption, since setNextUIVisible() has to hide it along with
        // the value.
        if (row.captionLabel) {
            *row.captionLabel = caption;
        }
    }
}

engine::Sprite* RPGStatusSprite::getSprite(int x, int y, float scale, const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (sprite) {
        sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
        sprite->setScale(scale);
    }
    return sprite;
}

// The last argument is ignored. The label is returned without a parent, so the caller must add it.
NumberLabel* RPGStatusSprite::getNumberLabel(int x, int y, float scale, const std::string& text, bool) {
    NumberLabel* label = NumberLabel::create();
    if (label) {
        label->setString(text);
        label->setPosition(static_cast<float>(x), static_cast<float>(y));
        label->setScale(scale);
    }
    return label;
}

// The jump ends at the given point, so a node already standing there hops in place and does not
// drift over the repeats.
void RPGStatusSprite::makeJumpAction(engine::Node* node, int x, int y) {
    const engine::Vec2 at(static_cast<float>(x), static_cast<float>(y));
    node->runAction(engine::RepeatForever::create(engine::JumpTo::create(kJumpTime, at, kJumpHeight, kJumps)));
}

void RPGStatusSprite::setNameSprite(int member) {
    // Removed before the new plate is looked up, so plates never pile up, and a member without a
    // plate shows none instead of the previous name. Member 7 gives "font_name007".
    removeChildByTag(kNameTag);
    char name[32];
    std::snprintf(name, sizeof name, "font_name%03d", member);
    if (engine::Sprite* plate = LanguageFrame::sprite(name)) {
        const engine::Size size = getContentSize();
        plate->setPosition(size.width * 0.5f, size.height - kTopInset);
        plate->setScale(kNameScale);
        addChild(plate, kNameZ, kNameTag);
    }
}

void RPGStatusSprite::setParamInfo(const ParamInfo& record) {
    Util* util = Util::sharedUtil();
    setText(levelValue, printed("%llu", record.getLevel()));
    setText(hpValue, printed("%llu/%llu", record.getHP(), record.getMaxHP()));
    setText(spValue, printed("%llu/100", record.getMP()));
    setText(attackValue, printed("%llu", record.getAttack()));
    setText(defenceValue, printed("%llu", record.getDefence()));
    setText(luckValue, printed("%llu", record.getLuck()));
    setText(speedValue, printed("%llu", record.getSpeed()));
    setText(expValue, util->formatNumber(record.getExp()));
    setText(nextValue, util->formatNumber(record.getNextExp()));
    // At the top level the number is hidden but its caption is left as it was. Below it the number
    // is shown again, even after setNextUIVisible(false).
    if (nextValue) {
        nextValue->setVisible(!record.isMaxLevel());
    }
}

void RPGStatusSprite::setNextUIVisible(bool on) {
    for (NumberLabel* label : {expValue, nextValue, expCaption, nextCaption}) {
        if (label) {
            label->setVisible(on);
        }
    }
}

void RPGStatusSprite::setLevelUpUI(const ParamInfo& gains) {
    // These heights count up from the card's bottom edge, unlike the rows in setInit(), which
    // count down from the top.
    const struct {
        uint64_t gain;
        float y;
    } rows[] = {{gains.getMaxHP(), 430}, {gains.getAttack(), 340}, {gains.getDefence(), 300},
                {gains.getLuck(), 260},  {gains.getSpeed(), 220}};
    for (const auto& row : rows) {
        // A stat that did not rise gets neither arrow nor "+0". Markers from an earlier call are
        // not removed, so a second call on the same card would stack new ones over them.
        if (row.gain != 0) {
            addGain(row.y, printed("+%llu", row.gain));
        }
    }
    setNextUIVisible(false);
}

void RPGStatusSprite::addGain(float y, const std::string& text) {
    const int row = static_cast<int>(y);
    if (engine::Sprite* arrow = getSprite(static_cast<int>(kArrowX), row, kArrowScale, kArrowFrame)) {
        addChild(arrow, kLabelZ);
        makeJumpAction(arrow, static_cast<int>(kArrowX), row);
    }
    NumberLabel* label = NumberLabel::create();
    if (label == nullptr) {
        return;
    }
    label->setString(text);
    label->setStringColor(engine::Color3B::RED);
    label->setScale(kLabelScale);
    // The width is known only once the text is set. Moving right by the scaled width lets a
    // right-aligned text start near the column edge: with a card 400 wide and a text 50 wide, x is
    // 370 + 50 * 0.6 = 400.
    const int x = static_cast<int>(static_cast<int>(getContentSize().width - kGainRightInset) +
                                   label->getRealWidth() * kLabelScale);
    label->setPosition(static_cast<float>(x), y);
    addChild(label, kLabelZ);
    makeJumpAction(label, x, row);
}
