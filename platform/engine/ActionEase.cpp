/*
 * Puts a curve between the interval timer and an inner interval action. The wrapper copies the
 * inner duration and is the one being stepped; the step inherited from ActionInterval calls
 * update(), which bends the progress through ease() and hands the result to the inner update().
 * The inner action's own step() is not used, so its elapsed time does not advance. Two macros
 * generate create() and ease() for each curve.
 */
#include "engine/ActionEase.h"

#include <cmath>
#include <new>

namespace engine {

namespace {
const float kPi = 3.14159265358979f;
const float kBack = 1.70158f;

template <typename T> T* makeEase(ActionInterval* action) {
    if (!action) {
        return nullptr;
    }
    T* ease = new (std::nothrow) T();
    if (ease) {
        ease->initWithAction(action);
    }
    return ease;
}

// Four parabolas that all reach 1 where they meet, so the curve has no jumps. For t = 0.5 the
// second piece applies: t becomes about -0.0455, and 7.5625 * t * t + 0.75 gives about 0.7656.
float bounceOut(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
} // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    initWithDuration(action->getDuration());
    // The wrapper keeps its own reference until its destructor, so the caller need not hold the
    // inner action.
    action->retain();
    inner_ = action;
    return true;
}

ActionEase::~ActionEase() {
    if (inner_) {
        inner_->release();
    }
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action is not handed to the action manager, so its start, and its stop hook below,
    // have to be passed on from here.
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // The end skips the curve so that the inner action finishes on exactly 1. The elastic formula,
    // for one, would give about 1.0005 at t = 1 and leave the target slightly off.
    inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

#define ENGINE_DEFINE_EASE(NAME, FORMULA)                                                                    \
    NAME* NAME::create(ActionInterval* action) {                                                             \
        return autoreleased(makeEase<NAME>(action));                                                         \
    }                                                                                                        \
    float NAME::ease(float t) const {                                                                        \
        return FORMULA;                                                                                      \
    }

// The rate is stored after initialisation, and only when the wrapper could be made; a null inner
// action yields no wrapper.
#define ENGINE_DEFINE_RATE_EASE(NAME, FORMULA)                                                               \
    NAME* NAME::create(ActionInterval* action, float rate) {                                                 \
        NAME* ease = makeEase<NAME>(action);                                                                 \
        if (ease) {                                                                                          \
            ease->rate_ = rate;                                                                              \
        }                                                                                                    \
        return autoreleased(ease);                                                                           \
    }                                                                                                        \
    float NAME::ease(float t) const {                                                                        \
        return FORMULA;                                                                                      \
    }

// With rate 2 and t = 0.5, EaseIn gives 0.25 and EaseOut about 0.707. The back and elastic curves
// leave the range 0 to 1 on purpose: EaseBackOut at t = 0.5 gives about 1.088, so an inner
// update() must cope with overshoot.
ENGINE_DEFINE_RATE_EASE(EaseIn, std::pow(t, rate_))
ENGINE_DEFINE_RATE_EASE(EaseOut, std::pow(t, 1.0f / rate_))
ENGINE_DEFINE_RATE_EASE(EaseInOut, t < 0.5f ? 0.5f * std::pow(t * 2.0f, rate_)
                                            : 1.0f - 0.5f * std::pow((1.0f - t) * 2.0f, rate_))
ENGINE_DEFINE_EASE(EaseSineIn, 1.0f - std::cos(t * kPi / 2.0f))
ENGINE_DEFINE_EASE(EaseSineOut, std::sin(t* kPi / 2.0f))
ENGINE_DEFINE_EASE(EaseSineInOut, -0.5f * (std::cos(kPi * t) - 1.0f))
ENGINE_DEFINE_EASE(EaseExponentialIn, t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)))
ENGINE_DEFINE_EASE(EaseExponentialOut, t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t))
ENGINE_DEFINE_EASE(EaseBackIn, t* t*((kBack + 1.0f) * t - kBack))
ENGINE_DEFINE_EASE(EaseBackOut, (t - 1.0f) * (t - 1.0f) * ((kBack + 1.0f) * (t - 1.0f) + kBack) + 1.0f)
ENGINE_DEFINE_EASE(EaseBackInOut,
                   t < 0.5f ? 0.5f * (2.0f * t) * (2.0f * t) *
                                  ((kBack * 1.525f + 1.0f) * 2.0f * t - kBack * 1.525f)
                            : 0.5f * ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) *
                                          ((kBack * 1.525f + 1.0f) * (2.0f * t - 2.0f) + kBack * 1.525f) +
                                      2.0f))
ENGINE_DEFINE_EASE(EaseBounceOut, bounceOut(t))
ENGINE_DEFINE_EASE(EaseElasticOut,
                   t <= 0.0f ? 0.0f
                             : std::pow(2.0f, -10.0f * t) * std::sin((t - 0.075f) * 2.0f * kPi / 0.3f) + 1.0f)

} // namespace engine
