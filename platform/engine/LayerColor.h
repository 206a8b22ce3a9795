#pragma once
// A layer filled with one colour (displayed colour and opacity), window-sized unless given a size.

#include "engine/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

protected:
    LayerColor() = default;
};

} // namespace engine
