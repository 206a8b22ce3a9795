#pragma once
// A rectangle of a texture, in texture pixels, with what trimming removed: the untrimmed size
// and the offset of the trimmed rectangle's centre from the untrimmed centre (y up). A rotated
// frame is stored turned 90 degrees clockwise in the texture. A frame without a texture is a
// blank rectangle of its size (drawn in the sprite's colour).

#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    // Autoreleased; the texture from the texture cache (null when the image is missing).
    static SpriteFrame* create(const std::string& imageFile, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    void setTexture(Texture2D* texture);
    // The trimmed rectangle in the texture, its size as drawn (not as turned).
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;

    Texture2D* texture_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

} // namespace engine
