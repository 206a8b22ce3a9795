#pragma once
// How a scene leaves for the next one. Every scene that leaves goes the same way:
//   1. its leaving (busy) flag is set, so further taps are refused; a second call does nothing;
//   2. the banner is hidden;
//   3. the eye-catch curtain (Util::getEyeCatchSprite, or the RPG one) is added at z 20, fades
//      in over 1 s and holds 1 s;
//   4. `end` runs (the scene's end(), and whatever the scene does right after it);
//   5. `next` builds the next scene, which replaces the running one through a fade through
//      white of `whiteFade` seconds; then `afterwards` runs.
// A curtain that cannot be made leaves the same 2 s of wait; Curtain::None hands over at once.
//
//   SceneExit exit;
//   exit.whiteFade = 2.0f;
//   exit.end = [this] { end(); };
//   exit.next = [] { return GameLayer::createScene(); };
//   if (!exit.leave(this, leaving)) return;   // already on its way out

#include <functional>

namespace engine {
class Node;
class Scene;
} // namespace engine

// A scene's static createScene().
using SceneFactory = engine::Scene* (*)();

struct SceneExit {
    enum class Curtain { None, Main, RPG };

    static constexpr int kCurtainZ = 20;
    static constexpr float kCurtainFadeIn = 1.0f;
    static constexpr float kCurtainHold = 1.0f;

    Curtain curtain = Curtain::Main;
    bool hideBanner = true;
    float whiteFade = 1.0f;
    std::function<void()> end;
    std::function<engine::Scene*()> next;
    std::function<void()> afterwards;

    // Starts leaving `layer` (the scene's main layer) unless `leaving` is set; sets it. False
    // when the scene was already leaving.
    bool leave(engine::Node* layer, bool& leaving) const;

    // Replaces the running scene by `next` through a fade through white.
    static void replaceThroughWhite(engine::Scene* next, float seconds);
};
