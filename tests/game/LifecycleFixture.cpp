/*
 * Builds and tears down the surroundings of the lifecycle tests: engine scope, recording host
 * activity and application. Layer handlers append a short text to one shared list, which a test
 * reads back to see which handlers ran and in what order.
 */
#include "LifecycleFixture.h"

#include "GlFixture.h"

#include "core/AdController.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "gl/Png.h"

namespace lifecycle {

// Created on first use and shared by all layers; SetUp() empties it so entries do not carry over
// between tests.
std::vector<std::string>& calls() {
    static std::vector<std::string> entries;
    return entries;
}

void HomeLayer::checkNumOfTouches() {
    calls().push_back("home:touches");
}
void WorkLayer::updateCompList() {
    calls().push_back("work:save");
}
void ShopLayer::updateItemList() {
    calls().push_back("shop:save");
}
void BattleLayer::updateItemList() {
    calls().push_back("battle:save");
}

void LifecycleTest::SetUp() {
    GameFixture::SetUp();
    // Sprites of files load their textures into GL.
    ASSERT_NE(testsupport::sharedGlContext(8, 8), nullptr);
    // Drops an ad controller left from an earlier test before the new application is made.
    AdController::end();
    engine.emplace();
    activity.install();
    calls().clear();
    app = std::make_unique<GameApplication>();
}

void LifecycleTest::TearDown() {
    // The engine scope closes while the application still exists; the caches are emptied after
    // both are gone.
    engine.reset();
    app.reset();
    AdController::end();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    GameFixture::TearDown();
}

void LifecycleTest::runLayer(engine::Node* layer, int tag) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, 1, tag);
    engine::Director::getInstance()->runWithScene(scene);
}

void LifecycleTest::writeSplashImages() {
    auto image = [](int w, int h) {
        gl::Image img;
        img.width = w;
        img.height = h;
        // Four bytes per pixel, all 0xff: opaque white.
        img.rgba.assign(static_cast<size_t>(w) * h * 4, 0xff);
        return img;
    };
    ASSERT_TRUE(gl::writePng(package + "Default@2x.png", image(64, 96)));
    ASSERT_TRUE(gl::writePng(package + "splash_logo.png", image(24, 10)));
}

std::vector<std::string> LifecycleTest::hostMethods() const {
    std::vector<std::string> out;
    for (const host::HostCall& call : activity.calls()) {
        out.push_back(call.method);
    }
    return out;
}

} // namespace lifecycle
