/*
 * Builds a poster whose root sprite is the paper itself, with the silhouette, heading, coin and
 * number label added as children placed from the paper's content size. create() leaves all the
 * work to setInit(), which fails only when the paper's frame cannot be used; a child that cannot
 * be made is left out and the poster still succeeds. The number label is left without text, so the
 * holder fills it through getBountyLabel().
 */
#include "main/WorkPaperSprite.h"

#include "core/NumberLabel.h"
#include "engine/SpriteFrameCache.h"
#include "main/CatSprite.h"

#include <new>

namespace {

constexpr const char* kFrame = "back_paper";
constexpr float kSilhouetteScale = 0.5f;
constexpr float kTitleScale = 0.5f;
constexpr float kCoinScale = 0.16f;
constexpr float kLabelScale = 0.3f;
// The second dog's picture sits a little right of the centre.
constexpr float kSecondSilhouetteShift = 15.0f;

// The part is not attached here: the caller tests it for null, tints it if needed and picks its z
// order.
engine::Sprite* partOf(const std::string& frame, const engine::Vec2& anchor, const engine::Vec2& at, float scale) {
    engine::Sprite* part = engine::Sprite::createWithSpriteFrameName(frame);
    if (part) {
        part->setAnchorPoint(anchor);
        part->setPosition(at);
        part->setScale(scale);
    }
    return part;
}

} // namespace

WorkPaperSprite* WorkPaperSprite::create(int index) {
    auto* poster = new (std::nothrow) WorkPaperSprite();
    if (poster && poster->setInit(index)) {
        return engine::autoreleased(poster);
    }
    delete poster;
    return nullptr;
}

bool WorkPaperSprite::setInit(int i) {
    if (!initWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kFrame))) {
        return false;
    }
    // Must come before the silhouette is built, because both its shift and its frame name read
    // index.
    setUnique(i);
    // Lets a fade of the poster carry its children along.
    setCascadeOpacityEnabled(true);
    const engine::Size size = getContentSize();
    const engine::Vec2 centre(0.5f, 0.5f);

    // The cast drops half points: a width of 105 gives 52, and poster 1 then stands at 67.
    float x = static_cast<int>(size.width / 2);
    if (index == 1) {
        x += kSecondSilhouetteShift;
    }
    silhouette = partOf(CatSprite::frameName(kFirstKind + index, 1), centre,
                        engine::Vec2(x, static_cast<int>(10 + size.height / 2)), kSilhouetteScale);
    if (silhouette) {
        // A black tint blots out the picture's colours and leaves its outline.
        silhouette->setColor(engine::Color3B::BLACK);
        addChild(silhouette, 1);
    }
    // Anchored by its top edge, the heading hangs down from 10 under the paper's top; z 3 keeps it
    // over the silhouette.
    if (engine::Sprite* title = partOf("font_wanted", engine::Vec2(0.5f, 1.0f),
                                       engine::Vec2(static_cast<int>(size.width / 2), size.height - 10), kTitleScale)) {
        title->setColor(engine::Color3B::YELLOW);
        addChild(title, 3);
    }
    if (engine::Sprite* coin = partOf("iconWCoin", engine::Vec2::ANCHOR_BOTTOM_LEFT, engine::Vec2(5, 8), kCoinScale)) {
        addChild(coin, 1);
    }
    bountyLabel = NumberLabel::create();
    if (bountyLabel) {
        bountyLabel->setScale(kLabelScale);
        bountyLabel->setPosition(size.width - 10, 20);
        addChild(bountyLabel, 1);
    }
    return true;
}
