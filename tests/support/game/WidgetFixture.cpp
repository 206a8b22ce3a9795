/*
 * Puts an empty layer in a running scene for widgets to be added to. The engine scope is a member,
 * so the director has its view before SetUp() runs the scene.
 */
#include "WidgetFixture.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

void WidgetFixture::SetUp() {
    GameFixture::SetUp();
    layer_ = engine::Layer::create();
    engine::test::runScene(layer_);
}

void WidgetFixture::TearDown() {
    // Ends the scene first, so its widgets are torn down while the frames, textures and game
    // singletons still exist. The scope's destructor resets the director again later.
    engine::Director::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    GameFixture::TearDown();
}

void WidgetFixture::addFrame(const std::string& name, float w, float h) {
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(name, engine::Size(w, h));
}

void WidgetFixture::removeFrames() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

engine::Scene* WidgetFixture::scene() const {
    return engine::Director::getInstance()->getRunningScene();
}
