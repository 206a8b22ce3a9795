/*
 * Builds the eye, eyebrow, mouth, selector and loop controls from PSB lists, steps them, and
 * manages the single wind object. Init methods skip disabled entries, allocate a control, register
 * its variable label with the record's index and append the record. Progress methods then ask each
 * control for its value and write it to the variable buffer under that same label. Selectors also
 * take over transitions that already exist, so the transitions must be in place before
 * InitSelectorControl runs. The wind has no variable of its own; it is rebuilt or dropped by
 * StartWind and stepped only while it exists.
 */
#include "expression/DUdodoVariri.h"

#include <utility>

using namespace expression;

namespace {

// Graph lines from "edge" ([from, to] pairs) and crosses from "node" (lists of frames).
EPGraph::PresentParam readGraph(PSBValue entry) {
    EPGraph::PresentParam graph;
    PSBValue edges = entry["edge"];
    // Frame numbers are read as integers and then widened, so an edge of [10, 20] becomes
    // Line{10.0, 20.0}.
    for (unsigned i = 0; i < edges.size(); ++i)
        graph.lines.push_back(EPGraph::Line{static_cast<float>(edges[i][0u].asInt()),
                                            static_cast<float>(edges[i][1u].asInt())});
    PSBValue nodes = entry["node"];
    // Each node adds one cross even when its frame list is empty, so crosses stay in the same
    // order and number as the nodes.
    for (unsigned i = 0; i < nodes.size(); ++i) {
        EPGraph::Cross cross;
        PSBValue frames = nodes[i];
        for (unsigned j = 0; j < frames.size(); ++j)
            cross.push_back(static_cast<float>(frames[j].asInt()));
        graph.crosses.push_back(std::move(cross));
    }
    return graph;
}

} // namespace

// ---- Eyes and eyebrows ----

void DUdodoVariri::InitEyeControl(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        if (!entry["enabled"].asBool())
            continue;
        EPEyeControl::PresentParam param;
        param.beginFrame = entry["beginFrame"].asInt();
        param.endFrame = entry["endFrame"].asInt();
        param.blinkIntervalMin = entry["blinkIntervalMin"].asFloat();
        param.blinkIntervalMax = entry["blinkIntervalMax"].asFloat();
        param.blinkFrameCount = entry["blinkFrameCount"].asFloat();
        // The parameter is a float, so the flag is stored as 1.0 or 0.0.
        param.blinkEnabled = entry["blinkEnabled"].asBool() ? 1.0f : 0.0f;
        param.graph = readGraph(entry);
        Eye eye;
        eye.control = new EPEyeControl(param);
        eye.label = entry["label"].asString();
        // The size before push_back is the slot this record is about to take, so registration has
        // to come before the push. Disabled entries take no slot: if entry 0 is disabled, entry 1
        // registers index 0.
        RegisterControl(eye.label, control_type_t::Eye, static_cast<unsigned>(eyeControls.size()));
        eyeControls.push_back(std::move(eye));
    }
}

void DUdodoVariri::InitEyebrowControl(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        if (!entry["enabled"].asBool())
            continue;
        EPEyebrowControl::PresentParam param;
        param.beginFrame = entry["beginFrame"].asInt();
        param.graph = readGraph(entry);
        Eyebrow eyebrow;
        eyebrow.control = new EPEyebrowControl(param);
        eyebrow.label = entry["label"].asString();
        // As with the eyes, the index counts the enabled entries stored so far, not the position
        // in the PSB list.
        RegisterControl(eyebrow.label, control_type_t::Eyebrow,
                        static_cast<unsigned>(eyebrowControls.size()));
        eyebrowControls.push_back(std::move(eyebrow));
    }
}

void DUdodoVariri::ProgressEyeControl(float frames) {
    for (Eye& eye : eyeControls) {
        float out = 0;
        eye.control->epProcess(out, frames);
        SetVariableBuffer(eye.label, out);
    }
}

void DUdodoVariri::ProgressEyebrowControl(float frames) {
    for (Eyebrow& eyebrow : eyebrowControls) {
        float out = 0;
        eyebrow.control->epProcess(out, frames);
        SetVariableBuffer(eyebrow.label, out);
    }
}

void DUdodoVariri::SkipEyeControl() {
    for (Eye& eye : eyeControls)
        eye.control->epSkip();
}

void DUdodoVariri::SkipEyebrowControl() {
    for (Eyebrow& eyebrow : eyebrowControls)
        eyebrow.control->epSkip();
}

void DUdodoVariri::ClearEyeControl() {
    deleteControls(eyeControls);
}

void DUdodoVariri::ClearEyebrowControl() {
    deleteControls(eyebrowControls);
}

// ---- Mouth ----

void DUdodoVariri::InitMouthControl(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        if (!entry["enabled"].asBool())
            continue;
        Mouth mouth;
        mouth.control = new EPMouthControl(entry["beginFrame"].asInt());
        mouth.label = entry["label"].asString();
        mouth.talkLabel = entry["talkLabel"].asString();
        // One mouth drives two variables, so both labels are registered with the same index and
        // lead back to the same record.
        const unsigned index = static_cast<unsigned>(mouthControls.size());
        RegisterControl(mouth.label, control_type_t::Mouth, index);
        RegisterControl(mouth.talkLabel, control_type_t::Mouth, index);
        mouthControls.push_back(std::move(mouth));
    }
}

void DUdodoVariri::ProgressMouthControl(float frames) {
    for (Mouth& mouth : mouthControls) {
        float shape = 0, talk = 0;
        mouth.control->epProcess(shape, talk, frames);
        SetVariableBuffer(mouth.label, shape);
        SetVariableBuffer(mouth.talkLabel, talk);
    }
}

void DUdodoVariri::SkipMouthControl() {
    for (Mouth& mouth : mouthControls)
        mouth.control->epSkip();
}

void DUdodoVariri::ClearMouthControl() {
    deleteControls(mouthControls);
}

// ---- Selectors ----

void DUdodoVariri::InitSelectorControl(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        std::string_view label(entry["label"].asString());
        if (!entry["enabled"].asBool()) {
            // A disabled selector also gives up its variable, whereas the other Init methods here
            // simply pass over a disabled entry.
            RemoveVariable(label);
            continue;
        }
        EPSelectorControl::PresentParam param;
        PSBValue options = entry["optionList"];
        for (unsigned j = 0; j < options.size(); ++j) {
            PSBValue o = options[j];
            EPSelectorControl::Option option;
            option.offValue = o["offValue"].asFloat();
            option.onValue = o["onValue"].asFloat();
            std::string_view optionLabel(o["label"].asString());
            // Looks for the first transition whose label matches the option. The option then
            // refers to the very same control object as the transition record, not to a copy.
            // Clearing directSet and removing the variable mark that transition as driven through
            // the selector from here on. If no label matches, option.control stays as Option
            // initialises it.
            for (Transition& transition : transitions) {
                if (transition.label == optionLabel) {
                    option.control = transition.control;
                    transition.directSet = false;
                    RemoveVariable(optionLabel);
                    break;
                }
            }
            // Added whether or not a transition was found, so option positions keep matching the
            // order of optionList.
            param.options.push_back(option);
        }
        Selector selector;
        selector.control = new EPSelectorControl(param);
        // Built from pointer and length, because a string_view does not promise a terminating
        // null.
        selector.label = motion::string(label.data(), label.size());
        RegisterControl(selector.label, control_type_t::Selector,
                        static_cast<unsigned>(selectorControls.size()));
        selectorControls.push_back(std::move(selector));
    }
}

void DUdodoVariri::ProgressSelectorControl(float frames) {
    for (Selector& selector : selectorControls) {
        float out = 0;
        selector.control->epProcess(out, frames);
        SetVariableBuffer(selector.label, out);
    }
}

void DUdodoVariri::SkipSelectorControl() {
    for (Selector& selector : selectorControls)
        selector.control->epSkip();
}

void DUdodoVariri::ClearSelectorControl() {
    deleteControls(selectorControls);
}

// ---- Loops ----

void DUdodoVariri::InitLoopControl(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        if (!entry["enabled"].asBool())
            continue;
        EPLoopControl::PresentParam param;
        PSBValue ramps = entry["transitionList"];
        for (unsigned j = 0; j < ramps.size(); ++j) {
            PSBValue r = ramps[j];
            // Every ramp is an array of three floats, passed on in the order in which they are
            // stored.
            param.transitions.push_back(
                EPLoopControl::Transition{r[0u].asFloat(), r[1u].asFloat(), r[2u].asFloat()});
        }
        Loop loop;
        loop.control = new EPLoopControl(param);
        loop.var_loop = entry["var_loop"].asString();
        RegisterControl(loop.var_loop, control_type_t::Loop, static_cast<unsigned>(loopControls.size()));
        loopControls.push_back(std::move(loop));
    }
}

void DUdodoVariri::ProgressLoopControl(float frames) {
    for (Loop& loop : loopControls) {
        float out = 0;
        // A loop with nothing to play writes nothing.
        if (loop.control->epProcess(&out, frames))
            SetVariableBuffer(loop.var_loop, out);
    }
}

void DUdodoVariri::ClearLoopControl() {
    deleteControls(loopControls);
}

// ---- Wind ----

void DUdodoVariri::StartWind(float start, float goal, float speed, float powerMax, float powerMin) {
    // A negative speed means the same wind run the other way: start and goal trade places and the
    // speed turns positive, so (0, 100, -5) is handled as (100, 0, 5). The range comparison below
    // and the stored members therefore see only the normalised form.
    if (speed < 0) {
        std::swap(start, goal);
        speed = -speed;
    }
    // Without distance, speed or power there is nothing to blow. The pointer must become null
    // along with the delete, because ProgressWindControl tests it and ProgressPendControl passes
    // it to the pend controls.
    if (goal == start || speed == 0 || (powerMax == 0 && powerMin == 0)) {
        delete wind;
        wind = nullptr;
        return;
    }
    // An unchanged range keeps the existing control, so a call that alters only speed or power
    // restarts it without a new object.
    if (!wind || windStart != start || windGoal != goal) {
        delete wind;
        // The control works in scaled units while the members keep the caller's units, which the
        // comparison above relies on. With modelScale 2, a start of 100 is passed as 50 but
        // remembered as 100.
        wind = new EPWindControl(start / modelScale, goal / modelScale);
    }
    windStart = start;
    windGoal = goal;
    windSpeed = speed;
    windPowerMax = powerMax;
    windPowerMin = powerMin;
    wind->epStartWind(powerMax, powerMin, speed / modelScale);
}

void DUdodoVariri::ProgressWindControl(float frames) {
    if (wind)
        wind->epProcess(frames);
}
