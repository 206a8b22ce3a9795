#pragma once
// The home screen's background picture, which the home scene switches between frames.

#include "engine/Sprite.h"

#include <new>
#include <string>

class GameBackSprite : public engine::Sprite {
public:
    static constexpr const char* kHomeFrame = "back_main";

    // Null when "back_main" is missing.
    static GameBackSprite* create();
    // Shows the named frame instead (its texture and size); a missing frame changes nothing.
    void setBackground(const std::string& frame);

private:
    GameBackSprite() = default;
};
