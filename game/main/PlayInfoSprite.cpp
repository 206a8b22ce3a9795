/*
 * Shows play statistics and credits on a panel inside a scroll view, over a tinted background.
 * setInit reads the stored play time, setLabel builds the panel from the tables of drops, and the
 * panel becomes the scroll view's content, with a bar that follows it. From then on a scheduled
 * tick advances a copy of the play time and rewrites its label, while the other values stay as
 * they were when the panel was built. end stops the tick.
 */
#include "main/PlayInfoSprite.h"

#include "core/GameSettings.h"
#include "core/LanguageFrame.h"
#include "core/ScrollBarView.h"
#include "core/ScrollMenuView.h"
#include "core/Util.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "main/WorkNumberLabel.h"

#include <algorithm>
#include <cmath>

const engine::Size PlayInfoSprite::kViewSize(320.0f, 280.0f);

namespace {

constexpr float kBackScaleX = 3.2f;
constexpr float kBackScaleY = 2.8f;
const engine::Color3B kBackTint(192, 192, 192);
const engine::Vec2 kBackAt(0.0f, 30.0f);
// The view's lower left corner: 320 × 280 from here reaches x 160 and y 170, so the centre is (0,
// 30), the same as kBackAt.
const engine::Vec2 kViewAt(-160.0f, -110.0f);
constexpr uint8_t kBarOpacity = 192;

// On the panel: captions at the left, values and credits at the right, all at one scale.
constexpr float kCaptionX = 5.0f;
constexpr float kRightInset = 10.0f;
constexpr float kPanelScale = 0.38f;

// A caption, and what stands under it, by their drop from the panel's top.
struct Caption {
    const char* frame;
    float drop;
};
const Caption kCaptions[] = {
    {"font_infoplaytime", 20}, {"font_infotouch", 75}, {"font_infocoin", 130}, {"font_infocats", 185},
    {"font_infocv", 240},      {"font_illust", 360},   {"font_infofont", 420},
};
// Values 1 to 3 (strokes, coins, dogs); the play time's is the first.
constexpr float kPlayTimeDrop = 55.0f;
// Each value stands 35 under its caption, such as 75 + 35 = 110 for the strokes, so a caption that
// moves must take its value along.
constexpr float kValueDrops[] = {110, 165, 220};
// The credits: three voices, the illustrations, the font.
const Caption kCredits[] = {
    {"font_infocv_name00", 270}, {"font_infocv_name01", 300}, {"font_infocv_name02", 330},
    {"font_illust_name", 390},   {"font_infofont_name", 450},
};

constexpr int kBackZ = 1;
constexpr int kViewZ = 1;
constexpr int kPanelZ = 1;

engine::Sprite* panelFrame(const char* plainName, const engine::Vec2& anchor, const engine::Vec2& at) {
    engine::Sprite* sprite = LanguageFrame::sprite(plainName);
    if (sprite) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        sprite->setScale(kPanelScale);
    }
    return sprite;
}

WorkNumberLabel* valueLabel(const std::string& text, const engine::Vec2& at) {
    WorkNumberLabel* label = WorkNumberLabel::create();
    if (label) {
        label->setString(text);
        label->setPosition(at);
        label->setScale(kPanelScale);
    }
    return label;
}

} // namespace

bool PlayInfoSprite::init() {
    return engine::Node::init() && setInit();
}

bool PlayInfoSprite::setInit() {
    setContentSize(kViewSize);
    // Must come before setLabel, which formats this number for the first play time label.
    playSeconds = GameSettings::sharedSettings()->getPlayTime();
    if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("work_back_white")) {
        back->setScale(kBackScaleX, kBackScaleY);
        back->setColor(kBackTint);
        back->setPosition(kBackAt);
        addChild(back, kBackZ);
    }
    // Without the panel there is no scroll view and no bar, yet init still succeeds and the time
    // goes on counting.
    if (engine::Sprite* panel = setLabel(kPanelWidth, kPanelHeight)) {
        scrollView = ScrollMenuView::create(kViewSize, panel);
    }
    if (scrollView) {
        const engine::Size panel = scrollView->getContainer()->getContentSize();
        scrollView->setPosition(kViewAt);
        scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
        scrollView->setDelegate(this);
        addChild(scrollView, kViewZ);
        // The offset set next is where the panel's lower left corner lies in the view. View height
        // less panel height brings the tops together: a panel 480 high starts at 280 − 480 = −200.
        scrollView->setContentSize(panel);
        // Opened at the top of the panel.
        scrollView->setContentOffset(
            engine::Vec2((kViewSize.width - panel.width) / 2, kViewSize.height - panel.height));
        scrollBar = ScrollBarView::create(scrollView, ScrollBarView::VerticalInside);
        if (scrollBar) {
            scrollBar->getBar()->setOpacity(kBarOpacity);
            scrollBar->getBar()->setColor(engine::Color3B::YELLOW);
        }
    }
    schedule([this](float dt) { playTimeTick(dt); }, kTick, "playTime");
    return true;
}

// a is the panel's width and b its height. Positions are worked out from these and not from the
// frame's own size, so the two have to agree. With b at 480, the caption with drop 20 has its top
// at y 460.
engine::Sprite* PlayInfoSprite::setLabel(float a, float b) {
    engine::Sprite* panel = engine::Sprite::createWithSpriteFrameName("info_back");
    if (panel == nullptr) {
        return nullptr;
    }
    panel->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    for (const Caption& caption : kCaptions) {
        if (engine::Sprite* sprite = panelFrame(caption.frame, engine::Vec2(0.0f, 1.0f),
                                                engine::Vec2(kCaptionX, b - caption.drop))) {
            panel->addChild(sprite, kPanelZ);
        }
    }
    for (const Caption& credit : kCredits) {
        if (engine::Sprite* sprite = panelFrame(credit.frame, engine::Vec2(1.0f, 1.0f),
                                                engine::Vec2(a - kRightInset, b - credit.drop))) {
            panel->addChild(sprite, kPanelZ);
        }
    }
    // Kept in a member because the tick rewrites it; the values added in the loop below are not
    // kept.
    playTimeLabel = valueLabel(getValueLabelString(0), engine::Vec2(a - kRightInset, b - kPlayTimeDrop));
    if (playTimeLabel) {
        panel->addChild(playTimeLabel, kPanelZ);
    }
    // Kinds count from 1 and the drops from index 0: kind 3 takes kValueDrops[2], 220.
    for (int kind = 1; kind <= 3; ++kind) {
        if (WorkNumberLabel* value = valueLabel(getValueLabelString(kind),
                                                engine::Vec2(a - kRightInset, b - kValueDrops[kind - 1]))) {
            panel->addChild(value, kPanelZ);
        }
    }
    return panel;
}

std::string PlayInfoSprite::getValueLabelString(int kind) const {
    Util* util = Util::sharedUtil();
    GameSettings* settings = GameSettings::sharedSettings();
    switch (kind) {
    case 0:
        return util->formatTime(playSeconds);
    case 1:
        return util->formatNumber(settings->getTmpMaxTap());
    case 2:
        return util->formatNumber(settings->getTmpMaxCoins());
    case 3:
        // The count is a double. Raising a negative one to 0 comes first, since converting −1 or
        // less to an unsigned type is undefined; the cast then cuts the fraction, so 12.9 shows as
        // 12.
        return util->formatNumber(static_cast<uint64_t>(std::max(0.0, settings->getNumOfCats())));
    default:
        return "";
    }
}

void PlayInfoSprite::playTimeTick(float) {
    // Adds 1 per call whatever the elapsed time, so kTick has to stay one second. Counting goes on
    // while the node is hidden and the label alone is skipped; the first tick after it reappears
    // brings the label up to date. The result is not written back to GameSettings here.
    playSeconds = Util::sharedUtil()->checkPlayTime(playSeconds + 1);
    if (isVisible() && playTimeLabel) {
        playTimeLabel->setString(getValueLabelString(0));
    }
}

// The tick is stopped before the label it writes to is ended.
void PlayInfoSprite::end() {
    unscheduleAllCallbacks();
    stopAllActions();
    if (playTimeLabel) {
        playTimeLabel->end();
    }
}

void PlayInfoSprite::scrollViewDidScroll(engine::ScrollView*) {
    // The delegate is set before the bar is created, so a scroll reported in between, or after a
    // failed create, finds no bar.
    if (scrollBar) {
        scrollBar->refresh();
    }
}

void PlayInfoSprite::scrollViewDidZoom(engine::ScrollView*) {}
