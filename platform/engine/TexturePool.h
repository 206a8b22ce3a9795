#pragma once
// The storage of picture textures that were let go, kept for a new texture of the same size.
// Every scene empties the texture cache as it ends and the next one loads its sheets anew, often
// the very same; the software rasteriser maps, faults in and clears every new texture's pixels,
// which costs more than decoding them. A texture that takes kept storage is written over whole.
//
// One pool a view (its GL context): the view's pool is the current one while the view is, and
// empties when the view goes. A texture goes back only to the pool it was made under.

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class TexturePool {
public:
    static constexpr size_t kMaxBytes = size_t{96} << 20;
    // From this size on, a texture of a size not kept makes room by letting kept ones go.
    static constexpr size_t kSheetBytes = size_t{1} << 20;

    TexturePool();
    ~TexturePool();
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;

    // The pool of the current view; null without one.
    static TexturePool* current() { return current_; }
    void makeCurrent() { current_ = this; }
    // Tells one pool from another, so a texture made under a view long gone is not kept.
    uint64_t serial() const { return serial_; }

    // A texture name of this size with its storage in place (contents undefined), or 0; for 0
    // and a sheet's size, enough of the longest kept are let go to hold the new one's storage.
    GLuint take(int width, int height);
    // Keeps a texture for later, dropping the longest kept beyond kMaxBytes; deletes it when
    // it alone is larger than that.
    void give(GLuint name, int width, int height);
    // Deletes every kept texture.
    void clear();

    size_t keptBytes() const { return bytes_; }

private:
    struct Kept {
        GLuint name;
        int width;
        int height;
    };
    static size_t bytesOf(int width, int height) { return size_t(width) * size_t(height) * 4; }
    // Deletes the longest kept texture; its bytes.
    size_t dropOldest();

    static TexturePool* current_;
    uint64_t serial_;
    std::vector<Kept> kept_; // oldest first
    size_t bytes_ = 0;
};

} // namespace engine
