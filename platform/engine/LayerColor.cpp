/*
 * Fills a rectangle of the content size with one colour by submitting a single quad. Each create
 * path ends in initWithColor(), which stores colour, opacity and size on the node. The size
 * setters touch only the content size, since draw() rebuilds the quad's corners and colour on each
 * call.
 */
#include "engine/LayerColor.h"

#include "engine/PremultipliedAlpha.h"
#include "engine/Renderer.h"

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
    // Black with zero opacity until a colour and opacity are set.
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Calls the base version by name, as init() here leads back to this method. It also sets the
    // window size, so the requested size has to be set after it.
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

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || contentSize_.width <= 0.0f || contentSize_.height <= 0.0f) {
        return;
    }
    auto corner = [](V3F_C4B_T2F& v, float x, float y) {
        v.x = x;
        v.y = y;
        v.z = 0.0f;
        v.u = v.v = 0.0f;
    };
    corner(quad_.bl, 0.0f, 0.0f);
    corner(quad_.br, contentSize_.width, 0.0f);
    corner(quad_.tl, 0.0f, contentSize_.height);
    corner(quad_.tr, contentSize_.width, contentSize_.height);
    setQuadColor(&quad_, 1, getDisplayedColor(), getDisplayedOpacity());
    // Quad and command are members, so the pointers handed over here stay valid after draw()
    // returns.
    command_.init(getGlobalZOrder(), 0, blend_, &quad_, 1, transform);
    renderer->addCommand(&command_);
}

} // namespace engine
