/*
 * Keeps the current application and the requested GL context attributes in file-wide variables.
 */
#include "engine/Application.h"

namespace engine {

namespace {

Application* sInstance = nullptr;
GLContextAttrs sContextAttrs;

} // namespace

Application::Application() {
    sInstance = this;
}

Application::~Application() {
    // An older application destroyed late must not clear the pointer to a newer one.
    if (sInstance == this) {
        sInstance = nullptr;
    }
}

Application* Application::getInstance() {
    return sInstance;
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
    sContextAttrs = attrs;
}

GLContextAttrs Application::getGLContextAttrs() {
    return sContextAttrs;
}

} // namespace engine
