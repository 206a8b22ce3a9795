/*
 * Routes variable writes to the control that owns the label, or into a plain buffer when none
 * does, and carries the buffered values to the motion players. Transitions write their output into
 * the same buffer as they progress. ReflectVariableValue then adds the timeline differences,
 * applies the mirror sign and passes each value to SetMotionValue, which splits it per screen
 * under stereovision. Clamped pairs are worked out last, from the same buffer, and replace the
 * plain values just written.
 */
#include "expression/DUdodoVariri.h"

#include "expression/EPUtil.h"
#include "motion/MMotionPlayer.h"

#include <cmath>

using namespace expression;

void DUdodoVariri::SetVariable(const char* label, float value, float frames, float easing) {
    SetVariable(std::string(label ? label : ""), value, frames, easing);
}

void DUdodoVariri::SetVariable(const std::string& label, float value, float frames, float easing) {
    // Raised for each call, even when the control found below ignores the value.
    changedSinceStep = true;
    float exponent = Easing2Exponent(easing);
    control_type_t type;
    unsigned index = 0;
    // A label without a control takes its value at once; frames and easing have no effect on it.
    if (!FindControl(label, &type, &index)) {
        SetVariableBuffer(label, value);
        return;
    }
    switch (type) {
    case control_type_t::Eye:
        if (index < eyeControls.size())
            eyeControls[index].control->epSetCommand(value, frames, exponent, queuing);
        break;
    case control_type_t::Eyebrow:
        if (index < eyebrowControls.size())
            eyebrowControls[index].control->epSetCommand(value, frames, exponent, queuing);
        break;
    case control_type_t::Selector:
        if (index < selectorControls.size())
            selectorControls[index].control->epSetCommand(value, frames, exponent, queuing);
        break;
    case control_type_t::Mouth:
        if (index < mouthControls.size()) {
            Mouth& mouth = mouthControls[index];
            // One mouth answers to two labels. Its own label sets the mouth at once and ignores
            // frames and easing, while the talk label starts a timed command.
            if (mouth.label == std::string_view(label))
                mouth.control->epSetMouth(EPUtil::epTruncate(value));
            else if (mouth.talkLabel == std::string_view(label))
                mouth.control->epSetTalk(value, frames, exponent, queuing);
        }
        break;
    case control_type_t::TransitionVariable:
        // A transition without directSet ignores values set from here.
        if (index < transitions.size() && transitions[index].directSet)
            transitions[index].control->epSetCommand(value, frames, exponent, queuing);
        break;
    default:
        break; // produced by physics and loops
    }
}

void DUdodoVariri::SetVariableBuffer(const std::string_view& label, float value) {
    auto it = variableBuffer.find(label);
    if (it != variableBuffer.end())
        it->second = value;
    else
        variableBuffer.emplace(motion::string(label.data(), label.size()), value);
}

// The buffer wins over the main motion. A buffered value is returned as stored, without timeline
// differences, mirroring or clamping.
float DUdodoVariri::Variable(const char* label) const {
    std::string name(label ? label : "");
    auto it = variableBuffer.find(std::string_view(name));
    if (it != variableBuffer.end())
        return it->second;
    return mainMotion->Variable(name);
}

std::string DUdodoVariri::VariableLabelAt(unsigned i) const {
    return i < variableList.size() ? std::string(variableList[i].label.c_str()) : std::string();
}

unsigned DUdodoVariri::CountVariableFrameAt(unsigned i) const {
    return i < variableList.size() ? static_cast<unsigned>(variableList[i].frames.size()) : 0;
}

std::string DUdodoVariri::VariableFrameLabelAt(unsigned i, unsigned j) const {
    if (i >= variableList.size() || j >= variableList[i].frames.size())
        return std::string();
    return std::string(variableList[i].frames[j].label.c_str());
}

float DUdodoVariri::VariableFrameValueAt(unsigned i, unsigned j) const {
    if (i >= variableList.size() || j >= variableList[i].frames.size())
        return 0;
    return variableList[i].frames[j].value;
}

void DUdodoVariri::RemoveVariable(const std::string_view& label) {
    for (auto it = variableList.begin(); it != variableList.end(); ++it) {
        if (it->label == label) {
            // Erasing invalidates the iterator, so the search must end here. One removal is enough
            // because InitVariable merges entries that share a label.
            variableList.erase(it);
            return;
        }
    }
}

void DUdodoVariri::InitVariable(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        motion::vector<VariableFrame> frames;
        PSBValue frameList = entry["frameList"];
        for (unsigned j = 0; j < frameList.size(); ++j)
            frames.push_back(VariableFrame{motion::string(frameList[j]["label"].asString()),
                                           frameList[j]["frame"].asFloat()});
        motion::string label(entry["label"].asString());
        bool merged = false;
        for (VariableInfo& info : variableList) {
            if (info.label == label) {
                // A repeated label extends the existing entry, with the new frames in front: A and
                // B followed by a later C give C, A, B. Frame indexes read before the merge
                // therefore shift.
                info.frames.insert(info.frames.begin(), frames.begin(), frames.end());
                merged = true;
                break;
            }
        }
        if (!merged)
            variableList.push_back(VariableInfo{std::move(label), std::move(frames)});
    }
}

void DUdodoVariri::InitInstantVariable(PSBValue list) {
    // InitTimeline looks these labels up when it parses a timeline, so later additions do not
    // reach timelines already parsed.
    for (unsigned i = 0; i < list.size(); ++i)
        instantVariables.emplace(list[i].asString());
}

void DUdodoVariri::ClearVariable() {
    variableList.clear();
    instantVariables.clear();
}

void DUdodoVariri::ClearVariableBuffer() {
    variableBuffer.clear();
}

// ---- Transition variables ----

void DUdodoVariri::InitTransitionControl(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        if (!entry["enabled"].asBool())
            continue;
        Transition transition;
        transition.label = entry["label"].asString();
        transition.control = new EPTransitionControl(1);
        transition.directSet = true;
        // The current size is the index this transition is about to take, so registration must
        // come before the push. Disabled entries never get here and leave no gap in the numbering.
        RegisterControl(transition.label, control_type_t::TransitionVariable,
                        static_cast<unsigned>(transitions.size()));
        transitions.push_back(std::move(transition));
    }
}

// Overwrites the buffered value of each transition label on each call, so a value put into the
// buffer by other means does not last.
void DUdodoVariri::ProgressTransitionControl(float dt) {
    for (Transition& transition : transitions)
        SetVariableBuffer(transition.label, transition.control->epProcess(dt));
}

void DUdodoVariri::SkipTransitionControl() {
    // The buffer is not touched here; it receives the new values with the next
    // ProgressTransitionControl.
    for (Transition& transition : transitions)
        transition.control->epSkip();
}

void DUdodoVariri::ClearTransitionControl() {
    deleteControls(transitions);
}

// ---- Clamps ----

void DUdodoVariri::InitClampControl(PSBValue list) {
    for (unsigned i = 0; i < list.size(); ++i) {
        PSBValue entry = list[i];
        if (!entry["enabled"].asBool())
            continue;
        Clamp clamp;
        clamp.type = entry["type"].asInt();
        clamp.min = entry["min"].asFloat();
        clamp.max = entry["max"].asFloat();
        clamp.var_lr = entry["var_lr"].asString();
        clamp.var_ud = entry["var_ud"].asString();
        clamps.push_back(std::move(clamp));
    }
}

void DUdodoVariri::ClearClampControl() {
    clamps.clear();
}

namespace {

// Square onto disc: the corner of the square lands on the circle, the axes stay put.
void squareToDisc(float& nx, float& ny) {
    // Neither coordinate may be 0, which the caller checks. The ratio is folded into 0..1, so a is
    // 1 on the diagonal and close to 0 near an axis.
    float a = std::fabs(nx / ny);
    if (a > 1)
        a = 1 / a;
    // First shrinks the square onto the disc: (1, 1) becomes about (0.707, 0.707), while points
    // near an axis hardly move.
    float k = 1 / std::sqrt(1 + a * a);
    nx *= k;
    ny *= k;
    float m = std::sqrt(nx * nx + ny * ny);
    float half = static_cast<float>(static_cast<double>(m) * 3.141592653589793 / 2);
    float quarter = static_cast<float>(static_cast<double>(a) * 3.141592653589793 / 2);
    // Gives back some of the length lost inside the disc, most on the diagonal and almost none
    // near the axes. (0.5, 0.5) was shrunk to (0.354, 0.354) with m = 0.5; f is about 1.414 and
    // restores (0.5, 0.5). At the rim f is 1.
    float f = 1 + (sinf(half) / m - 1) * (1 - cosf(quarter));
    nx *= f;
    ny *= f;
}

void circle(float& nx, float& ny) {
    // Points inside the circle stay as they are. Those outside move to the rim in the same
    // direction, so (1, 1) becomes about (0.707, 0.707).
    if (std::sqrt(nx * nx + ny * ny) > 1) {
        float theta = atan2f(ny, nx);
        nx = cosf(theta);
        ny = sinf(theta);
    }
}

} // namespace

// Treats two variables as one point and folds it into a round area. It starts again from the
// buffer, so the differences have to be added here too, and a variable that is not buffered counts
// as 0.
void DUdodoVariri::ReflectClampControl() {
    for (const Clamp& clamp : clamps) {
        auto lr = variableBuffer.find(clamp.var_lr);
        auto ud = variableBuffer.find(clamp.var_ud);
        float x = lr != variableBuffer.end() ? lr->second : 0.0f;
        float y = ud != variableBuffer.end() ? ud->second : 0.0f;
        AddTimelineDifference(clamp.var_lr, &x);
        AddTimelineDifference(clamp.var_ud, &y);
        float range = clamp.max - clamp.min;
        // An empty range has nothing to fold: the values go through as they are.
        if (range != 0) {
            // Maps min..max to -1..1. With -30..30, the pair (30, 30) becomes (1, 1), folds to
            // about 0.707 each and comes back as about 21.2 each.
            float nx = (x - clamp.min) / range * 2 - 1;
            float ny = (y - clamp.min) / range * 2 - 1;
            // A point on an axis needs no folding, and the test keeps squareToDisc from dividing
            // by zero.
            if (nx != 0 && ny != 0) {
                if (clamp.type == 0)
                    squareToDisc(nx, ny);
                else if (clamp.type == 1)
                    circle(nx, ny);
            }
            x = clamp.min + (nx + 1) * 0.5f * range;
            y = clamp.min + (ny + 1) * 0.5f * range;
        }
        // Mirrored after the fold, because the range applies to the unmirrored value. Only the
        // var_lr side changes sign.
        if (MatchMirrorVariable(clamp.var_lr))
            x = -x;
        SetMotionValue(clamp.var_lr, x);
        SetMotionValue(clamp.var_ud, y);
    }
}

// ---- Mirror ----

void DUdodoVariri::InitMirrorControl(PSBValue control) {
    PSBValue list = control["variableMatchList"];
    for (unsigned i = 0; i < list.size(); ++i)
        mirrorPatterns.emplace_back(list[i].asString());
}

void DUdodoVariri::ClearMirrorControl() {
    mirrorPatterns.clear();
    mirroredLabels.clear();
    unmirroredLabels.clear();
}

// Tells whether a label changes sign under the present mirror state. A label matches when it
// contains one of the patterns anywhere, and the answer is remembered so that the patterns are
// searched once per label.
bool DUdodoVariri::MatchMirrorVariable(const std::string_view& label) const {
    // Tested before the remembered answers, which depend on the patterns alone and so stay valid
    // when the mirror is switched.
    if (!effectiveMirror)
        return false;
    if (mirroredLabels.find(label) != mirroredLabels.end())
        return true;
    if (unmirroredLabels.find(label) != unmirroredLabels.end())
        return false;
    for (const motion::string& pattern : mirrorPatterns) {
        if (label.find(std::string_view(pattern)) != std::string_view::npos) {
            mirroredLabels.emplace(label.data(), label.size());
            return true;
        }
    }
    unmirroredLabels.emplace(label.data(), label.size());
    return false;
}

void DUdodoVariri::InitMirrorState() {
    // The two mirrors cancel out: a user mirror on a model that is already mirrored gives an
    // unflipped result.
    effectiveMirror = userMirror != modelMirror;
    mainMotion->SetFlip(effectiveMirror, false);
    Skip();
}

void DUdodoVariri::SetMirror(bool mirror) {
    userMirror = mirror;
    InitMirrorState();
}

// ---- Writing into the motion players ----

void DUdodoVariri::ReflectVariableValue() {
    for (const auto& entry : variableBuffer) {
        // Works on a copy, so differences and mirroring do not build up in the buffer from one
        // call to the next.
        float v = entry.second;
        AddTimelineDifference(entry.first, &v);
        if (MatchMirrorVariable(entry.first))
            v = -v;
        SetMotionValue(entry.first, v);
    }
    // Must follow the loop, which has already written the clamped variables without folding; the
    // later write is the one that counts.
    ReflectClampControl();
}

void DUdodoVariri::SetMotionValue(const std::string_view& label, float value) {
    motionLabel.assign(label.data(), label.size());
    const std::string& name = motionLabel;
    if (!stereovisionEnabled) {
        mainMotion->SetVariable(name, value, 0);
        return;
    }
    auto it = stereovisionVariables.find(label);
    // A variable that is not spread over screens goes to all players unchanged, so that they stay
    // in step.
    if (it == stereovisionVariables.end() || it->second.screens.empty()) {
        for (MMotionPlayer* player : motionPlayers)
            player->SetVariable(name, value, 0);
        return;
    }
    const auto& screens = it->second.screens;
    const size_t n = screens.size();
    for (size_t i = 0; i < n; ++i) {
        // Mirroring swaps the sides, so the screens are handed out in reverse: with two screens,
        // the values of screen 0 go to player 1. Screens without a player are passed over.
        size_t target = effectiveMirror ? n - 1 - i : i;
        if (target < motionPlayers.size())
            motionPlayers[target]->SetVariable(name, screens[i].offset + value * screens[i].scale, 0);
    }
}
