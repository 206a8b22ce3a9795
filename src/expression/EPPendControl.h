#pragma once
// A two-segment pendulum hanging from an anchor point of the character: gravity, an outer
// force and wind swing it; it reports the left-right displacement of both segments, an
// up-down value from one of them, and a swing that builds up while the up-down value is large.

#include "motion/MotionAllocator.h"

#include "expression/EPVec.h"

#include <cstdint>

namespace expression {

class EPPrimitive;
class EPWindControl;

class EPPendControl : public motion::Allocated {
public:
    struct PresentParam {
        float gravity = 0, friction_x = 0, friction_y = 0, b_rate = 0, v_bound = 0;
        int32_t ud_eft = 0; // the segment, 0 or 1, that drives the up-down output
        float length[2] = {0, 0}, scale_x[2] = {0, 0}, scale_y[2] = {0, 0};
        float bend_spd = 0, bend_vol = 0;
    };
    struct InternalParam {
        Vec op{0, 0, 0};
        Vec bp[2] = {{0, 0, 0}, {0, 0, 0}}, p[2] = {{0, 0, 0}, {0, 0, 0}}, pv[2] = {{0, 0, 0}, {0, 0, 0}};
        float ofs = 0, bendR = 0, bendS = 0;
    };

    explicit EPPendControl(const PresentParam& param);
    virtual ~EPPendControl() = default;

    void epProcess(float x, float y, float& lrMiddle, float& lrTip, float& ud, float forceX, float forceY,
                   float step, float scale, float angle) {
        ProcessPend(x, y, lrMiddle, lrTip, ud, forceX, forceY, step, scale, angle);
        ProcessSwing(ud, lrMiddle, lrTip, step);
    }
    void epSkip() { resetAnchor = true; }
    void epSetInternal(const InternalParam* param);
    void epGetInternal(InternalParam* param) const;
    // The player's wind, or none.
    void epUpdateWind(EPWindControl* w) { wind = w; }

    void CalcPendOffset();
    void epConverge();
    void epRenderDebug(EPPrimitive* primitive) const;

private:
    void ProcessPend(float x, float y, float& lrMiddle, float& lrTip, float& ud, float fx, float fy, float e,
                     float f, float g);
    // The joints' rest positions straight below the anchor; not turned with the character.
    void RestPoints();
    void ProcessSwing(float ud, float& lrMiddle, float& lrTip, float e);

    PresentParam param;
    bool resetAnchor = true;
    Vec op{0, 0, 0};
    float anchorOffset[2] = {0, 0};
    Vec bp[2], p[2], pv[2];
    float ofs = 0, bendR = 0, bendS = 0;
    EPWindControl* wind = nullptr;
};

} // namespace expression
