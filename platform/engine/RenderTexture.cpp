/*
 * Builds a texture-backed frame buffer at once, but draws into it later, through commands queued
 * on the Director's renderer. begin() queues a push of the render target and end() the matching
 * pop, so the two must be paired. saveToFile() reads the pixels when its command runs, while
 * newImage() reads them immediately and so misses whatever is still queued. Every queued step
 * takes its command from nextCommand(), and this node owns those commands.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLStateCache.h"
#include "engine/PremultipliedAlpha.h"
#include "engine/Renderer.h"

#include "gl/HeadlessContext.h"

#include <climits>
#include <new>

#ifndef GL_DEPTH24_STENCIL8_OES
#define GL_DEPTH24_STENCIL8_OES 0x88F0
#endif

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new (std::nothrow) RenderTexture();
    if (texture && texture->initWithSize(width, height)) {
        texture->autorelease();
        return texture;
    }
    // initWithSize() can fail halfway; the destructor checks each member, so a partly built object
    // is cleaned up here too.
    delete texture;
    return nullptr;
}

RenderTexture::~RenderTexture() {
    if (sprite_)
        sprite_->release();
    if (texture_)
        texture_->release();
    if (depthStencil_)
        glDeleteRenderbuffers(1, &depthStencil_);
    if (framebuffer_)
        glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init() || width <= 0 || height <= 0)
        return false;
    width_ = width;
    height_ = height;
    texture_ = new (std::nothrow) Texture2D();
    if (!texture_ || !texture_->initEmpty(width, height))
        return false;

    // The caller's bindings are saved here and restored before the completeness result is acted
    // on, so a failed init leaves them unchanged as well.
    GLint oldFramebuffer = 0;
    GLint oldRenderbuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFramebuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &oldRenderbuffer);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    // OpenGL ES 2 has no combined depth-stencil attachment point, so the one packed buffer is
    // attached twice.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // A new picture is transparent.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(oldFramebuffer));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(oldRenderbuffer));
    if (!complete)
        return false;

    texture_->setAntiAliasTexParameters();
    Sprite* sprite = Sprite::createWithTexture(texture_);
    if (!sprite)
        return false;
    // Frame buffer rows run bottom-up.
    sprite->setFlippedY(true);
    setSprite(sprite);
    return true;
}

void RenderTexture::setSprite(Sprite* sprite) {
    // Without this early return, setting the current sprite again would release it before
    // retaining it.
    if (sprite == sprite_)
        return;
    if (sprite_) {
        sprite_->removeFromParentAndCleanup(true);
        sprite_->release();
    }
    sprite_ = sprite;
    if (sprite_) {
        // This reference is separate from the child list, so sprite_ stays valid even if someone
        // removes the sprite from the node.
        sprite_->retain();
        sprite_->setPosition(Vec2::ZERO);
        // Drawn before every other child; a child so that its actions run while the node is running.
        addChild(sprite_, INT_MIN);
    }
}

// A begin() and end() in one frame use slots 0 and 1; the first call in a later frame starts again
// at slot 0, so the earlier commands must have run by then. The renderer keeps raw pointers, and
// holding each command by unique_ptr keeps its address fixed when the vector grows.
CustomCommand* RenderTexture::nextCommand() {
    const uint64_t frame = Director::getInstance()->getTotalFrames();
    if (frame != commandsFrame_) {
        commandsFrame_ = frame;
        commandsUsed_ = 0;
    }
    if (commandsUsed_ == commands_.size())
        commands_.push_back(std::make_unique<CustomCommand>());
    return commands_[commandsUsed_++].get();
}

// Commands between begin() and end() need the same global order as this node. With the pair at
// order 0, a command at order 1 is sorted behind the pop and draws to the previous target.
void RenderTexture::begin() {
    CustomCommand* command = nextCommand();
    command->init(getGlobalZOrder());
    const GLuint framebuffer = framebuffer_;
    const int w = width_;
    const int h = height_;
    command->func = [framebuffer, w, h] {
        if (GLRenderer* renderer = GLRenderer::current())
            renderer->pushRenderTarget(framebuffer, w, h);
    };
    Director::getInstance()->getRenderer()->addCommand(command);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    CustomCommand* command = nextCommand();
    command->init(getGlobalZOrder());
    command->func = [r, g, b, a] {
        // An active scissor box would limit the clear to part of the picture, so it is switched
        // off for the clear and then put back.
        const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        glDisable(GL_SCISSOR_TEST);
        glClearColor(r, g, b, a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        if (scissor)
            glEnable(GL_SCISSOR_TEST);
    };
    Director::getInstance()->getRenderer()->addCommand(command);
}

void RenderTexture::end() {
    CustomCommand* command = nextCommand();
    command->init(getGlobalZOrder());
    command->func = [] {
        if (GLRenderer* renderer = GLRenderer::current())
            renderer->popRenderTarget();
    };
    Director::getInstance()->getRenderer()->addCommand(command);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

gl::Image RenderTexture::readFramebuffer() {
    GLint old = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &old);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::Image image = gl::imageFromGlRows(width_, height_, gl::readPixels(0, 0, width_, height_));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(old));
    return image;
}

gl::Image RenderTexture::newImage() {
    gl::Image image = readFramebuffer();
    unpremultiplyAlpha(image);
    return image;
}

// A true result means only that the save was queued; whether the file was written is told to the
// callback.
bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA,
                               std::function<void(bool, const std::string&)> callback) {
    if (fileName.empty())
        return false;
    const std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
    CustomCommand* command = nextCommand();
    command->init(getGlobalZOrder());
    // The node may be gone by the time the queue runs; keep it alive until then.
    retain();
    command->func = [this, fullPath, isRGBA, callback] {
        // Half-transparent red held as (128, 0, 0, 128) becomes about (255, 0, 0, 128) with alpha
        // and (128, 0, 0, 255) without.
        gl::Image image = readFramebuffer();
        // Without alpha the picture is what it shows over black: its premultiplied colour.
        if (isRGBA)
            unpremultiplyAlpha(image);
        else
            for (size_t i = 3; i < image.rgba.size(); i += 4)
                image.rgba[i] = 255;
        const bool ok = !image.empty() && gl::writePng(fullPath, image);
        if (callback)
            callback(ok, fullPath);
        // Balances the retain() made when queuing. A plain release() could delete this node, and
        // with it the command whose function is still running; the pool delays that until it is
        // drained.
        autorelease();
    };
    Director::getInstance()->getRenderer()->addCommand(command);
    return true;
}

} // namespace engine
