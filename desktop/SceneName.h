#pragma once
// How the desktop program names what runs: a scene by the class of its main layer
// ("TitleLayer"), a transition by its own class ("TransitionFade").

#include <string>

namespace engine {
class Scene;
}

namespace desktop {

// "none" without a scene; "Scene" for a plain scene with nothing in it.
std::string sceneName(engine::Scene* scene);

// The scene a change leads to: the incoming scene of a transition, else the scene itself.
engine::Scene* arrivingScene(engine::Scene* scene);

} // namespace desktop
