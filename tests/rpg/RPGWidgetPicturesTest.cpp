// The party row as the battle lays it out, under the yes/no dialog and under the item list,
// drawn on GL from the sample asset pack into PNGs (tests/rpg/pictures in the build folder).

#include "PictureFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/Util.h"
#include "engine/Label.h"
#include "rpg/BattleItemTable.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerFaceSprite.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/RPGDialog.h"

#include <cstdlib>

namespace rpgtest {
namespace {

// The battle's row: y 100, x 55 and then x + 5 + the body's width at scale 0.5.
constexpr int kRowY = 100;
constexpr int kRowX[] = {55, 140, 225};

bool near(const engine::Color3B& a, const engine::Color3B& b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Pixels of a rectangle whose three channels are all at least `floor`: text and white lines.
int brightPixels(const gl::Image& image, int left, int top, int width, int height, int floor) {
    int count = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const uint8_t* p = image.pixel(x, y);
            count += p[0] >= floor && p[1] >= floor && p[2] >= floor;
        }
    }
    return count;
}

class RPGWidgetPicturesTest : public PictureFixture {
protected:
    void SetUp() override {
        PictureFixture::SetUp();
        GameSettings::sharedSettings()->setLanguageNumber(1);
        std::vector<int> counts(BattleItemTable::kMaxItems, 0);
        counts[0] = 3;
        counts[2] = 12;
        counts[3] = 99;
        FileController::setRPGItemList(counts);
        Util::sharedUtil()->addRPGStatusFrame(); // the RPG dialogs' sheet and the party's
        // Zud as she stands, Darur hurt, Vod dead.
        for (int member = 0; member < 3; ++member) {
            engine::Node* actor = engine::Node::create();
            actor->setPosition(kRowX[member], kRowY);
            layer_->addChild(actor, 3);
            BattlePlayerBack* back = BattlePlayerBack::create(member);
            ASSERT_NE(back, nullptr);
            back->stopTintAnimation();
            actor->addChild(back, -5);
            bodies[member] = BattlePlayerSprite::create(member, 0);
            ASSERT_NE(bodies[member], nullptr);
            bodies[member]->setScale(0.5f);
            actor->addChild(bodies[member], 1);
        }
        bodies[1]->getFaceSprite()->changeFaceSprite(BattlePlayerFaceSprite::kHurtFace);
        bodies[2]->damageAnimationDone();
    }

    BattlePlayerSprite* bodies[3] = {};
};

TEST_F(RPGWidgetPicturesTest, TheEscapeQuestionOverTheParty) {
    RPGDialog* dialog = RPGDialog::create();
    dialog->getTitleLabel()->setString("Escape");
    dialog->setLabelString("Run away,from the monster?");
    dialog->setScale(0.0f);
    layer_->addChild(dialog, 13);
    dialog->showDialog();
    engine::test::advance(0.3);
    const gl::Image image = shoot("rpg_dialog_and_party.png");

    // The backdrops stand out 10 points below the bodies (and above them, under the dialog),
    // bright in the members' colours.
    const int strip = kRowY - 55;
    EXPECT_TRUE(near(pixelAt(kRowX[0], strip), BattlePlayerBack::brightColour(0)));
    EXPECT_TRUE(near(pixelAt(kRowX[1], strip), BattlePlayerBack::brightColour(1)));
    EXPECT_TRUE(near(pixelAt(kRowX[2], strip), BattlePlayerBack::brightColour(2)));
    // The dialog's panel (300 x 210 round the centre) carries its lines and its buttons.
    EXPECT_NE(pixelAt(160, 330), engine::Color3B::BLACK);
    EXPECT_EQ(pixelAt(160, 350), engine::Color3B::BLACK) << "above the panel";
    EXPECT_GT(brightPixels(image, 20, 160, 280, 140, 250), 400) << "the title and the two lines, in white";
}

TEST_F(RPGWidgetPicturesTest, TheItemListOverTheParty) {
    BattleItemTable* list = BattleItemTable::create();
    layer_->addChild(list, 12);
    list->showDialog();
    engine::test::advance(0.1);
    const gl::Image image = shoot("rpg_item_list_and_party.png");

    // The panel at (10, 95)-(310, 395) holds four rows of 80 from y 370 down; each has a name
    // in white and a count in green.
    EXPECT_NE(pixelAt(160, 390), engine::Color3B::BLACK);
    EXPECT_GT(brightPixels(image, 25, 480 - 370, 130, 80, 250), 100) << "the first row's name";
    int green = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        green += image.rgba[i] < 40 && image.rgba[i + 1] > 60 && image.rgba[i + 2] < 40;
    }
    EXPECT_GT(green, 1000) << "the counts and their captions";
    EXPECT_TRUE(near(pixelAt(kRowX[0], kRowY - 55), BattlePlayerBack::brightColour(0)));
}

} // namespace
} // namespace rpgtest
