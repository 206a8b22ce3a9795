/*
 * Steps the particle layers of a motion and creates their particles, each of which is a full
 * MMotionPlayer held by its layer's list. In one step a layer first carries its live particles
 * along, then decides how many to emit, drops finished and off-screen ones, and finally steps the
 * survivors as child players. The layer's displacement, matrix and frame values are read
 * throughout, so they must already describe the current step. stepFrames drives the emission timer
 * as well as the particles themselves.
 */
#include "motion/MMotionPlayer.h"

#include "motion/MotionMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPiF = 6.2831855f;

// Deletes the particle at position i of the list.
void dropParticle(motion::vector<MMotionPlayer*>& particles, size_t i) {
    // The pointer is read before the erase shifts later particles down. Order is kept, so index 0
    // stays the oldest.
    MMotionPlayer* p = particles[i];
    particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
    delete p;
}

} // namespace

void MMotionPlayer::StepFrameParticleLayer() {
    // A particle motion that emits itself would grow the family without end: emission stops
    // where child motion layers stop being built.
    const bool mayEmit = familyDepth() < kMaxFamilyDepth;
    for (unsigned id : particleLayers) {
        LayerInfo& layer = layers[id];
        auto* x = layer.extAs<ParticleParam>();
        if (!x)
            continue;
        // Particles are made, stepped and ended with the layer's pool open: a new particle
        // takes the memory an ended one gave back instead of asking the hook again.
        motion::BlockPool::Scope scope(&x->pool);
        const FrameInfo& c = layer.current();
        const LayerParam& fp = layer.frameParam;
        motion::vector<MMotionPlayer*>& particles = x->particles;

        // Follow mode: live particles move (and turn) with the layer.
        if (x->particleInheritVelocity == 2) {
            const float* m = layer.layerMatrix;
            const float* last = x->lastMatrix;
            bool turned = m[0] != last[0] || m[1] != last[1] || m[2] != last[2] || m[3] != last[3];
            // A zero determinant means the last matrix has no inverse; the particles are then only
            // shifted.
            float det = last[0] * last[3] - last[1] * last[2];
            const float* d = layer.displacement;
            if (!c.empty && x->particleInheritAngle && turned && det != 0 && std::isfinite(det)) {
                // i is the inverse of the last matrix and r is the new matrix times i, so r undoes
                // the old transform and applies the new one. Last (2,0,0,2) and new (0,-2,2,0)
                // give r = (0,-1,1,0): a quarter turn, with the unchanged scale cancelled out.
                const float i0 = last[3] / det, i1 = -last[1] / det, i2 = -last[2] / det, i3 = last[0] / det;
                const float r0 = m[0] * i0 + m[1] * i2, r1 = m[0] * i1 + m[1] * i3;
                const float r2 = m[2] * i0 + m[3] * i2, r3 = m[2] * i1 + m[3] * i3;
                float turn = fp.angle - x->lastAngle;
                // A single flip mirrors the layer, which reverses the sense of rotation; two flips
                // cancel.
                if (fp.flipX != fp.flipY)
                    turn = -turn;
                for (int k = 0; k < 4; ++k)
                    x->lastMatrix[k] = m[k];
                x->lastAngle = fp.angle;
                // The layer's position before this step. With fp.x 110 and a displacement of 10,
                // p0 is 100, so a particle at 105 under an unchanged matrix would end at 115.
                const float p0[3] = {fp.x - d[0], fp.y - d[1], fp.z - d[2]};
                for (MMotionPlayer* q : particles) {
                    q->SetAngleDeg(motion::wrapDegrees(q->AngleDeg() + turn));
                    float px, py, pz;
                    q->GetCoord(px, py, pz);
                    float* v = q->rootVelocity;
                    if (layer.plane == coordinate_xy) {
                        float ux = px - p0[0], uy = py - p0[1];
                        q->SetCoord(r0 * ux + r1 * uy + fp.x, r2 * ux + r3 * uy + fp.y, pz + d[2]);
                        // Both components are copied first because v[0] is overwritten before v[1]
                        // is computed from it.
                        float vx = v[0], vy = v[1];
                        v[0] = r0 * vx + r1 * vy;
                        v[1] = r2 * vx + r3 * vy;
                    } else if (layer.plane == coordinate_xz) {
                        float ux = px - p0[0], uz = pz - p0[2];
                        q->SetCoord(r0 * ux + r1 * uz + fp.x, py + d[1], r2 * ux + r3 * uz + fp.z);
                        float vx = v[0], vz = v[2];
                        v[0] = r0 * vx + r1 * vz;
                        v[2] = r2 * vx + r3 * vz;
                    }
                }
            } else {
                for (MMotionPlayer* q : particles) {
                    float px, py, pz;
                    q->GetCoord(px, py, pz);
                    q->SetCoord(px + d[0], py + d[1], pz + d[2]);
                }
            }
        }
        // Mode 2 follows the layer's opacity on every step; any other nonzero mode takes it once,
        // in emitParticle.
        if (x->particleInheritOpacity == 2)
            for (MMotionPlayer* q : particles)
                q->SetOpacity(fp.opacity);

        // Emission. One step emits at most particleMaxNum + 1: more would be pushed out at once.
        const unsigned most = static_cast<unsigned>(std::max(0, std::min(x->particleMaxNum, 4096))) + 1;
        unsigned emit = 0;
        const auto* frame = c.typeFrameAs<ParticleFrame>();
        const int trigger = frame ? frame->trigger : 0;
        // Hiding the layer clears emitting, so the timer gets a fresh random start once it is
        // visible again.
        if (!fp.visible) {
            x->emitting = false;
        } else if (!(trigger == 0 && x->fmin == 0)) {
            if (!x->emitting) {
                x->emitting = true;
                if (trigger == 0)
                    x->emitTimer = std::max(0.0f, x->emitTimer + RandomRange(x->fmin, x->fmax));
            }
            if (trigger == 0) {
                // Intervals are 60 divided by a rate: fmin 10 and fmax 30 give 6 and 2 frames. The
                // variable shortest then holds the larger of the two, which RandomRange accepts in
                // either order.
                const float shortest = 60.0f / x->fmin, longest = 60.0f / x->fmax;
                // Intervals that are not finite and positive would emit without end.
                if (std::isfinite(shortest) && shortest > 0 && std::isfinite(longest) && longest > 0) {
                    x->emitTimer -= stepFrames;
                    // The remainder carries over between steps. A timer of 1 and a step of 5 leave
                    // -4; with intervals of 2 it passes -2 and 0 and stops at 2, after three
                    // emissions.
                    while (x->emitTimer <= 0 && emit < most) {
                        ++emit;
                        x->emitTimer += RandomRange(shortest, longest);
                    }
                    // Still due here means the cap was hit; the backlog is discarded and a new
                    // interval drawn.
                    if (x->emitTimer <= 0)
                        x->emitTimer = RandomRange(shortest, longest);
                    if (x->fmin > 0)
                        x->emitTimer = std::min(x->emitTimer, shortest);
                } else {
                    x->emitTimer = 0;
                }
            } else if (trigger == 1 && layer.modified) {
                float n = std::trunc(RandomRange(x->fmin, x->fmax));
                // The cap is applied while n is still a float, because converting an out-of-range
                // float to unsigned is undefined.
                emit = n > 0 ? static_cast<unsigned>(std::min(n, static_cast<float>(most))) : 0;
            }
        }
        const unsigned kinds = x->particleMotionList.size();
        for (unsigned e = 0; e < emit && kinds && mayEmit; ++e)
            emitParticle(layer, *x);

        // Walking backwards keeps the remaining indices valid after an erase. A new particle whose
        // motion is not playing is dropped here too, before its first step.
        for (size_t i = particles.size(); i-- > 0;)
            if (!particles[i]->IsPlaying())
                dropParticle(particles, i);

        if (x->particleDeleteOutsideScreen) {
            for (size_t i = particles.size(); i-- > 0;) {
                MMotionPlayer* q = particles[i];
                MPointTemplate<float> at = q->Coord();
                const float* b = q->Bounds();
                float left = at.x + b[0], top = at.y + b[1], right = at.x + b[2], bottom = at.y + b[3];
                // Culling starts only after a particle has once touched screenRect, so one born
                // outside can still fly in. From the next step on it is tested against cullRect
                // instead.
                if (!q->enteredScreen) {
                    const float* s = x->screenRect;
                    if (right > s[0] && left < s[2] && bottom > s[1] && top < s[3])
                        q->enteredScreen = true;
                } else {
                    const float* s = x->cullRect;
                    if (right <= s[0] || left >= s[2] || bottom <= s[1] || top >= s[3])
                        dropParticle(particles, i);
                }
            }
        }

        for (MMotionPlayer* q : particles) {
            q->layers[0].clip = layer.clip;
            q->SetMeshChain(layer.meshChain);
            q->SetStencilChain(layer.stencilChain);
            // _StepFrame does not clear the family list itself, and a particle does not go through
            // CalcLayerFrameInfo, which does.
            q->familyList.clear();
            q->_StepFrame(stepFrames);
            q->BuildLayerFrameInfo();
            // The particle's queued events move to this player, whose own queue is passed on or
            // resolved later.
            CollectEvent(q);
        }
    }
}

// Builds one particle: random motion, start point, velocity, angle and zoom, then hands it to the
// list. particleMotionList must not be empty, since kinds - 1 would wrap around; the caller checks
// this.
void MMotionPlayer::emitParticle(LayerInfo& layer, ParticleParam& x) {
    const LayerParam& fp = layer.frameParam;
    const unsigned kinds = x.particleMotionList.size();
    // The clamp covers a random value that rounds up to kinds itself.
    PSBValue entry = x.particleMotionList[std::min(Random(kinds), kinds - 1)];

    MMotionPlayer* p = new MMotionPlayer(manager, "");
    p->parent = this;
    p->owner = owner;
    p->SetPriority(priority);
    p->SetColorFilter(colorFilter, colorFilterParam);
    p->SetColorWeight(layer.colors[0]);
    p->SetEmissiveColor(emissiveColor);
    p->SetAmbientFactor(ambientFactor);
    p->archiveRoot = archiveRoot;
    p->SetChara(entry[0].asString(), 0);
    p->Play(entry[1].asString(), 0);
    p->Show();
    if (x.particleInheritOpacity != 0)
        p->SetOpacity(fp.opacity);

    // Start point in the emitter's shape.
    float x0 = 0, y0 = 0, z0 = 0;
    // Shape 2 is a square or cube 32 units wide, shape 1 a disc or ball of radius 16; other values
    // start at the layer's origin point (0,0).
    if (x.particle == 2) {
        x0 = RandomRange(-16, 16);
        y0 = RandomRange(-16, 16);
        z0 = x.particleTriVolume ? RandomRange(-16, 16) : 0.0f;
    } else if (x.particle == 1) {
        if (!x.particleTriVolume) {
            float theta = RandomRange(0, kTwoPiF);
            // The square root spreads points evenly over the disc: a draw of 0.25 gives radius 8,
            // and a quarter of the area lies within it.
            float r = 16 * std::sqrt(RandomRange(0, 1));
            x0 = r * std::cos(theta);
            y0 = r * std::sin(theta);
        } else {
            float theta = RandomRange(0, kTwoPiF);
            float phi = RandomRange(0, kTwoPiF);
            float r = 16 * std::pow(RandomRange(0, 1), 0.33333334f);
            x0 = r * std::cos(theta) * std::cos(phi);
            y0 = r * std::sin(theta) * std::cos(phi);
            z0 = r * std::sin(phi);
        }
    }
    const float* m = layer.layerMatrix;
    const float ox = layer.current().originX, oy = layer.current().originY;
    const float ex = m[0] * (x0 - ox) + m[1] * (y0 - oy);
    const float ey = m[2] * (x0 - ox) + m[3] * (y0 - oy);
    // Depth has no matrix row, so it is scaled by the mean planar scale: zooms of 2 and 8 have
    // determinant 16 and scale z by 4.
    const float ez = z0 * std::sqrt(std::fabs(m[0] * m[3] - m[1] * m[2]));

    // Speed and heading.
    const int fly = x.particleFlyDirection;
    float s = RandomRange(x.vmin, x.vmax);
    const double toDegrees = 360 / motion::kTwoPi;
    // Mode 1 flies away from the centre, mode 2 towards it, and the rest follow the layer's
    // transformed x axis.
    double heading = fly == 1   ? std::atan2(ey, ex) * toDegrees
                     : fly == 2 ? std::atan2(ey, ex) * toDegrees + 180
                                : std::atan2(m[2], m[0]) * toDegrees;
    if (fly == 2) {
        // Arrive at the centre when the particle's motion ends.
        float length = std::sqrt(ex * ex + ey * ey + ez * ez);
        float lifetime = p->LastTime() / 60.0f;
        float k = x.particleAccelRatio;
        // The drawn speed is replaced by the one that covers the distance in time. Length 120 and
        // LastTime 60 with ratio 1 give 2 units per frame; otherwise the formula allows for speed
        // multiplied by k each second.
        s = k == 1.0f ? length / lifetime / 60.0f
                      : std::log(k) * length / (std::pow(k, lifetime) - 1) / 60.0f;
        // A motion of zero length, for example, divides by zero; such a particle stays put.
        if (!std::isfinite(s))
            s = 0;
    }
    const double theta = (heading + RandomRange(-x.range, x.range)) * M_PI * 2 / 360;
    float e0 = 1, e1 = 0;
    // Splits the speed between plane and depth without changing its size: g 3 and ez 4 give 0.6
    // and 0.8, or -0.8 when flying inwards.
    if ((fly == 1 || fly == 2) && (ex != 0 || ey != 0) && ez != 0) {
        float g = std::sqrt(ex * ex + ey * ey);
        float n = std::sqrt(ez * ez + g * g);
        e0 = g / n;
        e1 = fly == 2 ? -ez / n : ez / n;
    }
    const float cs = static_cast<float>(std::cos(theta)), sn = static_cast<float>(std::sin(theta));
    float* v = p->rootVelocity;
    if (layer.plane == coordinate_xy) {
        p->SetCoord(fp.x + ex, fp.y + ey, fp.z + ez);
        v[0] = cs * s * e0;
        v[1] = sn * s * e0;
        v[2] = s * e1;
    } else if (layer.plane == coordinate_xz) {
        // On this plane the shape's second axis runs along z and its depth along y.
        p->SetCoord(fp.x + ex, fp.y + ez, fp.z + ey);
        v[0] = cs * s * e0;
        v[1] = s * e1;
        v[2] = sn * s * e0;
    }

    p->SetFlip(fp.flipX, fp.flipY);
    float a = RandomRange(x.amin, x.amax);
    if (fp.flipX != fp.flipY)
        a = -a;
    if (x.particleInheritAngle)
        a += static_cast<float>((fp.flipX ? theta + M_PI : theta) * toDegrees);
    p->SetAngleDeg(motion::wrapDegrees(a));

    const float zoom = RandomRange(x.zmin, x.zmax);
    p->SetZoom(zoom, zoom);
    // Mode 2 is exempt because scaling its fitted speed would make it miss the centre.
    if (fly != 2) {
        if (x.particleApplyZoomToVelocity == 1) {
            for (int k = 0; k < 3; ++k)
                v[k] *= zoom;
        } else if (x.particleApplyZoomToVelocity == 2 && zoom != 0) {
            for (int k = 0; k < 3; ++k)
                v[k] /= zoom;
        }
    }
    // Displacement covers the whole step, so it is divided into a per-frame velocity: 6 units over
    // 3 frames add 2.
    if (x.particleInheritVelocity == 1 && stepFrames != 0)
        for (int k = 0; k < 3; ++k)
            v[k] += layer.displacement[k] / stepFrames;
    p->velocityDecay = x.particleAccelRatio;

    x.particles.push_back(p);
    // Over the limit, the oldest particle goes. With a limit of 0 that is the one just added.
    if (x.particles.size() > static_cast<size_t>(std::max(0, x.particleMaxNum)))
        dropParticle(x.particles, 0);
}
