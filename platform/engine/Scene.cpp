/*
 * Builds the root node, taking its content size from the Director's window size once, in init();
 * later size changes are not followed here.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

#include <new>

namespace engine {

Scene* Scene::create() {
    Scene* scene = new (std::nothrow) Scene();
    if (scene && scene->init()) {
        return autoreleased(scene);
    }
    delete scene;
    return nullptr;
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
