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
    // None of this size: for a sheet, let the longest kept go until their memory can hold it, so
    // the rasteriser finds that memory in the heap instead of faulting in fresh pages. A small
    // texture's memory is in the heap anyway.
    const size_t wanted = bytesOf(width, height);
    if (wanted < kSheetBytes)
        return 0;
    size_t freed = 0;
    while (!kept_.empty() && freed < wanted) {
        freed += dropOldest();
    }
    return 0;
}

size_t TexturePool::dropOldest() {
    const Kept oldest = kept_.front();
    kept_.erase(kept_.begin());
    glDeleteTextures(1, &oldest.name);
    const size_t bytes = bytesOf(oldest.width, oldest.height);
    bytes_ -= bytes;
    return bytes;
}

void TexturePool::give(GLuint name, int width, int height) {
    const size_t bytes = bytesOf(width, height);
    GLStateCache::forgetTexture(name);
    if (bytes > kMaxBytes) {
        glDeleteTextures(1, &name);
        return;
    }
    while (!kept_.empty() && bytes_ + bytes > kMaxBytes) {
        dropOldest();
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
