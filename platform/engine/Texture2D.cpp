/*
 * Turns decoded images, PNG bytes or raw RGBA into GL textures. The image and PNG paths first try
 * to take storage of the same size from the current TexturePool and overwrite its rows; failing
 * that, upload() allocates. Raw data goes straight to upload() with its alpha untouched, so the
 * caller must premultiply it. The destructor gives the texture to the pool whose serial it
 * recorded, or deletes it. GL calls here need a current context.
 */
#include "engine/Texture2D.h"

#include "engine/GLStateCache.h"
#include "engine/PremultipliedAlpha.h"
#include "engine/TexturePool.h"

#include <algorithm>
#include <vector>

namespace engine {

Texture2D::~Texture2D() {
    if (!name_)
        return;
    TexturePool* pool = TexturePool::current();
    // The serial tells a pool from one that has since replaced it; only the recorded one gets the
    // name.
    if (pool && pool->serial() == pool_) {
        pool->give(name_, width_, height_);
        return;
    }
    // GL may hand out a deleted name again, so the cache must not go on taking it for bound.
    GLStateCache::forgetTexture(name_);
    glDeleteTextures(1, &name_);
}

bool Texture2D::initWithImage(gl::Image image) {
    // GL reads width × height × 4 bytes, so a shorter buffer is refused: 2 by 3 needs 24.
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return false;
    if (!image.premultiplied)
        premultiplyAlpha(image);
    // GL's first row is the bottom one; texture coordinates flip v instead of the rows.
    if (!reuseStorage(image.width, image.height))
        return upload(image.rgba.data(), image.width, image.height);
    uploadRows(image.rgba.data(), 0, image.height);
    return true;
}

bool Texture2D::initWithPng(const uint8_t* data, size_t size) {
    // Rows of a band stay in the cache between their decoding, premultiplying and upload.
    constexpr int kBandBytes = 256 * 1024;
    gl::PngRowReader reader(data, size, true);
    if (!reader.ok())
        return false;
    // Interlaced rows are spread over several passes, so the image has to be decoded whole.
    if (reader.interlaced())
        return initWithImage(gl::decodePng(data, size, true));
    const int width = reader.width();
    const int height = reader.height();
    if (!reuseStorage(width, height) && !upload(nullptr, width, height))
        return false;
    const size_t stride = static_cast<size_t>(width) * 4;
    // At width 1024 a row is 4096 bytes and a band 64 rows. A row longer than the band size
    // divides to 0, hence the minimum of one.
    const int bandRows = std::max(1, std::min(height, static_cast<int>(kBandBytes / stride)));
    std::vector<uint8_t> band(stride * static_cast<size_t>(bandRows));
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        // The storage already exists when this fails; the destructor still disposes of it.
        if (!reader.read(band.data(), rows))
            return false;
        if (!reader.premultiplied())
            premultiplyAlpha(band.data(), static_cast<size_t>(width) * static_cast<size_t>(rows));
        uploadRows(band.data(), top, rows);
    }
    return true;
}

bool Texture2D::initWithData(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0)
        return false;
    return upload(rgba, width, height);
}

bool Texture2D::initEmpty(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    return upload(nullptr, width, height);
}

bool Texture2D::upload(const uint8_t* rgba, int width, int height) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // A limit of 0 means the query gave no answer, and the check is skipped.
    if (maxSize > 0 && (width > maxSize || height > maxSize))
        return false;
    if (!name_)
        glGenTextures(1, &name_);
    if (!name_)
        return false;
    GLStateCache::bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Clears earlier errors, so the check below speaks for glTexImage2D alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (glGetError() != GL_NO_ERROR)
        return false;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    width_ = width;
    height_ = height;
    applyFilter();
    return true;
}

bool Texture2D::reuseStorage(int width, int height) {
    TexturePool* pool = TexturePool::current();
    // Recorded even when the pool has nothing to give, so storage made by upload() goes to it in
    // the end.
    pool_ = pool ? pool->serial() : 0;
    // A texture that already has a name takes none, as its own would be lost.
    const GLuint kept = name_ == 0 && pool ? pool->take(width, height) : 0;
    if (kept == 0)
        return false;
    name_ = kept;
    width_ = width;
    height_ = height;
    // The previous user may have left another filter on it.
    applyFilter();
    return true;
}

void Texture2D::uploadRows(const uint8_t* rgba, int top, int rows) {
    GLStateCache::bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width_, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture2D::applyFilter() {
    // Without storage the choice just stays in antiAlias_ until upload() or reuseStorage() applies
    // it.
    if (!name_)
        return;
    GLStateCache::bindTexture2D(name_);
    const GLint filter = antiAlias_ ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void Texture2D::setAntiAliasTexParameters() {
    antiAlias_ = true;
    applyFilter();
}

void Texture2D::setAliasTexParameters() {
    antiAlias_ = false;
    applyFilter();
}

} // namespace engine
