#include "engine/Texture2D.h"

#include "engine/GLStateCache.h"
#include "engine/PremultipliedAlpha.h"

#include <vector>

namespace engine {

Texture2D::~Texture2D() {
    if (name_) {
        GLStateCache::forgetTexture(name_);
        glDeleteTextures(1, &name_);
    }
}

bool Texture2D::initWithImage(gl::Image image) {
    if (image.empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
        return false;
    if (!image.premultiplied)
        premultiplyAlpha(image);
    // GL's first row is the bottom one; texture coordinates flip v instead of the rows.
    return upload(image.rgba.data(), image.width, image.height);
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
    if (maxSize > 0 && (width > maxSize || height > maxSize))
        return false;
    if (!name_)
        glGenTextures(1, &name_);
    if (!name_)
        return false;
    GLStateCache::bindTexture2D(name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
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

void Texture2D::applyFilter() {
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
