/*
 * Runs the nested players owned by motion layers, and carries layer and variable state from one
 * motion over to the next. StepFrameMotionLayer turns a layer's composed values into calls on its
 * child player, writes the child's root matrix, then steps and builds the child, so nested motions
 * recurse through BuildLayerFrameInfo. PrepareJoin stores the present state by layer path and
 * variable name, and ResolveJoin writes it into the current frames that match. Child players and
 * particles move into the join entries in between, while plain values are copied.
 */
#include "motion/MMotionPlayer.h"

#include "motion/MotionMath.h"

#include <cmath>
#include <utility>

namespace {

// Brings a time at or past the end of a loop back inside it.
float wrapIntoLoop(float t, float loopTime, float lastTime) {
    // With loopTime 20, lastTime 50 and t 65, span is 30 and the result is 20 + fmod(15, 30) = 35.
    // A time exactly at lastTime gives loopTime.
    float span = lastTime - loopTime;
    // The negated test also catches NaN. A loop of no length would make fmod return NaN, so it
    // collapses to loopTime.
    if (!(span > 0))
        return loopTime;
    if (t >= lastTime)
        t = loopTime + std::fmod(t - lastTime, span);
    return t;
}

} // namespace

// Runs inside BuildLayerFrameInfo after positions and matrices are final, since both are handed
// down to the child, and before modified and changeFlags are cleared, since both decide here
// whether the child is started again.
void MMotionPlayer::StepFrameMotionLayer() {
    const unsigned ownFlags = timeParameter ? timeParameter->changeFlags : 0;
    for (unsigned id : motionLayers) {
        LayerInfo& layer = layers[id];
        MMotionPlayer* child = layer.childPlayer();
        if (!child)
            continue;
        // Without a parameter, the child's start is measured on tickCount but the direction blend
        // below on currentTime; with one, both use its frameTime.
        const float startTime = layer.parameter ? layer.parameter->frameTime : tickCount;
        const float factorTime = layer.parameter ? layer.parameter->frameTime : currentTime;
        const unsigned f = layer.parameter ? layer.parameter->changeFlags : ownFlags;
        const LayerParam& fp = layer.frameParam;

        // An unchanged layer skips the whole hand-over, so the child keeps its placement and only
        // the stepping at the end of the loop runs.
        if (fp.changed || f) {
            const FrameInfo& c = layer.current();
            // A frame without a source empties the child. The continue also skips the stepping
            // below, so a stopped child is neither stepped nor built.
            if (c.empty || !c.src || !*c.src) {
                child->Stop();
                child->ClearVariableTree();
                child->ClearLayerTree();
                child->stealthPlayingId.clear();
                child->playingId.clear();
                continue;
            }
            // Stands in for frames without type data. It has to outlive record, which may refer to
            // it.
            const MotionFrame fallback;
            const MotionFrame& record = c.typeFrame ? *c.typeFrameAs<MotionFrame>() : fallback;
            // Play is repeated only for a modified layer or when change flag 0x1 or 0x4 is set.
            // Other changes just move the motion that is already playing.
            if (layer.modified || (f & 0x5)) {
                child->SetChara(c.src, 0);
                child->Play(c.icon, static_cast<unsigned>(record.flags) | f);
                if (child->IsPlaying() && child->tickHeld) {
                    // The child's time is the time since the key frame plus the record's offset:
                    // start 130, frame at 100 and offset 5 give 35.
                    float t = startTime - c.time + record.timeOffset;
                    // When stepping backwards, a start at or past the child's end is folded into
                    // its loop first.
                    if (stepFrames < 0 && child->loopTime >= 0 && t >= child->lastTime)
                        t = wrapIntoLoop(t, child->loopTime, child->lastTime);
                    child->SetTickCount(t);
                    if (!tickHeld)
                        child->cueFromStart = true;
                }
            }

            // Direction.
            const FrameInfo& n = layer.next();
            const MotionFrame* nextRecord = n.empty ? nullptr : n.typeFrameAs<MotionFrame>();
            float dofst = record.dofst;
            // The offset is blended along the shorter arc. From 350 to 10, the target becomes 370;
            // halfway gives 360, which folds to 0.
            if (record.docmpl && c.tween && nextRecord && nextRecord->dt != 0 && nextRecord->dofst != dofst) {
                float to = nextRecord->dofst;
                if (to - dofst > 180.0f)
                    to -= 360.0f;
                else if (dofst - to > 180.0f)
                    to += 360.0f;
                if (to != dofst) {
                    float span = n.time - c.time;
                    float t = span != 0 ? (factorTime - c.time) / span : 0.0f;
                    float e = c.angleEasing.projection(t);
                    dofst = to * e + dofst * (1.0f - e);
                    if (dofst < 0)
                        dofst += 360.0f;
                    else if (dofst >= 360.0f)
                        dofst -= 360.0f;
                }
            }
            bool hasDirection = false, fromVector = false;
            float direction = 0, v[3] = {0, 0, 0};
            // Types 2 to 4 produce a vector that is turned into an angle below. If no direction
            // results, the child's angle is not set here.
            switch (record.dt) {
            case 1:
                hasDirection = true;
                direction = dofst + fp.angle;
                break;
            case 2:
                // displacement is how far the layer moved in this build. Until the child has
                // finished a first build, tweenDirection supplies the vector instead.
                if (child->builtOnce) {
                    for (int k = 0; k < 3; ++k)
                        v[k] = layer.displacement[k];
                    fromVector = true;
                } else {
                    fromVector = tweenDirection(layer, v);
                }
                break;
            case 3:
                fromVector = tweenDirection(layer, v);
                break;
            case 4:
                // Positions of all layers are already composed at this point, so the target may
                // come before or after this layer in the list. A missing target gives no
                // direction.
                if (const LayerInfo* target = FindLayer(record.dtgt)) {
                    v[0] = target->frameParam.x - fp.x;
                    v[1] = target->frameParam.y - fp.y;
                    v[2] = target->frameParam.z - fp.z;
                    fromVector = true;
                }
                break;
            default:
                break;
            }
            if (fromVector) {
                hasDirection = true;
                // The angle is measured within the layer's plane: a vector of 0 along x and 3
                // along the other axis gives 90 degrees, and an offset of 30 makes it 120.
                if (layer.plane == coordinate_xy || layer.plane == coordinate_xz) {
                    float along = layer.plane == coordinate_xy ? v[1] : v[2];
                    direction = motion::wrapDegrees(
                        static_cast<float>(std::atan2(along, v[0]) * 360 / motion::kTwoPi) + dofst);
                }
            }

            // Placement.
            const float* m = layer.layerMatrix;
            float x = fp.x, y = fp.y, z = fp.z;
            // The origin becomes a shift of the child, sent through the layer matrix. With an
            // identity matrix, origin (10, 5) moves x by -10 and the plane's second axis by -5.
            if (c.originX != 0 || c.originY != 0) {
                float dx = -m[0] * c.originX - m[1] * c.originY;
                float dy = -m[2] * c.originX - m[3] * c.originY;
                x += dx;
                if (layer.plane == coordinate_xy)
                    y += dy;
                else if (layer.plane == coordinate_xz)
                    z += dy;
            }
            child->SetCoord(x, y, z);
            child->SetFlip(fp.flipX, fp.flipY);
            child->SetZoom(fp.zoomX, fp.zoomY);
            if (hasDirection)
                child->SetAngleDeg(direction);
            child->SetSlant(fp.slantX, fp.slantY);
            child->SetOpacity(fp.opacity);
            if (fp.visible)
                child->Show();
            else
                child->Hide();
            child->SetColorWeight(layer.colors[0]);

            // The child's root matrix: the layer's, turned to the direction when it has one.
            float* root = child->layers[0].layerMatrix;
            if (hasDirection && fp.angle != 0 && !child->directional) {
                // Only the difference is turned, because the layer's angle is already part of its
                // matrix.
                double r = (direction - fp.angle) * motion::kTwoPi / 360;
                // One flip mirrors the layer and reverses the sense of rotation. Two flips equal a
                // half turn and leave it alone.
                if (fp.flipX != fp.flipY)
                    r = -r;
                float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
                // The rotation is multiplied on the right, so the child's content is turned first
                // and then goes through the layer matrix.
                root[0] = m[0] * cs + m[1] * sn;
                root[1] = -m[0] * sn + m[1] * cs;
                root[2] = m[2] * cs + m[3] * sn;
                root[3] = -m[2] * sn + m[3] * cs;
            } else {
                for (int k = 0; k < 4; ++k)
                    root[k] = m[k];
            }
            child->ModifyRoot();
        }

        // From here on the work is done for unchanged layers too, so the nested motion keeps
        // running at this player's stepFrames.
        child->SetMeshChain(layer.meshChain);
        child->SetStencilChain(layer.stencilChain);
        child->layers[0].clip = layer.clip;
        child->familyList.clear();
        child->_StepFrame(stepFrames);
        child->BuildLayerFrameInfo();
        CollectEvent(child);
    }
}

// Gates both directions of a join: PrepareJoin asks it directly, ResolveJoin through isAdaptive.
bool MMotionPlayer::JoinFrameInfo::isJoinTarget(const LayerInfo& layer) {
    if (!layer.joinTarget)
        return false;
    switch (static_cast<int>(layer.type)) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 7:
    case 8:
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

// The types must match because restore picks its branch by the layer's type, while the saved data
// belongs to the saved type.
bool MMotionPlayer::JoinFrameInfo::isAdaptive(const LayerInfo& layer) const {
    return isJoinTarget(layer) && layer.type == type;
}

// Strips the layer of its child player and particles. These and the patch points are handled
// before the empty check, so they carry over even from an empty frame.
void MMotionPlayer::JoinFrameInfo::save(LayerInfo& layer) {
    type = layer.type;
    if (layer.meshType == 1 && layer.meshParam && layer.meshParam->patch)
        patchPoints = layer.meshParam->patch->controlPoints;
    const FrameInfo& c = layer.current();
    if (layer.type == layer_motion && layer.ext) {
        savedChild = layer.extAs<MotionParam>()->child;
        // Leaves one owner for the child player.
        layer.extAs<MotionParam>()->child = nullptr;
    } else if (layer.type == layer_particle && layer.ext) {
        auto* x = layer.extAs<ParticleParam>();
        savedParticles.swap(x->particles);
        // restore reads these nine values back by index, so the order must match there.
        if (!c.empty)
            savedParticleValues.assign(
                {x->fmin, x->fmax, x->vmin, x->vmax, x->amin, x->amax, x->zmin, x->zmax, x->range});
    }
    empty = c.empty;
    if (empty)
        return;
    src = c.src;
    icon = c.icon;
    mask = c.mask;
    blendMode = c.blendMode;
    originX = c.originX;
    originY = c.originY;
    // From here on the values are the layer's interpolated ones, not the key frame's.
    for (int k = 0; k < 4; ++k)
        colors[k] = layer.colors[k];
    singleColor = layer.singleColor;
    opaqueColor = layer.opaqueColor;
    const LayerParam& fp = layer.frameParam;
    x = fp.x;
    y = fp.y;
    z = fp.z;
    opacity = fp.opacity;
    flipX = fp.flipX;
    flipY = fp.flipY;
    angle = fp.angle;
    zoomX = fp.zoomX;
    zoomY = fp.zoomY;
    slantX = fp.slantX;
    slantY = fp.slantY;
}

// Writes to the current key frame rather than to frameParam, so the next build blends from the
// saved state towards the new motion's next frame.
void MMotionPlayer::JoinFrameInfo::restore(LayerInfo& layer) {
    FrameInfo& c = layer.current();
    if (layer.meshType == 1 && c.meshFrame)
        c.meshFrame->points = patchPoints;
    if (layer.type == layer_motion && layer.ext && savedChild) {
        auto* x = layer.extAs<MotionParam>();
        // The layer's own child is deleted before the saved one takes its place, and clearing
        // savedChild completes the change of owner.
        delete x->child;
        x->child = savedChild;
        savedChild = nullptr;
    } else if (layer.type == layer_particle && layer.ext) {
        auto* x = layer.extAs<ParticleParam>();
        savedParticles.swap(x->particles);
        if (savedParticleValues.size() == 9 && c.typeFrame) {
            auto* r = c.typeFrameAs<ParticleFrame>();
            const float* v = savedParticleValues.data();
            r->fmin = v[0];
            r->fmax = v[1];
            r->vmin = v[2];
            r->vmax = v[3];
            r->amin = v[4];
            r->amax = v[5];
            r->zmin = v[6];
            r->zmax = v[7];
            r->range = v[8];
        }
        savedParticleValues.clear();
    }
    // Frame values need both sides: an empty saved state has none to give, and an empty current
    // frame is left as it is.
    if (c.empty || empty)
        return;
    c.mask = mask;
    c.blendMode = blendMode;
    c.originX = originX;
    c.originY = originY;
    c.opacity = opacity;
    for (int k = 0; k < 4; ++k)
        c.colors[k] = colors[k];
    c.singleColor = singleColor;
    c.opaqueColor = opaqueColor;
    c.coord[0] = x;
    c.coord[1] = y;
    c.coord[2] = z;
    c.flipX = flipX;
    c.flipY = flipY;
    c.angle = angle;
    c.zoomX = zoomX;
    c.zoomY = zoomY;
    c.slantX = slantX;
    c.slantY = slantY;
}

void MMotionPlayer::PrepareJoin() {
    // Returning before ClearJoin keeps a join that was prepared earlier.
    if (tickHeld)
        return;
    ClearJoin();
    // Resets frameParam to the layers' own values, without parent and user parts. Otherwise save
    // would store composed values, and the parent's share would be added again after the restore.
    BuildFrameParams();
    for (const VariableInfo& v : variables)
        if (v.frameList.size() && !v.frames[v.currentSlot & 1].empty)
            joinVariables[v.name] = v.value;
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        if (!JoinFrameInfo::isJoinTarget(layer))
            continue;
        // Two layers of one path keep the later; the earlier entry releases what it took.
        JoinFrameInfo& entry = joinLayers[GetLayerPath(id)];
        entry.clear();
        entry = JoinFrameInfo();
        entry.save(layer);
    }
}

// Expects the new motion's current frames to be loaded, since it overwrites them in place.
void MMotionPlayer::ResolveJoin() {
    if (!joinVariables.empty()) {
        for (VariableInfo& v : variables) {
            VariableFrameInfo& c = v.frames[v.currentSlot & 1];
            if (!v.frameList.size() || c.empty)
                continue;
            auto it = joinVariables.find(v.name);
            // The saved value becomes the start of the tween: saved 80 with a next frame of 10
            // runs from 80 to 10.
            if (it != joinVariables.end())
                c.value = it->second;
        }
    }
    if (!joinLayers.empty()) {
        for (unsigned id = 1; id < layerCount; ++id) {
            LayerInfo& layer = layers[id];
            auto it = joinLayers.find(GetLayerPath(id));
            if (it == joinLayers.end() || !it->second.isAdaptive(layer))
                continue;
            it->second.restore(layer);
            const int t = layer.type;
            if ((t == layer_object || t == 11 || t == layer_stencil) && !layer.frames[0].empty)
                FetchSourceInfo(&layer, &layer.source, &layer.frames[0]);
            // restore swaps the layer's former particles into the entry, so it is cleared after
            // the restore and not before.
            it->second.clear();
            joinLayers.erase(it);
        }
    }
    // Drops entries that matched nothing, so a join is applied once.
    ClearJoin();
}
