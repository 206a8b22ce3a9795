#pragma once
// A window-sized node at the origin; scenes hold their content in one. Its entering-transition
// -finished moment is onEnterTransitionDidFinish (or the callback of the same name).

#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer() = default;
};

} // namespace engine
