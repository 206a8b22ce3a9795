#pragma once
// Textures loaded from PNG files, shared by full path. The cache holds one reference to each;
// dropping it from the cache does not delete a texture that a sprite still retains.

#include "engine/Texture2D.h"

#include <string>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();
    ~TextureCache();

    // The texture of an image file (found through the search paths); null when the file is
    // missing or is not a PNG, which is reported as a missing asset.
    Texture2D* addImage(const std::string& path);
    // Registers a texture made in code under a key (retained).
    void addTexture(Texture2D* texture, const std::string& key);
    // By file name or full path; null when not loaded.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;

    std::unordered_map<std::string, Texture2D*> textures_;
};

} // namespace engine
