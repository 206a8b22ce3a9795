#pragma once
// A scene that is not built yet, so that every scene change has somewhere to go. It shows its
// class name and "PLACEHOLDER" on a plain backdrop, stores and plays nothing, and a tap leaves
// by the scene's main exit through a 1 s fade through white.
//
// A placeholder is a PlaceholderLayer that names itself and its exit, and implements the core
// interface of its tag (core/SceneServices.h) as no-ops:
//
//   class WorkLayer : public PlaceholderLayer, public WorkLayerServices {
//   public:
//       static engine::Scene* createScene() { return sceneOf(create(), SceneTag::Work); }
//       CREATE_FUNC(WorkLayer);
//       ...
//   private:
//       WorkLayer() : PlaceholderLayer("WorkLayer", &GameLayer::createScene) {}
//   };
//
// The issue that builds the scene replaces the pair.

#include "core/SceneExit.h"
#include "engine/Layer.h"

#include <new>
#include <string>

namespace engine {
class Scene;
}

class PlaceholderLayer : public engine::Layer {
public:
    static constexpr const char* kFont = "placeholder.fnt";
    static constexpr const char* kCaption = "PLACEHOLDER";
    static constexpr float kExitFade = 1.0f;

    bool init() override;
    // Stops the layer's actions, timers and listeners; it leaves no more after it.
    virtual void end();

    const std::string& getSceneName() const { return sceneName; }
    bool isLeaving() const { return leaving; }

protected:
    PlaceholderLayer(std::string sceneName, SceneFactory exit);
    // A new scene holding `layer` at z 1 under `tag` (no tag: Node::INVALID_TAG).
    static engine::Scene* sceneOf(PlaceholderLayer* layer, int tag = engine::Node::INVALID_TAG);

private:
    void leave();

    std::string sceneName;
    SceneFactory exit;
    bool leaving = false;
};
