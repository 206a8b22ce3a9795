#pragma once
// A bust spring: a mass on a spring follows an anchor point of the character, pulled by gravity
// and an outer force in the character's own frame, and reports its left-right and up-down
// displacement through the soft clamp.

#include "motion/MotionAllocator.h"

#include "expression/EPVec.h"

namespace expression {

class EPPrimitive;

class EPBustControl : public motion::Allocated {
public:
    struct PresentParam {
        float gravity = 0, spring = 0, friction = 0, scale_x = 0, scale_y = 0;
    };
    struct InternalParam {
        Vec op{0, 0, 0}, p{0, 0, 0}, pv{0, 0, 0};
        float ofs = 0;
    };

    explicit EPBustControl(const PresentParam& param);
    virtual ~EPBustControl() = default;

    void epProcess(float x, float y, float& lr, float& ud, float forceX, float forceY, float step,
                   float scale, float angle) {
        ProcessBust(x, y, lr, ud, forceX, forceY, step, scale, angle);
    }
    // The next step captures a new anchor offset instead of moving the anchor.
    void epSkip() { resetAnchor = true; }
    void epSetInternal(const InternalParam* param);
    void epGetInternal(InternalParam* param) const;

    void CalcBustOffset();
    void epConverge();
    void epRenderDebug(EPPrimitive* primitive) const;

private:
    void ProcessBust(float x, float y, float& lr, float& ud, float fx, float fy, float e, float f, float g);

    PresentParam param;
    bool resetAnchor = true;
    Vec op{0, 0, 0};
    float anchorOffset[2] = {0, 0};
    Vec p{0, 0, 0}, pv{0, 0, 0};
    float ofs = 0;
};

} // namespace expression
