/*
 * Creates a node of the director's window size whose middle anchor is ignored for positioning, so
 * its position places its lower-left corner.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

#include <new>

namespace engine {

Layer* Layer::create() {
    Layer* layer = new (std::nothrow) Layer();
    if (layer && layer->init()) {
        return autoreleased(layer);
    }
    delete layer;
    return nullptr;
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
