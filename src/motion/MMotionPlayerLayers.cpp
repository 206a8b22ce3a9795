/*
 * Builds and frees a motion player's layer tree from its motion data. BuildLayerTree clears the
 * old tree, then BuildLayerTreeIn walks the nested lists depth first, letting FetchLayerInfo and
 * makeTypeRecords fill one scratch record that is copied into the flat layers array. Layers name
 * their parent by index, and layer 0 is the root, which stays through a clear. The layer type
 * decides both what is allocated and what freeLayerRecords deletes, so those two switches must
 * stay in step. Motion layers own a child player, so trees nest across players.
 */
#include "motion/MMotionPlayer.h"

#include <type_traits>

namespace {

// Ext and Frame must be the types that makeTypeRecords allocated for this layer type, since delete
// works on the cast pointer. Once the pointers are null, a repeated call deletes nothing.
template <class Ext, class Frame = void> void freeTyped(MMotionPlayer::LayerInfo& layer) {
    delete layer.extAs<Ext>();
    layer.ext = nullptr;
    if constexpr (!std::is_void_v<Frame>) {
        for (auto& frame : layer.frames) {
            delete frame.typeFrameAs<Frame>();
            frame.typeFrame = nullptr;
        }
    }
}

// Each frame slot gets its own Frame, so the slots share no state and freeTyped can delete them
// one by one.
template <class Frame> void makeFrames(MMotionPlayer::LayerInfo* record) {
    for (auto& frame : record->frames)
        frame.typeFrame = new Frame;
}

} // namespace

// The type is tested before the cast because ext holds a different struct for each layer type. The
// layer keeps ownership of the returned player.
MMotionPlayer* MMotionPlayer::LayerInfo::childPlayer() const {
    return type == layer_motion && ext ? extAs<MotionParam>()->child : nullptr;
}

// Hands out the address of the list inside ext, so the pointer is good only until freeLayerRecords
// deletes that record.
motion::vector<MMotionPlayer*>* MMotionPlayer::LayerInfo::particlePlayers() const {
    return type == layer_particle && ext ? &extAs<ParticleParam>()->particles : nullptr;
}

// The box starts inverted, so the first point folded in by min and max sets both ends: (5, 7)
// alone gives a box from (5, 7) to (5, 7).
void MMotionMeshCache::resetBounds() {
    minX = minY = 3.4028235e38f;
    maxX = maxY = -3.4028235e38f;
    boundsValid = false;
}

MMotionBezierPatchParam::MMotionBezierPatchParam(MFactorEntityMap* factors) {
    columnFactors = MMotionManager::FactorRef(factors);
    rowFactors = MMotionManager::FactorRef(factors);
    points = &controlPoints;
}

MMotionBezierPatchParam::MMotionBezierPatchParam(const MMotionBezierPatchParam& other)
    : MMotionManager::BezierPatchInfo(other), controlPoints(other.controlPoints),
      screenPoints(other.screenPoints) {
    for (int i = 0; i < 4; ++i) {
        forward[i] = other.forward[i];
        inverse[i] = other.inverse[i];
    }
    negOrigin[0] = other.negOrigin[0];
    negOrigin[1] = other.negOrigin[1];
    // A copied pointer would still lead to the other object's list and dangle once that object is
    // gone, so it is aimed at this object's own points.
    points = &controlPoints;
}

MMotionBezierPatchParam& MMotionBezierPatchParam::operator=(const MMotionBezierPatchParam& other) {
    if (this != &other) {
        MMotionManager::BezierPatchInfo::operator=(other);
        controlPoints = other.controlPoints;
        screenPoints = other.screenPoints;
        for (int i = 0; i < 4; ++i) {
            forward[i] = other.forward[i];
            inverse[i] = other.inverse[i];
        }
        negOrigin[0] = other.negOrigin[0];
        negOrigin[1] = other.negOrigin[1];
    }
    points = &controlPoints;
    return *this;
}

void MMotionPlayer::BuildLayerTree() {
    ClearLayerTree();
    objectLayerCount = 0;
    layerIndexMap = motion["layerIndexMap"];
    typeMask = 0;
    LayerInfo work;
    BuildLayerTreeIn(work, 0, motion["layer"]);

    modelSlots.resize(modelLayers.size());

    // Listeners are called after the recursion, because push_back can move the elements of layers
    // and with them the userParam whose address is passed. The root at index 0 is not announced.
    for (size_t l = 0; l < owner->listeners.size(); ++l)
        for (unsigned id = 1; id < layerCount; ++id)
            owner->listeners[l]->OnNewLayer(owner, layers[id].label, &layers[id].userParam);

    // Sized in one go before addresses are taken, since a later resize could move the slots. The
    // sum covers the same four types the loop tests: 3 object, 1 motion and 1 stencil layer give 5
    // slots, and slot ends at 5.
    drawSlots.resize(objectLayerCount + motionLayers.size() + feedbackLayers.size() + stencilLayers.size());
    size_t slot = 0;
    for (unsigned id = 1; id < layerCount; ++id) {
        layer_type t = layers[id].type;
        if (t == layer_object || t == layer_motion || t == layer_feedback || t == layer_stencil)
            layers[id].frameInfo = &drawSlots[slot++];
    }

    for (unsigned id : stencilLayers)
        if ((layers[id].stencilType & 0x4) && layers[id].ext)
            CollectCompositeMaskLayerList(layers[id].extAs<StencilParam>());
}

// The whole recursion shares work, and a nested call overwrites it, so nothing may be read from it
// after that call; id and element are locals and survive.
void MMotionPlayer::BuildLayerTreeIn(LayerInfo& work, unsigned parentId, PSBValue list) {
    unsigned n = list.size();
    if (n == 0)
        return;
    // A motion nesting its layers past this depth is malformed; its deeper layers are not built.
    unsigned depth = 0;
    // Counts the steps from the parent up to the root. A list under layer 5, whose parent 2 sits
    // directly below the root, has depth 2; a top-level list has depth 0.
    for (unsigned p = parentId; p != 0 && p < layers.size(); p = layers[p].parentIndex)
        ++depth;
    if (depth >= kMaxLayerDepth)
        return;
    for (unsigned i = 0; i < n; ++i) {
        PSBValue element = list[i];
        work = LayerInfo();
        work.parentIndex = parentId;
        work.uniqId = manager->RequireLayerUniqId();
        // This equals the index that push_back fills below, because layerCount and the size of
        // layers both start at 1 after a clear and grow together.
        unsigned id = layerCount++;
        FetchLayerInfo(&work, element);
        int t = work.type;
        // The range test keeps the shift defined for unexpected type values in the data. Type 3
        // would add 8 to the mask.
        if (t >= 0 && t <= 12)
            typeMask |= 1u << t;
        switch (t) {
        case layer_object:
            ++objectLayerCount;
            break;
        case layer_shape:
            shapeLayers.push_back(id);
            break;
        case layer_motion:
            motionLayers.push_back(id);
            break;
        case layer_particle:
            particleLayers.push_back(id);
            break;
        case layer_camera:
            cameraLayers.push_back(id);
            break;
        case layer_model:
            modelLayers.push_back(id);
            break;
        case layer_anchor:
            anchorLayers.push_back(id);
            break;
        case layer_feedback:
            feedbackLayers.push_back(id);
            break;
        case layer_stencil:
            stencilLayers.push_back(id);
            break;
        default:
            break;
        }
        // The stored copy takes over the pointers to the heap records. Pushing before the
        // recursion gives a parent a smaller index than its children, which StepFrameMeshChain
        // needs when it visits layers in rising order.
        layers.push_back(work);
        BuildLayerTreeIn(work, id, element["children"]);
    }
    // Drops the scratch copies of pointers that now belong to the layers array.
    work = LayerInfo();
}

void MMotionPlayer::FetchLayerInfo(LayerInfo* record, PSBValue layer) {
    record->value = layer;
    record->label = layer["label"].asString();
    record->parameter = FindParameter(layer["parameterize"]);
    record->frameList = layer["frameList"];
    record->frameCount = record->frameList.size();
    record->inheritFlags = static_cast<unsigned>(layer["inheritMask"].asInt());

    PSBValue order = layer["transformOrder"];
    // Fewer than four entries count as no order at all and give the default; entries past the
    // fourth are ignored.
    if (order.size() >= 4) {
        for (unsigned k = 0; k < 4; ++k)
            record->transformOrder[k] = static_cast<transform_method>(order[k].asInt());
    } else {
        GetDefaultTransformOrder(record->transformOrder);
    }

    record->type = static_cast<layer_type>(layer["type"].asInt());
    PSBValue stencil;
    record->stencilType = layer.findMember("stencilType", &stencil) ? stencil.asInt() : 0;

    record->plane = static_cast<coordinate_type>(layer["coordinate"].asInt());
    record->joinTarget = layer["joinTarget"].asBool();
    record->groundCorrection = layer["groundCorrection"].asBool();
    record->groundState = -1;

    record->meshType = layer["meshTransform"].asInt();
    record->meshParam = nullptr;
    record->frames[0].meshFrame = record->frames[1].meshFrame = nullptr;
    // Any mesh type except 0 gets a MeshParam, but only type 1 gets a Bezier patch and mesh data
    // for its frames.
    if (record->meshType != 0) {
        record->meshParam = new MeshParam;
        record->meshParam->meshSyncChildMask = layer["meshSyncChildMask"].asInt();
        record->meshParam->meshDivision = layer["meshDivision"].asInt();
        record->meshCombine = layer["meshCombine"].asBool();
        if (record->meshType == 1) {
            record->meshParam->patch = new BezierPatchParam(owner->factorCache);
            for (auto& frame : record->frames)
                frame.meshFrame = new MeshFrame;
        }
    }
    // Has to come last: the switch inside runs on type, and the child player of a motion layer
    // copies plane and transformOrder from the record.
    makeTypeRecords(record, layer);
}

void MMotionPlayer::makeTypeRecords(LayerInfo* record, PSBValue layer) {
    record->ext = nullptr;
    // Types without a frame record, and types the switch does not list, keep these nulls.
    record->frames[0].typeFrame = record->frames[1].typeFrame = nullptr;
    switch (record->type) {
    case layer_object: {
        auto* ext = new ObjectParam;
        ext->objTriPriority = layer["objTriPriority"].asInt();
        record->ext = ext;
        break;
    }
    case layer_shape: {
        auto* ext = new ShapeParam;
        ext->shape = layer["shape"].asInt();
        record->ext = ext;
        break;
    }
    case layer_motion: {
        auto* ext = new MotionParam;
        // Attached before the depth test, so a motion layer at the limit still has its param and
        // frames and only goes without a child player.
        record->ext = ext;
        makeFrames<MotionFrame>(record);
        // Motions that embed themselves would grow the family without end.
        if (familyDepth() >= kMaxFamilyDepth)
            break;
        // The child shares this player's manager, owner and archive root, and starts with the
        // priority and colour settings in force now. Its root layer takes over the plane and
        // transform order of this layer.
        MMotionPlayer* child = new MMotionPlayer(manager, "");
        ext->child = child;
        child->parent = this;
        child->owner = owner;
        child->SetIndependentLayerInherit(layer["motionIndependentLayerInherit"].asBool());
        child->childMotion = true;
        child->layers[0].plane = record->plane;
        for (int k = 0; k < 4; ++k)
            child->layers[0].transformOrder[k] = record->transformOrder[k];
        child->archiveRoot = archiveRoot;
        child->SetPriority(priority);
        child->SetColorFilter(colorFilter, colorFilterParam);
        child->SetEmissiveColor(emissiveColor);
        child->SetAmbientFactor(ambientFactor);
        break;
    }
    case layer_particle: {
        auto* ext = new ParticleParam;
        ext->particle = layer["particle"].asInt();
        ext->particleMaxNum = layer["particleMaxNum"].asInt();
        ext->particleInheritAngle = layer["particleInheritAngle"].asBool();
        ext->particleDeleteOutsideScreen = layer["particleDeleteOutsideScreen"].asBool();
        ext->particleTriVolume = layer["particleTriVolume"].asBool();
        PSBValue inherit;
        // A missing member means 1, which differs from a stored 0.
        ext->particleInheritOpacity =
            layer.findMember("particleInheritOpacity", &inherit) ? inherit.asInt() : 1;
        ext->particleInheritVelocity = layer["particleInheritVelocity"].asInt();
        ext->particleFlyDirection = layer["particleFlyDirection"].asInt();
        ext->particleApplyZoomToVelocity = layer["particleApplyZoomToVelocity"].asInt();
        ext->particleAccelRatio = layer["particleAccelRatio"].asFloat();
        ext->particleMotionList = layer["particleMotionList"];
        // The cull rectangle extends the screen by 5% of its size on each side. For 1280 by 720
        // with origin 0, left and right are -640 and 640 and become -704 and 704; top and bottom
        // go from -360 and 360 to -396 and 396.
        if (ext->particleDeleteOutsideScreen && layer.object()) {
            MScreenSize screen;
            MMotionManager::ExtractScreenSizeFromArchive(layer.object(), &screen);
            float left = -screen.originX - screen.width * 0.5f;
            float top = -screen.originY - screen.height * 0.5f;
            float right = left + screen.width;
            float bottom = top + screen.height;
            ext->screenRect[0] = left;
            ext->screenRect[1] = top;
            ext->screenRect[2] = right;
            ext->screenRect[3] = bottom;
            ext->cullRect[0] = left - 0.05f * (right - left);
            ext->cullRect[1] = top - 0.05f * (bottom - top);
            ext->cullRect[2] = right + 0.05f * (right - left);
            ext->cullRect[3] = bottom + 0.05f * (bottom - top);
        }
        record->ext = ext;
        makeFrames<ParticleFrame>(record);
        break;
    }
    case layer_camera:
        record->ext = new CameraParam;
        makeFrames<CameraFrame>(record);
        break;
    case layer_model:
        record->ext = new ModelParam;
        makeFrames<ModelFrame>(record);
        break;
    case layer_clip:
        record->ext = new ClipParam;
        break;
    case layer_anchor: {
        auto* ext = new AnchorParam;
        ext->anchor = layer["anchor"].asInt();
        record->ext = ext;
        makeFrames<AnchorFrame>(record);
        break;
    }
    case layer_feedback: {
        auto* ext = new FeedbackParam;
        PSBValue b = layer["screenBounds"];
        ext->screenBounds[0] = b["left"].asFloat();
        ext->screenBounds[1] = b["top"].asFloat();
        ext->screenBounds[2] = b["right"].asFloat();
        ext->screenBounds[3] = b["bottom"].asFloat();
        record->ext = ext;
        makeFrames<FeedbackFrame>(record);
        break;
    }
    case layer_stencil: {
        auto* ext = new StencilParam;
        ext->list = layer["stencilCompositeMaskLayerList"];
        record->ext = ext;
        break;
    }
    default:
        break;
    }
}

void MMotionPlayer::freeLayerRecords(LayerInfo& layer) {
    delete layer.meshCache;
    layer.meshCache = nullptr;
    manager->ReleaseLayerUniqId(layer.uniqId);
    // StepFrameMeshChain uses 0 for a layer without a chain, so 0 stands for no layer.
    layer.uniqId = 0;
    for (auto& frame : layer.frames) {
        delete frame.meshFrame;
        frame.meshFrame = nullptr;
    }
    if (layer.meshParam) {
        delete layer.meshParam->patch;
        delete layer.meshParam;
        layer.meshParam = nullptr;
    }
    switch (layer.type) {
    case layer_object:
        freeTyped<ObjectParam>(layer);
        break;
    case layer_shape:
        freeTyped<ShapeParam>(layer);
        break;
    case layer_clip:
        freeTyped<ClipParam>(layer);
        break;
    case layer_motion:
        // The child player goes first, because the only pointer to it here lies in the record that
        // freeTyped deletes. Its own layers are not part of this player's array.
        if (layer.ext)
            delete layer.extAs<MotionParam>()->child;
        freeTyped<MotionParam, MotionFrame>(layer);
        break;
    case layer_particle:
        // The list does not free the players it points to, so they are deleted before the record
        // that holds it.
        if (layer.ext)
            for (MMotionPlayer* p : layer.extAs<ParticleParam>()->particles)
                delete p;
        freeTyped<ParticleParam, ParticleFrame>(layer);
        break;
    case layer_camera:
        freeTyped<CameraParam, CameraFrame>(layer);
        break;
    case layer_model:
        freeTyped<ModelParam, ModelFrame>(layer);
        break;
    case layer_anchor:
        freeTyped<AnchorParam, AnchorFrame>(layer);
        break;
    case layer_feedback:
        freeTyped<FeedbackParam, FeedbackFrame>(layer);
        break;
    case layer_stencil:
        freeTyped<StencilParam>(layer);
        break;
    default:
        break;
    }
}

// Frees layers from index 1 up and keeps the root, including the chains given to it by
// SetMeshChain and SetStencilChain. The type lists hold indices into layers, so they must be
// emptied together with it.
void MMotionPlayer::ClearLayerTree() {
    for (auto& scope : variableScopes) {
        scope.second.refresh = 1.0f;
        scope.second.targets.clear();
    }
    for (unsigned id = 1; id < layerCount && id < layers.size(); ++id)
        freeLayerRecords(layers[id]);
    layers.resize(1);
    layerCount = 1;
    layerIndexMap = PSBValue();
    objectLayerCount = 0;
    shapeLayers.clear();
    motionLayers.clear();
    modelLayers.clear();
    particleLayers.clear();
    cameraLayers.clear();
    anchorLayers.clear();
    feedbackLayers.clear();
    stencilLayers.clear();
    familyList.clear();
    typeMask = 0;
}

// Links this player's root to a layer outside it, so the bending continues across players.
// StepFrameMeshChain starts at layer 1 and therefore reads this link without replacing it. The
// layer is borrowed and must outlive the link.
void MMotionPlayer::SetMeshChain(const LayerInfo* chain) {
    layers[0].meshChain = const_cast<LayerInfo*>(chain);
}

// The link is borrowed as well: freeLayerRecords does not delete it, and ClearLayerTree leaves it
// in the root.
void MMotionPlayer::SetStencilChain(const LayerInfo* chain) {
    layers[0].stencilChain = const_cast<LayerInfo*>(chain);
}
