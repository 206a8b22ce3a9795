/*
 * Moves the mass one step per call: the anchor follows the character, the forces change the
 * velocity, friction reduces it, and the position moves last. The outputs come from the distance
 * between mass and anchor. epConverge first measures how far gravity pulls the mass down at rest,
 * then runs until both outputs settle.
 */
#include "expression/EPBustControl.h"

#include "expression/EPPrimitive.h"
#include "expression/EPUtil.h"

#include <cmath>

namespace expression {

EPBustControl::EPBustControl(const PresentParam& present) : param(present) {}

void EPBustControl::ProcessBust(float x, float y, float& lr, float& ud, float fx, float fy, float e, float f,
                                float g) {
    EPUtil::epFollowAnchor(resetAnchor, anchorOffset, op, x, y);
    float forceX, forceY, downX, downY;
    EPUtil::epTurnForces(g, fx, fy, forceX, forceY, downX, downY);

    pv.x += e * param.spring * (op.x - p.x) + e * forceX + e * param.gravity * downX;
    pv.y += e * param.spring * (op.y - p.y) + e * forceY + e * param.gravity * downY;
    pv.z += e * param.spring * (op.z - p.z);
    // Friction acts on the velocity that already includes this step's forces, and the position
    // then uses the reduced velocity; changing this order changes the motion.
    float damping = e * param.friction;
    pv.x -= damping * pv.x;
    pv.y -= damping * pv.y;
    pv.z -= damping * pv.z;
    p.x += e * pv.x;
    p.y += e * pv.y;
    p.z += e * pv.z;

    lr = EPUtil::epCollectValue(-((op.x - p.x) * f) * param.scale_x);
    // Subtracting ofs measures from the hanging position: at rest with f = 1, p.y - op.y equals
    // ofs and the difference is 0.
    ud = EPUtil::epCollectValue((-f * (op.y - p.y) - ofs) * param.scale_y);
}

void EPBustControl::epSetInternal(const InternalParam* in) {
    op = in->op;
    p = in->p;
    pv = in->pv;
    ofs = in->ofs;
}

void EPBustControl::epGetInternal(InternalParam* out) const {
    *out = InternalParam{op, p, pv, ofs};
}

void EPBustControl::CalcBustOffset() {
    // From rest with the anchor at zero, gravity only, until the mass hangs still.
    EPBustControl rest(param);
    EPUtil::epRunUntilSettled(1, [&](float* out) {
        float lr, ud;
        rest.ProcessBust(0, 0, lr, ud, 0, 0, 1, 1, 0);
        out[0] = rest.p.y;
    });
    ofs = rest.p.y;
}

void EPBustControl::epConverge() {
    // Must come first, since the up-down output that is watched for settling depends on ofs.
    CalcBustOffset();
    EPUtil::epRunUntilSettled(2, [&](float* out) { ProcessBust(0, 0, out[0], out[1], 0, 0, 1, 1, 0); });
}

void EPBustControl::epRenderDebug(EPPrimitive* primitive) const {
    primitive->epSetCross(op, 16, 0xFF0000FFu);
    primitive->epSetCross(p, 16, 0x00FF00FFu);
}

} // namespace expression
