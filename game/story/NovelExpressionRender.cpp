/*
 * Draws the heroine off screen and shows her as one flat picture. build() makes her and the render
 * texture, progress() redraws her into that texture, and the opacity calls and fades act on the
 * texture's sprite rather than on her. She is not added as a child, so the node keeps its own
 * reference to her; the texture is a child and the scene draws it. Code that touches her checks
 * for null first, while code that touches the picture relies on build() having succeeded.
 */
#include "story/NovelExpressionRender.h"

#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/GLView.h"
#include "engine/RenderTexture.h"
#include "expression-node/ExpressionNode.h"
#include "expression/IExpressionPlayer.h"
#include "story/NovelBaseLayer.h"
#include "story/StagingSprite.h"

#include <algorithm>
#include <new>

namespace {

// The reference frame the models are drawn for.
constexpr float kReferenceWidth = 640.0f;
constexpr float kReferenceHeight = 960.0f;

engine::GLView* glView() {
    return engine::Director::getInstance()->getOpenGLView();
}

} // namespace

NovelExpressionRender* NovelExpressionRender::create(const std::string& modelFile) {
    auto* render = new (std::nothrow) NovelExpressionRender();
    if (render && render->init() && render->build(modelFile)) {
        return engine::autoreleased(render);
    }
    delete render;
    return nullptr;
}

NovelExpressionRender::~NovelExpressionRender() {
    // Gives back the reference taken in build(). create() also comes through here when build()
    // fails after the heroine was made, so nothing else has to release her.
    if (heroine) {
        heroine->release();
    }
}

// A frame of 600 x 800 gives 640 x 960, one of 768 x 900 gives 768 x 960, and one of 600 x 1000 is
// narrow but tall enough and stays as it is.
engine::Size NovelExpressionRender::textureSize(const engine::Size& frame) {
    if (frame.width < kReferenceWidth) {
        return frame.height < kReferenceHeight ? engine::Size(kReferenceWidth, kReferenceHeight) : frame;
    }
    return engine::Size(frame.width, std::max(frame.height, kReferenceHeight));
}

bool NovelExpressionRender::build(const std::string& modelFile) {
    setCascadeOpacityEnabled(true);
    heroine = ExpressionNode::create(modelFile);
    if (heroine) {
        heroine->setUnique(1);
        heroine->retain();
    }

    engine::GLView* view = glView();
    const engine::Size frame = view ? view->getFrameSize() : engine::GLView::getDefaultFrameSize();
    const engine::Size size = textureSize(frame);
    texture = engine::RenderTexture::create(static_cast<int>(size.width),
                                            static_cast<int>(size.height) + kTextureExtraHeight);
    if (texture == nullptr) {
        return false;
    }
    // The runtime blends her parts in the usual way over the cleared texture, which leaves her
    // colour premultiplied by her coverage: the picture is shown as the engine shows every
    // premultiplied texture, so her soft edges are not darkened by a second multiplication.
    engine::Sprite* picture = texture->getSprite();
    picture->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    texture->getTexture()->setAntiAliasTexParameters();
    texture->setCascadeOpacityEnabled(true);
    // One texture pixel on one frame pixel.
    if (view) {
        // With a view scale of 2, a texture 1280 pixels wide is shown at 0.5 and covers 640 units.
        texture->setScale(1.0f / view->getScaleX(), 1.0f / view->getScaleY());
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Without her, the scale is worked out from the frame: a height of 1920 gives 2, which puts
    // the picture 20 units below the centre.
    const float escale = heroine ? heroine->getEscale() : frame.height / kReferenceHeight;
    texture->setPosition(win.width / 2, win.height / 2 - escale * kPictureDrop);
    addChild(texture, 1);

    if (heroine) {
        heroinePosition = heroine->getPosition();
    }
    setWaitTimeLine();
    return true;
}

engine::Sprite* NovelExpressionRender::getPicture() const {
    return texture->getSprite();
}

void NovelExpressionRender::setPictureOpacity(uint8_t opacity) {
    getPicture()->setOpacity(opacity);
}

uint8_t NovelExpressionRender::getPictureOpacity() const {
    return getPicture()->getOpacity();
}

void NovelExpressionRender::progress(float dt) {
    // The displayed opacity also takes in that of this node and of the texture, through the
    // cascade set in build(). While it is 0 the dt is dropped, so she resumes from the pose she
    // had.
    if (getPicture()->getDisplayedOpacity() == 0) {
        return;
    }
    texture->beginWithClear(0, 0, 0, 0);
    if (heroine) {
        // She moves before she is drawn, so the picture shows this frame's pose. The clear and
        // end() run without her too, leaving an empty texture.
        heroine->progress(dt);
        heroine->visit();
    }
    texture->end();
}

void NovelExpressionRender::setTimeLine(const std::string& name) {
    IExpressionPlayer* player = heroine ? heroine->player() : nullptr;
    if (player == nullptr) {
        return;
    }
    if (player->IsTimelinePlaying("")) {
        player->StopTimeline("");
    }
    player->PlayTimeline(name.c_str(), 0);
}

void NovelExpressionRender::setWaitTimeLine() {
    setTimeLine(kWaitTimeLine);
    setCurrTimeLine(kWaitTimeLine);
}

void NovelExpressionRender::makeFadeIn() {
    fadeThen(engine::FadeIn::create(kFade), "");
}

void NovelExpressionRender::makeFadeOut() {
    fadeThen(engine::FadeOut::create(kFade), "");
}

void NovelExpressionRender::makeFadeInBeforeMotion(const std::string& name) {
    fadeThen(engine::FadeIn::create(kFade), name);
}

void NovelExpressionRender::makeFadeOutBeforeMotion(const std::string& name) {
    fadeThen(engine::FadeOut::create(kFade), name);
}

// The picture runs the fade; `timeline` (unless empty) plays and becomes current at its end,
// just before the notice.
void NovelExpressionRender::fadeThen(engine::FiniteTimeAction* fade, const std::string& timeline) {
    // The callback keeps its own copy of the name, since the caller's string may be gone when the
    // fade ends.
    staging::runThen(getPicture(), fade, [this, timeline] {
        if (!timeline.empty()) {
            setTimeLine(timeline);
            setCurrTimeLine(timeline);
        }
        NovelBaseLayer::sendNotice(this);
    });
}

void NovelExpressionRender::setMovieKi() {
    setTimeLine(kMovieKiTimeLine);
}

void NovelExpressionRender::setMoviePoor() {
    setTimeLine(kMoviePoorTimeLine);
}

void NovelExpressionRender::changePlayer(const std::string& modelFile) {
    if (heroine) {
        heroine->changePlayer(modelFile);
        heroine->setPosition(heroinePosition);
    }
}

void NovelExpressionRender::end() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Her fades run on the picture: a notice after the end would reach a story that has gone.
    getPicture()->stopAllActions();
    if (heroine) {
        heroine->end();
    }
}
