#pragma once
// A short text drawn as a row of sprite frames, one per character, laid out from its last
// character to its first so that the text ends on the label's origin; each glyph is anchored at
// its right middle. A label class gives the glyph of each character (its code, frame, scale and
// the gap left before it); characters whose frame the sheets lack are left out. The heart and
// coin icons (codes 600 and 700) keep their own colours when the label is tinted.
//
//   class PriceLabel : public GlyphLabel {
//       Glyph glyphOf(char c) const override { return {c - '0', digitFrame(c - '0')}; }
//   };

#include "engine/Color.h"
#include "engine/Node.h"

#include <string>

class GlyphLabel : public engine::Node {
public:
    // Codes (and child tags) of the two icons.
    static constexpr int kHeartCode = 600;
    static constexpr int kCoinCode = 700;

    struct Glyph {
        int code = 0;
        std::string frame;
        float scale = 1.0f;
        // Left free to the right of the glyph (the icons stand apart from the digits).
        float gap = 0.0f;
        // A glyph drawn in a colour of its own until the label is tinted.
        bool tinted = false;
        engine::Color3B tint;
    };

    bool init() override;

    // Replaces the glyphs; the advance is each glyph's unscaled width.
    void setString(const std::string& text);
    // Every glyph but the icons.
    void setStringColor(const engine::Color3B& colour);
    // The summed unscaled widths of the glyphs of the last text.
    virtual float getRealWidth() { return realWidth; }
    virtual void setRealWidth(float w) { realWidth = w; }
    // Removes every glyph.
    void end();

    static bool isIcon(int code) { return code == kHeartCode || code == kCoinCode; }

protected:
    GlyphLabel() = default;
    virtual Glyph glyphOf(char c) const = 0;

    float realWidth = 0.0f;
};
