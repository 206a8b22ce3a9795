/*
 * Turns a UTF-8 string into textured quads from a bitmap font, one batch of quads per font page.
 * Loading a font, changing the text or changing the alignment each run layout(), which rebuilds
 * the quads, the letter index and the content size, then has the quads coloured. Drawing only
 * submits what the last layout left. The label holds a reference on each page texture and drops it
 * in releasePages().
 */
#include "engine/Label.h"

#include "engine/FileUtils.h"
#include "engine/PremultipliedAlpha.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <map>
#include <new>

namespace engine {

Label* Label::createWithBMFont(const std::string& bmfontFilePath, const std::string& text,
                               TextHAlignment alignment) {
    auto* label = new (std::nothrow) Label();
    if (label && label->init() && label->setBMFontFilePath(bmfontFilePath)) {
        label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        label->alignment_ = alignment;
        label->setString(text);
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label::~Label() {
    releasePages();
}

void Label::releasePages() {
    for (auto& page : pages_)
        if (page->texture)
            page->texture->release();
    pages_.clear();
    letters_.clear();
}

bool Label::setBMFontFilePath(const std::string& bmfontFilePath) {
    const BMFontConfiguration* font = BMFontConfiguration::getOrLoad(bmfontFilePath);
    if (!font)
        return false;
    // Pages are beside the font file.
    const std::string full = FileUtils::getInstance()->fullPathForFilename(bmfontFilePath);
    const size_t slash = full.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
    // The new pages are gathered in a local list, so a missing texture leaves the current font,
    // pages and letters as they were.
    std::vector<std::unique_ptr<Page>> pages;
    std::map<int, size_t> pageIndex;
    bool ok = true;
    for (const auto& entry : font->pages) {
        Texture2D* texture = TextureCache::getInstance()->addImage(folder + entry.second);
        if (!texture) {
            ok = false;
            break;
        }
        texture->retain();
        auto page = std::make_unique<Page>();
        page->texture = texture;
        pageIndex[entry.first] = pages.size();
        pages.push_back(std::move(page));
    }
    if (!ok || pages.empty()) {
        for (auto& page : pages)
            page->texture->release();
        return false;
    }
    releasePages();
    pages_ = std::move(pages);
    font_ = font;
    fontPath_ = bmfontFilePath;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    // Unchanged text is skipped only if it produced letters; empty text is laid out again each
    // time.
    if (text == text_ && !letters_.empty())
        return;
    text_ = text;
    layout();
}

void Label::setAlignment(TextHAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    layout();
}

float Label::getLineHeight() const {
    return font_ ? static_cast<float>(font_->lineHeight) : 0.0f;
}

Rect Label::getLetterBox(size_t i) const {
    if (i >= letters_.size())
        return Rect::ZERO;
    // Letters store indices because the quad vectors can reallocate while layout() fills them.
    const V3F_C4B_T2F_Quad& q = pages_[letters_[i].page]->quads[letters_[i].quad];
    return Rect(q.bl.x, q.bl.y, q.tr.x - q.bl.x, q.tr.y - q.bl.y);
}

void Label::layout() {
    for (auto& page : pages_)
        page->quads.clear();
    letters_.clear();
    if (!font_) {
        setContentSize(Size::ZERO);
        return;
    }
    // Maps the font's page ids to positions in pages_, which was filled in the same order; ids 0
    // and 3 become 0 and 1.
    std::map<int, size_t> pageOf;
    {
        size_t i = 0;
        for (const auto& entry : font_->pages)
            pageOf[entry.first] = i++;
    }
    const std::vector<uint32_t> codes = decodeUtf8(text_);
    struct Placed {
        const BMFontDef* glyph;
        int line;
        float x;
    };
    // The first pass places glyphs on left-aligned lines, as alignment has to wait until the
    // widest line is known.
    std::vector<Placed> placed;
    std::vector<float> lineWidths(1, 0.0f);
    float pen = 0.0f;
    uint32_t previous = 0;
    for (uint32_t code : codes) {
        if (code == '\n') {
            lineWidths.back() = pen;
            lineWidths.push_back(0.0f);
            pen = 0.0f;
            previous = 0;
            continue;
        }
        const BMFontDef* glyph = font_->glyph(code);
        // A skipped glyph leaves the pen and previous as they were, so the glyphs around it are
        // kerned as neighbours.
        if (!glyph)
            continue;
        if (previous)
            pen += static_cast<float>(font_->kerning(previous, code));
        placed.push_back({glyph, static_cast<int>(lineWidths.size()) - 1, pen});
        pen += static_cast<float>(glyph->xAdvance);
        previous = code;
    }
    lineWidths.back() = pen;
    lines_ = static_cast<int>(lineWidths.size());
    const float lineHeight = static_cast<float>(font_->lineHeight);
    const float width = *std::max_element(lineWidths.begin(), lineWidths.end());
    const float height = lineHeight * static_cast<float>(lines_);
    setContentSize(Size(width, height));

    for (const Placed& p : placed) {
        auto pageIt = pageOf.find(p.glyph->page);
        // Glyphs without area, such as a usual space, have already advanced the pen but get no
        // quad and no entry in letters_.
        if (pageIt == pageOf.end() || p.glyph->width <= 0 || p.glyph->height <= 0)
            continue;
        Page& page = *pages_[pageIt->second];
        const float slack = width - lineWidths[static_cast<size_t>(p.line)];
        const float shift = alignment_ == TextHAlignment::CENTER  ? slack / 2.0f
                            : alignment_ == TextHAlignment::RIGHT ? slack
                                                                  : 0.0f;
        // y grows upwards from the bottom of the text: line height 20, two lines and a yOffset of
        // 3 put the top of a glyph on the second line at 40 - 20 - 3 = 17.
        const float top =
            height - lineHeight * static_cast<float>(p.line) - static_cast<float>(p.glyph->yOffset);
        const float x1 = p.x + shift + static_cast<float>(p.glyph->xOffset);
        const float x2 = x1 + static_cast<float>(p.glyph->width);
        const float y1 = top - static_cast<float>(p.glyph->height);
        const float tw = static_cast<float>(page.texture->getPixelsWide());
        const float th = static_cast<float>(page.texture->getPixelsHigh());
        // Glyph pixels become fractions of the page; v1 is the glyph's upper edge in the image and
        // goes to the top corners.
        const float u1 = static_cast<float>(p.glyph->x) / tw;
        const float u2 = static_cast<float>(p.glyph->x + p.glyph->width) / tw;
        const float v1 = static_cast<float>(p.glyph->y) / th;
        const float v2 = static_cast<float>(p.glyph->y + p.glyph->height) / th;
        V3F_C4B_T2F_Quad q;
        auto set = [](V3F_C4B_T2F& v, float x, float y, float u, float t) {
            v.x = x;
            v.y = y;
            v.u = u;
            v.v = t;
        };
        set(q.tl, x1, top, u1, v1);
        set(q.bl, x1, y1, u1, v2);
        set(q.tr, x2, top, u2, v1);
        set(q.br, x2, y1, u2, v2);
        letters_.push_back({pageIt->second, page.quads.size()});
        page.quads.push_back(q);
    }
    // The new quads have not been given the label's colour yet.
    updateColor();
}

void Label::updateColor() {
    for (auto& page : pages_)
        setQuadColor(page->quads.data(), page->quads.size(), getDisplayedColor(), getDisplayedOpacity());
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer)
        return;
    for (auto& page : pages_) {
        if (page->quads.empty())
            continue;
        // Pages are held by pointer, so the command's address stays the same when the page list is
        // moved.
        page->command.init(getGlobalZOrder(), page->texture->getName(), blend_, page->quads.data(),
                           page->quads.size(), transform);
        renderer->addCommand(&page->command);
    }
}

} // namespace engine
