/*
 * Copies the running state of one DUdodoVariri into another and reports whether a model is still
 * animating. AssignState carries over plain settings first, then the internals of the controls,
 * and finally replays the source's timelines at their current times. Records are paired by label
 * rather than by index, so the two models need not hold the same lists. IsAnimating leaves out
 * controls whose variables are driven by a playing timeline.
 */
#include "expression/DUdodoVariri.h"

using namespace expression;

namespace {

// State travels through a local InternalParam, so both sides keep their own control objects and no
// pointer is shared.
template <class Control> void copyInternal(const Control* from, Control* to) {
    typename Control::InternalParam state;
    from->epGetInternal(&state);
    to->epSetInternal(&state);
}

// Each source record hands its state to the first record here with the same label.
template <class Records, class Label> void copyNamesakes(const Records& from, Records& to, Label label) {
    // A target without a namesake keeps its own state. If two sources carry the same label, both
    // write to the same first target and the later one wins.
    for (const auto& source : from) {
        for (auto& target : to) {
            if (label(target) == label(source)) {
                copyInternal(source.control, target.control);
                break;
            }
        }
    }
}

} // namespace

void DUdodoVariri::AssignState(const DUdodoVariri* source) {
    // A null source or the object itself leaves everything as it is; copying from itself would
    // stop the very timelines that are to be replayed below.
    if (!source || source == this)
        return;

    bustScale = source->bustScale;
    hairScale = source->hairScale;
    partsScale = source->partsScale;
    queuing = source->queuing;
    roundRobinPeriod = source->roundRobinPeriod;
    roundRobinPhase = source->roundRobinPhase;
    roundRobinCounter = source->roundRobinCounter;
    accumulatedFrames = source->accumulatedFrames;
    stereovisionVolume = source->stereovisionVolume;
    stereovisionEnabled = source->stereovisionEnabled;
    parallaxRatio = source->parallaxRatio;
    renderScreen = source->renderScreen;
    screenCount = source->screenCount;
    // Set outright rather than copied, because the stereovision values here have just been
    // replaced whatever the source's own flag says.
    stereovisionChanged = true;

    windStart = source->windStart;
    windGoal = source->windGoal;
    windSpeed = source->windSpeed;
    windPowerMax = source->windPowerMax;
    windPowerMin = source->windPowerMin;
    StartWind(windStart, windGoal, windSpeed, windPowerMax, windPowerMin);

    copyInternal(source->coordControl, coordControl);
    copyInternal(source->scaleControl, scaleControl);
    copyInternal(source->colorControl, colorControl);
    copyInternal(source->rotControl, rotControl);
    copyInternal(source->bustForce, bustForce);
    copyInternal(source->hairForce, hairForce);
    copyInternal(source->partsForce, partsForce);

    // Works for record types that have a member called label, which the five lists below share.
    auto byLabel = [](const auto& record) -> const motion::string& { return record.label; };
    copyNamesakes(source->eyeControls, eyeControls, byLabel);
    copyNamesakes(source->eyebrowControls, eyebrowControls, byLabel);
    copyNamesakes(source->mouthControls, mouthControls, byLabel);
    copyNamesakes(source->selectorControls, selectorControls, byLabel);
    copyNamesakes(source->transitions, transitions, byLabel);

    StopTimeline(std::string());
    for (const motion::string& name : source->playingTimelines) {
        auto from = source->timelines.find(name);
        Timeline* to = findTimeline(name);
        // A timeline that this model does not know is passed over, and the remaining names are
        // still replayed.
        if (from == source->timelines.end() || !to)
            continue;
        const Timeline& original = from->second;
        // The added flag lets timelines started in earlier rounds of this loop go on playing
        // beside this one.
        PlayTimeline(std::string(name.c_str()), original.flags | timeline_keep_others);
        ForwardTimeline(*to, original.time, true);
        // The blend settings come last, so they replace whatever starting and forwarding the
        // timeline left there.
        to->stopAfterBlend = original.stopAfterBlend;
        copyInternal<EPTransitionControl>(original.blend, to->blend);
    }
}

bool DUdodoVariri::IsAnimating() const {
    if (coordControl->epRunning() || scaleControl->epRunning() || rotControl->epRunning())
        return true;

    LabelSet driven;
    for (const motion::string& name : playingTimelines) {
        auto it = timelines.find(name);
        if (it == timelines.end())
            continue;
        const Timeline& timeline = it->second;
        // A running blend or a timeline without a loop start counts as animation at once. A
        // timeline with loopBegin of 0 or more does not count by itself; its variables only join
        // the driven set, so a running eye control under one of those labels is ignored below.
        if (timeline.blend->epRunning() || timeline.loopBegin < 0)
            return true;
        for (const TimelineVariable& variable : *timeline.variables)
            driven.insert(variable.label);
    }
    auto free = [&driven](const motion::string& label) { return driven.find(label) == driven.end(); };

    for (const Selector& selector : selectorControls)
        if (selector.control->epRunning() && free(selector.label))
            return true;
    for (const Transition& transition : transitions)
        if (transition.control->epRunning() && free(transition.label))
            return true;
    for (const Eye& eye : eyeControls)
        if (eye.control->epRunning() && free(eye.label))
            return true;
    for (const Eyebrow& eyebrow : eyebrowControls)
        if (eyebrow.control->epRunning() && free(eyebrow.label))
            return true;
    // Both mouth labels must be free: a timeline that drives just one of them is enough to leave
    // this mouth out.
    for (const Mouth& mouth : mouthControls)
        if (mouth.control->epRunning() && free(mouth.label) && free(mouth.talkLabel))
            return true;
    return false;
}
