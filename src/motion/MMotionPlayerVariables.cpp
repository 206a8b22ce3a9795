#include "motion/MMotionPlayer.h"

void MMotionPlayer::BuildVariableTree() {
    ClearVariableTree();
    PSBValue list = motion["variable"];
    unsigned n = list.size();
    variables.reserve(n);
    for (unsigned i = 0; i < n; ++i) {
        PSBValue element = list[i];
        VariableInfo info;
        const char* scope = element["scope"].asString();
        if (*scope) {
            info.name = scope;
            info.name += "::";
        }
        info.name += element["label"].asString();
        info.frameList = element["frameList"];
        variables.push_back(std::move(info));
    }
    variableCount = n;
}

void MMotionPlayer::ClearVariableTree() {
    variables.clear();
    variableCount = 0;
}

void MMotionPlayer::FetchParameterList(PSBValue list) {
    unsigned n = list.size();
    parameters.reserve(parameters.size() + n);
    for (unsigned i = 0; i < n; ++i) {
        PSBValue element = list[i];
        Parameter p;
        p.id = element["id"].asString();
        p.discretization = element["discretization"].asBool();
        p.rangeBegin = element["rangeBegin"].asFloat();
        p.rangeEnd = element["rangeEnd"].asFloat();
        p.division = element["division"].asFloat();
        p.changeFlags = 0;
        SetVariableValue(&p, InitialVariable(p.id), 0);
        parameters.push_back(std::move(p));
    }
}

void MMotionPlayer::RegisterParameter(PSBValue list) {
    FetchParameterList(list);
    AppendParameterTarget();
}

void MMotionPlayer::AppendParameterTarget() {
    for (MMotionPlayer* p = this; p; p = p->parent)
        for (Parameter& parameter : parameters)
            p->parameterTargets.emplace(parameter.id, &parameter);
}

void MMotionPlayer::RemoveParameterTarget() {
    for (MMotionPlayer* p = this; p; p = p->parent) {
        for (Parameter& parameter : parameters) {
            auto range = p->parameterTargets.equal_range(parameter.id);
            for (auto it = range.first; it != range.second; ++it) {
                if (it->second == &parameter) {
                    p->parameterTargets.erase(it);
                    break;
                }
            }
        }
    }
}

void MMotionPlayer::ClearParameterList() {
    parameters.clear();
}

void MMotionPlayer::ReleaseParameter() {
    RemoveParameterTarget();
    ClearParameterList();
}

MMotionPlayer::Parameter* MMotionPlayer::FindParameter(PSBValue index) {
    if (index.type() == PSB_TYPE_NONE)
        return nullptr;
    int i = index.asInt();
    if (i < 0 || static_cast<unsigned>(i) >= parameters.size())
        return nullptr;
    return &parameters[static_cast<unsigned>(i)];
}

void MMotionPlayer::SetVariableValue(Parameter* p, float v, unsigned flags) {
    p->changeFlags = flags;
    if (p->rangeBegin == p->rangeEnd || p->division <= 0) {
        p->frameTime = 0;
        return;
    }
    if (p->discretization)
        v = static_cast<float>(static_cast<long long>(v));
    float lo = p->rangeBegin < p->rangeEnd ? p->rangeBegin : p->rangeEnd;
    float hi = p->rangeBegin < p->rangeEnd ? p->rangeEnd : p->rangeBegin;
    v = v < lo ? lo : (v > hi ? hi : v);
    p->frameTime = p->division * (v - p->rangeBegin) / (p->rangeEnd - p->rangeBegin);
}

float MMotionPlayer::InitialVariable(const motion::string& name) const {
    auto it = variableValues.find(name);
    return it != variableValues.end() ? it->second : 0.0f;
}
