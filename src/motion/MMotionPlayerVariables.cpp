/*
 * Stores variables by name and turns their values into frame times on the parameters of this
 * player and its descendants. Parameters are registered with their own player and its ancestors,
 * so an update at one player reaches those below it. A plain name is kept in variableValues, while
 * a name with a path is kept in variableScopes and sent to the players held by matching layers.
 * Players that load parameters later pick up stored values through InitialVariable. The rest reads
 * variable frames and handles path strings.
 */
#include "motion/MMotionPlayer.h"

#include <algorithm>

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
        // Starting from the stored value lets a player created after a SetVariable call still pick
        // up that value.
        SetVariableValue(&p, InitialVariable(p.id), 0);
        parameters.push_back(std::move(p));
    }
}

// The registered targets are pointers into parameters, so they are added only after the list has
// been filled. Growing the vector again while they are registered could leave them dangling; call
// ReleaseParameter before loading another list.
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
                // Matches by address, because other players may have registered parameters under
                // the same id. The loop must stop after the erase, which invalidates the iterator.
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

// The order matters: removal needs the ids and addresses of the parameters, and the parent chain
// must still be intact.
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

// Maps the range onto 0 to division, clamping values outside it. Reversed ranges work too: from 10
// to -10 with division 20, the value 5 gives 20 * (5 - 10) / -20 = 5. An empty range or a division
// of 0 or less gives 0, which avoids dividing by zero.
void MMotionPlayer::SetVariableValue(Parameter* p, float v, unsigned flags) {
    p->changeFlags = flags;
    if (p->rangeBegin == p->rangeEnd || p->division <= 0) {
        p->frameTime = 0;
        return;
    }
    // The cast cuts toward zero, so 2.7 becomes 2 and -2.7 becomes -2.
    if (p->discretization)
        v = static_cast<float>(static_cast<long long>(v));
    float lo = p->rangeBegin < p->rangeEnd ? p->rangeBegin : p->rangeEnd;
    float hi = p->rangeBegin < p->rangeEnd ? p->rangeEnd : p->rangeBegin;
    v = v < lo ? lo : (v > hi ? hi : v);
    p->frameTime = p->division * (v - p->rangeBegin) / (p->rangeEnd - p->rangeBegin);
}

namespace {

bool endsWith(const motion::string& text, const motion::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool holdsPlayer(const MMotionPlayer::LayerInfo* layer, const MMotionPlayer* player) {
    if (layer->childPlayer() == player)
        return true;
    if (auto* particles = layer->particlePlayers())
        for (const MMotionPlayer* p : *particles)
            if (p == player)
                return true;
    return false;
}

motion::string trimmed(const motion::string& text) {
    size_t begin = text.find_first_not_of(' ');
    if (begin == motion::string::npos)
        return motion::string();
    size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

} // namespace

// Climbs from this player to the root and returns the nearest stored value, or 0. At each level a
// plain value comes first, then a scope of the parent whose targets hold the player just visited.
// The "::" in the tail makes "eye" match "face::eye" but not "face::bigeye".
float MMotionPlayer::InitialVariable(const motion::string& name) const {
    motion::string tail("::");
    tail += name;
    for (const MMotionPlayer* p = this;; p = p->parent) {
        auto it = p->variableValues.find(name);
        if (it != p->variableValues.end())
            return it->second;
        if (!p->parent)
            return 0;
        for (const auto& entry : p->parent->variableScopes) {
            if (!endsWith(entry.first, tail))
                continue;
            for (const LayerInfo* target : entry.second.targets)
                if (holdsPlayer(target, p))
                    return entry.second.value;
        }
    }
}

// Splits at the last "::", or at the last slash if there is none, so "a/b::x" and "a/b/x" both
// give prefix "a/b" and name "x". On false, the outputs are untouched.
bool MMotionPlayer::ParseVariablePath(const motion::string& path, motion::string* name,
                                      motion::string* prefix) {
    size_t at = path.rfind("::");
    size_t skip = 2;
    if (at == motion::string::npos) {
        at = path.rfind('/');
        skip = 1;
    }
    if (at == motion::string::npos)
        return false;
    *prefix = path.substr(0, at);
    *name = path.substr(at + skip);
    return true;
}

void MMotionPlayer::UpdateVariable(const motion::string& name, float value, unsigned flags) {
    auto range = parameterTargets.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        SetVariableValue(it->second, value, flags);
}

void MMotionPlayer::SetVariable(const std::string& name, float value, unsigned flags) {
    // Listeners get the address of value before it is stored, so what it holds after these calls
    // is what takes effect.
    for (size_t i = 0; i < owner->listeners.size(); ++i)
        owner->listeners[i]->OnSetVariable(owner, name.c_str(), &value);
    motion::string full(name.c_str()), var, prefix;
    if (!ParseVariablePath(full, &var, &prefix)) {
        variableValues[full] = value;
        UpdateVariable(full, value, flags);
        return;
    }
    motion::string key = prefix + "::" + var;
    auto it = variableScopes.find(key);
    if (it == variableScopes.end()) {
        VariableScope scope;
        scope.path = split(prefix, motion::string("/"));
        it = variableScopes.emplace(key, std::move(scope)).first;
    }
    VariableScope& scope = it->second;
    // The value is kept even if no layer matches now, so that InitialVariable can find it later.
    scope.value = value;
    EnumerateVariableScopeTarget(&scope);
    for (LayerInfo* target : scope.targets) {
        if (MMotionPlayer* child = target->childPlayer())
            child->UpdateVariable(var, value, flags);
        else if (auto* particles = target->particlePlayers())
            for (MMotionPlayer* p : *particles)
                p->UpdateVariable(var, value, flags);
    }
}

float MMotionPlayer::Variable(const std::string& name) const {
    motion::string full(name.c_str()), var, prefix;
    if (ParseVariablePath(full, &var, &prefix)) {
        auto it = variableScopes.find(prefix + "::" + var);
        return it != variableScopes.end() ? it->second.value : 0.0f;
    }
    auto it = variableValues.find(full);
    return it != variableValues.end() ? it->second : 0.0f;
}

// Rebuilds the target list only while refresh is non-zero, then clears that mark. targets holds
// pointers into layers, so refresh must be raised again when the layers are rebuilt.
void MMotionPlayer::EnumerateVariableScopeTarget(VariableScope* scope) {
    if (scope->refresh == 0.0f)
        return;
    scope->refresh = 0.0f;
    scope->targets.clear();
    // An empty path ("::x") is matched by every chain: it names every motion and particle layer.
    const size_t depth = scope->path.size();
    motion::vector<const char*> chain;
    chain.reserve(depth + 1);
    for (unsigned i = 1; i < layerCount; ++i) {
        if (layers[i].type != layer_motion && layers[i].type != layer_particle)
            continue;
        chain.clear();
        // Walks up from the layer with a window of depth labels, dropping the lowest as a new one
        // enters on top. For path a/b and layers a, b, c from the top down, c sees [c], [b, c],
        // then [a, b] and matches. The walk ends before layer 0, whose label takes no part.
        for (unsigned c = i;;) {
            chain.insert(chain.begin(), layers[c].label);
            if (chain.size() > depth)
                chain.pop_back();
            if (chain.size() == depth) {
                bool equal = true;
                for (size_t k = 0; k < depth && equal; ++k)
                    equal = scope->path[k] == chain[k];
                if (equal) {
                    scope->targets.push_back(&layers[i]);
                    break;
                }
            }
            c = layers[c].parentIndex;
            if (c == 0 || c >= layers.size())
                break;
        }
    }
}

// Starts with min above max so that the first range found replaces both. The result is false if no
// parameter has the name or its range has zero width.
bool MMotionPlayer::GetVariableRange(const std::string& name, float* min, float* max) const {
    *min = 3.4028235e38f;
    *max = -3.4028235e38f;
    CalcVariableRange(motion::string(name.c_str()), min, max);
    return *min < *max;
}

// Only widens the limits it is given, so the caller must seed them. A range of 0 to 10 here and 5
// to -5 in a child give -5 to 10.
void MMotionPlayer::CalcVariableRange(const motion::string& name, float* min, float* max) const {
    for (const Parameter& p : parameters) {
        if (p.id != name)
            continue;
        *min = std::min(*min, std::min(p.rangeBegin, p.rangeEnd));
        *max = std::max(*max, std::max(p.rangeBegin, p.rangeEnd));
    }
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (const MMotionPlayer* child : children)
        child->CalcVariableRange(name, min, max);
}

void MMotionPlayer::FetchVariableFrameInfoHead(VariableFrameInfo* frame, PSBValue list, unsigned index) {
    frame->index = index;
    frame->time = list[index]["time"].asFloat();
    frame->fetched = false;
}

// Needs the index set by the head step and the same list. Type 0 marks the frame empty and leaves
// value, interval and easing as they were, so check empty before reading them.
void MMotionPlayer::FetchVariableFrameInfoBody(VariableFrameInfo* frame, PSBValue list) {
    frame->fetched = true;
    PSBValue element = list[frame->index];
    int type = element["type"].asInt();
    if (type == 0) {
        frame->empty = true;
        frame->tween = false;
        return;
    }
    frame->empty = false;
    frame->tween = type == 3;
    PSBValue content = element["content"];
    frame->interval = static_cast<unsigned>(content["interval"].asInt());
    frame->value = content["value"].asFloat();
    frame->easing = EasingRef(content["easing"], owner->easingCache);
}

void MMotionPlayer::FetchVariableFrameInfo(VariableFrameInfo* frame, PSBValue list, unsigned index) {
    FetchVariableFrameInfoHead(frame, list, index);
    FetchVariableFrameInfoBody(frame, list);
}

// Inner empty parts are kept but a trailing one is dropped: "a//b" gives "a", "", "b", and "a/"
// gives only "a". Spaces before a delimiter stay, so "a / b" gives "a " and "b". An empty
// delimiter returns the text whole and untrimmed.
motion::vector<motion::string> MMotionPlayer::split(const motion::string& text,
                                                    const motion::string& delimiter) {
    motion::vector<motion::string> out;
    if (delimiter.empty()) {
        out.push_back(text);
        return out;
    }
    motion::string rest = trimmed(text);
    size_t at;
    while (!rest.empty() && (at = rest.find(delimiter)) != motion::string::npos) {
        out.push_back(rest.substr(0, at));
        rest = trimmed(rest.substr(at + delimiter.size()));
    }
    if (!rest.empty())
        out.push_back(rest);
    return out;
}

motion::string MMotionPlayer::join(const motion::vector<motion::string>& parts,
                                   const motion::string& separator) {
    motion::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += separator;
        out += parts[i];
    }
    return out;
}
