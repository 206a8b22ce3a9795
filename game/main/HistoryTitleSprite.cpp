/*
 * Maps characters to a frame, a tag and an offset, then places the sprites with a pen that starts
 * at 0 and goes negative; a new text rebuilds the whole row.
 */
#include "main/HistoryTitleSprite.h"

#include "engine/Sprite.h"

#include <cstdio>

namespace {

struct Glyph {
    std::string frame;
    int code;
    // How far the glyph sits left of and below the pen.
    float shiftLeft;
    float shiftDown;
};

std::string digitFrame(int digit) {
    char name[24];
    std::snprintf(name, sizeof(name), "albun_num%02d", digit);
    return name;
}

Glyph glyphOf(char c) {
    switch (c) {
    case 'D':
        return {"album_title01", HistoryTitleSprite::kEpisodeStart, 0, 0};
    case 'W':
        return {"album_title02", HistoryTitleSprite::kEpisodeEnd, 0, 0};
    case 'E':
        return {"album_title_en", HistoryTitleSprite::kEnglishEpisode, 10, 5};
    case 'P':
        return {"album_title_pro", HistoryTitleSprite::kPrologue, 0, 0};
    default:
        break;
    }
    // A character that is neither a known letter nor a digit counts as 0, so 'A' draws the same
    // glyph as '0'.
    const int digit = c >= '0' && c <= '9' ? c - '0' : 0;
    return {digitFrame(digit), digit, 0, 0};
}

} // namespace

void HistoryTitleSprite::setString(const std::string& text) {
    removeAllChildren();
    float pen = 0.0f;
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        const Glyph glyph = glyphOf(*c);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(glyph.frame);
        if (sprite == nullptr) {
            continue;
        }
        sprite->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        sprite->setPosition(pen - glyph.shiftLeft, -glyph.shiftDown);
        addChild(sprite, 1, glyph.code);
        // With "12" and glyphs 20 wide, the 2 ends at 0, the pen moves to −20 and the 1 ends
        // there. A glyph skipped above leaves no gap.
        pen -= glyph.shiftLeft + sprite->getContentSize().width;
    }
}
