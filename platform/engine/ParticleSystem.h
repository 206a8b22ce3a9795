#pragma once
// A particle emitter read from a particle property list (the common particle-designer keys):
// it emits at its emission rate for its duration (or for ever), each particle lives its life
// and moves in gravity mode (speed along an angle, gravity, radial and tangential
// acceleration) or radius mode (turning about the source while its radius changes), its
// colour, size and spin running from start to end values. The node's position is the source;
// a file's source position is the position until the caller sets one. Particles are drawn as
// textured squares of their size in their colour, with the file's blend function.
//
// stopSystem() ends the emission (living particles finish their life); resetSystem() drops the
// particles and starts over. With auto-remove set, a stopped system whose last particle died
// removes itself from its parent.

#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/Value.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class Mode { GRAVITY, RADIUS };
    // Where living particles are kept: FREE in the world (moving the emitter leaves them
    // behind), RELATIVE in the parent's space, GROUPED with the emitter.
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float DURATION_INFINITY = -1.0f;
    // An end size (or end radius) of this value keeps the start value.
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1.0f;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1.0f;
    // Files asking for more particles than this get this many.
    static constexpr int MAX_TOTAL_PARTICLES = 20000;

    // Null when the file is missing or is not a property list with particles; either, and a
    // texture file that is not there, is reported as a missing asset.
    static ParticleSystem* create(const std::string& plistFile);
    // An emitter of plain squares with the given capacity, set up by the caller.
    static ParticleSystem* createWithTotalParticles(int numberOfParticles);
    ~ParticleSystem() override;

    bool initWithFile(const std::string& plistFile);
    // `dirname` (with a trailing separator, or empty) is where the texture file is looked for
    // first.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& dirname);
    bool initWithTotalParticles(int numberOfParticles);

    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    bool isFull() const { return particles_.size() >= static_cast<size_t>(totalParticles_); }
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    int getParticleCount() const { return static_cast<int>(particles_.size()); }

    // --- emission ---
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getEmissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond > 0.0f ? perSecond : 0.0f; }
    int getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(int count);
    Mode getEmitterMode() const { return mode_; }
    void setEmitterMode(Mode mode) { mode_ = mode; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    const Vec2& getPosVar() const { return posVar_; }
    void setPosVar(const Vec2& variance) { posVar_ = variance; }

    // --- each particle ---
    float getLife() const { return life_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    float getAngle() const { return angle_; }
    void setAngle(float degrees) { angle_ = degrees; }
    float getAngleVar() const { return angleVar_; }
    void setAngleVar(float degrees) { angleVar_ = degrees; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getSpeedVar() const { return speedVar_; }
    void setSpeedVar(float speed) { speedVar_ = speed; }
    const Vec2& getGravity() const { return gravity_; }
    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    float getStartSize() const { return startSize_; }
    void setStartSize(float size) { startSize_ = size; }
    float getStartSizeVar() const { return startSizeVar_; }
    void setStartSizeVar(float size) { startSizeVar_ = size; }
    float getEndSize() const { return endSize_; }
    void setEndSize(float size) { endSize_ = size; }
    float getEndSizeVar() const { return endSizeVar_; }
    void setEndSizeVar(float size) { endSizeVar_ = size; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColor(const Color4F& color) { startColor_ = color; }
    const Color4F& getStartColorVar() const { return startColorVar_; }
    void setStartColorVar(const Color4F& color) { startColorVar_ = color; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColor(const Color4F& color) { endColor_ = color; }
    const Color4F& getEndColorVar() const { return endColorVar_; }
    void setEndColorVar(const Color4F& color) { endColorVar_ = color; }

    // --- drawing ---
    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    struct Particle {
        Vec2 pos;      // from the source, in the emitter's space
        Vec2 startPos; // the source when it was emitted (world or parent space by position type)
        Color4F color;
        Color4F deltaColor;
        float size = 0.0f;
        float deltaSize = 0.0f;
        float rotation = 0.0f;
        float deltaRotation = 0.0f;
        float timeToLive = 0.0f;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0.0f;
        float tangentialAccel = 0.0f;
        // radius mode
        float angle = 0.0f;
        float degreesPerSecond = 0.0f;
        float radius = 0.0f;
        float deltaRadius = 0.0f;
    };
    const std::vector<Particle>& getParticles() const { return particles_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ParticleSystem() = default;

private:
    float random11();
    void addParticle();
    void stepParticle(Particle& p, float dt);
    bool initFromDictionary(const ValueMap& dictionary, const std::string& dirname,
                            const std::string& plistFile);
    void loadTexture(const ValueMap& dictionary, const std::string& dirname, const std::string& plistFile);

    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float duration_ = DURATION_INFINITY;
    double elapsed_ = 0.0;
    double emitCounter_ = 0.0;
    float emissionRate_ = 0.0f;
    int totalParticles_ = 0;
    Mode mode_ = Mode::GRAVITY;
    PositionType positionType_ = PositionType::FREE;
    Vec2 posVar_;

    float life_ = 0.0f, lifeVar_ = 0.0f;
    float angle_ = 0.0f, angleVar_ = 0.0f;
    float startSize_ = 0.0f, startSizeVar_ = 0.0f, endSize_ = 0.0f, endSizeVar_ = 0.0f;
    float startSpin_ = 0.0f, startSpinVar_ = 0.0f, endSpin_ = 0.0f, endSpinVar_ = 0.0f;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    // gravity mode
    Vec2 gravity_;
    float speed_ = 0.0f, speedVar_ = 0.0f;
    float radialAccel_ = 0.0f, radialAccelVar_ = 0.0f;
    float tangentialAccel_ = 0.0f, tangentialAccelVar_ = 0.0f;
    bool rotationIsDir_ = false;
    // radius mode
    float startRadius_ = 0.0f, startRadiusVar_ = 0.0f, endRadius_ = 0.0f, endRadiusVar_ = 0.0f;
    float rotatePerSecond_ = 0.0f, rotatePerSecondVar_ = 0.0f;

    Texture2D* texture_ = nullptr;
    BlendFunc blend_;
    std::mt19937 random_;
    std::vector<Particle> particles_;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    QuadCommand command_;
};

} // namespace engine
