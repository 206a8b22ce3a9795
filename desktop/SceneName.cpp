/*
 * Derives readable names for scenes from their run-time types, and follows a transition to the
 * scene it brings in.
 */
#include "SceneName.h"

#include "engine/Scene.h"
#include "engine/TransitionScene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace desktop {

namespace {

std::string className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so std::free has to release it; should
    // demangling fail, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : mangled;
    const size_t colons = text.rfind("::");
    return colons == std::string::npos ? text : text.substr(colons + 2);
}

} // namespace

std::string sceneName(engine::Scene* scene) {
    if (scene == nullptr) {
        return "none";
    }
    if (dynamic_cast<engine::TransitionScene*>(scene) || typeid(*scene) != typeid(engine::Scene)) {
        return className(*scene);
    }
    // A plain scene is told apart by its first child, so one with a TitleLayer in front gives
    // "TitleLayer".
    const auto& children = scene->getChildren();
    return children.empty() ? "Scene" : className(*children.front());
}

engine::Scene* arrivingScene(engine::Scene* scene) {
    auto* transition = dynamic_cast<engine::TransitionScene*>(scene);
    return transition ? transition->getInScene() : scene;
}

} // namespace desktop
