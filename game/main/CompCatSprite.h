#pragma once
// A dog of the collection in its standing pose ("dog_%02d_03" of its kind), in its own colour
// once caught and as a black silhouette before.

#include "engine/Color.h"
#include "engine/Sprite.h"

#include <string>

class CompCatSprite : public engine::Sprite {
public:
    // Null when the sheet lacks the dog's frame.
    static CompCatSprite* create(int kind);
    // Remembers the colour it was made with.
    bool setInit();

    // Shows dog `kind` instead; a frame the sheet lacks leaves the picture as it was.
    void setCatSprite(int kind);
    // Black, or back to the remembered colour.
    void setBlackColor(bool black);

    static std::string frameName(int kind);

private:
    CompCatSprite() = default;

    engine::Color3B ownColor;
};
