/*
 * Takes a dog from creation through a single run to its removal. The scene starts it with
 * startAction or startFeverTime; both place it beyond a window edge and run one action sequence
 * whose last step is finishGame. A tap cuts that sequence short: touchCommon reports the catch to
 * the parent, stops the run and starts a stand-and-fade sequence that ends in finishGame too. The
 * field pattern remembers which side the dog came from, so that a caught dog keeps facing the way
 * it ran.
 */
#include "main/CatSprite.h"

#include "core/LanguageFrame.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animate.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/FadeTo.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "main/WorkRareSprite.h"

#include <cstdio>
#include <new>
#include <vector>

namespace {

constexpr int kStandingPose = 3;
// Run times in whole seconds: straight runs, stopping runs.
constexpr int kShortestRun = 2;
constexpr int kShortestStoppingRun = 3;
constexpr int kLongestRun = 5;
// A stopping dog stops at a tenth of the width drawn from this range, and stands for 1 to 3 s.
constexpr int kLeastPart = 2;
constexpr int kMostPart = 8;
constexpr int kShortestStand = 1;
constexpr int kLongestStand = 3;
// The arrow's height over the dog, less this.
constexpr float kArrowDrop = 40.0f;
// Where the woof mark goes when the caught dog faces right: in from its top-right corner.
constexpr float kWoofInset = 10.0f;

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

} // namespace

// Pads both numbers to two digits: kind 7 in pose 3 gives "dog_07_03".
std::string CatSprite::frameName(int kind, int pose) {
    char name[32];
    std::snprintf(name, sizeof(name), "dog_%02d_%02d", kind, pose);
    return name;
}

CatSprite* CatSprite::create(int kind) {
    auto* dog = new (std::nothrow) CatSprite();
    if (dog && dog->initWithSpriteFrame(
                   engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(kind, kStandingPose)))) {
        // The kind must be set before setInit, which reads it to decide whether the arrow shows.
        dog->setUnique(kind);
        dog->setScale(kScale);
        if (dog->setInit()) {
            return engine::autoreleased(dog);
        }
    }
    delete dog;
    return nullptr;
}

bool CatSprite::setInit() {
    pattern = kFromLeft;
    runTime = static_cast<float>(kLongestRun);
    // The arrow and the woof fade with a caught dog.
    setCascadeOpacityEnabled(true);
    // The unscaled size: children are placed in the dog's own coordinates and shrink with its
    // scale.
    const engine::Size size = getContentSize();

    rareArrow = WorkRareSprite::create();
    if (rareArrow) {
        rareArrow->setPosition(size.width * 0.1f, size.height + rareArrow->getContentSize().height * 0.5f - kArrowDrop);
        addChild(rareArrow, 1);
        if (kind < kFirstRareKind) {
            rareArrow->setVisible(false);
        } else {
            rareArrow->startAnimation();
        }
    }
    woofMark = LanguageFrame::sprite("font_wan");
    if (woofMark) {
        woofMark->setScale(kWoofScale);
        woofMark->setPosition(0, size.height);
        woofMark->setVisible(false);
        addChild(woofMark, 1);
    }

    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2& location = touch->getLocation();
        const engine::Node* parent = getParent();
        // The bounding box is in the parent's coordinates, so the touch is converted to them
        // first; the scene later gets the unconverted point.
        if (!getBoundingBox().containsPoint(parent ? parent->convertToNodeSpace(location) : location)) {
            return false;
        }
        touchCommon(location);
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// Draws lane, pattern, stopping point and run time. In a window 640 high, lane 3 gives y = 320 -
// 20 × 3 = 260 and z = 10 + 3 = 13: the lower a dog runs, the higher its z, so it is drawn in
// front of those behind it.
int CatSprite::startAction() {
    Util* util = Util::sharedUtil();
    const int lane = util->getRandInt(0, kLanes - 1);
    const int drawn = util->getRandInt(kFromLeft, kFromRightWaitHalf);
    const int y = static_cast<int>(winSize().height * 0.5f) - kLaneGap * lane;
    // A tenth from 0.2 to 0.8, so both parts of a stopping run have some length. A straight run
    // ignores it.
    const float part = static_cast<float>(util->getRandInt(kLeastPart, kMostPart)) / 10.0f;
    const bool straight = drawn == kFromLeft || drawn == kFromRight;
    runTime = static_cast<float>(util->getRandInt(straight ? kShortestRun : kShortestStoppingRun, kLongestRun));
    switch (drawn) {
    case kFromLeft:
        startFromLeft(y);
        break;
    case kFromLeftWaitHalf:
        startFromLeftWaitHalf(y, part, 1.0f - part);
        break;
    case kFromRight:
        startFromRight(y);
        break;
    default:
        startFromRightWaitHalf(y, part, 1.0f - part);
        break;
    }
    return lane + kBaseZ;
}

void CatSprite::startFeverTime(float d, int y, int direction) {
    // Must come before the start call, since runStraight takes its duration from this field.
    runTime = d;
    if (direction != 0) {
        startFromRight(y);
    } else {
        startFromLeft(y);
    }
}

engine::Animate* CatSprite::runAnimation(int frames, float delay) const {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* poses[] = {cache->getSpriteFrameByName(frameName(kind, 1)),
                                    cache->getSpriteFrameByName(frameName(kind, 2))};
    std::vector<engine::SpriteFrame*> shown;
    // Poses 1 and 2 alternate, beginning with 1; an even count shows both equally often.
    shown.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        shown.push_back(poses[i % 2]);
    }
    return engine::Animate::create(engine::Animation::createWithSpriteFrames(shown, delay));
}

float CatSprite::offScreenX(bool left) const {
    // Uses the drawn width, so the scale must already be set. With a picture 200 wide at scale
    // 0.32 that is 64: the dog starts or ends at x = -64, or at 1024 in a window 960 wide.
    const float width = getContentSize().width * getScaleX();
    return left ? -width : winSize().width + width;
}

void CatSprite::placeAtEdge(bool fromLeft, int y) {
    setScale(kScale);
    setFlippedX(fromLeft);
    setPosition(offScreenX(fromLeft), static_cast<float>(y));
}

void CatSprite::startFromLeft(int y) {
    pattern = kFromLeft;
    runStraight(true, y);
}

void CatSprite::startFromRight(int y) {
    pattern = kFromRight;
    runStraight(false, y);
}

void CatSprite::startFromLeftWaitHalf(int y, float part, float rest) {
    pattern = kFromLeftWaitHalf;
    runWithStop(true, y, part, rest);
}

void CatSprite::startFromRightWaitHalf(int y, float part, float rest) {
    pattern = kFromRightWaitHalf;
    runWithStop(false, y, part, rest);
}

void CatSprite::runStraight(bool fromLeft, int y) {
    placeAtEdge(fromLeft, y);
    const float d = runTime;
    // Rounded down to whole pairs of poses. For d = 2 that is 20 poses of 0.2 s, 4 s in all,
    // beside a move of 2 s; Spawn waits for the longer one, so finishGame comes 2 s after the dog
    // has left the window.
    const int frames = 2 * static_cast<int>(5 * d);
    runAction(engine::Sequence::create(
        engine::Spawn::create(runAnimation(frames, d / 10),
                              engine::MoveTo::create(d, engine::Vec2(offScreenX(!fromLeft), y)), nullptr),
        engine::CallFunc::create([this] { finishGame(); }), nullptr));
}

// Each part's ten poses last exactly as long as its move. With part 0.3, d = 4 and a window 960
// wide the stop is at x = 288, reached in 1.2 s, and the rest takes 2.8 s. A dog from the right
// covers the longer way to 288 in the same 1.2 s, so it runs fast first and slowly afterwards.
void CatSprite::runWithStop(bool fromLeft, int y, float part, float rest) {
    placeAtEdge(fromLeft, y);
    const float d = runTime;
    // Measured from the left edge whichever side the dog comes from.
    const float stop = part * winSize().width;
    const auto stand = [this, fromLeft] { standStill(fromLeft); };
    runAction(engine::Sequence::create(
        engine::Spawn::create(runAnimation(kPartFrames, part * d / kPartFrames),
                              engine::MoveTo::create(part * d, engine::Vec2(stop, y)), nullptr),
        engine::CallFunc::create(stand),
        engine::DelayTime::create(static_cast<float>(Util::sharedUtil()->getRandInt(kShortestStand, kLongestStand))),
        engine::CallFunc::create(stand),
        engine::Spawn::create(runAnimation(kPartFrames, rest * d / kPartFrames),
                              engine::MoveTo::create(rest * d, engine::Vec2(offScreenX(!fromLeft), y)), nullptr),
        engine::CallFunc::create([this] { finishGame(); }), nullptr));
}

void CatSprite::standStill(bool facingRight) {
    setSpriteFrame(frameName(kind, kStandingPose));
    setFlippedX(facingRight);
    setScale(kScale);
}

// Looked up at each use; null while the dog has no parent or the parent is not a CatSpriteOwner,
// so callers check it.
CatSpriteOwner* CatSprite::owner() const {
    return dynamic_cast<CatSpriteOwner*>(getParent());
}

void CatSprite::touchCommon(const engine::Vec2& location) {
    CatSpriteOwner* scene = owner();
    if (scene && scene->isFeverFinished()) {
        return;
    }
    if (scene) {
        scene->catTouched(location, bounty, kind);
    }
    caught = true;
    // Ends the run before the new pose is set, or its animation would go on changing the frame. It
    // also removes the touch listener, so a dog is caught once. The fade has to be started after
    // it, because end stops all actions.
    end();
    const bool facingLeft = pattern == kFromRight || pattern == kFromRightWaitHalf;
    standStill(!facingLeft);
    const engine::Size size = getContentSize();
    if (woofMark) {
        // The mark sits at the top corner on the side the dog faces.
        woofMark->setPosition(facingLeft ? engine::Vec2(0, size.height)
                                         : engine::Vec2(size.width - kWoofInset, size.height - kWoofInset));
        if (kind < kFirstRareKind) {
            woofMark->setOpacity(255);
            woofMark->setVisible(true);
            woofMark->runAction(engine::FadeOut::create(kWoofFade));
        }
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(kCaughtStand), engine::FadeOut::create(kCaughtFade),
                                       engine::CallFunc::create([this] { finishGame(); }), nullptr));
}

void CatSprite::stopTimer() {
    pause();
    // Pausing a node does not reach its children, so the mark and the arrow, which run actions of
    // their own, are paused one by one.
    for (engine::Node* part : {static_cast<engine::Node*>(woofMark), static_cast<engine::Node*>(rareArrow)}) {
        if (part) {
            part->pause();
        }
    }
}

void CatSprite::startTimer() {
    resume();
    for (engine::Node* part : {static_cast<engine::Node*>(woofMark), static_cast<engine::Node*>(rareArrow)}) {
        if (part) {
            part->resume();
        }
    }
}

// Runs twice for a caught dog, at the tap and again from finishGame; clearing the pointer keeps
// the listener from being removed a second time.
void CatSprite::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (rareArrow) {
        rareArrow->end();
    }
    if (listener) {
        getEventDispatcher()->removeEventListener(listener);
        listener = nullptr;
    }
}

void CatSprite::finishGame() {
    end();
    // May release the last hold on the dog, so nothing here may use its members afterwards.
    removeFromParentAndCleanup(true);
}
