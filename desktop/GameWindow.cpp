/*
 * Brings up SDL video, a window and its GL ES context in that order, and takes them down in
 * reverse. open() hands back an object only when all three succeeded, so the other methods use
 * window_ without a null check. A failed open() cleans up through the destructor, which therefore
 * accepts a half-built object.
 */
#include "GameWindow.h"

#include <SDL.h>

namespace desktop {

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, int width, int height,
                                             const engine::GLContextAttrs& attrs, std::string* error) {
    // GL ES through EGL even on X11, where SDL would otherwise go through GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // From here the destructor undoes what was made.
    std::unique_ptr<GameWindow> window(new GameWindow);
    // SDL reads these while creating the window and context, so they must come after SDL_Init and
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                       height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->window_ == nullptr) {
        *error = std::string("no window: ") + SDL_GetError();
        // The message is copied before this return runs the destructor, whose SDL calls could
        // replace the error text.
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ == nullptr || SDL_GL_MakeCurrent(window->window_, window->context_) != 0) {
        *error = std::string("no OpenGL ES 2 context: ") + SDL_GetError();
        return nullptr;
    }
    // The host paces the frames itself; a swap that also waits for the screen would fight it.
    SDL_GL_SetSwapInterval(0);
    return window;
}

GameWindow::~GameWindow() {
    if (context_ != nullptr) {
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    // Needed even when no window was made, since the object exists only after SDL_Init succeeded.
    // It ends all of SDL, so two GameWindows must not overlap.
    SDL_Quit();
}

engine::Size GameWindow::size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

// On a scale-2 screen, a window 400 units wide can be 800 pixels here.
engine::Size GameWindow::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return engine::Size(static_cast<float>(w), static_cast<float>(h));
}

void GameWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void GameWindow::present() {
    SDL_GL_SwapWindow(window_);
}

} // namespace desktop
