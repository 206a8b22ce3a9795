/*
 * Steps two linked points below a moving anchor and turns their offsets from rest into outputs.
 * ProcessPend places the anchor and rest points, then handles the upper segment before the lower
 * one, which hangs from the upper point's new position. ProcessSwing afterwards reads the up-down
 * value and adds a sine to both left-right outputs. epConverge first measures the offset of the
 * hanging pose, then runs the pendulum itself until it settles.
 */
#include "expression/EPPendControl.h"

#include "expression/EPPrimitive.h"
#include "expression/EPUtil.h"
#include "expression/EPWindControl.h"

#include <cmath>

namespace expression {

static const float kShortest = 0.015625f; // shorter stretches are left alone
// Above this up-down value the swing grows by 1/32 per frame, so at a step of 1 it needs 32 frames
// from nothing to full strength.
static const float kSwingOn = 28.0f;
static const float kSwingRate = 0.03125f;
static const float kTwoPi = 6.2831855f;

static Vec add(Vec a, Vec b) {
    return Vec{a.x + b.x, a.y + b.y, a.z + b.z};
}
static Vec sub(Vec a, Vec b) {
    return Vec{a.x - b.x, a.y - b.y, a.z - b.z};
}
static Vec scaled(Vec a, float k) {
    return Vec{a.x * k, a.y * k, a.z * k};
}

EPPendControl::EPPendControl(const PresentParam& present) : param(present) {
    RestPoints();
    for (int k = 0; k < 2; ++k) {
        p[k] = bp[k];
        pv[k] = GroundZero();
    }
}

void EPPendControl::RestPoints() {
    Vec down = GroundDown();
    bp[0] = add(op, scaled(down, param.length[0]));
    bp[1] = add(bp[0], scaled(down, param.length[1]));
}

void EPPendControl::ProcessPend(float x, float y, float& lrMiddle, float& lrTip, float& ud, float fx,
                                float fy, float e, float f, float g) {
    EPUtil::epFollowAnchor(resetAnchor, anchorOffset, op, x, y);
    RestPoints();

    float forceX, forceY, downX, downY;
    EPUtil::epTurnForces(g, fx, fy, forceX, forceY, downX, downY);

    // Only a segment named by ud_eft gives the up-down output.
    ud = 0;
    float* lr[2] = {&lrMiddle, &lrTip};
    for (int i = 0; i < 2; ++i) {
        // Points from the joint to its support, so moving along n shortens the segment.
        Vec d = sub(i == 0 ? op : p[0], p[i]);
        float mag = VECMag(&d);
        // The lower limit on mag also keeps a zero vector away from the normalizing below.
        if (VECSquareMag(&d) > param.length[i] * param.length[i] && mag > kShortest) {
            Vec n;
            VECNormalize(&d, &n);
            float stretch = mag - param.length[i];
            // The upper segment is elastic: stretch only adds speed toward the anchor. The lower
            // one is held to its length: at length 10 and distance 12 the tip moves 2 back at
            // once, and its speed along the segment is damped.
            if (i == 0) {
                pv[0] = add(pv[0], scaled(n, stretch * param.b_rate * e));
            } else {
                p[1] = add(p[1], scaled(n, stretch));
                pv[1] = add(pv[1], scaled(n, -param.v_bound * VECDotProduct(&n, &pv[1]) * e));
            }
        }
        pv[i].x += e * forceX;
        pv[i].y += e * forceY;
        pv[i].x += e * param.gravity * downX;
        pv[i].y += e * param.gravity * downY;
        if (wind)
            pv[i].x += wind->epWind(p[i].x);
        pv[i].x -= pv[i].x * param.friction_x * e;
        pv[i].y -= pv[i].y * param.friction_y * e;
        // Uses the speed just updated by the forces and friction, so these act on the position
        // within the same step.
        p[i] = add(p[i], scaled(pv[i], e));

        // v runs from the joint to its rest point, hence the minus sign: with a positive scale, a
        // joint at larger x gives a positive output.
        Vec v = sub(bp[i], p[i]);
        *lr[i] = EPUtil::epCollectValue(-(v.x * param.scale_x[i]) * f);
        if (param.ud_eft == i)
            ud = EPUtil::epCollectValue((ofs - v.y) * param.scale_y[i] * f);
    }
}

void EPPendControl::ProcessSwing(float ud, float& lrMiddle, float& lrTip, float e) {
    if (std::fabs(ud) > kSwingOn)
        bendS = std::fmin(1.0f, bendS + e * kSwingRate);
    else
        bendS = std::fmax(0.0f, bendS - e * kSwingRate);
    // Wrapping at a full turn leaves the sine unchanged and keeps the phase small. The phase
    // advances in proportion to bendS, so it stands still once the swing has died down.
    bendR = std::fmod(bendR + bendS * param.bend_spd * e, kTwoPi);
    float w = std::sin(bendR) * bendS * param.bend_vol;
    // Opposite signs bend the middle and the tip away from each other.
    lrTip += w;
    lrMiddle -= w;
}

void EPPendControl::epSetInternal(const InternalParam* in) {
    op = in->op;
    for (int k = 0; k < 2; ++k) {
        bp[k] = in->bp[k];
        p[k] = in->p[k];
        pv[k] = in->pv[k];
    }
    ofs = in->ofs;
    bendR = in->bendR;
    bendS = in->bendS;
}

void EPPendControl::epGetInternal(InternalParam* out) const {
    *out = InternalParam{op, {bp[0], bp[1]}, {p[0], p[1]}, {pv[0], pv[1]}, ofs, bendR, bendS};
}

// Works on a fresh pendulum without wind, so the live one's motion is not disturbed. The result is
// the settled rest y minus joint y, which makes the up-down output 0 when the segment hangs still.
void EPPendControl::CalcPendOffset() {
    // From rest with the anchor at zero, gravity only, until the driving segment hangs still.
    EPPendControl rest(param);
    int k = param.ud_eft == 1 ? 1 : 0;
    auto settled = [&] { return rest.bp[k].y - rest.p[k].y; };
    EPUtil::epRunUntilSettled(1, [&](float* out) {
        float a, b, c;
        rest.ProcessPend(0, 0, a, b, c, 0, 0, 1, 1, 0);
        out[0] = settled();
    });
    ofs = param.ud_eft == 0 || param.ud_eft == 1 ? settled() : 0;
}

void EPPendControl::epConverge() {
    // The offset has to be known first, because the up-down output of the run below is measured
    // against it.
    CalcPendOffset();
    EPUtil::epRunUntilSettled(3, [&](float* out) { epProcess(0, 0, out[0], out[1], out[2], 0, 0, 1, 1, 0); });
}

void EPPendControl::epRenderDebug(EPPrimitive* primitive) const {
    primitive->epSetLine(op.x, op.y, p[0].x, p[0].y, 0xFFFFFFFFu);
    primitive->epSetLine(p[0].x, p[0].y, p[1].x, p[1].y, 0xFFFFFFFFu);
    primitive->epSetCross(op, 16, 0xFF0000FFu);
    primitive->epSetCross(p[0], 16, 0x00FF00FFu);
    primitive->epSetCross(p[1], 16, 0x00FF00FFu);
}

} // namespace expression
