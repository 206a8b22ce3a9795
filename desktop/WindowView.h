#pragma once
// The engine's view of the game window: frame buffer 0 is the window's back buffer, of the
// window's pixel size, and a swap presents it.

#include "engine/GLView.h"

namespace desktop {

class GameWindow;

class WindowView : public engine::GLView {
public:
    // Autoreleased; the window outlives the view.
    static WindowView* create(GameWindow* window);

    void swapBuffers() override;

private:
    explicit WindowView(GameWindow* window) : window_(window) {}

    GameWindow* window_;
};

} // namespace desktop
