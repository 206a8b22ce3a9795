/*
 * Works out how the layers of a player stand at the present time. BuildLayerFrameInfo drives it:
 * layers are visited in index order, so a parent is settled before its children read it. For each,
 * BuildFrameParam interpolates between two key frames and reports whether values were rewritten,
 * then user and parent values are folded in and CalcLayerMatrix yields a 2x2 matrix. The changed
 * flag in frameParam carries the need to rebuild from parent to child. The steps for the layer
 * types follow, and only then are the change marks cleared.
 */
#include "motion/MMotionPlayer.h"

#include "motion/MotionMath.h"

#include <cmath>

namespace {

// Interpolation factors closer together than this count as equal in BuildFrameParam.
constexpr float kEpsilon = 1.1920929e-7f;

// This form gives from exactly at e = 0 and to exactly at e = 1, for finite values.
float lerp(float from, float to, float e) {
    return to * e + from * (1.0f - e);
}

// std::lround for x >= 0 without the library call: below 2^23 the fraction x - trunc(x) is
// exact, so comparing it with one half rounds exactly as lround does; larger values (already
// whole) and anything else go to lround itself.
long roundHalfUp(float x) {
    if (!(x >= 0 && x < 8388608.0f))
        return std::lround(x);
    long whole = static_cast<long>(x);
    // For 2.5, whole is 2 and the fraction 0.5, so the result is 3.
    return x - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
}

// Turns a factor into a mixing weight from 0 to 256, cutting off the fraction: 0.5 gives 128. An
// easing that overshoots is clamped, and NaN gives 0.
unsigned weightOf(float e) {
    float w = e * 256.0f;
    return w > 0 ? (w < 256.0f ? static_cast<unsigned>(w) : 256u) : 0u;
}

// Replaces m with p * m, so a point goes through m first and then p. The temporaries are needed
// because later products still read the old m.
void multiply(const float* p, float* m) {
    float a = p[0] * m[0] + p[1] * m[2];
    float b = p[0] * m[1] + p[1] * m[3];
    float c = p[2] * m[0] + p[3] * m[2];
    float d = p[2] * m[1] + p[3] * m[3];
    m[0] = a;
    m[1] = b;
    m[2] = c;
    m[3] = d;
}

// Blends degrees along the shorter arc: from 350 to 10 at an eased factor of 0.25, the target
// becomes 370 and the result is 355. Each correction is a single turn, so the ends are expected to
// lie within 0 to 360.
float tweenAngle(float from, float to, const MMotionPlayer::EasingRef& easing, float t) {
    if (from == to)
        return from;
    if (to - from > 180.0f)
        to -= 360.0f;
    else if (from - to > 180.0f)
        to += 360.0f;
    float a = from == to ? from : lerp(from, to, easing.projection(t));
    if (a < 0)
        a += 360.0f;
    else if (a >= 360.0f)
        a -= 360.0f;
    return a;
}

} // namespace

// A path is stored relative to the straight line between the ends: gh.x runs along it and gh.y at
// a right angle, both scaled by its length. From (0, 0) to (10, 0), a path point of (0.5, 0.2)
// gives (5, 2).
void MMotionPlayer::tweenCoord(float* out, unsigned plane, const float* from, const float* to, float t,
                               const BeziersPathRef& path, const EasingRef& easing) {
    if (from[0] == to[0] && from[1] == to[1] && from[2] == to[2]) {
        out[0] = from[0];
        out[1] = from[1];
        out[2] = from[2];
        return;
    }
    // The eased factor is used twice: as the position on the path, and as the plain blend for the
    // axis outside the plane.
    float e = easing.projection(t);
    if (path.empty()) {
        for (int k = 0; k < 3; ++k)
            out[k] = lerp(from[k], to[k], e);
        return;
    }
    Point gh = path.projection(e);
    if (plane == coordinate_xy) {
        float dx = to[0] - from[0], dy = to[1] - from[1];
        out[0] = from[0] + dx * gh.x - dy * gh.y;
        out[1] = from[1] + dy * gh.x + dx * gh.y;
        out[2] = lerp(from[2], to[2], e);
    } else if (plane == coordinate_xz) {
        float dx = to[0] - from[0], dz = to[2] - from[2];
        out[0] = from[0] + dx * gh.x - dz * gh.y;
        out[2] = from[2] + dz * gh.x + dx * gh.y;
        out[1] = lerp(from[1], to[1], e);
    }
}

// Starts from the identity and multiplies each step on the left, so the first entry of
// transformOrder acts on a point first. The order matters: rotating before an uneven zoom gives
// another matrix than rotating after it.
void MMotionPlayer::CalcLayerMatrix(LayerInfo* layer) {
    float a = 1, b = 0, c = 0, d = 1;
    const LayerParam& p = layer->frameParam;
    for (transform_method method : layer->transformOrder) {
        switch (method) {
        case transform_flip:
            if (p.flipX) {
                a = -a;
                b = -b;
            }
            if (p.flipY) {
                c = -c;
                d = -d;
            }
            break;
        case transform_rotate:
            if (p.angle != 0) {
                float r = static_cast<float>(p.angle * M_PI * 2 / 360);
                float s = std::sin(r), k = std::cos(r);
                // At 90 degrees the identity becomes rows (0, -1) and (1, 0), which takes the
                // point (1, 0) to (0, 1).
                float na = k * a - s * c, nb = k * b - s * d, nc = s * a + k * c, nd = s * b + k * d;
                a = na;
                b = nb;
                c = nc;
                d = nd;
            }
            break;
        case transform_zoom:
            if (p.zoomX != 1 || p.zoomY != 1) {
                a *= p.zoomX;
                b *= p.zoomX;
                c *= p.zoomY;
                d *= p.zoomY;
            }
            break;
        case transform_slant:
            if (p.slantX != 0 || p.slantY != 0) {
                // Both rows read the other row's old values, hence the temporaries. From the
                // identity, slantX 0.5 alone takes (0, 1) to (0.5, 1).
                float na = a + p.slantX * c, nb = b + p.slantX * d, nc = c + p.slantY * a,
                      nd = d + p.slantY * b;
                a = na;
                b = nb;
                c = nc;
                d = nd;
            }
            break;
        default:
            break;
        }
    }
    layer->layerMatrix[0] = a;
    layer->layerMatrix[1] = b;
    layer->layerMatrix[2] = c;
    layer->layerMatrix[3] = d;
}

// Must run inside the layer loop of BuildLayerFrameInfo, where displacement still holds the
// position from before this build; after the loop it becomes a difference. With groundState -1 the
// current position also serves as the previous one. Whatever the manager leaves in current becomes
// the layer's position.
void MMotionPlayer::CalcGroundCorrection(LayerInfo* parentLayer, LayerInfo* layer) {
    LayerParam& fp = layer->frameParam;
    MVectorTemplate<float> current(fp.x, fp.y, fp.z);
    MVectorTemplate<float> previous =
        layer->groundState == -1
            ? current
            : MVectorTemplate<float>(layer->displacement[0], layer->displacement[1], layer->displacement[2]);
    MVectorTemplate<float> parentPosition(parentLayer->frameParam.x, parentLayer->frameParam.y,
                                          parentLayer->frameParam.z);
    manager->OnGroundCorrection(&previous, &current, &parentPosition, &layer->groundState);
    fp.x = current.x;
    fp.y = current.y;
    fp.z = current.z;
}

namespace {

// Blends with the plain factor t, without easing. A null n copies the current frame's values, and
// a next frame without type data makes b equal a, so the values stay constant.
void copyTypeValues(MMotionPlayer::LayerInfo* layer, const MMotionPlayer::FrameInfo& c,
                    const MMotionPlayer::FrameInfo* n, float t) {
    if (!layer->ext || !c.typeFrame)
        return;
    auto mix = [t, n](float from, float to) { return n ? from + (to - from) * t : from; };
    switch (layer->type) {
    case MMotionPlayer::layer_particle: {
        auto* x = layer->extAs<MMotionPlayer::ParticleParam>();
        const auto* a = c.typeFrameAs<MMotionPlayer::ParticleFrame>();
        const auto* b = n && n->typeFrame ? n->typeFrameAs<MMotionPlayer::ParticleFrame>() : a;
        x->fmin = mix(a->fmin, b->fmin);
        x->fmax = mix(a->fmax, b->fmax);
        x->vmin = mix(a->vmin, b->vmin);
        x->vmax = mix(a->vmax, b->vmax);
        x->amin = mix(a->amin, b->amin);
        x->amax = mix(a->amax, b->amax);
        x->zmin = mix(a->zmin, b->zmin);
        x->zmax = mix(a->zmax, b->zmax);
        x->range = mix(a->range, b->range);
        break;
    }
    case MMotionPlayer::layer_camera: {
        const auto* a = c.typeFrameAs<MMotionPlayer::CameraFrame>();
        const auto* b = n && n->typeFrame ? n->typeFrameAs<MMotionPlayer::CameraFrame>() : a;
        layer->extAs<MMotionPlayer::CameraParam>()->fov = mix(a->fov, b->fov);
        break;
    }
    case MMotionPlayer::layer_feedback: {
        const auto* a = c.typeFrameAs<MMotionPlayer::FeedbackFrame>();
        const auto* b = n && n->typeFrame ? n->typeFrameAs<MMotionPlayer::FeedbackFrame>() : a;
        layer->extAs<MMotionPlayer::FeedbackParam>()->timespan = mix(a->timespan, b->timespan);
        break;
    }
    default:
        break;
    }
}

} // namespace

// False means nothing was written and the earlier composed values still hold. An empty current
// frame returns force and leaves frameParam alone, so the caller has to fill it. When true is
// returned for a non-empty frame, frameParam holds only the layer's own values.
bool MMotionPlayer::BuildFrameParam(LayerInfo* layer, bool force) {
    force = force || layer->modified;
    const FrameInfo& c = layer->current();
    const FrameInfo& n = layer->next();
    if (c.empty)
        return force;
    LayerParam& fp = layer->frameParam;
    BezierPatchParam* patch = layer->meshType == 1 && layer->meshParam ? layer->meshParam->patch : nullptr;
    if (c.tween && !n.empty) {
        float w = layer->parameter ? layer->parameter->frameTime : currentTime;
        float d = w - c.time;
        // Holds the time at whole steps: with step 5, an elapsed time of 13 counts as 10.
        if (c.step != 0)
            d = static_cast<float>(c.step) * std::trunc(d / static_cast<float>(c.step));
        float span = n.time - c.time;
        // Two frames at the same time interpolate with t = 0.
        float t = span != 0 ? d / span : 0.0f;
        if (!std::isfinite(t))
            t = 0;
        // At the start of the frame the plain copy at the end of the method is used. It is forced
        // only if the last factor was different, so a layer resting on its key frame is not
        // rebuilt.
        if (std::fabs(t) < kEpsilon) {
            if (std::fabs(layer->lastFactor - t) >= kEpsilon)
                force = true;
            layer->lastFactor = t;
        } else {
            // The same factor between the same frames gives the same values, so nothing is done
            // unless a rebuild is forced.
            if (!force && std::fabs(layer->lastFactor - t) < kEpsilon)
                return false;
            layer->lastFactor = t;
            // Flips cannot be blended, so they keep the current frame's state for the whole tween.
            fp.flipX = c.flipX;
            fp.flipY = c.flipY;
            fp.angle = tweenAngle(c.angle, n.angle, c.angleEasing, t);
            if (c.zoomX != n.zoomX || c.zoomY != n.zoomY) {
                float e = c.zoomEasing.projection(t);
                // An axis with equal ends is copied, because blending could round it away from its
                // value. CalcLayerMatrix compares zoom with 1 and slant with 0 exactly.
                fp.zoomX = c.zoomX == n.zoomX ? c.zoomX : lerp(c.zoomX, n.zoomX, e);
                fp.zoomY = c.zoomY == n.zoomY ? c.zoomY : lerp(c.zoomY, n.zoomY, e);
            } else {
                fp.zoomX = c.zoomX;
                fp.zoomY = c.zoomY;
            }
            if (c.slantX != n.slantX || c.slantY != n.slantY) {
                float e = c.slantEasing.projection(t);
                fp.slantX = c.slantX == n.slantX ? c.slantX : lerp(c.slantX, n.slantX, e);
                fp.slantY = c.slantY == n.slantY ? c.slantY : lerp(c.slantY, n.slantY, e);
            } else {
                fp.slantX = c.slantX;
                fp.slantY = c.slantY;
            }
            float position[3];
            tweenCoord(position, layer->plane, c.coord, n.coord, t, c.coordPath, c.coordEasing);
            fp.x = position[0];
            fp.y = position[1];
            fp.z = position[2];
            float opacity = t * static_cast<float>(n.opacity) + (1.0f - t) * static_cast<float>(c.opacity);
            // Opacity follows t without easing: 255 to 0 at t = 0.5 is 127.5, stored as 128.
            // Negative values are clamped first, since they have no place in an unsigned.
            fp.opacity = static_cast<unsigned>(roundHalfUp(opacity < 0 ? 0.0f : opacity));
            layer->singleColor = c.singleColor && n.singleColor;
            layer->opaqueColor = c.opaqueColor && n.opaqueColor;
            // When both frames have a single colour, one mix serves all four entries. Otherwise
            // the entries are mixed one by one.
            if (c.singleColor && n.singleColor) {
                unsigned col = c.colors[0];
                if (c.colors[0] != n.colors[0])
                    col = motion::mixColor(c.colors[0], n.colors[0], weightOf(c.colorEasing.projection(t)));
                for (unsigned& k : layer->colors)
                    k = col;
            } else {
                unsigned w8 = weightOf(c.colorEasing.projection(t));
                for (int k = 0; k < 4; ++k)
                    layer->colors[k] = c.colors[k] == n.colors[k]
                                           ? c.colors[k]
                                           : motion::mixColor(c.colors[k], n.colors[k], w8);
            }
            if (patch) {
                const PointList* from =
                    c.meshFrame && !c.meshFrame->points.empty() ? &c.meshFrame->points : nullptr;
                const PointList* to =
                    n.meshFrame && !n.meshFrame->points.empty() ? &n.meshFrame->points : nullptr;
                patch->controlPoints.clear();
                // If neither frame has points, the list stays empty. If one lacks them, the unit
                // patch takes its place, so a mesh can bend out of the flat shape or back into it.
                if (from || to) {
                    float a = c.meshFrame ? c.meshFrame->easing.projection(t) : t;
                    size_t count = from ? from->size() : 16;
                    for (size_t k = 0; k < count; ++k) {
                        Point p0 = from ? (*from)[k] : gUnitPatchPoints[k % 16];
                        // A next list shorter than the current one is filled up from the unit
                        // patch instead of being read past its end.
                        Point p1 = to && k < to->size() ? (*to)[k] : gUnitPatchPoints[k % 16];
                        patch->controlPoints.push_back(p1 * a + p0 * (1.0f - a));
                    }
                }
            }
            copyTypeValues(layer, c, &n, t);
            return true;
        }
    }
    // Reached without a tween, without a next frame, or with t near 0. Here the current frame's
    // values are taken as they are.
    if (!force)
        return false;
    fp.flipX = c.flipX;
    fp.flipY = c.flipY;
    fp.angle = c.angle;
    fp.zoomX = c.zoomX;
    fp.zoomY = c.zoomY;
    fp.slantX = c.slantX;
    fp.slantY = c.slantY;
    fp.x = c.coord[0];
    fp.y = c.coord[1];
    fp.z = c.coord[2];
    for (int k = 0; k < 4; ++k)
        layer->colors[k] = c.colors[k];
    fp.opacity = c.opacity;
    layer->singleColor = c.singleColor;
    layer->opaqueColor = c.opaqueColor;
    if (patch) {
        if (c.meshFrame)
            patch->controlPoints = c.meshFrame->points;
        else
            patch->controlPoints.clear();
    }
    copyTypeValues(layer, c, nullptr, 0);
    return true;
}

// Leaves frameParam without parent and user parts, as PrepareJoin needs it. Marking the layers
// modified makes the next BuildLayerFrameInfo compose them again.
void MMotionPlayer::BuildFrameParams() {
    BuildVariableFrameParams();
    for (unsigned id = 1; id < layerCount; ++id) {
        layers[id].modified = true;
        BuildFrameParam(&layers[id], true);
    }
}

void MMotionPlayer::BuildVariableFrameParams() {
    for (VariableInfo& v : variables) {
        if (v.frameList.size() == 0)
            continue;
        const VariableFrameInfo& c = v.frames[v.currentSlot & 1];
        const VariableFrameInfo& n = v.frames[(v.currentSlot + 1) & 1];
        if (c.empty)
            continue;
        float value = c.value;
        // Values are blended only between different ends; otherwise the current frame's value
        // holds. The interval works like a layer's step.
        if (c.tween && !n.empty && c.value != n.value) {
            float d = currentTime - c.time;
            if (c.interval != 0)
                d = static_cast<float>(c.interval) * std::trunc(d / static_cast<float>(c.interval));
            float span = n.time - c.time;
            float t = span != 0 ? d / span : 0.0f;
            value = lerp(c.value, n.value, c.easing.projection(t));
        }
        // PrepareJoin saves this field, so it has to hold the interpolated value.
        v.value = value;
        SetVariable(std::string(v.name.c_str()), value, 0);
    }
}

// Composition is done in place on frameParam, so the phases depend on their order: old positions
// are kept, layers composed, displacements derived, type steps run, marks cleared.
void MMotionPlayer::BuildLayerFrameInfo() {
    LayerInfo& root = layers[0];
    float* rootPosition[3] = {&root.userParam.x, &root.userParam.y, &root.userParam.z};
    for (int k = 0; k < 3; ++k) {
        if (rootVelocity[k] != 0) {
            *rootPosition[k] += rootVelocity[k] * stepFrames;
            root.userParam.changed = true;
        }
    }
    if (velocityDecay != 1.0f) {
        // velocityDecay is the factor for 60 frames. With 0.5, a step of 30 frames scales by about
        // 0.71, and two such steps give the same 0.5 as one step of 60.
        float f = std::pow(velocityDecay, stepFrames / 60.0f);
        for (float& v : rootVelocity)
            v *= f;
    }
    for (unsigned id = 0; id < layerCount; ++id) {
        LayerInfo& l = layers[id];
        // For the length of the layer loop, displacement holds the old position and not a
        // difference.
        l.displacement[0] = l.frameParam.x;
        l.displacement[1] = l.frameParam.y;
        l.displacement[2] = l.frameParam.z;
    }

    root.frameParam = root.userParam;
    // The copy in frameParam keeps the flag for this build, so a user change is passed down once.
    root.userParam.changed = false;
    BuildVariableFrameParams();
    // For a child motion the owning player has already written this matrix, in
    // StepFrameMotionLayer.
    if (!childMotion)
        CalcLayerMatrix(&root);
    const LayerParam& rootParam = root.frameParam;

    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        // A parent index that is not below the layer's own falls back to the root, so the starting
        // parent has already been composed in this pass.
        LayerInfo* p = &layers[layer.parentIndex < id ? layer.parentIndex : 0];
        // Layers with flag 0x400000 are passed over as parents, and the nearest ancestor without
        // it, or the root, is used.
        while ((p->inheritFlags & 0x400000) && p != &root)
            p = &layers[p->parentIndex];
        const LayerParam& pp = p->frameParam;
        // Ground-corrected layers are rebuilt in each build, so the manager is asked even when
        // nothing else changed.
        bool force = rebuildAll || layer.groundCorrection || pp.changed || layer.userParam.changed;
        // The code below adds user and parent values in place. Without freshly written own values
        // it would add them a second time.
        if (!BuildFrameParam(&layer, force))
            continue;
        const LayerParam& user = layer.userParam;
        layer.userParam.changed = false;
        LayerParam& fp = layer.frameParam;
        // A layer with no frame is invisible but passes its parent's values and matrix through, so
        // its own children stay attached. changed is set again because the copy brought only the
        // parent's flag.
        if (layer.current().empty) {
            bool modified = layer.modified;
            fp = pp;
            fp.visible = false;
            fp.changed = pp.changed || modified;
            fp.shown = pp.shown && user.shown;
            for (int k = 0; k < 4; ++k)
                layer.layerMatrix[k] = p->layerMatrix[k];
            continue;
        }
        fp.changed = true;
        fp.shown = user.shown && pp.shown;
        fp.visible = fp.shown && user.visible;
        fp.zoomX *= user.zoomX;
        fp.zoomY *= user.zoomY;
        // The product is taken before the division, since whole-number division would turn 128 /
        // 255 into 0. 128 * 128 / 255 gives 64.
        fp.opacity = fp.opacity * user.opacity / 255;
        fp.flipX ^= user.flipX;
        fp.flipY ^= user.flipY;
        fp.angle += user.angle;
        fp.slantX += user.slantX;
        fp.slantY += user.slantY;
        fp.x += user.x;
        fp.y += user.y;
        fp.z += user.z;

        // Runs while the position is still relative to the parent, before the parent's matrix is
        // applied.
        if (p->meshType)
            CalcMeshSync(p, &layer);

        const float* m = p->layerMatrix;
        // Copies are needed because fp.x is overwritten before the second line of the product
        // reads it. The parent's plane decides which two axes are turned; the third is only
        // shifted.
        float x = fp.x, y = fp.y, z = fp.z;
        if (p->plane == coordinate_xy) {
            fp.x = m[0] * x + m[1] * y + pp.x;
            fp.y = m[2] * x + m[3] * y + pp.y;
            fp.z = z + pp.z;
        } else if (p->plane == coordinate_xz) {
            fp.x = m[0] * x + m[1] * z + pp.x;
            fp.y = y + pp.y;
            fp.z = m[2] * x + m[3] * z + pp.z;
        }
        if (layer.groundCorrection)
            CalcGroundCorrection(p, &layer);

        // The parent's opacity already includes what it inherited. A layer that does not inherit
        // still gets the root's opacity, unless independentLayerInherit is set.
        if (layer.inheritFlags & 0x400)
            fp.opacity = pp.opacity * fp.opacity / 255;
        else if (!independentLayerInherit)
            fp.opacity = rootParam.opacity * fp.opacity / 255;

        const unsigned inherit = layer.inheritFlags;
        // With all seven transform bits set, the parent's finished matrix is multiplied in, which
        // keeps its own transform order. The matrix is calculated before the parent's scalars are
        // added below; otherwise they would count twice.
        if ((inherit & 0x1fc) == 0x1fc) {
            CalcLayerMatrix(&layer);
            float product[4] = {layer.layerMatrix[0], layer.layerMatrix[1], layer.layerMatrix[2],
                                layer.layerMatrix[3]};
            multiply(p->layerMatrix, product);
            for (int k = 0; k < 4; ++k)
                layer.layerMatrix[k] = product[k];
            fp.flipX ^= pp.flipX;
            fp.flipY ^= pp.flipY;
            fp.angle += pp.angle;
            fp.zoomX *= pp.zoomX;
            fp.zoomY *= pp.zoomY;
            fp.slantX += pp.slantX;
            fp.slantY += pp.slantY;
            continue;
        }
        // Partial inheritance: the parent's values for the inherited properties, then the
        // player's own root transform on top of the matrix.
        auto apply = [inherit](LayerParam& to, const LayerParam& from, float sign) {
            if (inherit & 0x4)
                to.flipX ^= from.flipX;
            if (inherit & 0x8)
                to.flipY ^= from.flipY;
            if (inherit & 0x10)
                to.angle += sign * from.angle;
            if (inherit & 0x20 && (sign > 0 || from.zoomX != 0))
                to.zoomX = sign > 0 ? to.zoomX * from.zoomX : to.zoomX / from.zoomX;
            if (inherit & 0x40 && (sign > 0 || from.zoomY != 0))
                to.zoomY = sign > 0 ? to.zoomY * from.zoomY : to.zoomY / from.zoomY;
            if (inherit & 0x80)
                to.slantX += sign * from.slantX;
            if (inherit & 0x100)
                to.slantY += sign * from.slantY;
        };
        apply(fp, pp, 1.0f);
        if (independentLayerInherit) {
            CalcLayerMatrix(&layer);
            continue;
        }
        // The root's share is taken out while the matrix is built, because the root matrix is
        // multiplied in afterwards, and then put back. With only the angle inherited, own 10,
        // parent 50 and root 30: the sum is 60, the matrix is built with 30, and frameParam ends
        // at 60.
        apply(fp, rootParam, -1.0f);
        CalcLayerMatrix(&layer);
        apply(fp, rootParam, 1.0f);
        float product[4] = {layer.layerMatrix[0], layer.layerMatrix[1], layer.layerMatrix[2],
                            layer.layerMatrix[3]};
        multiply(root.layerMatrix, product);
        for (int k = 0; k < 4; ++k)
            layer.layerMatrix[k] = product[k];
    }

    for (unsigned id = 0; id < layerCount; ++id) {
        LayerInfo& l = layers[id];
        // With the tick held, a change of position does not count as movement, so directions taken
        // from displacement see a zero vector.
        if (tickHeld) {
            l.displacement[0] = l.displacement[1] = l.displacement[2] = 0;
        } else {
            // New position minus the one stored before the loop: 130 - 100 leaves 30.
            l.displacement[0] = l.frameParam.x - l.displacement[0];
            l.displacement[1] = l.frameParam.y - l.displacement[1];
            l.displacement[2] = l.frameParam.z - l.displacement[2];
        }
    }
    // Cleared before the type steps, so a request raised during them lasts until the next build.
    rebuildAll = false;

    if (typeMask & (1u << layer_anchor))
        StepFrameAnchorLayer();
    // Mesh, stencil and clip come before the motion layers, because StepFrameMotionLayer passes
    // those results on to the child players.
    StepFrameMeshChain();
    StepFrameStencilChain();
    if (typeMask & (1u << layer_camera))
        StepFrameCameraLayer();
    StepFrameClipLayer();
    if (typeMask & (1u << layer_shape))
        StepFrameShapeLayer();
    if (typeMask & (1u << layer_motion))
        StepFrameMotionLayer();
    if (typeMask & (1u << layer_model))
        StepFrameModelLayer();
    if (typeMask & (1u << layer_particle))
        StepFrameParticleLayer();
    if (typeMask & (1u << layer_feedback))
        StepFrameFeedbackLayer();

    // These marks must last until here: StepFrameMotionLayer reads modified, frameParam.changed
    // and the parameters' changeFlags.
    for (unsigned id = 0; id < layerCount; ++id) {
        layers[id].modified = false;
        layers[id].frameParam.changed = false;
    }
    for (Parameter& parameter : parameters)
        parameter.changeFlags = 0;
    // A held tick ends with the first finished build. From then on, builtOnce lets an owning
    // player use displacement for this child's direction.
    tickHeld = false;
    builtOnce = true;
}
