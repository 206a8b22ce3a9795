/*
 * Records where the node has been and draws a strip of quads through those points. update ages the
 * points, drops the expired ones and adds the current position; draw turns what is left into quads
 * and hands the renderer one command. Points are stored oldest first, which both the distance test
 * and the texture coordinates rely on.
 */
#include "engine/MotionStreak.h"

#include "engine/PremultipliedAlpha.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   const std::string& path) {
    return create(fade, minSeg, stroke, color, TextureCache::getInstance()->addImage(path));
}

MotionStreak* MotionStreak::create(float fade, float minSeg, float stroke, const Color3B& color,
                                   Texture2D* texture) {
    auto* streak = new (std::nothrow) MotionStreak();
    if (streak && streak->initWithFade(fade, minSeg, stroke, color, texture)) {
        streak->autorelease();
        return streak;
    }
    delete streak;
    return nullptr;
}

bool MotionStreak::initWithFade(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture) {
    if (!Node::init())
        return false;
    // Negative values count as zero. With a fade of zero each update drops the old points and adds
    // one, so draw never has the two it needs.
    fade_ = std::max(0.0f, fade);
    minSeg_ = std::max(0.0f, minSeg);
    stroke_ = std::max(0.0f, stroke);
    blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    setColor(color);
    setTexture(texture);
    scheduleUpdate();
    return true;
}

MotionStreak::~MotionStreak() {
    if (texture_)
        texture_->release();
}

void MotionStreak::setTexture(Texture2D* texture) {
    setRetained(texture_, texture);
}

void MotionStreak::reset() {
    points_.clear();
}

void MotionStreak::onEnter() {
    // The base call sets running_, so the update scheduled after it starts unpaused.
    Node::onEnter();
    // The update may have been stopped by a cleanup while the streak was out of the scene.
    scheduleUpdate();
}

void MotionStreak::update(float dt) {
    for (Point& p : points_)
        p.age += dt;
    // Aging comes before the new point is added, so a fresh point starts at age zero. The small
    // margin lets a point expire despite rounding in the summed frame times.
    points_.erase(std::remove_if(points_.begin(), points_.end(),
                                 [this](const Point& p) { return p.age >= fade_ - 1e-6f; }),
                  points_.end());
    const Vec2& here = getPosition();
    // The lower bound of 0.001 keeps a resting node from adding a point every frame when the
    // minimum segment is zero.
    if (points_.empty() || points_.back().position.distance(here) >= std::max(minSeg_, 1e-3f))
        points_.push_back(Point{here, 0.0f});
}

void MotionStreak::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || points_.size() < 2)
        return;
    // The points are in the parent's space: undo this node's own transform.
    Mat4 toNode;
    // A transform without an inverse, such as a scale of zero, draws nothing.
    if (!getNodeToParentTransform().inverse(&toNode))
        return;
    const Mat4 parentSpace = transform * toNode;

    // Each point gets two vertices, half a stroke to either side across the ribbon's direction
    // there (the mean of the segments that meet at it).
    const size_t n = points_.size();
    std::vector<Vec2> left(n), right(n);
    for (size_t i = 0; i < n; ++i) {
        // An end point has one neighbour and stands in for the other. For points (0,0), (10,0),
        // (10,10) the middle direction is (0.707, 0.707), and a stroke of 4 moves its vertices by
        // (-1.414, 1.414) and back.
        const Vec2 prev = points_[i > 0 ? i - 1 : i].position;
        const Vec2 next = points_[i + 1 < n ? i + 1 : i].position;
        Vec2 dir = next - prev;
        const float len = dir.length();
        // Neighbours at the same place, as after a move out and back, give no direction, so the x
        // axis is used instead of dividing by zero.
        dir = len > 0.0f ? dir / len : Vec2(1, 0);
        const Vec2 across(-dir.y * stroke_ * 0.5f, dir.x * stroke_ * 0.5f);
        left[i] = points_[i].position + across;
        right[i] = points_[i].position - across;
    }
    const Color3B& c = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    auto vertex = [&](const Vec2& p, size_t i, float u) {
        V3F_C4B_T2F v;
        v.x = p.x;
        v.y = p.y;
        // Runs from 1 for a new point to 0 at the fade time: age 0.5 of 2 seconds gives 0.75, or
        // alpha 191 at full opacity.
        const float life = fade_ > 0.0f ? 1.0f - points_[i].age / fade_ : 0.0f;
        const Color4B colour = premultipliedColor(
            c, static_cast<uint8_t>(std::clamp(life, 0.0f, 1.0f) * opacity * 255.0f + 0.5f));
        v.r = colour.r;
        v.g = colour.g;
        v.b = colour.b;
        v.a = colour.a;
        v.u = u;
        // Runs from 0 at the oldest point to 1 at the newest; n is at least 2 here, so the divisor
        // is not zero.
        v.v = static_cast<float>(i) / static_cast<float>(n - 1);
        return v;
    };
    quads_.resize(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        V3F_C4B_T2F_Quad& q = quads_[i];
        // Neighbouring quads compute their shared edge from the same point, so the ribbon has no
        // gaps.
        q.bl = vertex(right[i], i, 1.0f);
        q.tl = vertex(left[i], i, 0.0f);
        q.br = vertex(right[i + 1], i + 1, 1.0f);
        q.tr = vertex(left[i + 1], i + 1, 0.0f);
    }
    // The quads and the command are members because the renderer is given pointers to them, which
    // must outlive this call.
    command_.init(getGlobalZOrder(), texture_ ? texture_->getName() : 0, blend_, quads_.data(), quads_.size(),
                  parentSpace);
    renderer->addCommand(&command_);
}

} // namespace engine
