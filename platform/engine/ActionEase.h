/*
 * Declares a base that wraps one interval action and leaves only the curve to its subclasses,
 * which two macros stamp out, one for plain curves and one for curves with a rate. A wrapper is
 * itself an interval action, so it can be run, or wrapped again, like any other.
 */
#pragma once
// Eased wrappers: the inner action sees an eased progress. Its start and stop pass through.

#include "engine/ActionInterval.h"

namespace engine {

// Holds one reference to the inner action from initWithAction() to destruction. Start, stop and
// update use the inner action without a null check, so initWithAction() has to come first, with a
// non-null action.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }
    bool initWithAction(ActionInterval* action);

protected:
    // Maps progress to eased progress. It is not asked for t of 1 or more, and its result may fall
    // below 0 or rise above 1.
    virtual float ease(float t) const = 0;

    ActionInterval* inner_ = nullptr;
};

#define ENGINE_DECLARE_EASE(NAME)                                                                            \
    class NAME : public ActionEase {                                                                         \
    public:                                                                                                  \
        static NAME* create(ActionInterval* action);                                                         \
                                                                                                             \
    protected:                                                                                               \
        float ease(float t) const override;                                                                  \
    };

// A rate of 1 makes all three rate curves linear; create() replaces it with the caller's rate.
#define ENGINE_DECLARE_RATE_EASE(NAME)                                                                       \
    class NAME : public ActionEase {                                                                         \
    public:                                                                                                  \
        static NAME* create(ActionInterval* action, float rate);                                             \
                                                                                                             \
    protected:                                                                                               \
        float ease(float t) const override;                                                                  \
        float rate_ = 1.0f;                                                                                  \
    };

// Each name here needs a definition made by the macro of the same kind in the source file, since
// the two kinds differ in the signature of create().
ENGINE_DECLARE_RATE_EASE(EaseIn)
ENGINE_DECLARE_RATE_EASE(EaseOut)
ENGINE_DECLARE_RATE_EASE(EaseInOut)
ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseElasticOut)

#undef ENGINE_DECLARE_EASE
#undef ENGINE_DECLARE_RATE_EASE

} // namespace engine
