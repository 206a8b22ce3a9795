/*
 * Runs the per-frame passes that turn animated layer state into anchoring, stencil links, camera,
 * clip rectangles, shapes, model clocks and feedback. The passes read frameParam, layerMatrix or
 * meshOffset, so these must be current before a pass uses them. Tree passes rely on a parent
 * having a lower index than its child, with layer 0 as root and fallback. The anchor pass moves
 * the other layers and raises rebuildAll, so positions derived earlier no longer match. Results
 * specific to a layer type mostly go into its ext block.
 */
#include "motion/MMotionPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Names that find no layer, or one of another type, are skipped. members is appended to and not
// cleared here, so a repeated run on the same ext would list its layers twice.
void MMotionPlayer::CollectCompositeMaskLayerList(StencilParam* ext) {
    PSBValue names = ext->list;
    for (unsigned i = 0; i < names.size(); ++i) {
        LayerInfo* member = FindLayer(names[i].asString());
        if (member && (member->type == layer_object || member->type == layer_motion)) {
            ext->members.push_back(member);
            member->compositeMember = true;
        }
    }
}

// Derives one shift per axis and applies it to the layers after layer 0. An exact anchor beats a
// positive push, which beats a negative one. The last exact anchor wins, while among pushes the
// longest does: positive gaps of 15 and 20 give 20.
void MMotionPlayer::StepFrameAnchorLayer() {
    bool equalSet[3] = {false, false, false}, posSet[3] = {false, false, false},
         negSet[3] = {false, false, false};
    float equal[3] = {0, 0, 0}, pos[3] = {0, 0, 0}, neg[3] = {0, 0, 0};
    for (unsigned id : anchorLayers) {
        LayerInfo& layer = layers[id];
        if (layer.current().empty || !layer.ext)
            continue;
        const auto* frame = layer.current().typeFrameAs<AnchorFrame>();
        LayerInfo* target = frame ? FindLayer(frame->target) : nullptr;
        if (!target)
            target = &layers[0];
        // A mode is axis times 3 plus kind, so mode 5 is axis 1, kind 2. A flip swaps kinds 0 and
        // 2: on x by 2 - mode, on y by 8 - mode, which turns 3 into 5. The exact kind 1 is
        // unaffected.
        int mode = layer.extAs<AnchorParam>()->anchor;
        if (layer.frameParam.flipX && (mode == 0 || mode == 2))
            mode = 2 - mode;
        if (layer.frameParam.flipY && (mode == 3 || mode == 5))
            mode = 8 - mode;
        // This must precede the division: mode 9 would give axis 3 and index past the
        // three-element arrays.
        if (mode < 0 || mode > 8)
            continue;
        int axis = mode / 3;
        const float a[3] = {layer.frameParam.x, layer.frameParam.y, layer.frameParam.z};
        const float t[3] = {target->frameParam.x, target->frameParam.y, target->frameParam.z};
        float gap = t[axis] - a[axis];
        switch (mode % 3) {
        case 1:
            equal[axis] = gap;
            equalSet[axis] = true;
            break;
        case 2:
            if (a[axis] < t[axis] && (!posSet[axis] || gap > pos[axis])) {
                pos[axis] = gap;
                posSet[axis] = true;
            }
            break;
        default:
            if (a[axis] > t[axis] && (!negSet[axis] || gap < neg[axis])) {
                neg[axis] = gap;
                negSet[axis] = true;
            }
            break;
        }
    }
    float shift[3];
    for (int k = 0; k < 3; ++k)
        shift[k] = equalSet[k] ? equal[k] : posSet[k] ? pos[k] : negSet[k] ? neg[k] : 0.0f;
    if (shift[0] == 0 && shift[1] == 0 && shift[2] == 0)
        return;
    rebuildAll = true;
    for (unsigned id = 1; id < layerCount; ++id) {
        layers[id].frameParam.x += shift[0];
        layers[id].frameParam.y += shift[1];
        layers[id].frameParam.z += shift[2];
    }
}

// Links a layer to its nearest ancestor with an active stencil: the parent if active, otherwise
// whatever the parent links to. One pass is enough because a lower-indexed parent already has this
// frame's values; a parent index that is not lower is replaced by layer 0.
void MMotionPlayer::StepFrameStencilChain() {
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        LayerInfo& p = layers[layer.parentIndex < id ? layer.parentIndex : 0];
        layer.stencilChain = p.stencilActive ? &p : p.stencilChain;
        bool needsSource = layer.type == layer_object || layer.type == 11 || layer.type == layer_stencil;
        layer.stencilActive = !layer.current().empty && layer.stencilType != 0 && layer.frameParam.visible &&
                              (!needsSource || layer.source.found);
    }
}

// Takes the first visible entry of cameraLayers. Without one, only cameraAlive changes and the
// offset, position and target keep their earlier values.
void MMotionPlayer::StepFrameCameraLayer() {
    cameraAlive = false;
    LayerInfo* camera = nullptr;
    for (unsigned id : cameraLayers) {
        if (layers[id].frameParam.visible) {
            camera = &layers[id];
            break;
        }
    }
    if (!camera)
        return;
    cameraAlive = true;
    const auto* frame = camera->current().typeFrameAs<CameraFrame>();
    LayerInfo* target = frame && *frame->target ? FindLayer(frame->target) : nullptr;
    const float* p = target ? target->meshOffset : camera->meshOffset;
    const LayerParam& r = layers[0].frameParam;
    cameraOffset[0] = std::round(r.x - p[0]);
    // Depth is folded into y on both sides: with the root at 0, a point with y 20 and z 5 gives
    // -25.
    cameraOffset[1] = std::round((r.y + r.z) - (p[1] + p[2]));
    if (camera->ext)
        cameraFOV = camera->extAs<CameraParam>()->fov;
    for (int k = 0; k < 3; ++k)
        cameraPosition[k] = camera->meshOffset[k];
    if (target)
        for (int k = 0; k < 3; ++k)
            cameraTarget[k] = target->meshOffset[k];
    OnCameraModified();
}

namespace {

// A corner (u, v) of a square around the frame origin, placed by the layer.
MPointTemplate<float> placeCorner(const MMotionPlayer::LayerInfo& layer, float u, float v) {
    // The row-major 2x2 matrix acts about the frame origin. With an identity matrix, origin 0 and
    // position (50, 40), corner (-16, -16) lands at (34, 24). Depth is left to the caller.
    const float* m = layer.layerMatrix;
    const auto& f = layer.current();
    const auto& fp = layer.frameParam;
    float du = u - f.originX, dv = v - f.originY;
    return {fp.x + m[0] * du + m[1] * dv, fp.y + m[2] * du + m[3] * dv};
}

} // namespace

// Parents come first, so p.clip already holds this frame's value. Other layers share the parent's
// pointer, while a visible clip layer points into its own ext, which must therefore outlive the
// pointers its descendants hold.
void MMotionPlayer::StepFrameClipLayer() {
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        const LayerInfo& p = layers[layer.parentIndex < id ? layer.parentIndex : 0];
        if (layer.type != layer_clip || !layer.frameParam.visible || !layer.ext) {
            layer.clip = p.clip;
            continue;
        }
        auto a = placeCorner(layer, -16, -16), b = placeCorner(layer, 16, 16);
        float* rect = layer.extAs<ClipParam>()->rect;
        rect[0] = std::min(a.x, b.x);
        rect[2] = std::max(a.x, b.x);
        rect[1] = std::min(a.y, b.y) + layer.frameParam.z;
        rect[3] = std::max(a.y, b.y) + layer.frameParam.z;
        // Intersects with the inherited rectangle. Without overlap, left ends up greater than
        // right: 34 to 66 against 100 to 200 gives 100 to 66.
        if (p.clip) {
            rect[0] = std::max(rect[0], p.clip[0]);
            rect[1] = std::max(rect[1], p.clip[1]);
            rect[2] = std::min(rect[2], p.clip[2]);
            rect[3] = std::min(rect[3], p.clip[3]);
        }
        layer.clip = rect;
    }
}

void MMotionPlayer::StepFrameShapeLayer() {
    for (unsigned id : shapeLayers) {
        LayerInfo& layer = layers[id];
        if (!layer.touched || !layer.ext)
            continue;
        auto* shape = layer.extAs<ShapeParam>();
        float x = layer.meshOffset[0], y = layer.meshOffset[1];
        float zx = layer.frameParam.zoomX, zy = layer.frameParam.zoomY;
        float* v = shape->values;
        // Shapes 0 to 2 use only meshOffset and zoom, so at zoom 2 the radius or half-width is 16
        // whatever the rotation. Shape 3 follows the layer matrix and fills eight floats, in order
        // around the square.
        switch (shape->shape) {
        case 0:
            v[0] = x;
            v[1] = y;
            break;
        case 1:
            v[0] = x;
            v[1] = y;
            v[2] = zx * 8;
            break;
        case 2:
            v[0] = x - 8 * zx;
            v[1] = y - 8 * zy;
            v[2] = x + 8 * zx;
            v[3] = y + 8 * zy;
            break;
        case 3: {
            const float corners[4][2] = {{-8, -8}, {8, -8}, {8, 8}, {-8, 8}};
            for (int k = 0; k < 4; ++k) {
                auto c = placeCorner(layer, corners[k][0], corners[k][1]);
                v[2 * k] = c.x;
                v[2 * k + 1] = c.y;
            }
            break;
        }
        default:
            break;
        }
    }
}

// Estimates the direction of travel from two points 0.0001 of the tween apart, so out is a small
// difference and not a unit vector. When the result is false, out is untouched.
bool MMotionPlayer::tweenDirection(const LayerInfo& layer, float* out) const {
    const FrameInfo& c = layer.current();
    const FrameInfo& n = layer.next();
    if (!c.tween || n.empty)
        return false;
    float w = layer.parameter ? layer.parameter->frameTime : currentTime;
    float span = n.time - c.time;
    float f = span != 0 ? (w - c.time) / span : 0.0f;
    float f0 = f, f1 = f + 0.0001f;
    // No room is left ahead at the end of the tween, so the pair moves back and the difference
    // still points forward.
    if (f + 0.0001f >= 1) {
        f0 = 0.9999f;
        f1 = 1.0f;
    }
    float a[3], b[3];
    tweenCoord(a, layer.plane, c.coord, n.coord, f0, c.coordPath, c.coordEasing);
    tweenCoord(b, layer.plane, c.coord, n.coord, f1, c.coordPath, c.coordEasing);
    for (int k = 0; k < 3; ++k)
        out[k] = b[k] - a[k];
    return true;
}

void MMotionPlayer::StepFrameModelLayer() {
    for (unsigned id : modelLayers) {
        LayerInfo& layer = layers[id];
        auto* x = layer.extAs<ModelParam>();
        if (!x)
            continue;
        const FrameInfo& c = layer.current();
        const auto* record = c.typeFrameAs<ModelFrame>();
        if (!layer.frameParam.visible || c.empty || !c.src || !*c.src || !record) {
            x->active = false;
            x->motionName = "";
            x->modelTime = 0;
            continue;
        }
        // An active model keeps its clock when a changed layer names the same icon. A new one
        // starts from the frame: time 30, frame start 24 and timeOffset 5 give 11.
        if (!layer.modified || (x->active && std::strcmp(x->motionName, c.icon) == 0)) {
            x->modelTime += stepFrames;
        } else {
            x->active = true;
            x->motionName = c.icon;
            float time = layer.parameter ? layer.parameter->frameTime : tickCount;
            x->modelTime = time - c.time + record->timeOffset;
        }
        x->hasDirection = false;
        int dt = record->dt;
        // dt 4 aims at the layer named by dtgt, and a missing one leaves hasDirection false. dt 2
        // uses the displacement, but before the first build or at model time 0 it falls back to
        // the tween, as dt 3 does.
        if (dt == 4) {
            if (const LayerInfo* target = FindLayer(record->dtgt)) {
                x->hasDirection = true;
                x->modelDirection[0] = target->frameParam.x - layer.frameParam.x;
                x->modelDirection[1] = target->frameParam.y - layer.frameParam.y;
                x->modelDirection[2] = target->frameParam.z - layer.frameParam.z;
            }
        } else if (dt == 2 && builtOnce && x->modelTime != 0) {
            x->hasDirection = true;
            for (int k = 0; k < 3; ++k)
                x->modelDirection[k] = layer.displacement[k];
        } else if (dt == 2 || dt == 3) {
            x->hasDirection = tweenDirection(layer, x->modelDirection);
        }
    }
}

namespace {

// One decaying channel: (max(v, 1) / e)^k * e * carry, kept as an integer and a carry.
unsigned decayChannel(unsigned v, float e, float k, float& carry) {
    // With carry 1, e is the fixed point: for e 128 and k 2, 64 becomes 32, while 192 gives 288
    // and is capped at 255. carry keeps the ratio lost to truncation, so 39.2 returns 39 and
    // leaves about 1.005 for the next call.
    float f = std::pow(std::max(static_cast<float>(v), 1.0f) / e, k) * e * carry;
    // Written as a negation so that NaN is caught here too and never reaches the integer
    // conversion.
    if (!(f < 255.0f)) {
        carry = 1.0f;
        return 255;
    }
    if (!(f > 0))
        f = 0;
    unsigned whole = static_cast<unsigned>(f);
    // A channel that decays below 1 keeps its remainder instead of dividing by zero.
    carry = f / static_cast<float>(std::max(whole, 1u));
    return whole;
}

} // namespace

void MMotionPlayer::StepFrameFeedbackLayer() {
    const float ownerFrames = owner->speed != 0 ? owner->stepFrames / owner->speed : 0.0f;
    const LayerInfo& root = layers[0];
    for (unsigned id : feedbackLayers) {
        LayerInfo& layer = layers[id];
        auto* x = layer.extAs<FeedbackParam>();
        if (!x || !layer.frameParam.visible)
            continue;
        manager->RequireFeedback();
        if (stepFrames == 0 || !manager->HasFeedbackImage()) {
            layer.source.found = false;
            continue;
        }
        manager->FetchFeedbackImage(&layer.source.iconInfo);
        layer.source.src = nullptr;
        layer.source.icon = nullptr;
        layer.source.found = true;
        // With stepFrames 1, ownerFrames 1 and timespan 0.5, k is 1/30. A zero ownerFrames or
        // timespan makes it infinite.
        const float k = stepFrames * stepFrames / (ownerFrames * 60.0f * x->timespan);
        // Without a finite exponent the picture is shown as it is.
        if (!std::isfinite(k))
            continue;
        LayerParam& fp = layer.frameParam;
        // Scales toward the nearer full turn: with k 0.5, 90 becomes 45 and 350 becomes 355.
        fp.angle = fp.angle < 180 ? fp.angle * k : 360 - (360 - fp.angle) * k;
        const float* b = x->screenBounds;
        if (b[2] != b[0])
            fp.zoomX = std::pow(fp.zoomX * 32 / (b[2] - b[0]), k);
        if (b[3] != b[1])
            fp.zoomY = std::pow(fp.zoomY * 32 / (b[3] - b[1]), k);
        fp.slantX *= k;
        fp.slantY *= k;
        // Has to follow the changes to angle, zoom and slant. The root matrix is then multiplied
        // in from the left, through locals because m is both input and output.
        CalcLayerMatrix(&layer);
        if (!independentLayerInherit) {
            const float* r = root.layerMatrix;
            float* m = layer.layerMatrix;
            float a = r[0] * m[0] + r[1] * m[2], bb = r[0] * m[1] + r[1] * m[3];
            float c = r[2] * m[0] + r[3] * m[2], d = r[2] * m[1] + r[3] * m[3];
            m[0] = a;
            m[1] = bb;
            m[2] = c;
            m[3] = d;
        }
        fp.opacity = decayChannel(fp.opacity, 255.0f, k, x->opacityCarry);
        const LayerParam& rp = root.frameParam;
        fp.x = rp.x + (fp.x - rp.x) * k;
        fp.y = rp.y + (fp.y - rp.y) * k;
        fp.z = rp.z + (fp.z - rp.z) * k;

        const bool normal = (layer.current().blendMode & 0xF0) == 0x10;
        const float e = normal ? 255.0f : 128.0f;
        // This is the neutral colour, which the decay would map to itself at carry 1, so the work
        // is skipped.
        if (layer.singleColor && layer.colors[0] == (normal ? 0xFFFFFFFFu : 0x808080FFu))
            continue;
        const int corners = layer.singleColor ? 1 : 4;
        for (int q = 0; q < corners; ++q) {
            unsigned in = layer.colors[q], result = 0;
            for (int ch = 0; ch < 4; ++ch) {
                int shift = 24 - 8 * ch;
                unsigned v = (in >> shift) & 0xFF;
                v = decayChannel(v, ch == 3 ? 255.0f : e, k, x->colorCarry[4 * q + ch]);
                result |= v << shift;
            }
            layer.colors[q] = result;
        }
        if (layer.singleColor)
            layer.colors[1] = layer.colors[2] = layer.colors[3] = layer.colors[0];
    }
}
