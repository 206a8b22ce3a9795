#pragma once
// Sprite frames by name: from sprite-sheet property lists (a "frames" dictionary of name to
// {"frame", "offset", "rotated", "sourceColorRect", "sourceSize"} and "metadata" with
// "textureFileName", next to the sheet's PNG) and frames registered directly.

#include "engine/SpriteFrame.h"
#include "engine/Value.h"

#include <string>
#include <unordered_map>

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();
    ~SpriteFrameCache();

    // Adds every frame of the sheet; its texture is "textureFileName" beside the sheet, or the
    // sheet's name with ".png". A missing sheet or image adds nothing and is reported as a missing
    // asset. Returns whether frames were added. Frames already present under a name are kept.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // The frames of an already-read sheet dictionary, on the given texture.
    bool addSpriteFramesWithDictionary(const ValueMap& sheet, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // A blank frame of the given size, with no texture (tests and placeholder assets).
    void addSpriteFrame(const std::string& name, const Size& size);
    // Null when no frame has the name, which is reported as a missing asset: every caller builds
    // with the frame it asks for.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    void addFrames(const ValueMap& frames, Texture2D* texture, std::vector<std::string>* added);

    std::unordered_map<std::string, SpriteFrame*> frames_;
    // Sheet full path to the names it added.
    std::unordered_map<std::string, std::vector<std::string>> sheets_;
};

// "{x,y}" and "{{x,y},{w,h}}" as written in sprite sheets; missing numbers read as 0.
Vec2 vec2FromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

} // namespace engine
