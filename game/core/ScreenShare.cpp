/*
 * Draws a layer into an off-screen texture, then saves it and hands it on from the save callback.
 * A true result therefore means only that the picture was drawn and its save requested.
 */
#include "core/ScreenShare.h"

#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"

bool ScreenShare::post(engine::Node* layer, Post post, const std::string& text,
                       const std::function<void(bool shown)>& chrome) {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
    if (layer == nullptr || picture == nullptr) {
        return false;
    }
    // The texture is centred on the visible area: origin (0, 40) and size 640 x 960 give (320,
    // 520).
    picture->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    if (chrome) {
        chrome(false);
    }
    picture->begin();
    layer->visit();
    picture->end();
    // Drawn now, while the chrome is away: the frame's own drawing comes after it is back.
    director->getRenderer()->render();
    if (chrome) {
        chrome(true);
    }
    // The callback captures its values by copy, so it does not depend on the caller's text still
    // existing.
    picture->saveToFile(kFileName, true, [post, text](bool written, const std::string& path) {
        if (written && post) {
            post(path, text);
        }
    });
    return true;
}
