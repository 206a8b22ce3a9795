#pragma once
// Picture tests: widgets drawn on GL from the sample asset pack into PNGs that a person can look
// at (left in the build folder, under tests/rpg/pictures). The screen is a 320 x 480 frame, one
// pixel per design unit, cleared to black.

#include "WidgetFixture.h"

#include "engine/Color.h"
#include "gl/HeadlessContext.h"
#include "gl/Png.h"

#include <string>

namespace rpgtest {

class PictureFixture : public WidgetFixture {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 480;

    void SetUp() override;
    void TearDown() override;

    // The frame just drawn, written to `name` in the pictures folder.
    gl::Image shoot(const std::string& name);
    // The frame at a design point (y up), as RGB.
    static engine::Color3B pixelAt(int x, int y);

    gl::HeadlessContext* context_ = nullptr;
};

} // namespace rpgtest
