#pragma once
// The shop's and the collection's glyph label (core/GlyphLabel.h): white digits and signs of
// the "wnumber_" frames, the heart and coin icons ("*" and "@", drawn smaller and standing
// apart), the bought mark (";") and the level caption ("L"), both captions in the stored
// language. Any other character draws a zero.
//
//   label->setString("1,234@");   // a coin 10 left of the origin, then 4, 3, 2, ",", 1

#include "core/GlyphLabel.h"

#include <new>

class WorkNumberLabel : public GlyphLabel {
public:
    static constexpr int kBoughtCode = 500;
    static constexpr int kLevelCode = 900;

    static WorkNumberLabel* create();

    // The code of one character (0 for a character the table lacks), and the frame of a code.
    static int codeOf(char c);
    static std::string frameNameOf(int code);

protected:
    WorkNumberLabel() = default;
    Glyph glyphOf(char c) const override;
};
