/*
 * Walks the layers of a player in drawing order, fills a frame record for those that show
 * something and hands it to the manager. Motion and particle layers recurse into their own
 * players, passing down a colour weight and an optional list that gathers the records drawn below.
 * A final pass uses the drawn flags set during the walk to build the member lists of composite
 * stencils, so it has to come last. The last computed colour product is kept in weightCache across
 * calls.
 */
#include "motion/MMotionPlayer.h"

#include <algorithm>

namespace {

// Colours hold three channels in the upper bytes and alpha in the lowest. A channel of 0x80 counts
// as a factor of one and alpha is full at 0xFF, so this value changes nothing.
constexpr unsigned kNeutral = 0x808080FF;
constexpr unsigned kOpaque = 2;
constexpr unsigned kNoVertexColor = 4;

// x with its alpha scaled by the layer's opacity.
unsigned withOpacity(unsigned x, unsigned op) {
    // With op 128, an alpha of 200 becomes 200 * 128 / 255 = 100; the upper bytes stay as they
    // are.
    return op == 255 ? x : (x & 0xFFFFFF00u) | ((x & 0xFFu) * op / 255);
}

} // namespace

// Multiplies two colours channel by channel. Neutral operands return early and leave the cache
// alone, so the remembered pair is the last one that needed real work.
unsigned MMotionPlayer::weightColor(unsigned a, unsigned b, unsigned& cacheA, unsigned& cacheB,
                                    unsigned& cacheResult) {
    if (b == kNeutral)
        return a;
    if (a == kNeutral)
        return b;
    // The product is symmetric, so the pair matches in either order.
    if ((a == cacheA && b == cacheB) || (a == cacheB && b == cacheA))
        return cacheResult;
    cacheA = a;
    cacheB = b;
    unsigned result = 0;
    for (int shift = 8; shift <= 24; shift += 8) {
        // The shift by 7 divides by 0x80: 0x40 times 0x40 gives 0x20, while 0xC0 times 0xC0 gives
        // 288 and is capped at 255.
        unsigned channel = (((a >> shift) & 0xFF) * ((b >> shift) & 0xFF)) >> 7;
        result |= std::min(255u, channel) << shift;
    }
    // Alpha is a plain fraction of 255 and cannot exceed it, so it needs no cap.
    result |= (a & 0xFF) * (b & 0xFF) / 255;
    cacheResult = result;
    return result;
}

void MMotionPlayer::DrawLayerFrameInfo() {
    DrawLayerFrameInfoIn(colorWeight, nullptr);
}

// The caller must have checked that frameInfo exists. Flags are reloaded from the icon before the
// colour part, which then adjusts single bits of them.
void MMotionPlayer::fillFrameInfo(LayerInfo& layer, unsigned weight) {
    MMotionManager::FrameInfo& r = *layer.frameInfo;
    const FrameInfo& c = layer.current();
    const SourceInfo& source = layer.source;
    const LayerParam& fp = layer.frameParam;
    r.blank = source.blank;
    r.layerId = layer.uniqId;
    r.priority = priority;
    r.blendMode = static_cast<unsigned>(c.blendMode);
    r.colorFilter = colorFilter;
    r.colorFilterParam = colorFilterParam;
    r.emissiveColor = emissiveColor;
    r.ambientFactor = ambientFactor;
    r.z = fp.z;
    r.texture = source.iconInfo.texture;
    r.drawFlags = static_cast<unsigned>(source.iconInfo.attr);
    r.srcRect[0] = static_cast<float>(source.iconInfo.left);
    r.srcRect[1] = static_cast<float>(source.iconInfo.top);
    r.srcRect[2] = static_cast<float>(source.iconInfo.width);
    r.srcRect[3] = static_cast<float>(source.iconInfo.height);
    // The colour code treats 255 as full opacity and scales by 255, so larger values are capped
    // here.
    r.opacity = std::min(fp.opacity, 255u);
    r.triPriority = layer.type == layer_object && layer.ext ? layer.extAs<ObjectParam>()->objTriPriority : 0;
    r.plane = layer.plane;
    r.clipRect = layer.clip;
    const BezierPatchParam* patch = layer.meshType == 1 && layer.meshParam ? layer.meshParam->patch : nullptr;
    r.patch = patch && !patch->controlPoints.empty() ? layer.meshParam->patch : nullptr;
    r.mesh = layer.meshCache;
    r.maskFlags = static_cast<unsigned>(layer.stencilType);
    // Points at the record of the stencil layer itself, so its contents are read through this link
    // and not copied.
    r.mask = layer.stencilChain ? layer.stencilChain->frameInfo : nullptr;
    r.members.clear();

    // Colours weighted by the player (or by nothing for the blend modes that take none).
    const unsigned op = r.opacity;
    const unsigned mode = static_cast<unsigned>(c.blendMode) & 0xF;
    // Only the low four bits choose the mode: 0x12 is mode 2 and ignores the weight, 0x10 is mode
    // 0 and takes it. The layer's own opacity applies either way.
    const unsigned e = mode == 2 || mode == 3 || mode == 5 ? kNeutral : weight;
    // The bit is only ever cleared here, so an icon that came without it does not gain it.
    auto clearOpaqueUnless = [&r](bool opaque) {
        if (!opaque)
            r.drawFlags &= ~kOpaque;
    };
    if (!layer.singleColor) {
        bool opaque = true;
        for (int k = 0; k < 4; ++k) {
            r.colors[k] = weightColor(withOpacity(layer.colors[k], op), e, weightCache[0], weightCache[1],
                                      weightCache[2]);
            // One corner with alpha below 255 is enough to lose the opaque bit.
            opaque = opaque && (r.colors[k] & 0xFF) == 0xFF;
        }
        clearOpaqueUnless(opaque);
    } else if (e != kNeutral) {
        // With a single colour, the first corner stands for the other three and is weighted once.
        unsigned one =
            weightColor(withOpacity(layer.colors[0], op), e, weightCache[0], weightCache[1], weightCache[2]);
        std::fill(r.colors, r.colors + 4, one);
        clearOpaqueUnless((one & 0xFF) == 0xFF);
    } else if (op == 255) {
        std::copy(layer.colors, layer.colors + 4, r.colors);
        if (layer.opaqueColor)
            r.drawFlags |= kNoVertexColor;
    } else {
        unsigned one = withOpacity(layer.colors[0], op);
        std::fill(r.colors, r.colors + 4, one);
        clearOpaqueUnless((one & 0xFF) == 0xFF);
    }
}

void MMotionPlayer::drawLayer(LayerInfo& layer, unsigned weight,
                              motion::vector<MMotionManager::FrameInfo*>* list) {
    // Reset before the early returns, because the stencil pass reads this flag and must not see
    // the previous draw's value.
    layer.drawn = false;
    // Without this flag the child starts from neutral, though it still applies its own
    // colorWeight.
    const unsigned inherited = (layer.inheritFlags & 0x200) ? weight : kNeutral;
    if (layer.type == layer_particle) {
        // Particles publish even when their emitter is hidden.
        if (auto* particles = layer.particlePlayers()) {
            motion::BlockPool::Scope scope(&layer.extAs<ParticleParam>()->pool);
            for (MMotionPlayer* q : *particles)
                q->DrawLayerFrameInfoIn(inherited, list);
        }
        return;
    }
    if (!layer.frameParam.visible)
        return;
    if (layer.type == layer_motion) {
        MMotionPlayer* child = layer.childPlayer();
        if (!child)
            return;
        MMotionManager::FrameInfo* r = layer.frameInfo;
        // Such a motion layer is not drawn itself. Its record carries the mask settings and
        // collects what the child draws, so the stencil pass can find those records later.
        if ((layer.stencilActive || layer.compositeMember) && r) {
            layer.drawn = true;
            r->maskFlags = static_cast<unsigned>(layer.stencilType);
            r->mask = layer.stencilChain ? layer.stencilChain->frameInfo : nullptr;
            r->members.clear();
            child->DrawLayerFrameInfoIn(inherited, &r->members);
            // The outer list gets the same records, so nested collecting layers see everything
            // below them.
            if (list)
                list->insert(list->end(), r->members.begin(), r->members.end());
        } else {
            child->DrawLayerFrameInfoIn(inherited, list);
        }
        return;
    }
    const int t = layer.type;
    if (!(t == layer_object || t == layer_feedback || t == layer_stencil) || !layer.source.found ||
        !layer.frameInfo)
        return;
    // A picture whose grid was never built has nothing to be drawn with.
    if (!layer.source.blank && (!layer.meshCache || layer.meshCache->points.empty()))
        return;
    layer.drawn = true;
    fillFrameInfo(layer, weight);
    // A stencil's record is filled but not handed to the manager here; other records refer to it
    // as their mask.
    if (t != layer_stencil)
        manager->DrawFrame(layer.frameInfo);
    if (list)
        list->push_back(layer.frameInfo);
}

void MMotionPlayer::DrawLayerFrameInfoIn(unsigned color, motion::vector<MMotionManager::FrameInfo*>* list) {
    if (tickHeld)
        return;
    const unsigned weight = weightColor(color, colorWeight, weightCache[0], weightCache[1], weightCache[2]);
    // The priority frame from its last entry to its first; entries that name no layer or a
    // layer already visited are passed over, and layers it does not name follow in id order.
    drawVisits.assign(layerCount, 0);
    // Layer 0 is the root and is not drawn by this walk, hence the minus one; layerCount must be
    // at least 1.
    const size_t entries = std::min<size_t>(priorityOrder.size(), layerCount - 1);
    for (size_t k = entries; k-- > 0;) {
        // Entries number layers without the root. With order {2, 0} and four layers, the visits
        // are id 1, then id 3, then the unnamed id 2. An entry of -1 becomes 0 and is passed over.
        unsigned id = priorityOrder[k] + 1;
        if (id == 0 || id >= layerCount || drawVisits[id])
            continue;
        drawVisits[id] = 1;
        drawLayer(layers[id], weight, list);
    }
    for (unsigned id = 1; id < layerCount; ++id)
        if (!drawVisits[id])
            drawLayer(layers[id], weight, list);

    // Runs after the whole walk because a member may be drawn later than its stencil. The
    // stencil's own record goes first in the list.
    for (unsigned id : stencilLayers) {
        LayerInfo& s = layers[id];
        if (!(s.stencilType & 0x4) || !s.drawn || !s.frameInfo || !s.ext)
            continue;
        auto& members = s.frameInfo->members;
        members.clear();
        members.push_back(s.frameInfo);
        for (LayerInfo* m : s.extAs<StencilParam>()->members) {
            if (!m->drawn || !m->frameInfo)
                continue;
            if (m->type == layer_object)
                members.push_back(m->frameInfo);
            else if (m->type == layer_motion)
                members.insert(members.end(), m->frameInfo->members.begin(), m->frameInfo->members.end());
        }
    }
}
