#include "engine/TexturePool.h"

#include "engine/GLStateCache.h"

namespace engine {

TexturePool* TexturePool::current_ = nullptr;

namespace {
uint64_t nextSerial = 1;
}

TexturePool::TexturePool() : serial_(nextSerial++) {}

TexturePool::~TexturePool() {
    clear();
    if (current_ == this)
        current_ = nullptr;
}

GLuint TexturePool::take(int width, int height) {
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->width == width && it->height == height) {
            const GLuint name = it->name;
            bytes_ -= bytesOf(width, height);
            kept_.erase(it);
            return name;
        }
    }
    return 0;
}

void TexturePool::give(GLuint name, int width, int height) {
    const size_t bytes = bytesOf(width, height);
    GLStateCache::forgetTexture(name);
    if (bytes > kMaxBytes) {
        glDeleteTextures(1, &name);
        return;
    }
    while (!kept_.empty() && bytes_ + bytes > kMaxBytes) {
        glDeleteTextures(1, &kept_.front().name);
        bytes_ -= bytesOf(kept_.front().width, kept_.front().height);
        kept_.erase(kept_.begin());
    }
    kept_.push_back({name, width, height});
    bytes_ += bytes;
}

void TexturePool::clear() {
    for (const Kept& k : kept_)
        glDeleteTextures(1, &k.name);
    kept_.clear();
    bytes_ = 0;
}

} // namespace engine
