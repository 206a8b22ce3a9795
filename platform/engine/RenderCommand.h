#pragma once
// A command queued by a node's draw for the renderer to run in queue order.

#include "engine/Mat4.h"

#include <functional>

namespace engine {

class RenderCommand {
public:
    enum class Type { CUSTOM, QUAD };

    virtual ~RenderCommand() = default;
    Type getType() const { return type_; }
    float getGlobalOrder() const { return globalOrder_; }
    const Mat4& getModelView() const { return modelView_; }

protected:
    explicit RenderCommand(Type type) : type_(type) {}
    void setBase(float globalOrder, const Mat4& modelView) {
        globalOrder_ = globalOrder;
        modelView_ = modelView;
    }

private:
    Type type_;
    float globalOrder_ = 0.0f;
    Mat4 modelView_;
};

// Runs a callback at render time.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::CUSTOM) {}
    void init(float globalOrder, const Mat4& modelView) { setBase(globalOrder, modelView); }
    void init(float globalOrder) { setBase(globalOrder, Mat4::IDENTITY); }
    void execute() const {
        if (func) {
            func();
        }
    }

    std::function<void()> func;
};

} // namespace engine
