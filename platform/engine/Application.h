#pragma once
// The application base: the game derives its application object from it. The host creates it
// through the app-init hook and then drives the callbacks below.

namespace engine {

// Bits of the GL context the application asks for, before the GL view exists.
struct GLContextAttrs {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 16;
    int stencilBits = 0;
};

class Application {
public:
    // The newest application becomes the instance.
    Application();
    virtual ~Application();

    // Once per process, after the GL view exists; false stops the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(double interval) { animationInterval_ = interval; }
    // Called before the GL view is made; an override calls setGLContextAttrs.
    virtual void initGLContextAttrs() {}

    double getAnimationInterval() const { return animationInterval_; }

    static Application* getInstance();
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    double animationInterval_ = 1.0 / 60.0;
};

} // namespace engine

// The app-init hook: the game defines it and creates its application object in it; the host
// calls it once when it creates the native side.
extern "C" void engine_app_init();
