#include "main/WorkNumberLabel.h"

#include "core/LanguageFrame.h"

#include <cstdio>

namespace {

// The table runs over 41 characters from '*' (42): the character less 42, taken as an unsigned
// byte, indexes it; 0 is also the code of every character it does not list.
constexpr unsigned char kFirstChar = '*';
constexpr int kEntries = 41;

constexpr int kCodes[kEntries] = {
    600, 300, 200, 800, 0,   100, 0,   1,   2, 3, // * + , - . / 0 1 2 3
    4,   5,   6,   7,   8,   9,   400, 500, 0, 0, // 4 5 6 7 8 9 : ; < =
    0,   0,   700, 0,   0,   0,   0,   0,   0, 0, // > ? @ A B C D E F G
    0,   0,   0,   0,   900, 0,   0,   0,   0, 0, // H I J K L M N O P Q
    810,                                          // R
};

// The icons stand smaller than the digits and apart from them.
constexpr float kHeartScale = 0.6f;
constexpr float kCoinScale = 0.4f;
constexpr float kIconGap = 10.0f;
const engine::Color3B kBoughtTint(115, 190, 208);

} // namespace

WorkNumberLabel* WorkNumberLabel::create() {
    auto* label = new (std::nothrow) WorkNumberLabel();
    if (label && label->init()) {
        return engine::autoreleased(label);
    }
    delete label;
    return nullptr;
}

int WorkNumberLabel::codeOf(char c) {
    const auto index = static_cast<unsigned char>(static_cast<unsigned char>(c) - kFirstChar);
    return index < kEntries ? kCodes[index] : 0;
}

std::string WorkNumberLabel::frameNameOf(int code) {
    switch (code) {
    case 200:
        return "wnumber_camma";
    case 300:
        return "wnumber_plus";
    case 400:
        return "wnumber_com";
    case kBoughtCode:
        return LanguageFrame::name("font_shopdialog_bought");
    case kHeartCode:
        return "iconWHeart";
    case kCoinCode:
        return "iconWCoin";
    case 800:
        return "wnumber_arrow";
    case 810:
        return "wnumber_per";
    case kLevelCode:
        return LanguageFrame::name("font_shopcurrlevel");
    default:
        break;
    }
    // The digits, and '/' as "wnumber_spr100".
    char name[32];
    std::snprintf(name, sizeof(name), "wnumber_spr%02d", code);
    return name;
}

GlyphLabel::Glyph WorkNumberLabel::glyphOf(char c) const {
    Glyph glyph;
    glyph.code = codeOf(c);
    glyph.frame = frameNameOf(glyph.code);
    if (glyph.code == kHeartCode || glyph.code == kCoinCode) {
        glyph.scale = glyph.code == kHeartCode ? kHeartScale : kCoinScale;
        glyph.gap = kIconGap;
    } else if (glyph.code == kBoughtCode) {
        glyph.tinted = true;
        glyph.tint = kBoughtTint;
    }
    return glyph;
}
