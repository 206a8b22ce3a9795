#pragma once
// Text in a bitmap font (.fnt with its page PNGs): UTF-8, "\n" breaks lines, glyphs the font
// lacks are skipped. Lines are aligned left, centred or right within the widest line; the
// content size is the widest line by the number of lines times the line height. The text is
// drawn in the label's displayed colour and opacity.

#include "engine/BMFontConfiguration.h"
#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

class Label : public Node {
public:
    // Null when the font file or one of its pages is missing or does not parse.
    static Label* createWithBMFont(const std::string& bmfontFilePath, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::LEFT);
    ~Label() override;

    // Keeps the current font when the new one cannot be loaded (and returns false).
    bool setBMFontFilePath(const std::string& bmfontFilePath);
    const std::string& getBMFontFilePath() const { return fontPath_; }
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getTextAlignment() const { return alignment_; }
    int getStringNumLines() const { return lines_; }
    float getLineHeight() const;
    // Glyphs drawn (those the font has).
    size_t getStringLength() const { return letters_.size(); }
    // Where glyph i is drawn, in the label's space.
    Rect getLetterBox(size_t i) const;

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Label() = default;
    void updateColor() override;

private:
    struct Page {
        Texture2D* texture = nullptr;
        std::vector<V3F_C4B_T2F_Quad> quads;
        QuadCommand command;
    };
    struct Letter {
        size_t page;
        size_t quad;
    };
    void layout();
    void releasePages();

    std::string fontPath_;
    const BMFontConfiguration* font_ = nullptr;
    std::string text_;
    TextHAlignment alignment_ = TextHAlignment::LEFT;
    BlendFunc blend_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<Letter> letters_;
    int lines_ = 0;
};

} // namespace engine
