/*
 * Builds a right-aligned row of sprites by walking the text backwards while a pen moves left. Each
 * child's tag holds its glyph code, which lets tinting skip the icons later.
 */
#include "core/GlyphLabel.h"

#include "engine/Sprite.h"

bool GlyphLabel::init() {
    if (!Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    realWidth = 0.0f;
    return true;
}

void GlyphLabel::setString(const std::string& text) {
    removeAllChildren();
    realWidth = 0.0f;
    int pen = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const Glyph glyph = glyphOf(*it);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(glyph.frame);
        if (sprite == nullptr) {
            continue; // a sheet the scene did not load: leave the character out
        }
        sprite->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        sprite->setPosition(static_cast<float>(pen) - glyph.gap, 0.0f);
        sprite->setScale(glyph.scale);
        if (glyph.tinted) {
            sprite->setColor(glyph.tint);
        }
        addChild(sprite, 1, glyph.code);
        const float width = sprite->getContentSize().width;
        realWidth += width;
        // With widths of 10 and a gap of 4 on the last glyph only, the right edges stand at -4 and
        // -14. The cast drops any fraction.
        pen = static_cast<int>(static_cast<float>(pen) - (glyph.gap + width));
    }
}

// New text brings new sprites, so a tint must be applied again after setString().
void GlyphLabel::setStringColor(const engine::Color3B& colour) {
    for (engine::Node* child : getChildren()) {
        if (!isIcon(child->getTag())) {
            child->setColor(colour);
        }
    }
}

void GlyphLabel::end() {
    removeAllChildren();
}
