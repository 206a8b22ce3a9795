#include "motion/MMotionPlayer.h"

#include <cstring>

void MMotionPlayer::Show() {
    if (!layers[0].userParam.shown) {
        ModifyRoot();
        layers[0].userParam.shown = true;
    }
}

void MMotionPlayer::Hide() {
    if (layers[0].userParam.shown) {
        ModifyRoot();
        layers[0].userParam.shown = false;
    }
}

void MMotionPlayer::SetIndependentLayerInherit(bool independent) {
    if (independent != independentLayerInherit) {
        ModifyRoot();
        independentLayerInherit = independent;
    }
}

void MMotionPlayer::SetTickCount(float t) {
    tickCount = t > 0 ? t : 0;
    currentTime = tickCount < lastTime ? tickCount : lastTime;
    tickHeld = true;
    cueRequested = true;
}

void MMotionPlayer::SetColorFilter(m_color_filter_t filter, unsigned param) {
    colorFilter = filter;
    colorFilterParam = param;
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (MMotionPlayer* child : children)
        child->SetColorFilter(filter, param);
}

void MMotionPlayer::GetColorFilter(m_color_filter_t* filter, unsigned* param) const {
    *filter = colorFilter;
    *param = colorFilterParam;
}

void MMotionPlayer::SetEmissiveColor(unsigned color) {
    emissiveColor = color;
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (MMotionPlayer* child : children)
        child->SetEmissiveColor(color);
}

void MMotionPlayer::SetAmbientFactor(float factor) {
    ambientFactor = factor;
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (MMotionPlayer* child : children)
        child->SetAmbientFactor(factor);
}

void MMotionPlayer::SetPriority(float p) {
    priority = p;
    motion::vector<MMotionPlayer*> children;
    GetChildMotionList(children);
    for (MMotionPlayer* child : children)
        child->SetPriority(p);
}

void MMotionPlayer::GetChildMotionList(motion::vector<MMotionPlayer*>& out) const {
    for (unsigned id : motionLayers)
        if (MMotionPlayer* child = layers[id].childPlayer())
            out.push_back(child);
    for (unsigned id : particleLayers)
        if (auto* particles = layers[id].particlePlayers())
            out.insert(out.end(), particles->begin(), particles->end());
}

MMotionPlayer::LayerInfo* MMotionPlayer::FindLayer(const char* label) {
    PSBValue position;
    if (!layerIndexMap.findMember(label, &position))
        return nullptr;
    int p = position.asInt();
    // A map that disagrees with the tree must not reach past it.
    if (p < 0 || static_cast<unsigned>(p) + 1 >= layerCount)
        return nullptr;
    return &layers[static_cast<unsigned>(p) + 1];
}
