/*
 * Advances a player's time and moves its tags, priorities, variables and layers to the frames for
 * that time. Each of these tracks keeps a current and a next frame: ForwardFrame and BackwardFrame
 * walk on from there, while CueFrame searches from scratch after a jump. _StepFrame chooses
 * between them, wraps loops and breaks off when a tag holds the time. Events met on the way are
 * only queued; ResolveEvent hands them out after the frame info has been built.
 */
#include "motion/MMotionPlayer.h"

#include <cmath>

namespace {

// Laps of a loop passed one by one in a single step before the rest is skipped.
constexpr int kMaxLaps = 64;

float frameTime(PSBValue list, unsigned index, const MFrameKeys* keys) {
    return MFrameKeys::member(keys, list[index], MFrameKeys::kTime).asFloat();
}

// Looks up the key table on each call; searchFrame fetches it once and uses the other overload in
// its loop.
float frameTime(PSBValue list, unsigned index, const MMotionManager* manager) {
    return frameTime(list, index, manager->FrameKeysOf(list.object()));
}

// Index of the frame current at time t: the first element equal to t, or the one before the
// first element above t; capped so that a next element exists. `found` tells whether any
// element reached t.
unsigned searchFrame(PSBValue list, unsigned count, float t, bool* found, const MMotionManager* manager) {
    const MFrameKeys* keys = manager->FrameKeysOf(list.object());
    *found = false;
    unsigned index = 0;
    for (unsigned i = 0; i < count; ++i) {
        // With times 0, 10 and 20, t = 12 stops at 20 and gives index 1. t = 20 matches index 2,
        // capped to 1 below. t = 25 reaches nothing, so found is false and the index 0.
        float ti = frameTime(list, i, keys);
        if (ti == t) {
            index = i;
            *found = true;
            break;
        }
        if (ti > t) {
            index = i ? i - 1 : 0;
            *found = true;
            break;
        }
    }
    // Also keeps count - 2 from wrapping around for short lists.
    if (count < 2)
        return 0;
    return index > count - 2 ? count - 2 : index;
}

} // namespace

void MMotionPlayer::CalcLayerFrameInfo(float frames) {
    // Children may come and go during a step, so the cached family is dropped before it.
    familyList.clear();
    _StepFrame(frames);
    BuildLayerFrameInfo();
    ResolveEvent();
}

void MMotionPlayer::CalcLayerFrameInfo() {
    CalcLayerFrameInfo(manager->PassedFrame());
}

void MMotionPlayer::StepFrame() {
    _StepFrame(manager->PassedFrame());
}

#define STOP_CHECK()                                                                                         \
    do {                                                                                                     \
        if (syncWaiting || aligned)                                                                          \
            return;                                                                                          \
    } while (0)

void MMotionPlayer::_StepFrame(float frames) {
    // An align holds for one step only, whereas syncWaiting stays set and blocks later steps too.
    aligned = false;
    stepFrames = speed * frames;
    if (directional)
        PlayDirectionalMotion(play_keep_time);

    // A player bound to a parameter ignores the elapsed frames: the parameter's value is its time,
    // and the direction follows from the comparison with the old one.
    if (timeParameter) {
        float v = timeParameter->frameTime;
        if (cueRequested) {
            tickCount = currentTime = v;
            cueRequested = false;
            CueFrame();
        } else if (v > currentTime) {
            tickCount = currentTime = v;
            ForwardFrame();
        } else if (v < currentTime) {
            tickCount = currentTime = v;
            BackwardFrame();
        } else {
            // Its own time stands still, but layers bound to parameters may still have to move.
            InvalidateParameterFrame();
        }
        return;
    }
    // A stopped player also keeps its parameter layers up to date, and a pending cue is carried
    // out even when stopped.
    if (!cueRequested && !playing) {
        if (!parameters.empty())
            InvalidateParameterFrame();
        return;
    }
    if (syncWaiting)
        return;
    if (cueRequested) {
        cueRequested = false;
        // Playing backwards from 0 would end at once, so it starts from the end.
        if (stepFrames < 0 && tickCount == 0)
            tickCount = currentTime = lastTime;
        // Instead of jumping to the kept time, it cues at the start and walks there. With a kept
        // time of 30, frames at 10 and 20 are passed and raise their actions. Backwards it walks
        // down from lastTime instead.
        if (cueFromStart) {
            cueFromStart = false;
            float keep = currentTime;
            if (stepFrames >= 0) {
                currentTime = 0;
                CueFrame();
                STOP_CHECK();
                currentTime = keep;
                ForwardFrame();
                STOP_CHECK();
            } else if (tickCount < lastTime) {
                currentTime = lastTime;
                CueFrame();
                STOP_CHECK();
                currentTime = keep;
                BackwardFrame();
                STOP_CHECK();
            } else {
                CueFrame();
                STOP_CHECK();
            }
        } else {
            CueFrame();
            STOP_CHECK();
        }
    }
    if (!tickHeld) {
        tickCount += stepFrames;
        // An infinite or NaN time would match no frame and could not be wrapped, so it restarts at
        // 0.
        if (!std::isfinite(tickCount))
            tickCount = 0;
        currentTime = tickCount < lastTime ? tickCount : lastTime;
    }
    const float span = lastTime - loopTime;
    if (stepFrames >= 0) {
        if (tickCount < lastTime) {
            if (!tickHeld)
                ForwardFrame();
            return;
        }
        currentTime = lastTime;
        // A negative loopTime means no loop: the player stops at its last frame.
        if (loopTime < 0) {
            playing = false;
            if (!tickHeld)
                ForwardFrame();
            return;
        }
        // The walk to the very end comes before the jump, so frames before the loop point still
        // raise their actions.
        ForwardFrame();
        STOP_CHECK();
        currentTime = loopTime;
        CueFrame();
        STOP_CHECK();
        // A loop that ends where it starts cannot make progress: the time stays at its start.
        if (!(span > 0)) {
            tickCount = currentTime = loopTime;
            return;
        }
        for (int laps = 0; tickCount >= lastTime; ++laps) {
            // Keeps what overshot the end: with lastTime 100 and loopTime 20, a tick of 110
            // continues at 30.
            float next = tickCount - lastTime + loopTime;
            // Taken when rounding stops the time from shrinking, or after too many laps. The
            // remainder jumps straight to the final lap: a tick of 1000 with span 80 gives 20 +
            // 900 mod 80 = 40.
            if (!(next < tickCount) || laps >= kMaxLaps)
                next = loopTime + std::fmod(tickCount - lastTime, span);
            tickCount = currentTime = next;
            ForwardFrame();
        }
    } else {
        // Mirror of the forward case: falling below loopTime, or below 0 without a loop, ends the
        // lap.
        if (tickCount >= 0 && tickCount >= loopTime) {
            if (!tickHeld)
                BackwardFrame();
            return;
        }
        if (loopTime < 0) {
            tickCount = currentTime = 0;
            playing = false;
            if (!tickHeld)
                BackwardFrame();
            return;
        }
        currentTime = loopTime;
        BackwardFrame();
        STOP_CHECK();
        currentTime = lastTime;
        CueFrame();
        STOP_CHECK();
        if (!(span > 0)) {
            tickCount = currentTime = loopTime;
            return;
        }
        for (int laps = 0; tickCount < loopTime; ++laps) {
            // With loopTime 20 and lastTime 100, a tick of 15 continues at 95.
            float next = tickCount - loopTime + lastTime;
            if (!(next > tickCount) || laps >= kMaxLaps)
                next = lastTime - std::fmod(loopTime - tickCount, span);
            tickCount = currentTime = next;
            BackwardFrame();
        }
    }
}

#undef STOP_CHECK

// Applies the tag at the current index. Align and sync both set the time to that of the tag,
// dropping the overshoot: a step that reached 37 goes back to a tag at 35. Elements of other types
// do nothing.
void MMotionPlayer::passTagFrame(bool cue) {
    PSBValue element = tagList.list[tagList.index];
    if (element["type"].asInt() != 1)
        return;
    PSBValue content = element["content"];
    float time = element["time"].asFloat();
    // A cue lands on an align frame only at its exact time; sync and action count anyway.
    if (content["align"].asBool() && (!cue || currentTime == time)) {
        aligned = true;
        tickCount = currentTime = time;
    }
    if (content["sync"].asBool()) {
        syncWaiting = true;
        tickCount = currentTime = time;
        OnEventSync();
    }
    const char* action = content["action"].asString();
    // Tags without an action text raise no event.
    if (*action)
        OnEventAction("", action);
}

void MMotionPlayer::ForwardFrame() {
    // Tag list.
    while (tagList.index + 2 < tagList.count && tagList.nextTime <= currentTime) {
        // Tags go first because passTagFrame may pull currentTime back; the tracks below then move
        // only as far as the tag. The limit index + 2 < count leaves a next element to read at all
        // times.
        tagList.currentTime = tagList.nextTime;
        ++tagList.index;
        tagList.nextTime = frameTime(tagList.list, tagList.index + 1, manager);
        passTagFrame(false);
    }
    // Priority list.
    while (priorityList.index + 2 < priorityList.count && priorityList.nextTime <= currentTime) {
        priorityList.currentTime = priorityList.nextTime;
        ++priorityList.index;
        priorityList.nextTime = frameTime(priorityList.list, priorityList.index + 1, manager);
        FetchPriority();
    }
    // Variables.
    for (VariableInfo& v : variables) {
        unsigned count = v.frameList.size();
        while (v.frames[v.currentSlot & 1].index + 2 < count &&
               v.frames[(v.currentSlot + 1) & 1].time <= currentTime) {
            // The two slots swap roles: the old next frame becomes current, and the slot freed by
            // the old current one receives the head of the frame after it.
            unsigned next = v.frames[(v.currentSlot + 1) & 1].index;
            v.currentSlot ^= 1;
            FetchVariableFrameInfoHead(&v.frames[(v.currentSlot + 1) & 1], v.frameList, next + 1);
        }
        // Bodies are fetched only once the walk is over, so frames that were merely passed cost no
        // more than their head.
        for (auto& f : v.frames)
            if (!f.fetched && count)
                FetchVariableFrameInfoBody(&f, v.frameList);
    }
    // Layers.
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        // Layers bound to a parameter follow its value, not the player's time.
        if (layer.parameter) {
            StepFrameLayerParameter(layer);
            continue;
        }
        unsigned count = layer.frameCount;
        bool passed = false;
        while (layer.current().index + 2 < count && layer.next().time <= currentTime) {
            unsigned next = layer.next().index;
            layer.currentSlot ^= 1;
            FetchFrameInfoHead(&layer, &layer.next(), layer.frameList, next + 1);
            // A frame with this mask bit raises its act, even when a long step passes straight
            // over it.
            if (layer.current().mask & 0x40000)
                OnEventAction(id, layer.current().act);
            passed = true;
        }
        if (passed)
            refreshPassedLayer(layer);
    }
}

// Walks the tracks towards the start. Each current frame becomes the next one and its predecessor
// is loaded as current, so with frames at 0, 10 and 20, going from 12 to 8 lands on frame 0 and
// raises that frame's action.
void MMotionPlayer::BackwardFrame() {
    while (tagList.index > 0 && tagList.count && currentTime < tagList.currentTime) {
        tagList.nextTime = tagList.currentTime;
        --tagList.index;
        tagList.currentTime = frameTime(tagList.list, tagList.index, manager);
        passTagFrame(false);
    }
    while (priorityList.index > 0 && priorityList.count && currentTime < priorityList.currentTime) {
        priorityList.nextTime = priorityList.currentTime;
        --priorityList.index;
        priorityList.currentTime = frameTime(priorityList.list, priorityList.index, manager);
        FetchPriority();
    }
    for (VariableInfo& v : variables) {
        unsigned count = v.frameList.size();
        while (v.frames[v.currentSlot & 1].index > 0 && currentTime < v.frames[v.currentSlot & 1].time) {
            unsigned previous = v.frames[v.currentSlot & 1].index - 1;
            // After the swap the old current frame is the next one, and the former next slot is
            // overwritten with the predecessor.
            v.currentSlot ^= 1;
            FetchVariableFrameInfoHead(&v.frames[v.currentSlot & 1], v.frameList, previous);
        }
        for (auto& f : v.frames)
            if (!f.fetched && count)
                FetchVariableFrameInfoBody(&f, v.frameList);
    }
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        if (layer.parameter) {
            StepFrameLayerParameter(layer);
            continue;
        }
        bool passed = false;
        while (layer.current().index > 0 && currentTime < layer.current().time) {
            unsigned previous = layer.current().index - 1;
            layer.currentSlot ^= 1;
            FetchFrameInfoHead(&layer, &layer.current(), layer.frameList, previous);
            if (layer.current().mask & 0x40000)
                OnEventAction(id, layer.current().act);
            passed = true;
        }
        if (passed)
            refreshPassedLayer(layer);
    }
}

// Places every track by search, whatever frames were current before, so it also serves for jumps
// in either direction.
void MMotionPlayer::CueFrame() {
    bool found;
    if (tagList.count) {
        unsigned index = searchFrame(tagList.list, tagList.count, currentTime, &found, manager);
        // A time past the last tag leaves the index where it was, while variables and layers fall
        // back to 0.
        if (found)
            tagList.index = index;
        tagList.currentTime = frameTime(tagList.list, tagList.index, manager);
        tagList.nextTime = frameTime(tagList.list, tagList.index + 1, manager);
        // A sync tag can move currentTime, so this has to run before the other tracks search for
        // it.
        passTagFrame(true);
    }
    if (priorityList.count) {
        unsigned index = searchFrame(priorityList.list, priorityList.count, currentTime, &found, manager);
        if (found)
            priorityList.index = index;
        priorityList.currentTime = frameTime(priorityList.list, priorityList.index, manager);
        priorityList.nextTime = frameTime(priorityList.list, priorityList.index + 1, manager);
        FetchPriority();
    }
    for (VariableInfo& v : variables) {
        unsigned count = v.frameList.size();
        unsigned index = searchFrame(v.frameList, count, currentTime, &found, manager);
        if (!found)
            index = 0;
        // Both slots are filled anew, so the swap state starts from 0 again.
        v.currentSlot = 0;
        FetchVariableFrameInfo(&v.frames[0], v.frameList, index);
        FetchVariableFrameInfo(&v.frames[1], v.frameList, index + 1);
    }
    for (unsigned id = 1; id < layerCount; ++id) {
        LayerInfo& layer = layers[id];
        float sought = layer.parameter ? layer.parameter->frameTime : currentTime;
        unsigned count = layer.frameCount;
        unsigned index = searchFrame(layer.frameList, count, sought, &found, manager);
        if (!found)
            index = 0;
        layer.currentSlot = 0;
        FetchFrameInfo(&layer, &layer.frames[0], layer.frameList, index);
        FetchFrameInfo(&layer, &layer.frames[1], layer.frameList, index + 1);
        layer.modified = true;
        if (layer.type == layer_object || layer.type == 11 || layer.type == layer_stencil)
            FetchSourceInfo(&layer, &layer.source, &layer.current());
        // Only an exact hit raises the action; a jump into the middle of a frame does not repeat
        // it. Parameter layers raise none.
        if (!layer.parameter && sought == layer.current().time && (layer.current().mask & 0x40000))
            OnEventAction(id, layer.current().act);
    }
    ResolveJoin();
    for (auto& scope : variableScopes)
        EnumerateVariableScopeTarget(&scope.second);
}

// A parameter can move either way between steps, so both directions are tried; once the first loop
// has advanced, the second finds nothing to do in an ascending list. Unlike the walks over time,
// this one raises no actions.
void MMotionPlayer::StepFrameLayerParameter(LayerInfo& layer) {
    float v = layer.parameter->frameTime;
    unsigned count = layer.frameCount;
    bool moved = false;
    while (layer.current().index + 2 < count && v >= layer.next().time) {
        unsigned next = layer.next().index;
        layer.currentSlot ^= 1;
        FetchFrameInfoHead(&layer, &layer.next(), layer.frameList, next + 1);
        moved = true;
    }
    while (layer.current().index > 0 && v < layer.current().time) {
        unsigned previous = layer.current().index - 1;
        layer.currentSlot ^= 1;
        FetchFrameInfoHead(&layer, &layer.current(), layer.frameList, previous);
        moved = true;
    }
    if (moved)
        refreshPassedLayer(layer);
}

// Completes a layer after its walk has settled: bodies for whichever slots still lack them, then
// the source of the current frame. The modified flag also triggers bursts in
// StepFrameParticleLayer.
void MMotionPlayer::refreshPassedLayer(LayerInfo& layer) {
    layer.modified = true;
    for (auto& f : layer.frames)
        if (!f.fetched)
            FetchFrameInfoBody(&layer, &f, layer.frameList);
    if (layer.type == layer_object || layer.type == 11 || layer.type == layer_stencil)
        FetchSourceInfo(&layer, &layer.source, &layer.current());
}

void MMotionPlayer::InvalidateParameterFrame() {
    for (unsigned id = 1; id < layerCount; ++id)
        if (layers[id].parameter)
            StepFrameLayerParameter(layers[id]);
}

// Replaces the whole order with that of the current element; nothing is merged with the previous
// one.
void MMotionPlayer::FetchPriority() {
    priorityOrder.clear();
    PSBValue content = priorityList.list[priorityList.index]["content"];
    unsigned n = content.size();
    for (unsigned i = 0; i < n; ++i)
        priorityOrder.push_back(static_cast<unsigned>(content[i].asInt()));
}

void MMotionPlayer::OnEventAction(const char* label, const char* action) {
    EventInfo e;
    e.eventKind = 0;
    e.eventLabel = label;
    e.eventAction = action;
    eventList.push_back(e);
}

void MMotionPlayer::OnEventAction(unsigned layerId, const char* action) {
    // An id out of range yields an empty label instead of reading past the layers.
    OnEventAction(layerId < layerCount ? layers[layerId].label : "", action);
}

void MMotionPlayer::OnEventSync() {
    EventInfo e;
    e.eventKind = 1;
    eventList.push_back(e);
}

void MMotionPlayer::ResolveEvent() {
    for (size_t i = 0; i < eventList.size(); ++i) {
        // Handlers may queue further events, which can move the storage, so the entry is copied
        // and the size read anew each time. Events added this way are still delivered in this
        // pass.
        EventInfo e = eventList[i];
        if (e.eventKind == 0)
            OnAction(e.eventLabel, e.eventAction);
        else if (e.eventKind == 1)
            OnSync();
    }
    eventList.clear();
}

void MMotionPlayer::CollectEvent(MMotionPlayer* child) {
    if (child->eventList.empty())
        return;
    // A child's events go in front of those already queued: own a with child b, c becomes b, c, a.
    // Clearing the child's list keeps them from being delivered twice.
    eventList.insert(eventList.begin(), child->eventList.begin(), child->eventList.end());
    child->eventList.clear();
}

// An unknown label leaves the time alone. A known one goes through SetTickCount, so the next step
// cues at the tag.
void MMotionPlayer::SetTickCountForTag(const std::string& label) {
    float t = FindTag(label.c_str());
    if (t >= 0)
        SetTickCount(t);
}
