/*
 * Loads a character model, animates it and renders it with the expression library inside the
 * engine's own drawing. Model bytes become a player in makePlayer, update moves that player on
 * through progress, and draw queues a command whose callback, drawExpression, sets the target size
 * and view matrix before rendering. The device is static and made on demand, and it must exist
 * before a player is created. eRelease drops it together with the node's own player, so end and
 * changePlayer reach beyond the node they are called on.
 */
#include "expression-node/ExpressionNode.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLRenderer.h"
#include "engine/GLView.h"
#include "engine/MissingAsset.h"
#include "engine/Renderer.h"
#include "expression/ExpressionCreate.h"

#include <GLES2/gl2.h>

#include <vector>

IExpressionDevice* ExpressionNode::sExpressionDevice = nullptr;

namespace {

// The model's reference frame.
constexpr double kReferenceWidth = 640.0;
constexpr double kReferenceHeight = 960.0;
// How far setUnique moves the character down, in reference units.
constexpr double kUniqueShift = 285.0;

// Without a GL view the default frame size stands in, so the scales can still be worked out.
engine::Size frameSize() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view ? view->getFrameSize() : engine::GLView::getDefaultFrameSize();
}

// A path that does not resolve and a file that yields no bytes both end as an empty vector,
// reported under the path as the caller gave it.
std::vector<uint8_t> readModel(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(path);
    std::vector<uint8_t> bytes = full.empty() ? std::vector<uint8_t>() : files->getDataFromFile(full);
    if (bytes.empty())
        engine::reportMissingAsset(path);
    return bytes;
}

void makeSharedDevice() {
    IExpressionDevice::InitParam param = {nullptr, nullptr};
    ExpressionNode::sExpressionDevice = ExpressionCreate(param);
    ExpressionNode::sExpressionDevice->SetMaskMode(IExpressionDevice::mask_mode_alpha);
}

} // namespace

ExpressionNode* ExpressionNode::create(const std::string& path) {
    std::vector<uint8_t> bytes = readModel(path);
    if (bytes.empty())
        return nullptr;
    return create(bytes.data(), static_cast<unsigned>(bytes.size()));
}

// The node comes back even when no player could be made; player_ is then null and updating and
// drawing skip it. It is autoreleased, so the caller must add it to a parent or retain it.
ExpressionNode* ExpressionNode::create(const unsigned char* bytes, unsigned size) {
    auto* node = new ExpressionNode(bytes, size);
    node->setInit();
    return engine::autoreleased(node);
}

ExpressionNode::ExpressionNode(const unsigned char* bytes, unsigned size) {
    Node::init();
    if (!sExpressionDevice)
        makeSharedDevice();
    makePlayer(bytes, size);
}

ExpressionNode::~ExpressionNode() {
    // The engine destroys nodes that scenes never ended; their player must not outlive them.
    if (player_) {
        player_->Release();
        player_ = nullptr;
    }
}

// Uses the device unchecked, so one must have been made first. The region settings are applied
// here because changePlayer brings a new device and player that need them too.
void ExpressionNode::makePlayer(const unsigned char* bytes, unsigned size) {
    sExpressionDevice->CreatePlayer(bytes, size, &player_);
    if (player_)
        player_->Show();
    setRegionRatio();
    scheduleUpdate();
}

void ExpressionNode::setRegionRatio() {
    if (player_)
        player_->SetMeshDivisionRatio(0.4f);
    if (sExpressionDevice)
        sExpressionDevice->SetMaskRegionClipping(true);
}

void ExpressionNode::setInit() {
    const engine::Size frame = frameSize();
    // The same ratio as vscale_, kept apart because setEscale can change it. A 1080 x 1920 frame
    // gives hscale_ 1.6875 and 2.0 for the other two.
    escale_ = frame.height / 960.0f;
    hscale_ = frame.width / kReferenceWidth;
    vscale_ = frame.height / kReferenceHeight;
    const engine::Vec2 p0 = getPosition();
    // The negative y scale flips the model vertically.
    scaleMatrix_ = engine::Mat4::scaling(static_cast<float>(hscale_), static_cast<float>(-vscale_), 1.0f);
    // Fixes the position as it is now; later moves do not alter baseView_ and reach the drawing
    // through the node's transform.
    baseView_ = scaleMatrix_ * engine::Mat4::translation(-p0.x, -p0.y, 0.0f);
    const engine::Color3B& colour = getColor();
    // Channels go from 0-255 to 0-128, so 255 becomes 128, and are shifted into the top three
    // bytes. The lowest byte stays free for the opacity that updateColor adds.
    red_ = static_cast<uint32_t>(colour.r * 128 / 255) << 24;
    green_ = static_cast<uint32_t>(colour.g * 128 / 255) << 16;
    blue_ = static_cast<uint32_t>(colour.b * 128 / 255) << 8;
    tx_ = ty_ = 0.0f;
    followPosition_ = false;
    ended_ = false;
}

void ExpressionNode::update(float dt) {
    progress(dt);
}

void ExpressionNode::progress(float dt) {
    // A fully transparent node stands still and later goes on from the same pose.
    if (ended_ || getOpacity() == 0 || !player_)
        return;
    if (followPosition_)
        player_->SetCoord(getPositionX(), getPositionY(), 0, 0);
    // The player counts in frames of 1/60 second: a dt of 1/30 advances it by 2, which keeps the
    // speed independent of the frame rate.
    player_->Progress(dt * 60.0f);
}

void ExpressionNode::setUnique(int unique) {
    // Call it after setInit, which computes vscale_ and clears the shift. With a vscale_ of 2.0
    // the shift is 570; repeating the call sets the same value and does not add to it.
    if (unique != 0)
        ty_ = static_cast<float>(vscale_ * kUniqueShift);
}

// Pauses the device all nodes share, but unschedules only this node's updates.
void ExpressionNode::ePause() {
    if (sExpressionDevice)
        sExpressionDevice->OnPause();
    unscheduleUpdate();
}

void ExpressionNode::eResume() {
    if (sExpressionDevice)
        sExpressionDevice->OnResume();
    scheduleUpdate();
}

// Both pointers are cleared, so a second call does nothing and the destructor does not release the
// player again.
void ExpressionNode::eRelease() {
    if (sExpressionDevice) {
        sExpressionDevice->Release();
        sExpressionDevice = nullptr;
    }
    if (player_) {
        player_->Release();
        player_ = nullptr;
    }
}

void ExpressionNode::end() {
    if (ended_)
        return;
    unscheduleUpdate();
    // A draw command queued before this point finds the flag set when it runs and draws nothing.
    ended_ = true;
    eRelease();
}

void ExpressionNode::changePlayer(const std::string& path) {
    // An ended node stays ended: a new player there would never be drawn or released.
    if (ended_)
        return;
    // Read before anything is released, so a failed read leaves the current player in place.
    std::vector<uint8_t> bytes = readModel(path);
    if (bytes.empty())
        return;
    eRelease();
    // eRelease has just cleared the device, and makePlayer needs one.
    makeSharedDevice();
    makePlayer(bytes.data(), static_cast<unsigned>(bytes.size()));
}

void ExpressionNode::updateColor() {
    if (ended_ || !player_)
        return;
    // The four bytes do not overlap, so adding them packs them: opaque white is 0x808080FF.
    player_->SetColor(red_ + green_ + blue_ + getOpacity(), 0, 0);
}

void ExpressionNode::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t) {
    if (ended_ || getOpacity() == 0 || !player_ || !sExpressionDevice)
        return;
    // One command a node, queued once a frame: it draws with the transform of this visit, kept
    // here so that queueing it allocates nothing.
    drawTransform_ = transform;
    command_.init(getGlobalZOrder());
    // The callback is set once; it reads drawTransform_ when it runs and so gets the latest
    // visit's transform.
    if (!command_.func) {
        command_.func = [this] { drawExpression(drawTransform_); };
    }
    renderer->addCommand(&command_);
}

void ExpressionNode::drawExpression(const engine::Mat4& transform) {
    // Checked again because the node may have ended or changed between queueing and running.
    if (ended_ || getOpacity() == 0 || !sExpressionDevice || !player_)
        return;
    engine::Director* director = engine::Director::getInstance();
    director->pushModelViewMatrix();
    director->loadModelViewMatrix(transform);

    GLint viewport[4] = {0, 0, 0, 0};
    GLint framebuffer = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);

    // The screen takes the view's frame size; a render texture its own viewport.
    unsigned width, height;
    if (framebuffer == 0) {
        const engine::Size frame = frameSize();
        width = static_cast<unsigned>(frame.width);
        height = static_cast<unsigned>(frame.height);
    } else {
        width = static_cast<unsigned>(viewport[2]);
        height = static_cast<unsigned>(viewport[3]);
    }
    sExpressionDevice->ChangeFrameBufferSize(width, height);

    engine::Mat4 model;
    if (followPosition_) {
        const engine::Vec2 p = getPosition();
        // The rightmost factor applies first: move by the position, scale and flip, then the
        // node's transform.
        model = transform * scaleMatrix_ * engine::Mat4::translation(-p.x, -p.y, 0.0f);
    } else {
        model = transform * baseView_;
    }
    // The shift is applied last, so it is in already scaled units; that is why setUnique
    // multiplies by vscale_.
    const engine::Mat4 view = engine::Mat4::translation(-tx_, -ty_, 0.0f) * model;
    _OGLMATRIX m;
    // Copies the matrix transposed: the x translation in view.m[12] ends up in m.m[3].
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.m[r * 4 + c] = view.m[c * 4 + r];
    sExpressionDevice->SetViewMatrix(m);

    player_->Render();

    // The player issues GL calls of its own, so the engine's cached bindings may no longer match
    // the real state and are dropped before other commands draw.
    engine::GLRenderer::resetCachedBindings();
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    director->popModelViewMatrix();
}
