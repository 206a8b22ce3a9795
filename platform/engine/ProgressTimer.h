#pragma once
// Shows part of a sprite as a bar. The shown part is the percentage of the sprite along the
// axes the change rate names (a rate of 1 on x and 0 on y grows and shrinks in width only),
// kept against the midpoint: a midpoint of (0, 0) keeps the left (and bottom) edge, (1, 1) the
// right (and top) edge, (0.5, 0.5) the centre.

#include "engine/Node.h"
#include "engine/QuadCommand.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { BAR };

    // Null for a null sprite. Starts at 0 %.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }

    // Clamped to 0 … 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    // The shown part as fractions of the sprite's picture (x, y from its bottom-left corner).
    Rect getShownFraction() const;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;
    bool initWithSprite(Sprite* sprite);

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::BAR;
    float percentage_ = 0.0f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    V3F_C4B_T2F_Quad quad_;
    QuadCommand command_;
};

} // namespace engine
