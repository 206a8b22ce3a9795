#pragma once
// Zud's face in the tutorial window: two frames, swapped on every page.

#include "engine/Sprite.h"

class TutorialZudSprite : public engine::Sprite {
public:
    static constexpr const char* kFirstFrame = "sd_zud00";

    // Null when the sheet has no first face.
    CREATE_FUNC(TutorialZudSprite);
    bool init() override;

    // Face n ("sd_zud%02d"); a face the sheet lacks leaves the one shown.
    void changeSprite(int n);

private:
    TutorialZudSprite() = default;
};
