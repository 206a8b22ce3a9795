#include "engine/LayerColor.h"

#include "engine/Director.h"

#include <new>

namespace engine {

LayerColor* LayerColor::create() {
    LayerColor* layer = new (std::nothrow) LayerColor();
    if (layer && layer->init()) {
        return autoreleased(layer);
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color) {
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = new (std::nothrow) LayerColor();
    if (layer && layer->initWithColor(color, width, height)) {
        return autoreleased(layer);
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init() {
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, contentSize_.height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(contentSize_.width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

} // namespace engine
