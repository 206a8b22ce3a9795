#pragma once
// Sharing a picture of the scene. The scene's main layer is drawn at once into a picture of the
// visible size, with whatever must not be in it (menus, the banner) hidden for that moment; the
// picture is written to the writable directory as "gamescreen.png" and handed with the text to
// the host's share call once it is written. A picture that cannot be written is not shared.
//
//   SoundController::selectTapped();
//   ScreenShare::post(this, &SocialController::showTwitter, Util::sharedUtil()->getSNSWords(),
//                     [this](bool shown) { menu->setVisible(shown); });

#include <functional>
#include <string>

namespace engine {
class Node;
}

class ScreenShare {
public:
    static constexpr const char* kFileName = "gamescreen.png";
    // SocialController::showTwitter or showFacebook.
    using Post = void (*)(const std::string& imagePath, const std::string& text);

    // `chrome(false)` runs just before the drawing and `chrome(true)` just after it. False (and
    // nothing drawn or shared) when no picture can be made.
    static bool post(engine::Node* layer, Post post, const std::string& text,
                     const std::function<void(bool shown)>& chrome);

private:
    ScreenShare() = delete;
};
