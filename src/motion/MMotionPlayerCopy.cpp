/*
 * Ends a player's life and makes deep copies of one. The copy starts as a memberwise assignment,
 * which leaves its raw pointers aimed at objects of the source, and the copy constructor then
 * replaces or clears them group by group. Child and particle players are copied through the same
 * constructor with the new player as parent, so a whole tree is cloned from one call. The three
 * caches are shared between players and counted, and the destructor gives up its share last.
 */
#include "motion/MMotionPlayer.h"

#include <type_traits>

namespace {

// Gives up one reference and nulls the caller's pointer, whether or not the cache was deleted.
// With a count of 2, the first player to release leaves 1 and the second deletes. A null pointer
// is accepted.
template <class Map> void releaseCache(Map*& cache) {
    if (cache && --cache->refCount == 0)
        delete cache;
    cache = nullptr;
}

} // namespace

MMotionPlayer::~MMotionPlayer() {
    ReleaseParameter();
    ClearJoin();
    ClearVariableTree();
    // Frame records hold easing and path references taken from the caches, so the layers go before
    // the caches are released.
    ClearLayerTree();
    // The root's frame records are never filled, so no entity of the caches is still held.
    releaseCache(factorCache);
    releaseCache(easingCache);
    releaseCache(bezierPathCache);
}

void MMotionPlayer::ClearJoin() {
    // The entries own their players through raw pointers, so they are emptied before the map drops
    // them.
    for (auto& entry : joinLayers)
        entry.second.clear();
    joinLayers.clear();
    joinVariables.clear();
}

void MMotionPlayer::JoinFrameInfo::clear() {
    delete savedChild;
    savedChild = nullptr;
    savedParticleValues.clear();
    for (MMotionPlayer* p : savedParticles)
        delete p;
    savedParticles.clear();
}

// Copies raw pointers as they are and raises no reference count. The result shares children and
// type records with the source until the copy constructor has replaced them.
MMotionPlayer& MMotionPlayer::operator=(const MMotionPlayer& source) = default;

namespace {

// The pointer carries no type, so the caller must name the record's real type. Null stays null.
template <class T> T* copyOf(const void* p) {
    return p ? new T(*static_cast<const T*>(p)) : nullptr;
}

// Pass void as Frame for layer types without a per-frame record. The old pointers are overwritten
// and not deleted because they still belong to the source.
template <class Ext, class Frame> void copyTyped(MMotionPlayer::LayerInfo& layer) {
    layer.ext = copyOf<Ext>(layer.ext);
    if constexpr (!std::is_void_v<Frame>)
        for (auto& frame : layer.frames)
            frame.typeFrame = copyOf<Frame>(frame.typeFrame);
}

} // namespace

MMotionPlayer::MMotionPlayer(const MMotionPlayer& source, MMotionPlayer* newParent)
    : manager(source.manager), owner(this) {
    *this = source;
    parent = newParent;
    // Set after the assignment, which overwrote it, and before the layer loop, since nested copies
    // read it from their parent.
    owner = newParent ? newParent->owner : this;
    // Only factorCache is tested; the other two are expected to exist whenever it does.
    if (factorCache) {
        ++factorCache->refCount;
        ++easingCache->refCount;
        ++bezierPathCache->refCount;
    }
    listeners.clear();
    familyList.clear();
    // Saved join entries hold the source's players; a copy starts without a pending join.
    joinLayers.clear();
    joinVariables.clear();
    parameterTargets.clear();
    AppendParameterTarget();
    for (auto& scope : variableScopes) {
        scope.second.refresh = 1.0f;
        EnumerateVariableScopeTarget(&scope.second);
    }
    if (timeParameter)
        timeParameter = FindParameter(motion["parameterize"]);

    // The root's links belong to the source's parent; the new parent sets them again each step.
    layers[0].clip = nullptr;
    layers[0].meshChain = nullptr;
    layers[0].stencilChain = nullptr;

    // Layers with a record take the copied slots in id order. If only layers 1 and 3 have one,
    // they get slots 0 and 1, and layer 2 stays without.
    size_t slot = 0;
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        layer.parameter = FindParameter(layer.value["parameterize"]);
        layer.clip = nullptr;
        layer.meshChain = nullptr;
        layer.stencilChain = nullptr;
        layer.meshChainId = 0;
        layer.meshCache = nullptr;
        // Drawing publishes this id as the record's layerId, so the copy needs ids distinct from
        // the source's.
        layer.uniqId = manager->RequireLayerUniqId();
        if (layer.frameInfo && slot < drawSlots.size()) {
            MMotionManager::FrameInfo& record = drawSlots[slot++];
            record.clipRect = nullptr;
            record.mask = nullptr;
            record.patch = nullptr;
            record.mesh = nullptr;
            record.members.clear();
            layer.frameInfo = &record;
        }
        if (layer.meshParam) {
            layer.meshParam = new MeshParam(*layer.meshParam);
            if (layer.meshParam->patch)
                layer.meshParam->patch = new BezierPatchParam(*layer.meshParam->patch);
            for (auto& frame : layer.frames)
                frame.meshFrame = copyOf<MeshFrame>(frame.meshFrame);
        }
        switch (layer.type) {
        case layer_object:
            copyTyped<ObjectParam, void>(layer);
            break;
        case layer_shape:
            copyTyped<ShapeParam, void>(layer);
            break;
        case layer_clip:
            copyTyped<ClipParam, void>(layer);
            break;
        case layer_camera:
            copyTyped<CameraParam, CameraFrame>(layer);
            break;
        case layer_anchor:
            copyTyped<AnchorParam, AnchorFrame>(layer);
            break;
        case layer_feedback:
            copyTyped<FeedbackParam, FeedbackFrame>(layer);
            break;
        case layer_model:
            copyTyped<ModelParam, ModelFrame>(layer);
            break;
        case layer_stencil:
            copyTyped<StencilParam, void>(layer);
            break;
        case layer_motion: {
            copyTyped<MotionParam, MotionFrame>(layer);
            auto* ext = layer.extAs<MotionParam>();
            // copyTyped must come first: ext is now this player's own record, so replacing child
            // leaves the source's record untouched.
            if (ext && ext->child)
                ext->child = new MMotionPlayer(*ext->child, this);
            break;
        }
        case layer_particle: {
            copyTyped<ParticleParam, ParticleFrame>(layer);
            if (auto* ext = layer.extAs<ParticleParam>())
                for (MMotionPlayer*& p : ext->particles)
                    p = new MMotionPlayer(*p, this);
            break;
        }
        default:
            break;
        }
    }
    // A second pass, because member lists hold pointers to layers. The copied lists name the
    // source's layers and are collected again once this player's layers are set up.
    for (unsigned id : stencilLayers) {
        LayerInfo& layer = layers[id];
        if ((layer.stencilType & 0x4) && layer.ext) {
            layer.extAs<StencilParam>()->members.clear();
            CollectCompositeMaskLayerList(layer.extAs<StencilParam>());
        }
    }
    if (!newParent)
        ModifyRoot();
}
