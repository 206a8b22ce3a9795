/*
 * Reads text .fnt files into glyph, page and kerning tables and decodes UTF-8 text into the code
 * points that look glyphs up. parse() walks the text line by line, splits each line into key and
 * value pairs with fields(), and reads numbers through number(). getOrLoad() adds a cache keyed by
 * full path, which owns the parsed fonts.
 */
#include "engine/BMFontConfiguration.h"

#include "engine/FileUtils.h"
#include "engine/MissingAsset.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace engine {

namespace {

// Splits `key=value key="quoted value"` pairs after the line's tag.
std::map<std::string, std::string> fields(const std::string& line, size_t start) {
    std::map<std::string, std::string> out;
    size_t i = start;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t keyStart = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t')
            ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        // A word without '=' is dropped. The scan has stopped at a blank or at the end, so the
        // next pass moves on.
        if (i >= n || line[i] != '=') {
            continue;
        }
        ++i; // '='
        std::string value;
        if (i < n && line[i] == '"') {
            size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as its value.
            if (close == std::string::npos)
                close = n;
            value = line.substr(i + 1, close - i - 1);
            i = close < n ? close + 1 : n;
        } else {
            size_t valueStart = i;
            while (i < n && line[i] != ' ' && line[i] != '\t')
                ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        // A repeated key keeps its last value.
        if (!key.empty())
            out[key] = value;
    }
    return out;
}

long number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    if (it == f.end())
        return 0;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(it->second.c_str(), &end, 10);
    // Text with no leading digits or a value too large for long reads as 0, while trailing text is
    // ignored, so "12px" reads as 12.
    if (end == it->second.c_str() || errno == ERANGE)
        return 0;
    // Glyph boxes and offsets far beyond any texture are nonsense; they read as 0 like any bad number.
    if (v > 1000000 || v < -1000000)
        return 0;
    return v;
}

int num(const std::map<std::string, std::string>& f, const char* key) {
    // The limit of 1000000 either way in number() keeps the value within int, so the cast loses
    // nothing.
    return static_cast<int>(number(f, key));
}

std::unordered_map<std::string, std::unique_ptr<BMFontConfiguration>>& cache() {
    static std::unordered_map<std::string, std::unique_ptr<BMFontConfiguration>> fonts;
    return fonts;
}

} // namespace

std::unique_ptr<BMFontConfiguration> BMFontConfiguration::parse(const std::string& text) {
    auto font = std::make_unique<BMFontConfiguration>();
    bool haveCommon = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string::npos)
            eol = text.size();
        std::string line = text.substr(pos, eol - pos);
        // For a last line without a newline this passes the end of the text and ends the loop.
        pos = eol + 1;
        // Files with CRLF line ends would otherwise carry the '\r' into the last value of the
        // line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t tagEnd = line.find_first_of(" \t");
        const std::string tag = line.substr(0, tagEnd);
        if (tagEnd == std::string::npos)
            continue;
        const auto f = fields(line, tagEnd);
        if (tag == "common") {
            haveCommon = true;
            font->lineHeight = num(f, "lineHeight");
            font->base = num(f, "base");
            font->scaleW = num(f, "scaleW");
            font->scaleH = num(f, "scaleH");
        } else if (tag == "page") {
            auto file = f.find("file");
            if (file != f.end())
                font->pages[num(f, "id")] = file->second;
        } else if (tag == "char") {
            long id = number(f, "id");
            if (id < 0)
                continue;
            BMFontDef def;
            def.id = static_cast<uint32_t>(id);
            def.x = num(f, "x");
            def.y = num(f, "y");
            def.width = num(f, "width");
            def.height = num(f, "height");
            def.xOffset = num(f, "xoffset");
            def.yOffset = num(f, "yoffset");
            def.xAdvance = num(f, "xadvance");
            def.page = num(f, "page");
            // One negative side empties the whole box, but the glyph stays in the table and still
            // has its advance.
            if (def.width < 0 || def.height < 0)
                def.width = def.height = 0;
            // A later line with the same id replaces the earlier glyph.
            font->glyphs[def.id] = def;
        } else if (tag == "kerning") {
            long first = number(f, "first");
            long second = number(f, "second");
            if (first >= 0 && second >= 0)
                font->kernings[{static_cast<uint32_t>(first), static_cast<uint32_t>(second)}] =
                    num(f, "amount");
        }
    }
    if (!haveCommon || font->glyphs.empty())
        return nullptr;
    return font;
}

// The cache owns the returned font, and the pointer stays valid while other fonts are added
// because each font is its own allocation. purgeCache() destroys the fonts, so no pointer may be
// used after it. A failed load is not cached: the next call tries again and reports again.
const BMFontConfiguration* BMFontConfiguration::getOrLoad(const std::string& fntFile) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fntFile);
    if (path.empty()) {
        reportMissingAsset(fntFile);
        return nullptr;
    }
    auto& fonts = cache();
    auto it = fonts.find(path);
    if (it != fonts.end())
        return it->second.get();
    auto font = parse(FileUtils::getInstance()->getStringFromFile(path));
    if (!font) {
        reportMissingAsset(fntFile);
        return nullptr;
    }
    return (fonts[path] = std::move(font)).get();
}

void BMFontConfiguration::purgeCache() {
    cache().clear();
}

const BMFontDef* BMFontConfiguration::glyph(uint32_t codePoint) const {
    auto it = glyphs.find(codePoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

// A pair without an entry needs no adjustment and gives 0; the order of the two code points
// matters.
int BMFontConfiguration::kerning(uint32_t first, uint32_t second) const {
    auto it = kernings.find({first, second});
    return it == kernings.end() ? 0 : it->second;
}

// The lead byte gives the number of continuation bytes and its own payload bits; each continuation
// byte then adds six bits. C3 A9 starts with 3, and (3 << 6) | 0x29 gives U+00E9.
std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        int extra = 0;
        uint32_t cp = 0;
        // The smallest code point that needs this sequence length. C0 80 decodes to 0, which is
        // below 0x80, so the overlong form is rejected.
        uint32_t min = 0;
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
            min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
            min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
            min = 0x10000;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Checked before the loop reads ahead, so a sequence cut off by the end of the text is not
        // read past it.
        bool ok = i + static_cast<size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            unsigned char cc = s[i + k];
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        // Surrogates and values above U+10FFFF are not valid code points in UTF-8.
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Skips just the lead byte, so the bytes after it are decoded afresh: E2 82 41 gives
            // U+FFFD, U+FFFD and 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

} // namespace engine
