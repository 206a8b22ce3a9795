#pragma once
// A textured quad: a whole image, a rectangle of it or a sprite frame (trimmed and rotated
// frames included), or a blank rectangle of the sprite's colour. Its vertex colour is the
// displayed colour × displayed opacity, premultiplied like the textures (PremultipliedAlpha.h).

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // Blank: no texture and an empty rectangle; setTextureRect gives it a size.
    static Sprite* create();
    // Null when the image file is missing or unreadable.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the sprite-frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    Texture2D* getTexture() const { return texture_; }
    // Keeps the rectangle; a null texture makes the sprite a blank rectangle.
    void setTexture(Texture2D* texture);
    // The rectangle of the texture shown; the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    void setSpriteFrame(SpriteFrame* frame);
    // Unchanged when the cache has no frame of that name.
    void setSpriteFrame(const std::string& name);
    // A new frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    const V3F_C4B_T2F_Quad& getQuad() const { return quad_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite() = default;
    void updateColor() override;
    void setVertexRect(const Rect& rect) { rect_ = rect; }
    void updateVertices();
    void updateTexCoords();

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rectRotated_ = false;
    // Centre of the trimmed rectangle relative to the untrimmed centre, as the frame gives it.
    Vec2 unflippedOffset_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_;
    V3F_C4B_T2F_Quad quad_;
    QuadCommand command_;
};

} // namespace engine
