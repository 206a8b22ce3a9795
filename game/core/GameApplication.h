#pragma once
// The application object: the engine's launch, background and foreground callbacks and its
// question for the GL context. One per process, made by the app-init hook.

#include "engine/Application.h"

class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // RGBA 8/8/8/8, depth 24 and the stencil the character masks need.
    void initGLContextAttrs() override;

    bool wasPausedBeforeBackground() const { return pausedBeforeBackground; }
    bool wasMusicPlaying() const { return musicWasPlaying; }

private:
    // Both written at background, read at foreground; false until the first background.
    bool pausedBeforeBackground = false;
    bool musicWasPlaying = false;
};
