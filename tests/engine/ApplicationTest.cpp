/*
 * Plays the part of the host program: it calls the C hook, fetches the application the hook made
 * and takes it through launch, background and foreground. The recording subclass notes each
 * callback in a shared list, whose order is then compared. Context attributes are set through the
 * instance but read back from static functions, so they are reset at the end.
 */
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> sEvents;

class RecordingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        sEvents.push_back("launch");
        return true;
    }
    void applicationDidEnterBackground() override { sEvents.push_back("background"); }
    void applicationWillEnterForeground() override { sEvents.push_back("foreground"); }
    void initGLContextAttrs() override {
        engine::GLContextAttrs attrs;
        attrs.redBits = attrs.greenBits = attrs.blueBits = attrs.alphaBits = 8;
        attrs.depthBits = 24;
        attrs.stencilBits = 8;
        setGLContextAttrs(attrs);
    }
};

} // namespace

// What the game defines; here it makes the test's application.
extern "C" void engine_app_init() {
    // The pointer is not kept: constructing the object is what makes getInstance() return it.
    new RecordingApplication();
}

namespace {

TEST(ApplicationTest, TheHookCreatesTheInstanceTheHostDrives) {
    // The list is shared by the whole file, so it is emptied before use.
    sEvents.clear();
    engine_app_init();
    engine::Application* app = engine::Application::getInstance();
    ASSERT_NE(app, nullptr);

    app->initGLContextAttrs();
    engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits + attrs.greenBits + attrs.blueBits + attrs.alphaBits, 32);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);

    EXPECT_TRUE(app->applicationDidFinishLaunching());
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    EXPECT_EQ(sEvents, (std::vector<std::string>{"launch", "background", "foreground"}));

    app->setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(app->getAnimationInterval(), 1.0 / 30.0);

    // The test owns the object the hook made. Deleting it must also clear the instance, or
    // getInstance() would return a dangling pointer.
    delete app;
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    // These are static and outlive the application; the defaults are put back so that later tests
    // do not see this one's values.
    engine::Application::setGLContextAttrs(engine::GLContextAttrs());
}

} // namespace
