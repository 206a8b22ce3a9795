#include "motion/MMotionPlayer.h"

MMotionPlayer::Point MMotionPlayer::calcBezierPatch(const PointList& points16, Point uv) {
    if (points16.size() < 16)
        return uv;
    auto bernstein = [](float t, float* w) {
        float s = 1.0f - t;
        w[0] = s * s * s;
        w[1] = 3 * t * s * s;
        w[2] = 3 * t * t * s;
        w[3] = t * t * t;
    };
    float bu[4], bv[4];
    bernstein(uv.x, bu);
    bernstein(uv.y, bv);
    Point out(0, 0);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            out = out + points16[4 * row + col] * (bv[row] * bu[col]);
    return out;
}

MMotionPlayer::Point MMotionPlayer::BezierPatchTransform(const BezierPatchParam* patch, Point p) {
    float x = p.x + patch->negOrigin[0], y = p.y + patch->negOrigin[1];
    const float* inv = patch->inverse;
    return calcBezierPatch(patch->screenPoints, Point(inv[0] * x + inv[1] * y, inv[2] * x + inv[3] * y));
}

void MMotionPlayer::BezierPatchTransform(const BezierPatchParam* patch, PointList& points) {
    for (Point& p : points)
        p = BezierPatchTransform(patch, p);
}

void MMotionPlayer::StepFrameMeshChain() {
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        LayerInfo& p = layers[layer.parentIndex < id ? layer.parentIndex : 0];
        layer.meshChain = p.meshActive || p.meshFollow ? &p : p.meshChain;
        unsigned chainId = layer.meshChain ? layer.meshChain->uniqId : 0;
        if (chainId == layer.meshChainId && !layer.frameParam.changed &&
            !(layer.meshChain && layer.meshChain->touched)) {
            layer.touched = false;
            continue;
        }
        layer.touched = true;
        layer.meshFollow = layer.meshChain && !(layer.inheritFlags & 0x2000000);
        layer.meshChainId = chainId;
        const BezierPatchParam* patch = layer.meshParam ? layer.meshParam->patch : nullptr;
        layer.meshActive = !layer.current().empty && layer.meshType != 0 && patch &&
                           !patch->controlPoints.empty() && layer.source.found &&
                           (layer.meshParam->meshSyncChildMask & 0x8);
        if (layer.type == layer_shape || layer.type == layer_camera) {
            Point at(layer.frameParam.x, layer.frameParam.y);
            for (LayerInfo* c = layer.meshChain; c; c = c->meshChain)
                if (c->meshActive && c->meshParam && c->meshParam->patch)
                    at = BezierPatchTransform(c->meshParam->patch, at);
            layer.meshOffset[0] = at.x;
            layer.meshOffset[1] = at.y;
            layer.meshOffset[2] = layer.frameParam.z;
        }
    }
}

void MMotionPlayer::CalcMeshSync(LayerInfo*, LayerInfo*) {}
