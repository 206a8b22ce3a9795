// Drawing the frame's sorted records: clips, mask chains and their regions, texture and blend
// changes, one grid mesh per record.

#include "motion/MMotionPlayer.h"
#include "ogl/MMotionRenderer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

using Rect = MRectTemplate<float>;
using FrameInfo = MMotionManager::FrameInfo;

// Mask chains come from model files; a chain that loops back on itself stops here.
constexpr int kMaxMaskChain = 64;

// Bits of maskFlags: the low two give the shape's kind, and 4 marks a group whose shapes are in
// its members. kNoVertexColour is also 4 but belongs to the flags of RenderMesh.
constexpr unsigned kInnerShape = 1;
constexpr unsigned kOuterShape = 2;
constexpr unsigned kGroupShape = 4;
constexpr unsigned kNoVertexColour = 4;

// An inverted rectangle, neutral for unite: joined with a real box it gives that box unchanged.
Rect emptyRect() {
    return {FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
}

// NaN edges count as empty too.
bool isEmpty(const Rect& r) {
    return !(r.left <= r.right && r.top <= r.bottom);
}

Rect unite(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Rect intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// A grid of 2 x 3 cells needs at least 3 x 4 = 12 points; extra points are accepted.
bool meshUsable(const MMotionMeshCache* mesh) {
    if (!mesh || mesh->columns == 0 || mesh->rows == 0)
        return false;
    return mesh->points.size() >= (size_t(mesh->columns) + 1) * (size_t(mesh->rows) + 1);
}

// The mesh's bounding box, computed once per rebuild of its points.
Rect meshBox(MMotionMeshCache* mesh) {
    if (!mesh)
        return emptyRect();
    if (!mesh->boundsValid) {
        mesh->boundsValid = true;
        // The points widen whatever box the cache already holds, so code that clears boundsValid
        // must also reset the four edges to an empty box, or the old extent stays in.
        for (const MPointTemplate<float>& p : mesh->points) {
            mesh->minX = std::min(mesh->minX, p.x);
            mesh->minY = std::min(mesh->minY, p.y);
            mesh->maxX = std::max(mesh->maxX, p.x);
            mesh->maxY = std::max(mesh->maxY, p.y);
        }
    }
    return {mesh->minX, mesh->minY, mesh->maxX, mesh->maxY};
}

unsigned shapeKind(const FrameInfo* m) {
    return m->maskFlags & 3;
}

// The limit counts visits, not distinct records: a chain that loops over three records has them
// visited again and again until 64 calls are made.
template <class F> void forEachInChain(FrameInfo* first, F f) {
    int n = 0;
    for (FrameInfo* m = first; m && n < kMaxMaskChain; m = m->mask, ++n)
        f(m);
}

} // namespace

// State carried through one OnDrawLayer pass. clip0 is the clip at its start, current is clip0
// narrowed by the record's own clipRect, and region is the screen box of the active mask, empty
// when there is no limit. loaded and texture are separate because mask shapes load textures too;
// -1 matches no drawable record's id, so the first one always loads.
struct MMotionRenderer::DrawState {
    Rect clip0, current, region;
    bool clipValid = true, regionValid = false, drawable = true;
    bool regionClipping = false;
    int loaded = -1;  // texture id last given to LoadTex
    int texture = -1; // texture of the last content record drawn
    unsigned blend = 0;
};

// An empty region means no limit, not nothing to draw. With clip 0..100 and region 50..200 on both
// axes the device gets 50..100. When the clip is empty but the region is not, drawable is true,
// yet OnDrawLayer still skips the record because clipValid is false. If nothing is left to draw,
// the previous clip stays set.
void MMotionRenderer::UpdateClip(Rect clip, Rect region, bool& clipValid, bool& regionValid, bool& drawable) {
    clipValid = clip.left <= clip.right && clip.top <= clip.bottom;
    if (isEmpty(region)) {
        regionValid = false;
        drawable = clipValid;
        if (clipValid)
            SetClip(clip);
        return;
    }
    regionValid = true;
    if (!clipValid) {
        drawable = true;
        SetClip(region);
        return;
    }
    const Rect i = intersect(clip, region);
    drawable = !isEmpty(i);
    if (drawable)
        SetClip(i);
}

// maskRegion and OnDrawLayer share this test, so the region is measured over the same records that
// are later drawn.
bool MMotionRenderer::isDrawable(const FrameInfo* r) const {
    // Records naming no texture or carrying no usable grid are the draw list's fault; pass them by.
    return r && !r->blank && r->opacity != 0 && (r->blendMode & 0xf) != 6 && SlotTexture(r->texture) &&
           meshUsable(r->mesh);
}

Rect MMotionRenderer::maskRegion(size_t index, const Rect& clip0) {
    FrameInfo* const chain = frameList[index]->mask;
    Rect content = emptyRect();
    // Joins the boxes of the run of records that share this mask, starting at index. Records that
    // cannot be drawn do not end the run, just as OnDrawLayer passes over them without changing
    // its mask.
    for (size_t j = index; j < frameList.size(); ++j) {
        FrameInfo* r = frameList[j];
        if (!isDrawable(r))
            continue;
        if (r->mask != chain)
            break;
        content = unite(content, meshBox(r->mesh));
    }
    Rect shapes = emptyRect();
    bool counted = false;
    // The region is where all counted shapes overlap. Outer shapes, blank shapes and groups with
    // an empty box are left out and do not narrow it.
    forEachInChain(chain, [&](FrameInfo* m) {
        if (shapeKind(m) == kOuterShape)
            return;
        Rect box;
        if (m->maskFlags & kGroupShape) {
            box = emptyRect();
            for (FrameInfo* member : m->members)
                if (member && !member->blank)
                    box = unite(box, meshBox(member->mesh));
            if (isEmpty(box))
                return;
        } else if (m->blank) {
            return;
        } else {
            box = meshBox(m->mesh);
        }
        // The first counted box is taken as it is, since intersecting it with the empty start
        // value would always give an empty result.
        shapes = counted ? intersect(shapes, box) : box;
        counted = true;
    });
    if (counted) {
        const Rect both = intersect(content, shapes);
        if (!isEmpty(both)) {
            const Rect s = CalcScreenRect(both);
            // Grown outwards to whole pixels plus a margin of 2: 10.3..20.6 becomes 8..23.
            const Rect region = {std::floor(s.left) - 2, std::floor(s.top) - 2, std::ceil(s.right) + 2,
                                 std::ceil(s.bottom) + 2};
            SetClip(isEmpty(region) ? clip0 : region);
            return region;
        }
    }
    // Without a counted shape, or when shapes and content do not meet, the mask is drawn under the
    // full clip and the empty result tells UpdateClip to apply no region.
    SetClip(clip0);
    return emptyRect();
}

// Draws a shape, or each member of a group, in plain white with its own texture. Blank shapes and
// those without a usable grid are skipped.
void MMotionRenderer::drawMaskShape(const FrameInfo* m, DrawState& s) {
    static const unsigned kWhite[4] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
    auto draw = [&](const FrameInfo* f) {
        if (!f || f->blank || !meshUsable(f->mesh))
            return;
        // Compared with loaded, which content records also update, so a shape using the texture
        // already selected does not load it again.
        if (f->texture != s.loaded) {
            LoadTex(f->texture);
            s.loaded = f->texture;
        }
        const MMotionMeshCache* mesh = f->mesh;
        RenderMesh(mesh->reserved, mesh->points, f->z, kWhite, f->srcRect[0], f->srcRect[1], f->srcRect[2],
                   f->srcRect[3], mesh->columns, mesh->rows, kNoVertexColour);
    };
    if (m->maskFlags & kGroupShape) {
        for (const FrameInfo* member : m->members)
            draw(member);
    } else {
        draw(m);
    }
}

// The mask is drawn under the region or clip0, never under the record's own clipRect, because
// following records with other clips may reuse it without a rebuild. The caller must run
// UpdateClip afterwards to bring the record's clip back.
void MMotionRenderer::buildMask(size_t index, DrawState& s) {
    FrameInfo* const chain = frameList[index]->mask;
    if (s.regionClipping) {
        s.region = maskRegion(index, s.clip0);
    } else {
        s.region = emptyRect();
        SetClip(s.clip0);
    }
    SetBlendMode(0);
    bool hasOuter = false;
    forEachInChain(chain, [&](FrameInfo* m) { hasOuter = hasOuter || shapeKind(m) == kOuterShape; });
    // The reference starts at 1 when the chain has an outer shape and rises by one per inner
    // shape. Two inner shapes with an outer one use 1 and 2, then 3 for the outer pass and the
    // end; without an outer one they use 0 and 1 and end with 2.
    unsigned ref = hasOuter ? 1 : 0;
    BeginCreateMask(ref);
    forEachInChain(chain, [&](FrameInfo* m) {
        if (shapeKind(m) != kInnerShape)
            return;
        PrepareInnerMask(ref);
        ++ref;
        drawMaskShape(m, s);
    });
    if (hasOuter) {
        PrepareOuterMask(ref);
        forEachInChain(chain, [&](FrameInfo* m) {
            if (shapeKind(m) == kOuterShape)
                drawMaskShape(m, s);
        });
    }
    EndCreateMask(ref);
    // Drawing the shapes left blend mode 0 and possibly another texture selected, so the cached
    // values are reset to make the next content record set its own.
    s.blend = 0;
    s.texture = -1;
}

// Walks the records in list order and touches mask, clip, texture and blend mode only where a
// record differs from the one before. Masks and clip rectangles are compared by pointer, so their
// contents must not change during the pass.
void MMotionRenderer::OnDrawLayer() {
    DrawState s;
    s.clip0 = fClip;
    s.current = s.clip0;
    s.region = emptyRect();
    s.regionClipping = fDevice->GetMaskRegionClipping();
    SetBlendMode(0);
    FrameInfo* trackedMask = nullptr;
    const float* trackedClip = nullptr;

    for (size_t index = 0; index < frameList.size(); ++index) {
        FrameInfo* r = frameList[index];
        if (!isDrawable(r))
            continue;
        if (r->mask != trackedMask) {
            trackedMask = r->mask;
            if (!trackedMask) {
                s.region = emptyRect();
                UpdateClip(s.current, s.region, s.clipValid, s.regionValid, s.drawable);
                ClearMask();
            } else {
                buildMask(index, s);
                UpdateClip(s.current, s.region, s.clipValid, s.regionValid, s.drawable);
            }
        }
        if (r->clipRect != trackedClip) {
            trackedClip = r->clipRect;
            if (!trackedClip) {
                s.current = s.clip0;
            } else {
                const Rect model = {trackedClip[0], trackedClip[1], trackedClip[2], trackedClip[3]};
                // An inverted clip is an empty one: the screen box of its corners would not be.
                s.current = isEmpty(model) ? emptyRect() : intersect(CalcScreenRect(model), s.clip0);
            }
            UpdateClip(s.current, s.region, s.clipValid, s.regionValid, s.drawable);
        }
        // Tested after the mask and clip steps, so a record that is clipped away still leaves the
        // tracked state right for the next one.
        if (!s.clipValid || !s.drawable)
            continue;
        if (r->texture != s.texture) {
            LoadTex(r->texture);
            s.texture = s.loaded = r->texture;
        }
        if (r->blendMode != s.blend) {
            SetBlendMode(r->blendMode);
            s.blend = r->blendMode;
        }
        const unsigned colours[4] = {ConvertColor(r->colors[0]), ConvertColor(r->colors[1]),
                                     ConvertColor(r->colors[3]), ConvertColor(r->colors[2])};
        const MMotionMeshCache* mesh = r->mesh;
        RenderMesh(mesh->reserved, mesh->points, r->z, colours, r->srcRect[0], r->srcRect[1], r->srcRect[2],
                   r->srcRect[3], mesh->columns, mesh->rows, r->drawFlags);
    }
    if (trackedMask)
        ClearMask();
    // SetClip has been overwriting fClip during the pass; the starting value goes back so that
    // another pass does not begin with a narrowed clip.
    SetClip(s.clip0);
}
