#pragma once
// The root of a drawing: window-sized at the origin, holding the scene's main layer.

#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

} // namespace engine
