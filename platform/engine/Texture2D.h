#pragma once
// A GL texture with its pixel size. Pixels are kept premultiplied by their alpha (see
// PremultipliedAlpha.h).
// Reference counted: a sprite that uses a texture retains it, so it keeps drawing after the
// texture cache dropped the texture.

#include "engine/Ref.h"
#include "engine/Size.h"

#include "gl/Png.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <string>

namespace engine {

class Texture2D : public Ref {
public:
    Texture2D() = default;
    ~Texture2D() override;

    // Uploads a picture of straight-alpha RGBA8 pixels (as a PNG file holds them, first row at the
    // top), premultiplying them on the way; false when empty or GL fails.
    bool initWithImage(gl::Image image);
    // Decodes a PNG file's bytes and uploads them a band of rows at a time, premultiplying each
    // band, so that no buffer of the whole picture is made; false when they do not decode.
    bool initWithPng(const uint8_t* data, size_t size);
    // Uploads RGBA8 pixels that are premultiplied already.
    bool initWithData(const uint8_t* rgba, int width, int height);
    // An empty texture of the given size (a render target).
    bool initEmpty(int width, int height);

    GLuint getName() const { return name_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // In design units; one texture pixel is one unit.
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool hasPremultipliedAlpha() const { return true; }

    // Linear filtering (the default) or nearest.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    bool isAntiAliased() const { return antiAlias_; }

    // The file it was loaded from, when it came from the texture cache.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

private:
    bool upload(const uint8_t* rgba, int width, int height);
    // A picture's texture goes back to the view's pool (see TexturePool.h) when it goes. True
    // when the pool had storage of this size for it, whose pixels the caller then writes whole.
    bool reuseStorage(int width, int height);
    // A band of rows from `top` (counted from the first row) into the uploaded texture.
    void uploadRows(const uint8_t* rgba, int top, int rows);
    void applyFilter();

    GLuint name_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool antiAlias_ = true;
    // The serial of the pool the storage goes back to, 0 for none (render targets).
    uint64_t pool_ = 0;
    std::string path_;
};

} // namespace engine
