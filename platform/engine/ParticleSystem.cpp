#include "engine/ParticleSystem.h"

#include "engine/PremultipliedAlpha.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

#include "system/System.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

float radians(float degrees) {
    return degrees * kPi / 180.0f;
}

uint8_t channel(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color4F clampColor(const Color4F& c) {
    return Color4F(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                   std::clamp(c.a, 0.0f, 1.0f));
}
} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->initWithFile(plistFile)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int numberOfParticles) {
    auto* system = new (std::nothrow) ParticleSystem();
    if (system && system->initWithTotalParticles(numberOfParticles)) {
        system->autorelease();
        return system;
    }
    delete system;
    return nullptr;
}

ParticleSystem::~ParticleSystem() {
    if (texture_)
        texture_->release();
}

bool ParticleSystem::initWithTotalParticles(int numberOfParticles) {
    if (!Node::init())
        return false;
    setTotalParticles(numberOfParticles);
    particles_.clear();
    active_ = true;
    elapsed_ = 0.0;
    emitCounter_ = 0.0;
    blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    positionType_ = PositionType::FREE;
    random_.seed(sys::timeSeed());
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTotalParticles(int count) {
    totalParticles_ = std::clamp(count, 0, MAX_TOTAL_PARTICLES);
    if (particles_.size() > static_cast<size_t>(totalParticles_))
        particles_.resize(static_cast<size_t>(totalParticles_));
    particles_.reserve(static_cast<size_t>(totalParticles_));
}

void ParticleSystem::setTexture(Texture2D* texture) {
    setRetained(texture_, texture);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0.0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0;
    emitCounter_ = 0.0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // A cleanup while out of the scene may have stopped the update.
    scheduleUpdate();
}

float ParticleSystem::random11() {
    return static_cast<float>(
        static_cast<double>(random_()) / static_cast<double>(std::mt19937::max()) * 2.0 - 1.0);
}

void ParticleSystem::addParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * random11());
    p.pos = Vec2(posVar_.x * random11(), posVar_.y * random11());
    switch (positionType_) {
    case PositionType::FREE:
        p.startPos = convertToWorldSpace(Vec2::ZERO);
        break;
    case PositionType::RELATIVE:
        p.startPos = getPosition();
        break;
    case PositionType::GROUPED:
        break;
    }

    const Color4F start = clampColor(Color4F(
        startColor_.r + startColorVar_.r * random11(), startColor_.g + startColorVar_.g * random11(),
        startColor_.b + startColorVar_.b * random11(), startColor_.a + startColorVar_.a * random11()));
    const Color4F end = clampColor(
        Color4F(endColor_.r + endColorVar_.r * random11(), endColor_.g + endColorVar_.g * random11(),
                endColor_.b + endColorVar_.b * random11(), endColor_.a + endColorVar_.a * random11()));
    // A particle with no life is dropped at its first step; nothing is divided by its life.
    const float life = p.timeToLive > 0.0f ? p.timeToLive : 1.0f;
    p.color = start;
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * random11());
    if (endSize_ != START_SIZE_EQUAL_TO_END_SIZE) {
        const float endSize = std::max(0.0f, endSize_ + endSizeVar_ * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = startSpin_ + startSpinVar_ * random11();
    p.deltaRotation = (endSpin_ + endSpinVar_ * random11() - p.rotation) / life;

    const float a = radians(angle_ + angleVar_ * random11());
    if (mode_ == Mode::GRAVITY) {
        const float speed = speed_ + speedVar_ * random11();
        p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
        p.radialAccel = radialAccel_ + radialAccelVar_ * random11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * random11();
        if (rotationIsDir_)
            p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / kPi;
    } else {
        p.radius = startRadius_ + startRadiusVar_ * random11();
        if (endRadius_ != START_RADIUS_EQUAL_TO_END_RADIUS)
            p.deltaRadius = (endRadius_ + endRadiusVar_ * random11() - p.radius) / life;
        p.angle = a;
        p.degreesPerSecond = radians(rotatePerSecond_ + rotatePerSecondVar_ * random11());
    }
    particles_.push_back(p);
}

void ParticleSystem::stepParticle(Particle& p, float dt) {
    if (mode_ == Mode::GRAVITY) {
        // Radial acceleration points away from the source, tangential across it.
        Vec2 radial;
        const float distance = p.pos.length();
        if (distance > 0.0f)
            radial = p.pos / distance;
        const Vec2 tangential(-radial.y, radial.x);
        p.dir += (radial * p.radialAccel + tangential * p.tangentialAccel + gravity_) * dt;
        p.pos += p.dir * dt;
        if (rotationIsDir_)
            p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / kPi;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    if (!rotationIsDir_ || mode_ != Mode::GRAVITY)
        p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    // Living particles age first; the ones emitted this frame start with their whole life.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.0f) {
            stepParticle(p, dt);
            ++i;
        } else {
            p = particles_.back();
            particles_.pop_back();
        }
    }

    if (active_) {
        if (emissionRate_ > 0.0f) {
            const double interval = 1.0 / emissionRate_;
            if (!isFull())
                emitCounter_ += dt;
            while (!isFull() && emitCounter_ + 1e-9 >= interval) {
                addParticle();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        if (duration_ >= 0.0f && elapsed_ > duration_ + 1e-6)
            stopSystem();
    }

    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) {
        unscheduleUpdate();
        // Kept alive until the end of the frame: the parent may hold the last reference.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || particles_.empty())
        return;
    // Where the sources of FREE and RELATIVE particles are now, in this node's space.
    Mat4 worldToNode = getWorldToNodeTransform();
    Mat4 parentToNode;
    if (!getNodeToParentTransform().inverse(&parentToNode))
        parentToNode = Mat4::IDENTITY;

    quads_.resize(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        Vec2 centre = p.pos;
        if (positionType_ == PositionType::FREE)
            centre += worldToNode.transformPoint(p.startPos);
        else if (positionType_ == PositionType::RELATIVE)
            centre += parentToNode.transformPoint(p.startPos);
        const float half = p.size * 0.5f;
        const float r = -radians(p.rotation);
        const float c = std::cos(r), s = std::sin(r);
        auto corner = [&](float dx, float dy, float u, float v) {
            V3F_C4B_T2F out;
            out.x = centre.x + dx * c - dy * s;
            out.y = centre.y + dx * s + dy * c;
            out.u = u;
            out.v = v;
            return out;
        };
        V3F_C4B_T2F_Quad& q = quads_[i];
        q.tl = corner(-half, half, 0.0f, 0.0f);
        q.bl = corner(-half, -half, 0.0f, 1.0f);
        q.tr = corner(half, half, 1.0f, 0.0f);
        q.br = corner(half, -half, 1.0f, 1.0f);
        const Color3B& tint = getDisplayedColor();
        setQuadColor(&q, 1,
                     Color3B(channel(p.color.r * tint.r / 255.0f), channel(p.color.g * tint.g / 255.0f),
                             channel(p.color.b * tint.b / 255.0f)),
                     channel(p.color.a * getDisplayedOpacity() / 255.0f));
    }
    command_.init(getGlobalZOrder(), texture_ ? texture_->getName() : 0, blend_, quads_.data(), quads_.size(),
                  transform);
    renderer->addCommand(&command_);
}

} // namespace engine
