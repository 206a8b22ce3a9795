/*
 * Maps full file paths, or keys chosen by callers, to textures and holds one reference for each
 * entry. A load first resolves the name, so two spellings of one file share a texture, and reads
 * and decodes the file only on a miss. The remove methods take an entry out of the map before
 * releasing its texture. Returned pointers are borrowed: a caller that keeps one past a removal
 * must retain it.
 */
#include "engine/TextureCache.h"

#include "engine/FileUtils.h"
#include "engine/MissingAsset.h"

#include <memory>
#include <new>
#include <utility>

namespace engine {

namespace {
TextureCache*& instance() {
    static TextureCache* cache = nullptr;
    return cache;
}
} // namespace

TextureCache* TextureCache::getInstance() {
    if (!instance())
        instance() = new TextureCache();
    return instance();
}

void TextureCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

TextureCache::~TextureCache() {
    removeAllTextures();
}

// A name that does not resolve is its own key, so addImage() also finds a texture that
// addTexture() registered under a name that is no file.
std::string TextureCache::keyFor(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty())
        return nullptr;
    const std::string key = keyFor(path);
    auto it = textures_.find(key);
    if (it != textures_.end())
        return it->second;
    const std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(key);
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture || bytes.empty() || !texture->initWithPng(bytes.data(), bytes.size())) {
        delete texture;
        reportMissingAsset(path);
        return nullptr;
    }
    texture->setPath(key);
    textures_[key] = texture; // the cache keeps the creation reference
    return texture;
}

void TextureCache::addTexture(Texture2D* texture, const std::string& key) {
    if (!texture || key.empty())
        return;
    // Retained before the old entry is released: registering the same texture again under its key
    // could otherwise drop its last reference.
    texture->retain();
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second->release();
        it->second = texture;
    } else {
        textures_[key] = texture;
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    if (it == textures_.end())
        it = textures_.find(keyFor(key));
    return it == textures_.end() ? nullptr : it->second;
}

// Drops one entry and one reference per call; a texture registered under two keys stays cached
// under the other.
void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second == texture) {
            textures_.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end())
        it = textures_.find(keyFor(key));
    if (it == textures_.end())
        return;
    Texture2D* texture = it->second;
    textures_.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    auto textures = std::move(textures_);
    textures_.clear();
    for (auto& entry : textures)
        entry.second->release();
}

} // namespace engine
