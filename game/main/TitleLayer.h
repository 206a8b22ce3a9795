#pragma once
// Stands in for the title screen until it is built: a plain scene that says what it is, so
// the splash has somewhere to go.

#include "engine/Layer.h"

#include <new>

namespace engine {
class Scene;
} // namespace engine

class TitleLayer : public engine::Layer {
public:
    // A new scene holding one TitleLayer at z-order 1, without a tag.
    static engine::Scene* createScene();
    CREATE_FUNC(TitleLayer);

    bool init() override;

    static constexpr const char* kFont = "placeholder.fnt";
    static constexpr const char* kText = "TITLE SCENE\nPLACEHOLDER";

private:
    TitleLayer() = default;
    void setInit();
};
