#include "motion/MMotionPlayer.h"

namespace {

template <class Map> void releaseCache(Map*& cache) {
    if (cache && --cache->refCount == 0)
        delete cache;
    cache = nullptr;
}

} // namespace

MMotionPlayer::~MMotionPlayer() {
    ReleaseParameter();
    ClearJoin();
    ClearVariableTree();
    ClearLayerTree();
    // The root's frame records are never filled, so no entity of the caches is still held.
    releaseCache(factorCache);
    releaseCache(easingCache);
    releaseCache(bezierPathCache);
}

void MMotionPlayer::ClearJoin() {
    for (auto& entry : joinLayers)
        entry.second.clear();
    joinLayers.clear();
    joinVariables.clear();
}

void MMotionPlayer::JoinFrameInfo::clear() {
    delete savedChild;
    savedChild = nullptr;
    savedParticleValues.clear();
    for (MMotionPlayer* p : savedParticles)
        delete p;
    savedParticles.clear();
}
