#pragma once
// A stretchable sprite: the frame is cut into nine parts by a centre rectangle (in the frame's
// pixels); at any content size the corners keep their size, the edges stretch along one axis and
// the centre along both. Drawn in the displayed colour and opacity. Frames stored turned are
// drawn as their texture rectangle would be without the turn.

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/SpriteFrame.h"

#include <string>

namespace engine {

class Scale9Sprite : public Node {
public:
    // Null when the frame or image is missing. An empty centre rectangle means the middle third.
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name,
                                                   const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect::ZERO);
    ~Scale9Sprite() override;

    void setContentSize(const Size& size) override;
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    const Size& getOriginalSize() const { return original_; }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return insets_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Scale9Sprite() = default;
    bool initWithFrame(SpriteFrame* frame, const Rect& capInsets);
    void updateColor() override;

private:
    void layout();

    SpriteFrame* frame_ = nullptr;
    Size original_;
    Rect insets_;
    BlendFunc blend_;
    V3F_C4B_T2F_Quad quads_[9];
    QuadCommand command_;
};

} // namespace engine
