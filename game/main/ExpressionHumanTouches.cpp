// The heroine's touch handlers: where a touch began fixes what it can do (rub her face, or tap
// her bust or legs); a face touch adds up the view distance it rubs.
#include "main/ExpressionHuman.h"

#include "core/GameSettings.h"
#include "engine/Director.h"
#include "engine/MotionStreak.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace {

constexpr int kStreakZ = 1;
const engine::Color3B kStreakColour(255, 255, 0);
constexpr const char* kStreakImage = "line.png";

// Read afresh at each use, so a count that runs out in the middle of a touch stops the rubbing at
// the next movement.
int leftTouches() {
    return GameSettings::sharedSettings()->getLeftTouches();
}

} // namespace

// Each rectangle has a fixed size, placed by a fraction of the window that is cut to a whole
// number first. In a 640 by 960 window midX is 320 and the face's height 748.8 becomes 748, which
// gives x 230 to 410 and y 688 to 808; the bust spans y 430 to 490 and the legs y 117 to 267.
engine::Rect ExpressionHuman::zoneRect(Zone zone) {
    // Whole units from the window size, as on the device.
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const int midX = static_cast<int>(win.width * 0.5f);
    switch (zone) {
    case kFace:
        return engine::Rect(midX - 90, static_cast<int>(win.height * 0.78f) - 60, 180, 120);
    case kBust:
        return engine::Rect(midX - 70, static_cast<int>(win.height * 0.48f) - 30, 140, 60);
    case kLegs:
        return engine::Rect(midX - 150, static_cast<int>(win.height * 0.2f) - 75, 300, 150);
    case kNone:
        break;
    }
    return engine::Rect::ZERO;
}

// kNone is ruled out before the rectangle is asked, so its empty rectangle can never match a
// point.
bool ExpressionHuman::inZone(Zone zone, const engine::Vec2& point) {
    return zone != kNone && zoneRect(zone).containsPoint(point);
}

// Looked up again at each call, so it follows a change of parent. Under another parent the zones
// still work, but nothing is reported, nothing blocks her and no stroke is counted.
ExpressionHumanOwner* ExpressionHuman::homeOwner() const {
    return dynamic_cast<ExpressionHumanOwner*>(getParent());
}

bool ExpressionHuman::isBlocked() const {
    const ExpressionHumanOwner* owner = homeOwner();
    return owner &&
           (owner->isAnswerBalloonVisible() || owner->isIdleBalloonVisible() || owner->isQuesDialogVisible());
}

// For use only after humanTouchBegin(): a handler that returns false gets no release or cancel for
// that touch, so the matching end has to be sent from here.
bool ExpressionHuman::decline() {
    endTouch();
    return false;
}

void ExpressionHuman::endTouch() {
    if (ExpressionHumanOwner* owner = homeOwner()) {
        owner->humanTouchEnd();
    }
}

// Leaves zone alone; callers clear it where the touch must not count later. The release still
// arrives and reports the end.
void ExpressionHuman::stopFollowing() {
    touching = false;
    hideHand();
}

void ExpressionHuman::showHand(const engine::Vec2& point) {
    if (hand) {
        hand->setPosition(point);
        hand->setVisible(true);
    }
}

void ExpressionHuman::hideHand() {
    if (hand) {
        hand->setVisible(false);
    }
}

void ExpressionHuman::renewStreak(const engine::Vec2& point) {
    removeChildByTag(kStreakTag);
    engine::MotionStreak* streak =
        engine::MotionStreak::create(kStreakFade, kStreakSegment, kStreakWidth, kStreakColour, kStreakImage);
    if (streak) {
        streak->setPosition(point);
        addChild(streak, kStreakZ, kStreakTag);
    }
}

// The two early refusals come before humanTouchBegin(), so they owe the home screen no end. Every
// later refusal goes through decline().
bool ExpressionHuman::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (reacting) {
        return false;
    }
    ExpressionHumanOwner* owner = homeOwner();
    if (owner) {
        if (isBlocked()) {
            stopFollowing();
            return false;
        }
        owner->humanTouchBegin();
    }
    const engine::Vec2 point = touch->getLocation();
    if (inZone(kFace, point)) {
        zone = kFace;
        touching = true;
        showHand(point);
        // Both must restart with the touch, or its first movement would add the way from where the
        // last finger was.
        lastViewPoint = touch->getLocationInView();
        strokeDistance = 0;
        strokeCount = 0;
        renewStreak(point);
        // With no touches left she shows no cursor: there is nothing to spend.
        if (owner && leftTouches() < 1) {
            stopFollowing();
            return decline();
        }
        return true;
    }
    // The face has been dealt with above, so during the combo whatever else is touched is refused.
    if (combo) {
        stopFollowing();
        zone = kNone;
        return decline();
    }
    if (hand) {
        hand->setPosition(point);
    }
    for (Zone z : {kBust, kLegs}) {
        if (inZone(z, point)) {
            zone = z;
            showHand(point);
            touching = true;
            return true;
        }
    }
    stopFollowing();
    zone = kNone;
    return decline();
}

void ExpressionHuman::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (reacting || !touching) {
        return;
    }
    // A balloon or dialog that opens in mid-touch ends the rubbing only; humanTouchEnd() waits for
    // the release or the cancel.
    if (isBlocked()) {
        stopFollowing();
        return;
    }
    const engine::Vec2 point = touch->getLocation();
    // A touch that began on the bust or legs stays followed while it crosses the face, but adds no
    // distance.
    if (inZone(kFace, point)) {
        if (zone == kFace) {
            rub(touch, point);
        }
        return;
    }
    if (combo) {
        stopFollowing();
        zone = kNone;
        return;
    }
    if (hand) {
        hand->setPosition(point);
    }
    const bool onBust = inZone(kBust, point);
    const bool onLegs = inZone(kLegs, point);
    if ((onBust && zone == kBust) || (onLegs && zone == kLegs)) {
        return;
    }
    // Off the zone where it began: no longer followed.
    if (!onBust && !onLegs) {
        zone = kNone;
    }
    stopFollowing();
}

void ExpressionHuman::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (reacting) {
        return;
    }
    const engine::Vec2 point = touch->getLocation();
    if (inZone(kFace, point)) {
        // The end is reported first, so a stroke completed by this last movement reaches the home
        // screen after it.
        endTouch();
        // The last movement counts too, while the touch is still followed.
        if (zone == kFace && touching) {
            rub(touch, point);
        }
    } else if (combo) {
        endTouch();
    } else {
        if (hand) {
            hand->setPosition(point);
        }
        if (inZone(kBust, point) && zone == kBust) {
            setReaction(kBust, point);
        } else if (inZone(kLegs, point) && zone == kLegs) {
            setReaction(kLegs, point);
        } else {
            endTouch();
        }
    }
    stopFollowing();
    zone = kNone;
}

// Unlike a release, a cancel plays no reaction, counts no last movement and removes the trail at
// once instead of letting it fade.
void ExpressionHuman::onTouchCancelled(engine::Touch*, engine::Event*) {
    endTouch();
    removeChildByTag(kStreakTag);
    stopFollowing();
    zone = kNone;
}

// With 420 added up, a movement of 90.7 gives 510, which is above 500: one stroke is counted and
// the sum restarts at 0, dropping the extra 10. A single jump of 1200 is therefore still one
// stroke, and a sum of exactly 500 is none yet.
void ExpressionHuman::rub(engine::Touch* touch, const engine::Vec2& point) {
    if (leftTouches() <= 0) {
        stopFollowing();
        return;
    }
    showHand(point);
    if (engine::Node* streak = getChildByTag(kStreakTag)) {
        streak->setPosition(point);
    }
    // Truncated at every addition: movements under a pixel never add up.
    const engine::Vec2 view = touch->getLocationInView();
    strokeDistance = static_cast<int>(strokeDistance + lastViewPoint.distance(view));
    lastViewPoint = view;
    if (strokeDistance > kStrokeLength) {
        strokeDistance = 0;
        countStroke(point);
    }
}

// The sum is already back at 0 here, so a stroke refused by a balloon is lost, not put off. The
// balloons are asked again because a release reaches this point without passing isBlocked().
void ExpressionHuman::countStroke(const engine::Vec2& point) {
    ExpressionHumanOwner* owner = homeOwner();
    if (!inZone(kFace, point) || zone != kFace || owner == nullptr || owner->isAnswerBalloonVisible() ||
        owner->isIdleBalloonVisible() || leftTouches() <= 0) {
        return;
    }
    ++strokeCount;
    owner->humanTapped(point, strokeCount);
}
