#pragma once
// A bitmap font in the text .fnt format: "common" (line height, base, page size), "page" (id and
// PNG file), "char" (glyph box on its page, offsets, advance) and "kerning" lines. Unknown lines
// and keys are ignored; malformed numbers read as 0.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct BMFontDef {
    uint32_t id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

class BMFontConfiguration {
public:
    // Parses the text of a .fnt file; null when it has no "common" line or no glyph.
    static std::unique_ptr<BMFontConfiguration> parse(const std::string& text);
    // Cached by full path; null when the file is missing or does not parse (a missing asset).
    static const BMFontConfiguration* getOrLoad(const std::string& fntFile);
    static void purgeCache();

    int lineHeight = 0;
    int base = 0;
    int scaleW = 0;
    int scaleH = 0;
    // Page id to image file name, as written in the file (relative to the .fnt's folder).
    std::map<int, std::string> pages;
    std::unordered_map<uint32_t, BMFontDef> glyphs;
    std::map<std::pair<uint32_t, uint32_t>, int> kernings;

    const BMFontDef* glyph(uint32_t codePoint) const;
    int kerning(uint32_t first, uint32_t second) const;
};

// Code points of UTF-8 text; a malformed sequence gives U+FFFD for its first byte and goes on.
std::vector<uint32_t> decodeUtf8(const std::string& text);

} // namespace engine
