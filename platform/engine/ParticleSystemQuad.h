#pragma once
// The usual name of the drawing particle system: every particle is one textured quad.

#include "engine/ParticleSystem.h"

namespace engine {

class ParticleSystemQuad : public ParticleSystem {
public:
    // Null when the file is missing or is not a property list with particles.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(int numberOfParticles);

protected:
    ParticleSystemQuad() = default;
};

} // namespace engine
