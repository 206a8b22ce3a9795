/*
 * Builds autoreleased quad particle systems from a property list or a capacity, with one shared
 * helper that deletes the object and returns null when initialising fails.
 */
#include "engine/ParticleSystemQuad.h"

#include <new>

namespace engine {

namespace {
template <typename F> ParticleSystemQuad* make(F init) {
    // The constructor is protected, so a local subclass is what makes the object constructible
    // here.
    struct Made : ParticleSystemQuad {};
    ParticleSystemQuad* system = new (std::nothrow) Made();
    if (system && init(system)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}
} // namespace

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return make([&](ParticleSystemQuad* s) { return s->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int numberOfParticles) {
    return make([&](ParticleSystemQuad* s) { return s->initWithTotalParticles(numberOfParticles); });
}

} // namespace engine
