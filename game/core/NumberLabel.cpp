#include "core/NumberLabel.h"

#include "engine/ActionInstant.h"
#include "engine/Blink.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

#include <new>
#include <string>

namespace {

constexpr unsigned char kFirstChar = '*';
constexpr unsigned char kLastChar = 'x';

// Codes of the characters '*' (42) to 'x' (120); 0 where a character has no entry.
constexpr int16_t kCodes[kLastChar - kFirstChar + 1] = {
    600,  300,  200,  800,  0,    100,  0,    1,    2,    3,    // * + , - . / 0 1 2 3
    4,    5,    6,    7,    8,    9,    400,  500,  0,    900,  // 4 5 6 7 8 9 : ; < =
    0,    0,    700,  1120, 0,    1070, 1130, 1000, 1140, 1190, // > ? @ A B C D E F G
    920,  0,    0,    1150, 1020, 0,    1030, 0,    930,  0,    // H I J K L M N O P Q
    810,  1110, 1160, 0,    1180, 0,    1170, 0,    0,    0,    // R S T U V W X Y Z [
    0,    0,    0,    0,    0,    0,    0,    0,    0,    1010, // \ ] ^ _ ` a b c d e
    0,    0,    0,    1090, 0,    0,    0,    0,    1100, 1080, // f g h i j k l m n o
    1060, 0,    0,    0,    1050, 0,    1040, 0,    910,        // p q r s t u v w x
};

struct CodeFrame {
    int code;
    const char* frame;
};

constexpr CodeFrame kFrames[] = {
    {100, "number_slash"}, {200, "number_camma"}, {300, "number_plus"}, {400, "number_com"},
    {500, "font_bought"},  {600, "heart_out"},    {700, "coin02"},      {800, "number_minus"},
    {810, "number_per"},   {900, "number_equal"}, {910, "number_x"},    {920, "number_h"},
    {930, "number_p"},     {1000, "number_E"},    {1010, "number_e0"},  {1020, "number_L"},
    {1030, "number_N"},    {1040, "number_v"},    {1050, "number_t"},   {1060, "number_p0"},
    {1070, "number_c"},    {1080, "number_o"},    {1090, "number_i"},   {1100, "number_n0"},
    {1110, "number_s"},    {1120, "number_A"},    {1130, "number_D"},   {1140, "number_F"},
    {1150, "number_K"},    {1160, "number_t0"},   {1170, "number_x0"},  {1180, "number_v0"},
    {1190, "number_g"},
};

// The icons stand larger and apart from the digits.
constexpr float kIconScale = 1.5f;
constexpr float kIconGap = 10.0f;

} // namespace

NumberLabel* NumberLabel::create() {
    NumberLabel* label = new (std::nothrow) NumberLabel();
    if (label && label->init()) {
        return engine::autoreleased(label);
    }
    delete label;
    return nullptr;
}

bool NumberLabel::init() {
    if (!GlyphLabel::init()) {
        return false;
    }
    coinAnimating = false;
    return true;
}

int NumberLabel::codeOf(char c) {
    // Through an unsigned byte: UTF-8 bytes (128 and up) fall outside the table, not before it.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < kFirstChar || u > kLastChar) {
        return 0;
    }
    return kCodes[u - kFirstChar];
}

std::string NumberLabel::frameNameOf(int code) {
    if (code >= 0 && code <= 9) {
        return "number_spr0" + std::to_string(code);
    }
    for (const CodeFrame& glyph : kFrames) {
        if (glyph.code == code) {
            return glyph.frame;
        }
    }
    return std::string();
}

GlyphLabel::Glyph NumberLabel::glyphOf(char c) const {
    Glyph glyph;
    glyph.code = codeOf(c);
    glyph.frame = frameNameOf(glyph.code);
    if (isIcon(glyph.code)) {
        glyph.scale = kIconScale;
        glyph.gap = kIconGap;
    }
    return glyph;
}

void NumberLabel::startCoinAnimation() {
    if (coinAnimating) {
        return;
    }
    coinAnimating = true;
    runAction(engine::Sequence::create(engine::Blink::create(1.0f, 2), engine::CallFunc::create([this] {
                                           setOpacity(255);
                                           coinAnimating = false;
                                       }),
                                       nullptr));
}
