// The sprites several scenes share: curtains, overlays, the flash, the line and dimmed buttons.
#include "core/GameSettings.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {

// Null passes straight through, so the two getOffButton variants can hand over a create result
// unchecked. The tint is scaled from the sprite's own colour, and the same sprite is returned.
engine::Sprite* dimmed(engine::Sprite* sprite) {
    if (!sprite) {
        return nullptr;
    }
    const engine::Color3B c = sprite->getColor();
    // The cast drops the fraction: a channel of 255 becomes 178, and 0 stays 0.
    const auto scaled = [](uint8_t v) { return static_cast<uint8_t>(static_cast<float>(v) * 0.7f); };
    sprite->setColor(engine::Color3B(scaled(c.r), scaled(c.g), scaled(c.b)));
    return sprite;
}

// The scales multiply the frame's own size; they are not a size in points.
engine::Sprite* whiteFrame(float scaleX, float scaleY) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("back_white");
    if (sprite) {
        sprite->setScale(scaleX, scaleY);
    }
    return sprite;
}

} // namespace

engine::Sprite* Util::getOffButton(const std::string& frameName) {
    return dimmed(engine::Sprite::createWithSpriteFrameName(frameName));
}

engine::Sprite* Util::getOffButtonNoCash(const std::string& fileName) {
    return dimmed(engine::Sprite::create(fileName));
}

// The curtain is returned fully transparent and attached to nothing, so the caller has to add it
// and raise its opacity.
engine::Sprite* Util::getEyeCatchSprite() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* curtain = engine::Sprite::create();
    if (!curtain) {
        return nullptr;
    }
    // A sprite made without a texture has no size of its own. This rect gives it the window's
    // size, which also centres the title below.
    curtain->setTextureRect(engine::Rect(0.0f, 0.0f, win.width, win.height));
    curtain->setPosition(win.width / 2.0f, win.height / 2.0f);
    curtain->setColor(engine::Color3B::WHITE);
    curtain->setOpacity(0);
    // Without the cascade the title would stay fully visible while the curtain is transparent.
    curtain->setCascadeOpacityEnabled(true);
    const std::string title = GameSettings::sharedSettings()->getFileNameForLanguage("title_str", "png");
    // If the title image cannot be made, the plain white curtain is still returned.
    if (engine::Sprite* titleSprite = engine::Sprite::create(title)) {
        const engine::Size size = curtain->getContentSize();
        titleSprite->setPosition(size.width / 2.0f, size.height / 2.0f);
        curtain->addChild(titleSprite, 1);
    }
    return curtain;
}

engine::Sprite* Util::getRPGEyeCatchSprite() {
    engine::Sprite* curtain = getEyeCatchSprite();
    if (!curtain) {
        return nullptr;
    }
    if (engine::Sprite* rpg = engine::Sprite::create("title_str_rpg.png")) {
        rpg->setScale(0.5f);
        const bool japanese = GameSettings::sharedSettings()->getLanguageNumber() == 0;
        // The position is in the curtain's own space, since the sprite becomes its child; the
        // Japanese one sits 10 units lower.
        rpg->setPosition(160.0f, japanese ? 130.0f : 140.0f);
        curtain->addChild(rpg, 1);
    }
    return curtain;
}

engine::Sprite* Util::getEffectSprite() {
    engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName("back300");
    if (!flash) {
        return nullptr;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The result is source x (1 - destination) + destination, so the flash only brightens: 0.5
    // over 0.6 gives 0.5 x 0.4 + 0.6 = 0.8.
    flash->setBlendFunc(engine::BlendFunc{GL_ONE_MINUS_DST_COLOR, GL_ONE});
    flash->setScale(2.0f);
    flash->setPosition(win.width / 2.0f, win.height / 2.0f);
    // Stays hidden until the caller shows it.
    flash->setVisible(false);
    return flash;
}

engine::Sprite* Util::getBlackSprite() {
    engine::Sprite* sprite = whiteFrame(32.0f, 48.0f);
    if (sprite) {
        sprite->setColor(engine::Color3B::BLACK);
    }
    return sprite;
}

engine::Sprite* Util::getWhiteSprite() {
    return whiteFrame(32.0f, 48.0f);
}

engine::Sprite* Util::getLineSprite() {
    return whiteFrame(21.0f, 0.01f);
}

engine::Sprite* Util::getParticleSprite(const std::string& frameName) {
    return engine::Sprite::createWithSpriteFrameName(frameName);
}
