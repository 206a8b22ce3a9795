#pragma once
// The first scene: the start image, the character runtime's logo fading in, then a fade
// through white to the title scene.

#include "core/SceneExit.h"
#include "engine/Layer.h"

#include <new>

namespace engine {
class Scene;
class Sprite;
} // namespace engine

class SplashLayer : public engine::Layer {
public:
    static engine::Scene* createScene();
    CREATE_FUNC(SplashLayer);

    bool init() override;
    void onEnterTransitionDidFinish() override;

    // Null when "splash_logo.png" is missing.
    engine::Sprite* getLogo() const { return logo; }

    static constexpr float kLogoDelay = 2.0f;
    static constexpr float kLogoFadeIn = 0.5f;
    static constexpr float kLogoHold = 3.0f;
    static constexpr float kTitleFade = 2.0f;

    // The scene the splash hands over to: the title, unless a host asks for another one (the
    // desktop program's --scene). Null restores the title.
    static void setNextScene(SceneFactory factory);

private:
    SplashLayer() = default;
    void setInit();
    void handOver();

    engine::Sprite* logo = nullptr;
};
