#pragma once
// A scene that shows the change from the running scene to a new one. While it runs it is the
// director's running scene (so lookups among its children find nothing) and touch dispatch is
// off. The incoming scene enters when the transition starts; at the end the outgoing scene
// exits and is cleaned up and the incoming scene's entering-transition-finished callback fires.

#include "engine/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    ~TransitionScene() override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    bool isFinished() const { return finished_; }

    // The end: puts both scenes back to their plain transform and hands over to the new scene.
    void finish();
    void hideOutShowIn();

    void onEnter() override;
    // Stops what the transition ran on the two scenes, exits the old one and fires the new
    // one's entering-transition-finished callback.
    void onExit() override;
    void cleanup() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    friend class Director;
    TransitionScene() = default;
    bool initWithDuration(float duration, Scene* scene);
    // Exits both scenes without handing over (teardown).
    void abandon();
    void replaceOutScene(Scene* scene);
    // Runs one of the transition's own actions on one of its scenes.
    void runOnScene(Scene* scene, Action* action);

    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0.0f;
    bool inSceneOnTop_ = true;
    bool finished_ = false;
};

} // namespace engine
