#pragma once
// A 5 × 7 pixel font of capitals, digits and common punctuation, for drawing labels into
// placeholder images and for the sample bitmap font. Small letters draw as capitals; other
// characters draw as nothing but still take their advance.

#include "gl/Png.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sampleassets {

class PixelFont {
public:
    static constexpr int kWidth = 5;
    static constexpr int kHeight = 7;
    // Glyph cell plus one column of spacing.
    static constexpr int kAdvance = 6;

    // Whether cell (x, y) of the glyph (y from the top) is lit; false for unknown characters.
    static bool lit(char c, int x, int y);
    static bool hasGlyph(char c);
    // Every character the font draws, in code order.
    static std::vector<char> characters();

    // Width and height in pixels of a text of one or more lines at `scale`.
    static int textWidth(const std::string& text, int scale);
    static int textHeight(const std::string& text, int scale);
    // Sets one pixel (RGBA packed high byte first); outside the image it does nothing.
    static void plot(gl::Image& image, int x, int y, uint32_t rgba);
    // Draws `text` with its top-left corner at (x, y); pixels outside the image are skipped.
    static void draw(gl::Image& image, const std::string& text, int x, int y, int scale, uint32_t rgba);
};

} // namespace sampleassets
