/*
 * Runs the render queue on GL, passing quads to the batcher and letting other commands act
 * directly between batches. The batcher holds quads back, so whatever changes the target, the clip
 * or raw GL state flushes it first; otherwise pending quads would be drawn under the new state.
 * Render targets and scissor clips are stacks of saved GL state, and render() unwinds whatever is
 * left on them at the end of a frame.
 */
#include "engine/GLRenderer.h"

#include "engine/Director.h"
#include "engine/GLStateCache.h"
#include "engine/GLView.h"
#include "engine/Mat4.h"
#include "engine/QuadCommand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

GLRenderer::GLRenderer() = default;
GLRenderer::~GLRenderer() = default;

GLRenderer* GLRenderer::current() {
    return dynamic_cast<GLRenderer*>(Director::getInstance()->getRenderer());
}

void GLRenderer::resetCachedBindings() {
    GLStateCache::invalidate();
}

void GLRenderer::setClearColor(float r, float g, float b, float a) {
    clear_[0] = r;
    clear_[1] = g;
    clear_[2] = b;
    clear_[3] = a;
}

void GLRenderer::beginFrame() {
    // GL may have been used outside the renderer since the last frame, so nothing cached is relied
    // on.
    GLStateCache::invalidate();
    targets_.clear();
    clips_.clear();
    // Without a view the frame falls back to 1 × 1, which keeps the projection from dividing by
    // zero.
    Size frame(1, 1);
    Size design(1, 1);
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        frame = view->getFrameSize();
        design = view->getDesignResolutionSize();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(frame.width), static_cast<GLsizei>(frame.height));
    // glClear obeys the scissor box, so a clip left enabled would leave part of the frame
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear_[0], clear_[1], clear_[2], clear_[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const Mat4 projection = Mat4::orthographic(0, design.width, 0, design.height, -1024, 1024);
    batcher_.setProjection(projection.m);
}

void GLRenderer::render() {
    beginFrame();
    batcher_.resetDrawCalls();
    Renderer::render();
    // The last quads must go out before the targets and clips they were queued under are popped.
    batcher_.flush();
    // A render texture whose end never came: put the screen back.
    while (!targets_.empty())
        popRenderTarget();
    while (!clips_.empty())
        popScissor();
    lastDrawCalls_ = batcher_.getDrawCalls();
}

void GLRenderer::execute(RenderCommand* command) {
    switch (command->getType()) {
    case RenderCommand::Type::QUAD: {
        auto* quad = static_cast<QuadCommand*>(command);
        batcher_.addQuads(quad->getTextureName(), quad->getBlendFunc(), quad->getQuads(),
                          quad->getQuadCount(), quad->getModelView().m);
        break;
    }
    case RenderCommand::Type::CUSTOM:
        // Quads queued earlier have to be on the target before the callback draws, or they would
        // end up on top of it.
        batcher_.flush();
        static_cast<CustomCommand*>(command)->execute();
        GLStateCache::invalidate();
        break;
    default:
        // Other command types go to the base class with the same flush and invalidate around them,
        // as their effect on GL is not known here.
        batcher_.flush();
        Renderer::execute(command);
        GLStateCache::invalidate();
        break;
    }
}

void GLRenderer::pushRenderTarget(GLuint framebuffer, int width, int height) {
    batcher_.flush();
    Target saved;
    // The state is read back from GL rather than from members, so nested targets and bindings made
    // by raw GL are restored too.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved.framebuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &saved.renderbuffer);
    glGetIntegerv(GL_VIEWPORT, saved.viewport);
    // Copied by value, because setProjection below replaces the batcher's matrix.
    std::memcpy(saved.projection, batcher_.projection(), sizeof(saved.projection));
    targets_.push_back(saved);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Raw GL code tells the screen from a target by the frame buffer binding differing from the
    // render buffer binding (both 0 on the screen).
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glViewport(0, 0, width, height);
    const Mat4 projection =
        Mat4::orthographic(0, static_cast<float>(width), 0, static_cast<float>(height), -1024, 1024);
    batcher_.setProjection(projection.m);
}

void GLRenderer::popRenderTarget() {
    if (targets_.empty())
        return;
    // Pending quads still belong to the target being left, so they are drawn before the binding
    // changes.
    batcher_.flush();
    const Target saved = targets_.back();
    targets_.pop_back();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(saved.framebuffer));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(saved.renderbuffer));
    glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    batcher_.setProjection(saved.projection);
}

void GLRenderer::pushScissor(const Rect& worldRect) {
    batcher_.flush();
    Clip saved;
    saved.enabled = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glGetIntegerv(GL_SCISSOR_BOX, saved.box);
    clips_.push_back(saved);

    // World units to pixels of the current target through its projection and viewport.
    const float* p = batcher_.projection();
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    // The projection takes x to the range -1 to 1, which is then scaled to the viewport. With 640
    // units across 1280 pixels, p[0] is 2/640 and p[12] is -1, so x = 160 gives -0.5 and then
    // pixel 320. Only scale and offset entries are read, so a rotated or perspective projection
    // would not work here.
    auto toPixelX = [&](float x) { return vp[0] + (p[0] * x + p[12] + 1.0f) * 0.5f * vp[2]; };
    auto toPixelY = [&](float y) { return vp[1] + (p[5] * y + p[13] + 1.0f) * 0.5f * vp[3]; };
    float x0 = toPixelX(worldRect.getMinX());
    float x1 = toPixelX(worldRect.getMaxX());
    float y0 = toPixelY(worldRect.getMinY());
    float y1 = toPixelY(worldRect.getMaxY());
    // Edges are rounded rather than sizes, so clips that share an edge in world units share it in
    // pixels. The min and max keep the box upright if the projection flips an axis.
    GLint box[4] = {static_cast<GLint>(std::lround(std::min(x0, x1))),
                    static_cast<GLint>(std::lround(std::min(y0, y1))), 0, 0};
    GLint right = static_cast<GLint>(std::lround(std::max(x0, x1)));
    GLint top = static_cast<GLint>(std::lround(std::max(y0, y1)));
    // An inner clip can only narrow the outer one: with an outer box from 100 to 300 and a new one
    // from 50 to 250, the result runs from 100 to 250, a width of 150.
    if (saved.enabled) {
        box[0] = std::max(box[0], saved.box[0]);
        box[1] = std::max(box[1], saved.box[1]);
        right = std::min(right, saved.box[0] + saved.box[2]);
        top = std::min(top, saved.box[1] + saved.box[3]);
    }
    // Clips that do not overlap would give a negative size, which glScissor rejects; zero hides
    // everything instead.
    box[2] = std::max(0, right - box[0]);
    box[3] = std::max(0, top - box[1]);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
}

void GLRenderer::popScissor() {
    if (clips_.empty())
        return;
    batcher_.flush();
    const Clip saved = clips_.back();
    clips_.pop_back();
    // The box is restored even when the test was off, so GL state matches what pushScissor found.
    glScissor(saved.box[0], saved.box[1], saved.box[2], saved.box[3]);
    if (saved.enabled)
        glEnable(GL_SCISSOR_TEST);
    else
        glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
