#pragma once
// A ribbon that trails the node's position: every frame in which the node has moved at least
// the minimum segment from the last point adds a point; each point fades out over the fade
// time and is then dropped. The ribbon is the stroke width wide, drawn in the node's colour
// over its texture (or plain when it has none). The points live in the parent's space, so
// moving the node leaves the ribbon behind it.

#include "engine/Node.h"
#include "engine/QuadCommand.h"

#include <string>
#include <vector>

namespace engine {

class Texture2D;

class MotionStreak : public Node {
public:
    // A missing image file gives a plain ribbon.
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                const std::string& path);
    static MotionStreak* create(float fade, float minSeg, float stroke, const Color3B& color,
                                Texture2D* texture);
    ~MotionStreak() override;

    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    void tintWithColor(const Color3B& color) { setColor(color); }
    // Drops every point.
    void reset();

    float getFadeTime() const { return fade_; }
    float getMinSeg() const { return minSeg_; }
    float getStroke() const { return stroke_; }
    void setStroke(float stroke) { stroke_ = stroke; }

    struct Point {
        Vec2 position; // in the parent's space
        float age = 0.0f;
    };
    const std::vector<Point>& getPoints() const { return points_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    MotionStreak() = default;
    bool initWithFade(float fade, float minSeg, float stroke, const Color3B& color, Texture2D* texture);

private:
    float fade_ = 0.0f;
    float minSeg_ = 0.0f;
    float stroke_ = 0.0f;
    Texture2D* texture_ = nullptr;
    BlendFunc blend_;
    std::vector<Point> points_;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    QuadCommand command_;
};

} // namespace engine
