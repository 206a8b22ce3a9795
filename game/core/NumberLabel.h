#pragma once
// The core's digits and letters (core/GlyphLabel.h): the "number_" frames, with the heart and
// coin icons ("*" and "@") drawn larger.

#include "core/GlyphLabel.h"

#include <string>

class NumberLabel : public GlyphLabel {
public:
    static NumberLabel* create();
    bool init() override;

    // The code of one character: its entry in the table, 0 for anything else.
    static int codeOf(char c);
    // The sprite frame of a code; empty for a code that is not in the table.
    static std::string frameNameOf(int code);

    // Blinks twice over a second, once at a time.
    void startCoinAnimation();
    bool isCoinAnimating() const { return coinAnimating; }

protected:
    NumberLabel() = default;
    Glyph glyphOf(char c) const override;

    bool coinAnimating = false;
};
