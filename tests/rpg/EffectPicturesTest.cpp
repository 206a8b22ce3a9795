// Zud's special on the monster and her cut-in, drawn on GL from the sample asset pack into PNGs
// (left in the build folder, under tests/rpg/pictures) to look at.

#include "EffectFixture.h"
#include "PictureFixture.h"

#include "rpg/BattleCircleParticle.h"
#include "rpg/BattleParticle.h"
#include "rpg/CutinParticle.h"

#include "core/Util.h"
#include "engine/SpriteFrameCache.h"

#include <string>

namespace rpgtest {
namespace {

struct Light {
    int lit = 0; // pixels that are not the black of the clear
    int reddish = 0;
    int pinkish = 0;
};

class EffectPicturesTest : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        Util::sharedUtil()->addRPGMainFrame(); // the battle's sheets, the effects' among them
        ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("particle_ball"), nullptr);
    }

    // The frame just drawn, written to `name` in the pictures folder, and what lights it.
    Light shoot(const std::string& name) {
        const gl::Image image = PictureFixture::shoot(name);
        Light light;
        for (size_t i = 0; i < image.rgba.size(); i += 4) {
            const int r = image.rgba[i];
            const int g = image.rgba[i + 1];
            const int b = image.rgba[i + 2];
            light.lit += r + g + b > 24;
            light.reddish += r > 96 && r > 2 * b && r > g;
            light.pinkish += r > 96 && b > 48 && r > g;
        }
        return light;
    }
};

TEST_F(EffectPicturesTest, ZudsSpecialConvergesThenBurstsOverTheMonster) {
    // The monster as the battle holds it: at (160, 300), scale 0.7, with its magic circle below.
    FakeMonster* monster = FakeMonster::create();
    monster->setPosition(160, 300);
    monster->setScale(0.7f);
    layer_->addChild(monster, 3);
    BattleCircleParticle* circle = BattleCircleParticle::create();
    circle->setMagicCircle("particle_magic_out", "particle_magic_in");
    circle->setPosition(0, -100);
    circle->setScale(0.0f);
    monster->addChild(circle, 3);
    BattleParticle* special = BattleParticle::create(13);
    special->setVisible(false);
    monster->addChild(special, 5);

    special->startPartcile();
    circle->startMagicCircleAnimation(false);
    engine::test::advance(1.0);
    const Light converging = shoot("zud_special_1.0s.png");
    // The balls fly in from all round towards the point above the monster, over the pink circle.
    EXPECT_GT(converging.lit, 500);
    EXPECT_GT(converging.reddish, 100);
    EXPECT_GT(converging.pinkish, 100);

    engine::test::advance(3.5);
    const Light burst = shoot("zud_special_4.5s.png");
    // The fire ball has come down and the spread ball fills the monster's place with red light.
    EXPECT_GT(burst.reddish, converging.reddish);
    const engine::Color3B centre = pixelAt(160, 300);
    EXPECT_GT(centre.r, 150);
    EXPECT_GT(centre.r, centre.b);
    EXPECT_TRUE(monster->reports.empty());
}

TEST_F(EffectPicturesTest, ZudsCutInShowsHerPicturesOverArrowsAndBalls) {
    CutinParticle* cutin = CutinParticle::create(0);
    layer_->addChild(cutin, 7);
    cutin->startParticles();
    engine::test::advance(1.5);
    const Light light = shoot("zud_cutin_1.5s.png");
    EXPECT_GT(light.lit, 20000) << "the pictures and the light cover much of the screen";
    EXPECT_GT(light.pinkish, 500);
    const engine::Color3B picture = pixelAt(160, 160);
    EXPECT_GT(picture.r + picture.g + picture.b, 150) << "her picture at the centre of the stamps";
}

} // namespace
} // namespace rpgtest
