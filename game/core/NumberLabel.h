#pragma once
// A short text drawn as a row of sprite frames, one per character, right-aligned on the
// label's origin and vertically centred on it. The heart and coin icons ("*" and "@") are
// drawn larger; tinting spares them.

#include "engine/Color.h"
#include "engine/Node.h"

#include <cstdint>
#include <string>

class NumberLabel : public engine::Node {
public:
    // Codes (and child tags) of the two icons.
    static constexpr int kHeartCode = 600;
    static constexpr int kCoinCode = 700;

    static NumberLabel* create();
    bool init() override;

    // The code of one character: its entry in the table, 0 for anything else.
    static int codeOf(char c);
    // The sprite frame of a code; empty for a code that is not in the table.
    static std::string frameNameOf(int code);

    void setString(const std::string& text);
    virtual float getRealWidth() { return realWidth; }
    virtual void setRealWidth(float w) { realWidth = w; }
    // Blinks twice over a second, once at a time.
    void startCoinAnimation();
    bool isCoinAnimating() const { return coinAnimating; }
    void setStringColor(const engine::Color3B& colour);
    void end();

protected:
    NumberLabel() = default;

    bool coinAnimating = false;
    float realWidth = 0.0f;
};
