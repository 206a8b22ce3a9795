/*
 * Bends layer images and positions through the Bezier patches of the layers above them.
 * StepFrameMeshChain visits layers parent first, links each to the nearest ancestor that matters,
 * places its patch on the screen and builds a point grid, which it then carries up the chain. A
 * patch is applied by mapping a screen point back to patch coordinates and evaluating the 16
 * screen points there. Single points use the Bernstein form, while whole grids use an equal power
 * form, four points at a time. CalcMeshSync works apart from the chain and moves one child along
 * its parent's patch, before any screen placement.
 */
#include "motion/MMotionPlayer.h"

#include "motion/MotionMath.h"

#include <algorithm>
#include <cmath>

namespace {

// A patch point in two halves: the four row sums along u, then the rows along v.
struct PatchRows {
    float x[4];
    float y[4];
};

// Points lie row by row, four to a row, with u running along the row. At u = 0.5 the weights are
// 0.125, 0.375, 0.375 and 0.125. The result depends on u alone, so CalcMeshSync reuses it for
// several v.
inline PatchRows patchRows(const MMotionPlayer::Point* p, float u) {
    const float su = 1.0f - u;
    const float bu[4] = {su * su * su, 3 * u * su * su, 3 * u * u * su, u * u * u};
    PatchRows r;
    for (int row = 0; row < 4; ++row, p += 4) {
        r.x[row] = bu[0] * p[0].x + bu[1] * p[1].x + bu[2] * p[2].x + bu[3] * p[3].x;
        r.y[row] = bu[0] * p[0].y + bu[1] * p[1].y + bu[2] * p[2].y + bu[3] * p[3].y;
    }
    return r;
}

inline MMotionPlayer::Point patchPoint(const PatchRows& r, float v) {
    const float sv = 1.0f - v;
    const float bv[4] = {sv * sv * sv, 3 * v * sv * sv, 3 * v * v * sv, v * v * v};
    float x = 0, y = 0;
    for (int row = 0; row < 4; ++row) {
        x += bv[row] * r.x[row];
        y += bv[row] * r.y[row];
    }
    return MMotionPlayer::Point(x, y);
}

} // namespace

MMotionPlayer::Point MMotionPlayer::calcBezierPatch(const PointList& points16, Point uv) {
    // With too few points the patch acts as the identity and hands the coordinates back.
    if (points16.size() < 16)
        return uv;
    return patchPoint(patchRows(points16.data(), uv.x), uv.y);
}

MMotionPlayer::Point MMotionPlayer::BezierPatchTransform(const BezierPatchParam* patch, Point p) {
    // A patch whose screen points were never made cannot bend anything.
    if (patch->screenPoints.size() < 16)
        return p;
    // Adding negOrigin moves the patch corner to zero and the inverse matrix scales to patch
    // coordinates, 0 to 1 inside the image. The screen points already hold the placement, so the
    // result needs no mapping back. StepFrameMeshChain must have filled all three for the current
    // frame.
    float x = p.x + patch->negOrigin[0], y = p.y + patch->negOrigin[1];
    const float* inv = patch->inverse;
    return calcBezierPatch(patch->screenPoints, Point(inv[0] * x + inv[1] * y, inv[2] * x + inv[3] * y));
}

namespace {

using Point = MMotionPlayer::Point;

// Cubic Bernstein weights of four values as power coefficients: c0 + c1 t + c2 t^2 + c3 t^3.
void toPower(const float* p, float* c) {
    c[0] = p[0];
    c[1] = 3 * (p[1] - p[0]);
    c[2] = 3 * (p[0] - 2 * p[1] + p[2]);
    c[3] = -p[0] + 3 * (p[1] - p[2]) + p[3];
}

// The patch of 16 points in power form: c[16 * axis + 4 * (power of v) + power of u].
void makePowerForm(const Point* sp, float* c32) {
    // The rows are converted along u first, then each power of u is converted along v. The y
    // coefficient of v^2 u^1 thus lands at 16 + 4 * 2 + 1 = 25.
    for (int axis = 0; axis < 2; ++axis) {
        float rows[16], out[4], in[4];
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col)
                in[col] = axis ? sp[4 * row + col].y : sp[4 * row + col].x;
            toPower(in, rows + 4 * row);
        }
        float* c = c32 + 16 * axis;
        for (int i = 0; i < 4; ++i) {
            for (int row = 0; row < 4; ++row)
                in[row] = rows[4 * row + i];
            toPower(in, out);
            for (int j = 0; j < 4; ++j)
                c[4 * j + i] = out[j];
        }
    }
}

using motion::f4;

inline f4 splat(float v) {
    return f4{} + v;
}

// Three multiplications and additions per lane replace the Bernstein weights, which is why the
// coefficients are converted beforehand.
inline f4 horner(const f4* c, f4 t) {
    return ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
}

// The 32 coefficients, each repeated in four lanes.
void makeLanes(const Point* sp, float* lanes) {
    float c[32];
    makePowerForm(sp, c);
    for (int i = 0; i < 32; ++i)
        for (int k = 0; k < 4; ++k)
            lanes[4 * i + k] = c[i];
}

// Bends points given in screen space through a patch in power form. Four points at a time,
// each lane doing the same operations as one point alone; a short tail runs as a padded block.
void bendPoints(const float* lanes, const float* inv, const float* negOrigin, Point* points, size_t n) {
    // The loads below read two points as four consecutive floats, which holds only while Point has
    // no padding or extra members.
    static_assert(sizeof(Point) == 2 * sizeof(float), "points are packed pairs");
    f4 c[32];
    for (int i = 0; i < 32; ++i)
        c[i] = motion::load4(lanes + 4 * i);
    const f4 i0 = splat(inv[0]), i1 = splat(inv[1]), i2 = splat(inv[2]), i3 = splat(inv[3]);
    const float nx = negOrigin[0], ny = negOrigin[1];
    auto block = [&](Point * at) __attribute__((always_inline)) {
        f4 a = motion::load4(at), b = motion::load4(at + 2);
        // Splits x y x y pairs into one vector of x and one of y; the shuffles at the end of the
        // block weave them together again.
        f4 x = __builtin_shufflevector(a, b, 0, 2, 4, 6) + nx;
        f4 y = __builtin_shufflevector(a, b, 1, 3, 5, 7) + ny;
        f4 u = i0 * x + i1 * y, v = i2 * x + i3 * y;
        // Each group of four coefficients is evaluated in u and becomes the coefficient of one
        // power of v, so a last pass in v gives the point.
        f4 rx[4] = {horner(c, u), horner(c + 4, u), horner(c + 8, u), horner(c + 12, u)};
        f4 ry[4] = {horner(c + 16, u), horner(c + 20, u), horner(c + 24, u), horner(c + 28, u)};
        f4 px = horner(rx, v), py = horner(ry, v);
        motion::store4(at, __builtin_shufflevector(px, py, 0, 4, 1, 5));
        motion::store4(at + 2, __builtin_shufflevector(px, py, 2, 6, 3, 7));
    };
    size_t k = 0;
    for (; k + 4 <= n; k += 4)
        block(points + k);
    if (k < n) {
        // The rest goes through a local block so that nothing past the end of points is read or
        // written. With n = 6, four points are bent in place and two through tail; the other lanes
        // are dropped.
        Point tail[4];
        std::copy(points + k, points + n, tail);
        block(tail);
        std::copy(tail, tail + (n - k), points + k);
    }
}

// Grid bending during a step: the power form is made once per change of the screen points.
void bendCached(const MMotionPlayer::BezierPatchParam* patch, MMotionPlayer::PointList& points) {
    if (patch->screenPoints.size() < 16)
        return;
    if (!patch->powerFormReady) {
        makeLanes(patch->screenPoints.data(), patch->powerForm);
        patch->powerFormReady = true;
    }
    bendPoints(patch->powerForm, patch->inverse, patch->negOrigin, points.data(), points.size());
}

} // namespace

void MMotionPlayer::BezierPatchTransform(const BezierPatchParam* patch, PointList& points) {
    const PointList& sp = patch->screenPoints;
    if (sp.size() < 16)
        return;
    // Makes the coefficients afresh on each call and leaves the cached ones alone, so it does not
    // depend on powerFormReady.
    float lanes[128];
    makeLanes(sp.data(), lanes);
    bendPoints(lanes, patch->inverse, patch->negOrigin, points.data(), points.size());
}

namespace {

using LayerInfo = MMotionPlayer::LayerInfo;

const MMotionPlayer::BezierPatchParam* patchOf(const LayerInfo& layer) {
    return layer.meshParam ? layer.meshParam->patch : nullptr;
}

// The parent of a layer inside its own player (the root is its own parent).
LayerInfo& parentOf(MMotionPlayer& player, unsigned id) {
    unsigned p = player.layers[id].parentIndex;
    // An index that is not below the layer's own falls back to the root, so a parent has been
    // handled earlier in the same pass.
    return player.layers[p < id ? p : 0];
}

// Points of the combined patch of a meshCombine layer, at most 16 (left unset: filled as needed).
struct ControlPoints {
    float x[16];
    float y[16];
    unsigned count = 0;

    Point at(unsigned k) const { return Point(x[k], y[k]); }
    void set(unsigned k, Point p) {
        x[k] = p.x;
        y[k] = p.y;
    }
    void assign(const MMotionPlayer::PointList& points) {
        count = std::min<unsigned>(16, static_cast<unsigned>(points.size()));
        for (unsigned k = 0; k < count; ++k)
            set(k, points[k]);
    }
};

// A meshCombine layer absorbs the active patches of its direct parent and, while the visited
// layer combines too, of the ones above; an absorbed chain layer is skipped in its chain.
void absorbAncestors(MMotionPlayer& player, unsigned id, ControlPoints* combined) {
    LayerInfo& layer = player.layers[id];
    for (unsigned q = layer.parentIndex < id ? layer.parentIndex : 0;; q = player.layers[q].parentIndex) {
        LayerInfo& a = player.layers[q];
        if (a.meshActive) {
            if (combined) {
                const auto* patch = patchOf(a);
                unsigned n = patch ? static_cast<unsigned>(patch->controlPoints.size()) : 0;
                // Adds only the ancestor's deviation from the unit patch. If its point k sits 0.1
                // to the right of the unit position, the combined point k moves by 0.1; an
                // undeformed ancestor adds nothing.
                for (unsigned k = 0; k < combined->count && k < n; ++k)
                    combined->set(k, combined->at(k) + (patch->controlPoints[k] - gUnitPatchPoints[k]));
            }
            // The ancestor's bend is now part of the combined points, so leaving it in the chain
            // would apply it twice.
            if (layer.meshChain == &a)
                layer.meshChain = a.meshChain;
        }
        // Requiring a falling parent index guarantees that the walk ends.
        if (q == 0 || !a.meshCombine || a.parentIndex >= q)
            break;
    }
}

// Fractions are cut off, so 3.9 gives 3. Zero, negative values and NaN fail the first test and
// give 0.
unsigned clampDivision(float n) {
    // Out-of-range divisions would not fit an unsigned count (and would ask for huge grids).
    return n > 0 ? (n < 4096.0f ? static_cast<unsigned>(n) : 4096u) : 0u;
}

} // namespace

void MMotionPlayer::StepFrameMeshChain() {
    const float zFactor = manager->ZFactor();
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        LayerInfo& p = parentOf(*this, id);
        // A parent that neither bends nor follows is passed over in favour of its own chain, so a
        // chain holds only layers with an effect.
        layer.meshChain = p.meshActive || p.meshFollow ? &p : p.meshChain;
        unsigned chainId = layer.meshChain ? layer.meshChain->uniqId : 0;
        // The id is compared before absorbAncestors changes the link, just as it is stored before
        // that below. A touched chain layer forces a redo, and since this layer is then touched
        // too, the change travels on to the layers below it.
        if (chainId == layer.meshChainId && !layer.frameParam.changed &&
            !(layer.meshChain && layer.meshChain->touched)) {
            layer.touched = false;
            // The link was just reset to the plain ancestor chain, so the absorbed layers must be
            // taken out again even though the points are still valid.
            if (layer.meshCombine && layer.meshActive)
                absorbAncestors(*this, id, nullptr);
            continue;
        }
        layer.touched = true;
        layer.meshFollow = layer.meshChain && !(layer.inheritFlags & 0x2000000);
        layer.meshChainId = chainId;
        BezierPatchParam* patch = layer.meshParam ? layer.meshParam->patch : nullptr;
        // Only layers with this flag bend others. It needs a frame that is not empty, a source
        // that was found, a patch with points and bit 0x8 of the mask.
        layer.meshActive = !layer.current().empty && layer.meshType != 0 && patch &&
                           !patch->controlPoints.empty() && layer.source.found &&
                           (layer.meshParam->meshSyncChildMask & 0x8);
        const LayerParam& fp = layer.frameParam;
        // These types need only a bent position, so the point runs through every active patch up
        // the chain. The z value is kept as it is.
        if (layer.type == layer_shape || layer.type == layer_camera) {
            Point at(fp.x, fp.y);
            for (LayerInfo* c = layer.meshChain; c; c = c->meshChain)
                if (c->meshActive && patchOf(*c))
                    at = BezierPatchTransform(patchOf(*c), at);
            layer.meshOffset[0] = at.x;
            layer.meshOffset[1] = at.y;
            layer.meshOffset[2] = fp.z;
        }
        const int t = layer.type;
        if (layer.current().empty || !layer.source.found ||
            !(t == layer_object || t == layer_feedback || t == 11 || t == layer_stencil))
            continue;

        // Control points: the layer's own, or the combined patch of a meshCombine layer.
        ControlPoints combined;
        const bool ownPoints = patch && !patch->controlPoints.empty();
        bool hasPoints = ownPoints;
        if (layer.meshCombine) {
            // When the layer combines but is not active, its own points are not used and the grid
            // below comes from the corners instead.
            hasPoints = layer.meshActive;
            if (hasPoints) {
                combined.assign(patch->controlPoints);
                absorbAncestors(*this, id, &combined);
            }
        } else if (ownPoints) {
            if (layer.meshActive)
                combined.assign(patch->controlPoints);
        }

        // Placement of the image on the screen.
        const auto& icon = layer.source.iconInfo;
        const float ox = icon.originX + layer.current().originX;
        const float oy = icon.originY + layer.current().originY;
        const float* m = layer.layerMatrix;
        const float yz = fp.y + fp.z * zFactor;
        // L and K are the screen position of the image's top left corner. With an identity matrix,
        // x = 100 and a total origin of 16, L is 84.
        const float L = fp.x - (m[0] * ox + m[1] * oy);
        const float K = yz - (m[2] * ox + m[3] * oy);
        const float w = static_cast<float>(icon.width), h = static_cast<float>(icon.height);

        if (layer.meshType == 1 && patch) {
            // Maps the unit square onto the image's screen axes. It is filled even when the layer
            // is not active, because the grid evaluation further down uses it as well.
            patch->forward[0] = w * m[0];
            patch->forward[1] = h * m[1];
            patch->forward[2] = w * m[2];
            patch->forward[3] = h * m[3];
            if (layer.meshActive) {
                const float* f = patch->forward;
                float det = f[0] * f[3] - f[1] * f[2];
                if (det == 0 || !std::isfinite(det)) {
                    // A singular patch cannot be inverted: it bends nothing in this step.
                    layer.meshActive = false;
                } else {
                    // For a 200 by 100 image with an identity matrix, forward is 200, 0, 0, 100
                    // and det is 20000, so the inverse is 0.005, 0, 0, 0.01. With L = 84, a point
                    // at x = 184 gives u = 100 * 0.005 = 0.5.
                    patch->inverse[0] = f[3] / det;
                    patch->inverse[1] = -f[1] / det;
                    patch->inverse[2] = -f[2] / det;
                    patch->inverse[3] = f[0] / det;
                    patch->negOrigin[0] = -L;
                    patch->negOrigin[1] = -K;
                    patch->screenPoints.resize(combined.count);
                    // The screen points change right below, so coefficients made from the old ones
                    // must not be used by bendCached.
                    patch->powerFormReady = false;
                    for (unsigned k = 0; k < combined.count; ++k) {
                        Point s = combined.at(k);
                        patch->screenPoints[k] =
                            Point(L + s.x * f[0] + s.y * f[1], K + s.x * f[2] + s.y * f[3]);
                    }
                }
            }
        }

        // Type 11 stops here: its patch is placed for the layers below, but it gets no grid of its
        // own.
        if (!(t == layer_object || t == layer_feedback || t == layer_stencil) || layer.source.blank)
            continue;
        if (!layer.meshCache)
            layer.meshCache = new MeshCache;
        MeshCache& cache = *layer.meshCache;
        // The points are about to be replaced, so bounds taken from the old grid no longer hold.
        cache.resetBounds();

        if (hasPoints && patch) {
            cache.columns = patch->columns;
            cache.rows = patch->rows;
            MMotionManager::EvalBezierPatch(*patch, cache.points, patch->forward, Point(L, K));
        } else {
            const Point corners[4] = {Point(L, K), Point(L + w * m[0], K + w * m[2]),
                                      Point(L + h * m[1], K + h * m[3]),
                                      Point(L + w * m[0] + h * m[1], K + w * m[2] + h * m[3])};
            // Without a chain nothing will bend the image, so one cell with the four corners
            // describes it exactly.
            if (!layer.meshChain) {
                cache.columns = cache.rows = 1;
                cache.points.assign(corners, corners + 4);
            } else {
                const float ratio = owner->meshDivisionRatio;
                unsigned n = 0;
                if (layer.meshType != 0 && layer.meshParam) {
                    n = clampDivision(static_cast<float>(layer.meshParam->meshDivision) * ratio);
                } else {
                    // A layer without its own mesh borrows the density of the nearest active
                    // patch, scaled by size. If that patch has 20 divisions over 200 + 200 and
                    // this image measures 150 + 50, n = 200 * 20 / 400 = 10. With no active patch
                    // or no size, n stays 0.
                    const LayerInfo* active = layer.meshChain;
                    while (active && !active->meshActive)
                        active = active->meshChain;
                    if (active && active->meshParam) {
                        unsigned md = clampDivision(
                            std::trunc(static_cast<float>(active->meshParam->meshDivision) * ratio));
                        unsigned size = static_cast<unsigned>(std::max(0, active->source.iconInfo.width)) +
                                        static_cast<unsigned>(std::max(0, active->source.iconInfo.height));
                        unsigned own = static_cast<unsigned>(std::max(0.0f, w)) +
                                       static_cast<unsigned>(std::max(0.0f, h));
                        if (size)
                            n = std::min<unsigned>(
                                4096,
                                static_cast<unsigned>(static_cast<unsigned long long>(own) * md / size));
                    }
                }
                unsigned wu = static_cast<unsigned>(std::max(0.0f, w)),
                         hu = static_cast<unsigned>(std::max(0.0f, h));
                // Shares n between the axes by their length, multiplying in 64 bits to avoid
                // overflow. For 150 by 50 and n = 10, across is 7, giving 8 columns and 4 rows.
                // Across cannot exceed n, so both counts are at least 1.
                unsigned across =
                    wu + hu ? static_cast<unsigned>(static_cast<unsigned long long>(wu) * n / (wu + hu)) : 0;
                cache.columns = across + 1;
                cache.rows = n - across + 1;
                MMotionManager::EvalMeshDivision(corners, cache.columns, cache.rows, cache.points);
            }
        }

        // Carry the grid along the chain: bent by active patches, or moved rigidly with the
        // reference point once a rigidly carried layer is met.
        Point r(fp.x, yz);
        Point anchor = r;
        // A layer that follows is rigid from the start, with its own unbent reference point as the
        // anchor.
        bool rigid = layer.meshFollow;
        for (LayerInfo* c = layer.meshChain; c; c = c->meshChain) {
            const BezierPatchParam* cp = patchOf(*c);
            if (c->meshActive && cp) {
                // After the grid turns rigid only the reference point keeps bending; the grid
                // catches up in one shift after the loop.
                if (!rigid)
                    bendCached(cp, cache.points);
                r = BezierPatchTransform(cp, r);
            }
            // Tested after the bend, so the patch of the following layer itself still shapes the
            // grid and only the layers above it act rigidly.
            if (!rigid && c->meshFollow) {
                rigid = true;
                anchor = r;
            }
        }
        // An anchor at (100, 50) and a final r at (104, 47) move all grid points by (4, -3), which
        // keeps the shape.
        if (rigid) {
            Point d = r - anchor;
            if (d.x != 0 || d.y != 0)
                for (Point& q : cache.points)
                    q = q + d;
        }
    }
}

// Changes the child's frameParam in place. Nothing happens unless the parent is visible with a
// found source and a full type 1 patch, and has mask bit 0x1 set.
void MMotionPlayer::CalcMeshSync(LayerInfo* p, LayerInfo* child) {
    const BezierPatchParam* patch = patchOf(*p);
    if (!patch || patch->controlPoints.size() < 16 || !p->frameParam.visible || !p->source.found ||
        !p->meshParam || !(p->meshParam->meshSyncChildMask & 0x1) || p->meshType != 1)
        return;
    const int mask = p->meshParam->meshSyncChildMask;
    const auto& icon = p->source.iconInfo;
    const float w = static_cast<float>(icon.width), h = static_cast<float>(icon.height);
    // Width and height are divisors below.
    if (w == 0 || h == 0)
        return;
    const float ox = icon.originX + p->current().originX;
    const float oy = icon.originY + p->current().originY;
    LayerParam& c = child->frameParam;
    // A reference, so the result is written back to z on the xz plane and to y otherwise.
    float& cy = p->plane == coordinate_xz ? c.z : c.y;
    const float u = (ox + c.x) / w, v = (oy + cy) / h;
    // The same five patch points as sampled one by one, sharing the row sums of equal u.
    const Point* cp = patch->controlPoints.data();
    const PatchRows mid = patchRows(cp, u);
    Point at = patchPoint(mid, v);
    // Undoes the scaling used for u and v, so an undeformed patch leaves the child in place. With
    // w = 200, ox = 100 and c.x = 0, u is 0.5; if the patch moves that to 0.6, c.x becomes 20.
    c.x = w * at.x - ox;
    cy = h * at.y - oy;
    constexpr float e = 0.0001f;
    const bool turn = (mask & 0x2) && (child->inheritFlags & 0x10);
    const bool zoom = (mask & 0x4) && (child->inheritFlags & 0x60);
    if (!turn && !zoom)
        return;
    // Samples a tiny step to each side to measure how the patch turns and stretches around the
    // child.
    const Point right = patchPoint(patchRows(cp, u + e), v), left = patchPoint(patchRows(cp, u - e), v);
    const Point down = patchPoint(mid, v + e), up = patchPoint(mid, v - e);
    if (turn) {
        Point du = right - left;
        Point dv = down - up;
        // Averages the turn of the u axis with that of the v axis. For a pure rotation both terms
        // are the same angle, and for an undeformed patch both are 0. The sum is converted from
        // radians to degrees.
        double angle = (std::atan2(du.y, du.x) + std::atan2(-dv.x, dv.y)) / 2;
        c.angle += static_cast<float>(angle * 360 / motion::kTwoPi);
    }
    if (zoom) {
        Point base = left;
        Point e1 = right - base;
        Point e2 = down - base;
        Point e3 = up - base;
        // Adds the two triangles on either side of the line from left to right. On an undeformed
        // patch the area is 2 * e * e, so d is 1; a patch stretched to twice the size both ways
        // gives 2.
        float area = (std::fabs(e1.x * e2.y - e1.y * e2.x) + std::fabs(e1.x * e3.y - e1.y * e3.x)) / 2;
        float d = std::sqrt(2 * area) / (2 * e);
        // The same factor serves both axes, and the child's flags choose which of them takes it.
        if (child->inheritFlags & 0x20)
            c.zoomX *= d;
        if (child->inheritFlags & 0x40)
            c.zoomY *= d;
    }
}
