/*
 * Parses sprite sheets into named frames and hands them out by name. Loading resolves the sheet's
 * path, finds its texture, then passes the "frames" dictionary to addFrames(), which registers
 * each usable entry through addSpriteFrame(). frames_ holds one reference per entry, and sheets_
 * remembers which names a sheet file added so that they can be removed together. Both live in one
 * lazily made instance that destroyInstance() deletes.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/MissingAsset.h"
#include "engine/TextureCache.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

SpriteFrameCache*& instance() {
    static SpriteFrameCache* cache = nullptr;
    return cache;
}

// Up to `count` numbers in order of appearance, ignoring braces and commas.
void numbers(const std::string& text, float* out, int count) {
    // Zeroed first, so short text leaves the rest at 0: "{5}" read as a Vec2 gives (5, 0).
    for (int i = 0; i < count; ++i)
        out[i] = 0.0f;
    const char* p = text.c_str();
    int found = 0;
    while (*p && found < count) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float v = std::strtof(p, &end);
            // A lone sign or dot starts no number and strtof consumes nothing; without the manual
            // step the loop would never end.
            if (end == p) {
                ++p;
                continue;
            }
            // A value too big for a float reads as infinity; it is stored as 0 but still takes its
            // place, so later numbers keep their positions.
            out[found++] = std::isfinite(v) ? v : 0.0f;
            p = end;
        } else {
            ++p;
        }
    }
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // Keeps the slash, so a file name can be appended directly: "ui/a.plist" gives "ui/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

Vec2 vec2FromString(const std::string& text) {
    float v[2];
    numbers(text, v, 2);
    return Vec2(v[0], v[1]);
}

Size sizeFromString(const std::string& text) {
    float v[2];
    numbers(text, v, 2);
    return Size(v[0], v[1]);
}

Rect rectFromString(const std::string& text) {
    float v[4];
    numbers(text, v, 4);
    return Rect(v[0], v[1], v[2], v[3]);
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!instance())
        instance() = new SpriteFrameCache();
    return instance();
}

void SpriteFrameCache::destroyInstance() {
    delete instance();
    instance() = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return addSpriteFramesWithFile(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    FileUtils* files = FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(plist);
    if (full.empty()) {
        reportMissingAsset(plist);
        return false;
    }
    // The key is the resolved path, so different names for one file count as the same sheet. A
    // repeat call reads nothing, ignores the texture passed in and returns true.
    if (sheets_.count(full))
        return true;
    const ValueMap sheet = files->getValueMapFromFile(full);
    if (sheet.empty()) {
        reportMissingAsset(plist);
        return false;
    }
    if (!texture) {
        std::string image;
        const ValueMap& metadata = sheet["metadata"].asValueMap();
        const std::string& name = metadata["textureFileName"].asString();
        if (!name.empty()) {
            image = folderOf(full) + name;
        } else {
            // Without a texture name, "ui/a.plist" leads to "ui/a.png".
            size_t dot = full.find_last_of('.');
            image = (dot == std::string::npos ? full : full.substr(0, dot)) + ".png";
        }
        texture = TextureCache::getInstance()->addImage(image);
        // Nothing is recorded in sheets_ on this path, so a later call tries again.
        if (!texture)
            return false;
    }
    std::vector<std::string> added;
    addFrames(sheet["frames"].asValueMap(), texture, &added);
    // Read before the move below empties the list.
    const bool any = !added.empty();
    sheets_[full] = std::move(added);
    return any;
}

bool SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture) {
    // These names are not entered in sheets_, so removeSpriteFramesFromFile() cannot find them;
    // they go by name or with removeSpriteFrames().
    std::vector<std::string> added;
    addFrames(sheet["frames"].asValueMap(), texture, &added);
    return !added.empty();
}

void SpriteFrameCache::addFrames(const ValueMap& frames, Texture2D* texture,
                                 std::vector<std::string>* added) {
    for (const auto& entry : frames) {
        // A name already held is not added to the list either, so removing this sheet later does
        // not take away a frame that was there before it.
        if (entry.second.getType() != Value::Type::MAP || frames_.count(entry.first))
            continue;
        const ValueMap& d = entry.second.asValueMap();
        Rect rect = rectFromString(d["frame"].asString());
        if (rect.size.width < 0 || rect.size.height < 0)
            continue;
        const bool rotated = d["rotated"].asBool();
        const Vec2 offset = vec2FromString(d["offset"].asString());
        Size original = sizeFromString(d["sourceSize"].asString());
        // A missing or zero "sourceSize" means untrimmed, as a frame needs a size to be laid out
        // in.
        if (original.width <= 0 || original.height <= 0)
            original = rect.size;
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        if (frame) {
            addSpriteFrame(frame, entry.first);
            added->push_back(entry.first);
        }
    }
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return !full.empty() && sheets_.count(full) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame)
        return;
    // Retained before the old entry is released: registering the same frame again under its name
    // could otherwise free it.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

void SpriteFrameCache::addSpriteFrame(const std::string& name, const Size& size) {
    addSpriteFrame(SpriteFrame::createWithTexture(nullptr, Rect(Vec2::ZERO, size)), name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        reportMissingAsset(name);
        return nullptr;
    }
    // The cache keeps its reference; a caller that needs the frame after its removal must retain
    // it.
    return it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end())
        return;
    SpriteFrame* frame = it->second;
    // Erased before the release, so the map never holds a pointer to a freed frame.
    frames_.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    auto it = sheets_.find(full);
    if (it == sheets_.end())
        return;
    // Names already removed one by one are passed over.
    for (const std::string& name : it->second)
        removeSpriteFrameByName(name);
    sheets_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    // The map is emptied before any frame is released, so code run by a release finds no dying
    // frames in it.
    auto frames = std::move(frames_);
    frames_.clear();
    sheets_.clear();
    for (auto& entry : frames)
        entry.second->release();
}

} // namespace engine
