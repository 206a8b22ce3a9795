/*
 * Plays keyed timelines, either by sending each key to SetVariable or, for difference timelines,
 * by running private transitions whose blended values are added on top of a variable. An entry
 * stays a raw definition until its first PlayTimeline, which parses it, sets the flags and cues it
 * to time 0. ProgressTimelineControl then moves one cursor per variable over the keys it passes
 * and drops timelines that have ended or faded out. Only the list of labels says what is playing,
 * so a stopped timeline keeps its parsed data.
 */
#include "expression/DUdodoVariri.h"

#include <algorithm>

using namespace expression;

namespace {

bool isLooping(const DUdodoVariri::Timeline& timeline) {
    // Zero is a valid loop start; only a negative value means that the timeline plays once.
    return timeline.loopBegin >= 0;
}

// A loop end that is not after the loop begin has no cycle to wrap around.
bool wraps(const DUdodoVariri::Timeline& timeline) {
    return timeline.loopEnd > timeline.loopBegin;
}

// The largest key time of a timeline entry, 0 when it has none.
float largestFrameTime(PSBValue definition) {
    float largest = 0;
    // Lets the first key set the result even when its time is negative, so the 0 default is
    // returned only without keys.
    bool any = false;
    PSBValue variables = definition["variableList"];
    for (unsigned i = 0; i < variables.size(); ++i) {
        PSBValue frames = variables[i]["frameList"];
        for (unsigned j = 0; j < frames.size(); ++j) {
            float t = frames[j]["time"].asFloat();
            if (!any || t > largest)
                largest = t;
            any = true;
        }
    }
    return largest;
}

std::string labelAt(const motion::vector<motion::string>& labels, unsigned i) {
    return i < labels.size() ? std::string(labels[i].c_str()) : std::string();
}

} // namespace

// Only files the definitions under their labels and sorts the labels into difference and main
// lists; the keys are parsed on first play.
void DUdodoVariri::InitTimelineControl(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        motion::string label(entry["label"].asString());
        Timeline timeline;
        timeline.definition = entry;
        timelines.emplace(label, std::move(timeline));
        if (entry["diff"].asBool())
            diffTimelines.push_back(label);
        else
            mainTimelines.push_back(label);
    }
}

// A timeline owns its variable list, the difference transition of each variable and its blend
// through raw pointers, so these must be deleted before the map is cleared. A timeline that was
// never played has no variable list to walk.
void DUdodoVariri::ClearTimelineControl() {
    for (auto& entry : timelines) {
        Timeline& timeline = entry.second;
        if (timeline.variables) {
            for (TimelineVariable& variable : *timeline.variables)
                delete variable.difference;
            delete timeline.variables;
        }
        delete timeline.blend;
    }
    timelines.clear();
    playingTimelines.clear();
    mainTimelines.clear();
    diffTimelines.clear();
}

DUdodoVariri::Timeline* DUdodoVariri::findTimeline(const std::string_view& label) {
    auto it = timelines.find(label);
    return it == timelines.end() ? nullptr : &it->second;
}

const DUdodoVariri::Timeline* DUdodoVariri::FindTimeline(const std::string& label) const {
    auto it = timelines.find(std::string_view(label));
    return it == timelines.end() ? nullptr : &it->second;
}

// Runs once per timeline, because PlayTimeline calls it only while the variable list is null. A
// second call would leak the list and the blend.
void DUdodoVariri::InitTimeline(Timeline& timeline) {
    PSBValue definition = timeline.definition;
    timeline.loopBegin = definition["loopBegin"].asFloat();
    timeline.loopEnd = definition["loopEnd"].asFloat();
    timeline.lastTime = definition["lastTime"].asFloat();
    timeline.blend = new EPTransitionControl(1);
    // Starts at full weight with no duration, so a difference timeline counts in full until a fade
    // changes the ratio.
    timeline.blend->epSetCommand(1.0f, 0, 1, false);
    timeline.blendRatio = 1;
    timeline.stopAfterBlend = false;

    timeline.variables = new motion::vector<TimelineVariable>();
    PSBValue list = definition["variableList"];
    float largest = 0;
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        TimelineVariable variable;
        variable.label = entry["label"].asString();
        // The flag is fixed here, so the instant labels must be loaded before the timeline is
        // first played.
        variable.instant = instantVariables.count(variable.label) != 0;
        PSBValue frames = entry["frameList"];
        for (unsigned j = 0; j < frames.size(); ++j) {
            PSBValue f = frames[j];
            TimelineVariableFrame frame;
            frame.time = f["time"].asFloat();
            // A key of type 0 has no value. It still takes part in timing, because its time ends
            // the transition of the key before it.
            frame.empty = f["type"].asInt() == 0;
            if (!frame.empty) {
                PSBValue content = f["content"];
                frame.value = content["value"].asFloat();
                frame.easing = content["easing"].asFloat();
            }
            largest = std::max(largest, frame.time);
            variable.frames.push_back(frame);
        }
        // Variables without keys are dropped here, before the cursors are sized, so cursor v
        // always belongs to variable v.
        if (!variable.frames.empty())
            timeline.variables->push_back(std::move(variable));
    }
    timeline.cursors.assign(timeline.variables->size(), 0);
    // A negative end time means the timeline ends at its largest key time: keys at 0, 30 and 60
    // with -1 give 60.
    if (timeline.lastTime < 0)
        timeline.lastTime = largest;
}

// Needs a parsed timeline, and must run before cueing because applyKey reads the flags and the
// difference transitions set here.
void DUdodoVariri::InitTimelineFlags(Timeline& timeline, unsigned flags) {
    timeline.flags = flags;
    if (!(flags & timeline_difference))
        return;
    for (TimelineVariable& variable : *timeline.variables) {
        // Instant variables get no difference transition; their keys go straight to SetVariable
        // even in a difference timeline.
        if (variable.instant)
            continue;
        // A replay reuses the transition and sends it back to 0, so nothing left from the last run
        // is added to the variable.
        if (variable.difference)
            variable.difference->epSetCommand(0.0f, 0, 1, false);
        else
            variable.difference = new EPTransitionControl(1);
        variable.differenceValue = 0;
    }
}

void DUdodoVariri::applyKey(Timeline& timeline, TimelineVariable& variable, unsigned key, float t) {
    const TimelineVariableFrame& frame = variable.frames[key];
    // The value is reached one frame before the next key; a last key with a value lands at once.
    float duration = 0;
    // With the next key at 20, a key applied at t = 10 gets 9 frames, and one applied late at t =
    // 12 gets 7, so both arrive at 19. The clamp covers a next key that is less than a frame away
    // or already past.
    if (key + 1 < variable.frames.size())
        duration = std::max(0.0f, variable.frames[key + 1].time - t - 1);
    // Difference keys feed the private transition and leave the variable itself alone. Other keys,
    // and those of instant variables, become ordinary variable commands.
    if ((timeline.flags & timeline_difference) && !variable.instant) {
        if (variable.difference)
            variable.difference->epSetCommand(frame.value, duration, Easing2Exponent(frame.easing), queuing);
    } else {
        SetVariable(std::string(variable.label.c_str()), frame.value, duration, frame.easing);
    }
}

// Jumps to t without playing the keys in between: for each variable it finds the segment holding t
// and applies the last key with a value up to there. With a value at 0, an empty key at 10,
// another key at 20 and t = 12, the cursor becomes 1 and key 0 is applied with duration 0.
void DUdodoVariri::CueTimeline(Timeline& timeline, float t) {
    auto& variables = *timeline.variables;
    for (size_t v = 0; v < variables.size(); ++v) {
        TimelineVariable& variable = variables[v];
        // The remaining instant keys were already sent when the timeline was passed, so playing on
        // must not send them again.
        if ((timeline.flags & timeline_passing) && variable.instant)
            continue;
        const size_t n = variable.frames.size();
        if (n <= 1) {
            timeline.cursors[v] = 0;
            continue;
        }
        long key = -1;
        size_t cursor = n - 1;
        for (size_t k = 0; k + 1 < n; ++k) {
            if (!variable.frames[k].empty)
                key = static_cast<long>(k);
            if (variable.frames[k].time <= t && t < variable.frames[k + 1].time) {
                cursor = k;
                break;
            }
        }
        timeline.cursors[v] = static_cast<unsigned>(cursor);
        if (key >= 0)
            applyKey(timeline, variable, static_cast<unsigned>(key), t);
    }
    timeline.time = t;
}

// Moves each cursor up to t and applies, in order, the keys it passes, so a large step skips none
// of them. With keys at 0, 10 and 20, going from 0 to 20 applies both later keys when inclusive,
// but only the one at 10 when not.
void DUdodoVariri::ForwardTimeline(Timeline& timeline, float t, bool inclusive) {
    auto& variables = *timeline.variables;
    for (size_t v = 0; v < variables.size(); ++v) {
        TimelineVariable& variable = variables[v];
        if ((timeline.flags & timeline_passing) && variable.instant)
            continue;
        const size_t n = variable.frames.size();
        unsigned& cursor = timeline.cursors[v];
        while (cursor + 1 < n) {
            float next = variable.frames[cursor + 1].time;
            if (!(inclusive ? next <= t : next < t))
                break;
            // An empty key moves the cursor but sends nothing, so the variable keeps its last
            // command.
            if (!variable.frames[cursor + 1].empty)
                applyKey(timeline, variable, cursor + 1, t);
            ++cursor;
        }
    }
    timeline.time = t;
}

void DUdodoVariri::PlayTimeline(const std::string& label, unsigned flags) {
    // The others are stopped before the label is looked up, so an unknown label still stops them.
    if (!(flags & timeline_keep_others))
        StopTimeline(std::string());
    Timeline* timeline = findTimeline(label);
    if (!timeline)
        return;
    // A label is listed at most once. Playing it again keeps its place in the list and restarts it
    // from time 0.
    if (std::find(playingTimelines.begin(), playingTimelines.end(), std::string_view(label)) ==
        playingTimelines.end())
        playingTimelines.emplace_back(label.c_str());
    if (!timeline->variables)
        InitTimeline(*timeline);
    InitTimelineFlags(*timeline, flags);
    CueTimeline(*timeline, 0);
}

// An empty label stands for all timelines. Values already sent to variables stay as they are,
// while differences stop counting because only playing labels are summed.
void DUdodoVariri::StopTimeline(const std::string& label) {
    if (label.empty()) {
        playingTimelines.clear();
        return;
    }
    playingTimelines.erase(
        std::remove(playingTimelines.begin(), playingTimelines.end(), std::string_view(label)),
        playingTimelines.end());
}

bool DUdodoVariri::IsTimelinePlaying(const std::string& label) const {
    if (label.empty())
        return !playingTimelines.empty();
    return std::find(playingTimelines.begin(), playingTimelines.end(), std::string_view(label)) !=
           playingTimelines.end();
}

void DUdodoVariri::SetTimelineBlendRatio(const std::string& label, float ratio, float frames, float easing,
                                         bool stopAfterBlend) {
    Timeline* timeline = findTimeline(label);
    // The blend is created on first play, so a timeline that was never played ignores the request.
    if (!timeline || !timeline->variables)
        return;
    timeline->blend->epSetCommand(ratio, frames, Easing2Exponent(easing), queuing);
    timeline->stopAfterBlend = stopAfterBlend;
}

float DUdodoVariri::TimelineBlendRatio(const std::string& label) const {
    const Timeline* timeline = FindTimeline(label);
    return timeline && timeline->variables ? timeline->blendRatio : 0.0f;
}

void DUdodoVariri::FadeInTimeline(const std::string& label, float frames, float easing) {
    // A timeline that is not yet playing starts from ratio 0, so the fade begins without a jump.
    // One that is already playing fades from its present ratio and is not restarted.
    if (!IsTimelinePlaying(label)) {
        PlayTimeline(label, timeline_keep_others | timeline_difference);
        SetTimelineBlendRatio(label, 0, 0, 0, false);
    }
    SetTimelineBlendRatio(label, 1, frames, easing, false);
}

void DUdodoVariri::FadeOutTimeline(const std::string& label, float frames, float easing) {
    // Only starts the fade; ProgressTimelineControl takes the timeline off the list once the blend
    // has stopped running.
    SetTimelineBlendRatio(label, 0, frames, easing, true);
}

std::string DUdodoVariri::MainTimelineLabelAt(unsigned i) const {
    return labelAt(mainTimelines, i);
}

std::string DUdodoVariri::DiffTimelineLabelAt(unsigned i) const {
    return labelAt(diffTimelines, i);
}

std::string DUdodoVariri::PlayingTimelineLabelAt(unsigned i) const {
    return labelAt(playingTimelines, i);
}

unsigned DUdodoVariri::PlayingTimelineFlagsAt(unsigned i) const {
    const Timeline* timeline = FindTimeline(PlayingTimelineLabelAt(i));
    // The keep-others bit is added to the stored flags, so passing the result back to PlayTimeline
    // does not stop the other timelines.
    return timeline ? timeline->flags | timeline_keep_others : 0;
}

// A timeline never played answers from its model entry as it will once played.
bool DUdodoVariri::IsLoopTimeline(const std::string& label) const {
    const Timeline* timeline = FindTimeline(label);
    if (!timeline)
        return false;
    if (timeline->variables)
        return isLooping(*timeline);
    return timeline->definition["loopBegin"].asFloat() >= 0;
}

float DUdodoVariri::TimelineTotalFrameCount(const std::string& label) const {
    const Timeline* timeline = FindTimeline(label);
    // A looping timeline has no end, so it reports 0, the same as an unknown label.
    if (!timeline || IsLoopTimeline(label))
        return 0;
    if (timeline->variables)
        return timeline->lastTime;
    // Applies the same fallback as InitTimeline, so the answer does not change once the timeline
    // has been played.
    float last = timeline->definition["lastTime"].asFloat();
    return last < 0 ? largestFrameTime(timeline->definition) : last;
}

// The next label moves into this index, so a loop that calls this must not advance its counter
// afterwards.
void DUdodoVariri::removePlaying(size_t at) {
    playingTimelines.erase(playingTimelines.begin() + static_cast<long>(at));
}

void DUdodoVariri::ProgressTimelineDifference(Timeline& timeline, float dt) {
    if (!(timeline.flags & timeline_difference))
        return;
    // The blend and the differences take the whole step, however many times the timeline wrapped
    // within it.
    timeline.blendRatio = timeline.blend->epProcess(dt);
    for (TimelineVariable& variable : *timeline.variables)
        if (!variable.instant && variable.difference)
            variable.differenceValue = variable.difference->epProcess(dt);
}

// Moves each playing timeline by dt frames. Keys are applied before the transitions are processed,
// so a new difference command already moves in the same step.
void DUdodoVariri::ProgressTimelineControl(float dt) {
    if (dt == 0)
        return;
    for (size_t i = 0; i < playingTimelines.size();) {
        Timeline* timeline = findTimeline(playingTimelines[i]);
        if (!timeline) {
            removePlaying(i);
            continue;
        }
        if (isLooping(*timeline)) {
            float r = dt;
            if (wraps(*timeline)) {
                bool wrapped = false;
                // Each pass uses up the part of the step before the loop end. With a loop of
                // 10..30, time 25 and dt 12, 5 frames reach the end, the cue goes back to 10 and
                // the remaining 7 lead to 17.
                while (timeline->time + r >= timeline->loopEnd) {
                    float before = r;
                    r -= timeline->loopEnd - timeline->time;
                    // Stops short of a key lying exactly on the loop end, because the cue to the
                    // loop begin takes over at that moment.
                    ForwardTimeline(*timeline, timeline->loopEnd, false);
                    CueTimeline(*timeline, timeline->loopBegin);
                    // A remainder too large for the cycle to wear down would wrap forever.
                    if (wrapped && !(r < before))
                        break;
                    wrapped = true;
                }
            }
            // A negative remainder holds a looping timeline at its present time.
            ForwardTimeline(*timeline, r < 0 ? timeline->time : timeline->time + r, true);
            ProgressTimelineDifference(*timeline, dt);
        } else {
            ForwardTimeline(*timeline, timeline->time + dt, true);
            ProgressTimelineDifference(*timeline, dt);
            // Tested after the inclusive forward, so a key exactly at the end time is applied
            // before the timeline is dropped.
            if (timeline->time >= timeline->lastTime) {
                removePlaying(i);
                continue;
            }
        }
        // The blend has been processed by now, so a fade-out that finishes in this step removes
        // the timeline at once.
        if (timeline->stopAfterBlend && !timeline->blend->epRunning()) {
            removePlaying(i);
            continue;
        }
        ++i;
    }
}

// Sums over the playing difference timelines, so several can act on one variable: a difference of
// 10 at ratio 0.5 adds 5. Instant variables are left out because they were set directly.
void DUdodoVariri::AddTimelineDifference(const std::string_view& label, float* value) const {
    for (const motion::string& name : playingTimelines) {
        auto it = timelines.find(name);
        if (it == timelines.end())
            continue;
        const Timeline& timeline = it->second;
        if (!(timeline.flags & timeline_difference))
            continue;
        for (const TimelineVariable& variable : *timeline.variables)
            if (!variable.instant && variable.label == label)
                *value += variable.differenceValue * timeline.blendRatio;
    }
}

void DUdodoVariri::SkipTimelineControl() {
    for (size_t i = 0; i < playingTimelines.size();) {
        Timeline* timeline = findTimeline(playingTimelines[i]);
        // A loop has no end to run to, so only its blend is skipped and it goes on playing. Other
        // timelines apply their keys up to the end time and are dropped.
        if (timeline && isLooping(*timeline)) {
            timeline->blend->epSkip();
            ++i;
            continue;
        }
        if (timeline)
            ForwardTimeline(*timeline, timeline->lastTime, true);
        removePlaying(i);
    }
}

void DUdodoVariri::sendRemainingKeys(Timeline& timeline, bool onlyInstant) {
    auto& variables = *timeline.variables;
    for (size_t v = 0; v < variables.size(); ++v) {
        TimelineVariable& variable = variables[v];
        if (onlyInstant && !variable.instant)
            continue;
        std::string label(variable.label.c_str());
        // The key under the cursor is behind the playback position, so sending starts with the one
        // after it.
        for (size_t k = timeline.cursors[v] + 1; k < variable.frames.size(); ++k) {
            const TimelineVariableFrame& frame = variable.frames[k];
            if (!frame.empty)
                SetVariable(label, frame.value, frame.time, frame.easing);
        }
    }
}

// Lets go of timelines that would end by themselves; loops are left playing. A plain timeline
// hands over its remaining keys and is dropped at once, while a difference timeline stays listed
// until its fade to 0 over 20 frames is done.
void DUdodoVariri::PassTimelineControl() {
    for (size_t i = 0; i < playingTimelines.size();) {
        std::string label(playingTimelines[i].c_str());
        Timeline* timeline = findTimeline(label);
        if (!timeline || isLooping(*timeline)) {
            ++i;
            continue;
        }
        if (timeline->flags & timeline_difference) {
            // The passing flag makes this happen once. Without it, each further call would restart
            // the fade and send the instant keys again.
            if (!(timeline->flags & timeline_passing)) {
                SetTimelineBlendRatio(label, 0, 20, 0, true);
                timeline->flags |= timeline_passing;
                sendRemainingKeys(*timeline, true);
            }
            ++i;
            continue;
        }
        sendRemainingKeys(*timeline, false);
        removePlaying(i);
    }
}
