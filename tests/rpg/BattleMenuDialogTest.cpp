/*
 * Taps a BattleMenuDialog at fixed window positions and checks which owner method is called, which
 * sound plays and which setting changes. The dialog is added to a fake battle or a fake status
 * scene, and these fakes record the calls they get as strings in their `calls` list. The buttons
 * answer while the dialog is shown, so dialogIn() shows it before a test taps.
 */
#include "RPGWidgetFixture.h"

#include "core/GameSettings.h"
#include "core/SceneServices.h"
#include "engine/MenuItemToggle.h"
#include "rpg/BattleMenuDialog.h"

namespace rpgwidget {
namespace {

// The shown dialog: its 300 x 300 panel at scale 0.8 round the window's centre.
const engine::Vec2 kTwitter(107, 240);
const engine::Vec2 kFacebook(160, 240);
const engine::Vec2 kLine(213, 240);
const engine::Vec2 kSound(134, 190);
const engine::Vec2 kVibration(186, 190);
// Its offset from the centre, (108, 120), divided by the scale 0.8 gives (135, 150) in panel
// units: on the panel's top edge, near the right corner.
const engine::Vec2 kClose(268, 360);

class BattleMenuDialogTest : public RPGWidgetFixture {
protected:
    // A template, because the owner may be a FakeBattle or a FakeStatus. The audio record is
    // cleared after showDialog(), so a test counts just the sounds of its own taps.
    template <class Owner> BattleMenuDialog* dialogIn(Owner* owner) {
        BattleMenuDialog* dialog = BattleMenuDialog::create();
        owner->addChild(dialog, 20);
        dialog->showDialog();
        audio()->clearCalls();
        return dialog;
    }
};

TEST_F(BattleMenuDialogTest, ButtonsGoToTheBattleAndToTheStatusScene) {
    const struct {
        engine::Vec2 at;
        const char* heard;
        bool select; // the dialog plays the select sound itself
    } cases[] = {
        {kTwitter, "twitterTapped", false},   {kFacebook, "facebookTapped", false},
        {kLine, "lineTapped", false},         {kSound, "volumeTapped(0)", false},
        {kSound, "volumeTapped(1)", false},   {kClose, "menuCloseTapped", true},
    };
    for (bool battle : {true, false}) {
        SCOPED_TRACE(battle ? "battle" : "status scene");
        Calls* heard = nullptr;
        if (battle) {
            FakeBattle* owner = runOwner<FakeBattle>(SceneTag::Battle);
            dialogIn(owner);
            heard = &owner->calls;
        } else {
            FakeStatus* owner = runOwner<FakeStatus>(SceneTag::RPGMap);
            dialogIn(owner);
            heard = &owner->calls;
        }
        // One dialog serves the whole table, so the order counts: the two sound taps must report 0
        // and then 1. Both records are cleared before a tap, so an equal list means one call and
        // no more.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.heard);
            heard->clear();
            audio()->clearCalls();
            tap(c.at.x, c.at.y);
            EXPECT_EQ(*heard, (Calls{c.heard}));
            EXPECT_EQ(effects(), c.select ? std::vector<std::string>{"se_select.mp3"} : std::vector<std::string>{});
        }
    }
}

TEST_F(BattleMenuDialogTest, TheSwitchesShowTheSettingsAndVibrationOnVibratesOnce) {
    GameSettings* settings = GameSettings::sharedSettings();
    settings->setSound(false);
    settings->setVibration(true);
    FakeBattle* battle = runOwner<FakeBattle>(SceneTag::Battle);
    BattleMenuDialog* dialog = dialogIn(battle);
    EXPECT_EQ(dialog->getSoundSwitch()->getSelectedIndex(), 0u);
    EXPECT_EQ(dialog->getVibrationSwitch()->getSelectedIndex(), 1u);

    // Vibration starts on, so this tap turns it off and must not reach the host. The next tap
    // turns it on and makes the single host call.
    tap(kVibration.x, kVibration.y);
    EXPECT_FALSE(settings->getVibration());
    EXPECT_EQ(hostCallCount("makeVibrationJni"), 0);
    tap(kVibration.x, kVibration.y);
    EXPECT_TRUE(settings->getVibration());
    EXPECT_EQ(hostCallCount("makeVibrationJni"), 1);
    EXPECT_TRUE(battle->calls.empty()) << "the vibration switch acts by itself";
    EXPECT_TRUE(effects().empty()) << "the sound is off";
    // Sound goes on while the dialog is already built, so the select sound has to follow the
    // setting as it is at the tap.
    settings->setSound(true);
    tap(kVibration.x, kVibration.y);
    EXPECT_EQ(effects(), (std::vector<std::string>{"se_select.mp3"}));
}

TEST_F(BattleMenuDialogTest, ShownItHoldsEveryTouchClosedItIsOutOfTheWay) {
    FakeBattle* battle = runOwner<FakeBattle>(SceneTag::Battle);
    BattleMenuDialog* dialog = BattleMenuDialog::create();
    battle->addChild(dialog, 20);
    EXPECT_FALSE(dialog->isVisible()) << "built closed";
    EXPECT_EQ(dialog->getScale(), 0.8f);
    dialog->showDialog();
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(160, 240));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->hasTouch());
    dialog->closeDialog();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->hasTouch());
    // Closing also moves the dialog out of the window: at scale 0.8 the panel now reaches from x
    // -420 to -180.
    EXPECT_EQ(dialog->getPosition(), engine::Vec2(-300, 240));
    tap(kTwitter.x, kTwitter.y);
    EXPECT_TRUE(battle->calls.empty());
    // Shown again first, because a closed dialog already holds no touch and the check after end()
    // would prove nothing.
    dialog->showDialog();
    dialog->end();
    EXPECT_FALSE(dialog->hasTouch());
}

} // namespace
} // namespace rpgwidget
