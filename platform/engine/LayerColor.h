#pragma once
// A layer filled with one colour (displayed colour and opacity), window-sized unless given a size.

#include "engine/BlendFunc.h"
#include "engine/Layer.h"
#include "engine/QuadCommand.h"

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

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // One quad of the content size in the displayed colour, alpha the displayed opacity.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    LayerColor() = default;

private:
    BlendFunc blend_;
    V3F_C4B_T2F_Quad quad_;
    QuadCommand command_;
};

} // namespace engine
