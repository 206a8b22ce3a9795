#pragma once
// The game's window on the desktop: an SDL window the shape of the frame, with an OpenGL ES 2
// context made through EGL (on Mesa) with the bits the game asked for. Its frame buffer 0 is
// the window's back buffer; present() shows it. SDL's video part lives as long as the window.

#include "engine/Application.h"
#include "engine/Size.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

class GameWindow {
public:
    // Null, with the reason in `error`, when there is no display or no such context.
    static std::unique_ptr<GameWindow> open(const std::string& title, int width, int height,
                                            const engine::GLContextAttrs& attrs, std::string* error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The window in the units its mouse events use.
    engine::Size size() const;
    // Frame buffer 0 in pixels (more than size() on a high-density screen).
    engine::Size drawableSize() const;
    void setTitle(const std::string& title);
    void present();

private:
    GameWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
};

} // namespace desktop
