/*
 * Checks the RPG status scene: which member's card shows, how the pagers move through the party,
 * how the scene returns to the map, and what its settings dialog and share buttons do. Party size
 * and member records are set first, then runStatus builds the scene from them. The scene makes a
 * detail for all three members and paging switches which one is visible, so shown() can sum up a
 * page as one short string. Tests tap the screen or call a handler directly; the latter also
 * reaches calls no visible button offers, such as paging past the last member.
 */
#include "RPGSceneFixture.h"

#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "core/ScreenShare.h"
#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/GLRenderer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "rpg/BattleMenuDialog.h"
#include "rpg/RPGStatusDetail.h"
#include "rpg/RPGStatusLayer.h"
#include "rpg/RPGStatusSprite.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace rpgscene {
namespace {

// The pagers (80 x 80 at half scale) in the bottom corners, the return and settings buttons side
// by side around (100, 430).
const engine::Vec2 kNextPager(295, 75);
const engine::Vec2 kBackPager(25, 75);
const engine::Vec2 kReturnButton(79, 430);
const engine::Vec2 kSettingsButton(138, 430);
// Long enough for the leaving curtain to close, after which the fade to the map is the running
// scene.
constexpr double kCurtain = 2.05;

class RPGStatusLayerTest : public RPGSceneFixture {
protected:
    void SetUp() override {
        RPGSceneFixture::SetUp();
        saveMember(0, 3, 5, 120, 40, 70);
        saveMember(1, 2, 95, 95);
        saveMember(2, 9, 80, 80);
        party(2);
        // The map's music is already playing when the scene opens, as the scene is expected to
        // leave it running.
        SoundController::startRPGMapBGM();
    }

    static void party(int size) { RPGGameSettings::sharedSettings()->setNumOfCharactors(size); }

    // The party size must be set before this call. The index may lie outside the party; the scene
    // then shows the nearest member.
    RPGStatusLayer* runStatus(int member) {
        runScene(RPGStatusLayer::createScene(member));
        status = runningLayer<RPGStatusLayer>();
        EXPECT_NE(status, nullptr);
        return status;
    }

    // The members whose detail shows, and which pagers do: "1 <" is member 1 with the back pager.
    std::string shown() const {
        // Should two details be visible at once, both digits would appear, as in "01 >", so a
        // missed hide fails the comparison too.
        std::string text;
        for (RPGStatusDetail* detail : status->getDetails()) {
            if (detail->isVisible()) {
                text += std::to_string(detail->getUnique());
            }
        }
        if (status->getBackPager()->isVisible()) {
            text += " <";
        }
        if (status->getNextPager()->isVisible()) {
            text += " >";
        }
        return text;
    }

    std::string sharedPicture() const {
        // A file that is not there reads as an empty string, so a test must rule that out before
        // it compares two pictures.
        std::ifstream in(writable + ScreenShare::kFileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    RPGStatusLayer* status = nullptr;
};

TEST_F(RPGStatusLayerTest, TheSceneShowsTheMemberOnItsCardWithTheCoinsAndKeepsTheMapMusic) {
    coins(1234567);
    runStatus(0);
    EXPECT_EQ(status->getTag(), 999);
    EXPECT_EQ(status->getParent()->getChildren().size(), 1u);
    EXPECT_EQ(bannerRequests(true), 1) << "once it has entered";
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");
    EXPECT_EQ(shownText(status->getCoinLabel()), "1,234,567");
    EXPECT_EQ(status->getCoinLabel()->getParent(), status->getBackground());
    EXPECT_EQ(status->getTopMenu()->getPosition(), engine::Vec2(100, 430));
    EXPECT_EQ(status->getNextPager()->getPosition(), kNextPager);
    EXPECT_EQ(status->getBackPager()->getPosition(), kBackPager);
    // The pager is a menu whose first child carries one picture for each state; both must be
    // mirrored, or the arrow would turn round while pressed.
    auto* back = static_cast<engine::MenuItemSprite*>(status->getBackPager()->getChildren().front());
    EXPECT_TRUE(static_cast<engine::Sprite*>(back->getNormalImage())->isFlippedX()) << "it points back";
    EXPECT_TRUE(static_cast<engine::Sprite*>(back->getSelectedImage())->isFlippedX());
    EXPECT_FALSE(status->getMenuDialog()->isVisible());

    // All three, whatever the party size, each with its member's saved record.
    ASSERT_EQ(status->getDetails().size(), 3u);
    const char* hp[] = {"5/120", "95/95", "80/80"};
    const char* levels[] = {"3", "2", "9"};
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        RPGStatusDetail* detail = status->getDetails()[m];
        EXPECT_EQ(detail->getUnique(), m);
        EXPECT_EQ(detail->getPosition(), engine::Vec2(320, 0));
        EXPECT_EQ(shownText(detail->getCard()->getHPValue()), hp[m]);
        EXPECT_EQ(shownText(detail->getCard()->getLevelValue()), levels[m]);
    }
    // 40 is the SP saved in SetUp; saveMember writes no maximum for it, so the 100 does not come
    // from the test's data.
    EXPECT_EQ(shownText(status->getDetails()[0]->getCard()->getSPValue()), "40/100");
    EXPECT_EQ(shownText(status->getDetails()[0]->getCard()->getExpValue()), "70");
}

TEST_F(RPGStatusLayerTest, ThePagersLeadOnlyToMembersOfTheParty) {
    // The stored party size is limited to 1 to 3, and the index to that party: size 7 with index 6
    // shows member 2 of 3, and size 0 with index 2 shows member 0 of 1. A pager shows only where
    // there is a neighbour, so a party of one has neither.
    const struct {
        const char* situation;
        int party;
        int member;
        const char* shown;
    } cases[] = {
        {"party of 2 from member 0", 2, 0, "0 >"},
        {"party of 2 from member 1", 2, 1, "1 <"},
        {"party of 3 on member 2", 3, 2, "2 <"},
        {"party of 3 on member 1", 3, 1, "1 < >"},
        {"an index past the party", 2, 5, "1 <"},
        {"a negative index", 3, -1, "0 >"},
        {"a stored party above three", 7, 6, "2 <"},
        {"a stored party of one", 1, 0, "0"},
        {"a stored party of none", 0, 2, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        party(c.party);
        runStatus(c.member);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(RPGStatusLayerTest, TheCardsPageThroughTheParty) {
    party(3);
    runStatus(0);
    const size_t played = effects().size();
    tap(kNextPager.x, kNextPager.y);
    EXPECT_EQ(shown(), "1 < >");
    tap(kNextPager.x, kNextPager.y);
    EXPECT_EQ(shown(), "2 <");
    status->nextTapped(nullptr);
    EXPECT_EQ(shown(), "2 <") << "no page past the last member";
    tap(kBackPager.x, kBackPager.y);
    tap(kBackPager.x, kBackPager.y);
    EXPECT_EQ(shown(), "0 >");
    status->backTapped(nullptr);
    EXPECT_EQ(status->getIndex(), 0);
    // Four taps and two direct calls make six sounds: a call at either end of the party changes no
    // page but still plays one.
    EXPECT_EQ(effectsSince(played), std::vector<std::string>(6, "se_select.mp3"));
}

TEST_F(RPGStatusLayerTest, TheReturnButtonLeadsToTheMapAndRefusesFurtherTaps) {
    GameSettings::sharedSettings()->setTutorialMain(true);
    const double played = GameSettings::sharedSettings()->getPlayTime();
    runStatus(0);
    // 5.0 s here and 2.05 s of curtain give 7.05 s of play time, checked against 7.0 below.
    advance(5.0);
    activity.clearRecords();
    tap(kReturnButton.x, kReturnButton.y);
    EXPECT_TRUE(status->isBusy());
    EXPECT_FALSE(status->getTopMenu()->isVisible());
    EXPECT_EQ(bannerRequests(false), 1);
    // Counted after the tap, whose own sound is allowed. Unlike paging past the end, a call while
    // leaving is silent.
    const size_t sounds = effects().size();
    status->nextTapped(nullptr);
    status->statusBackTapped(nullptr);
    EXPECT_EQ(status->getIndex(), 0);
    EXPECT_EQ(effects().size(), sounds) << "refused while leaving";
    advance(kCurtain);
    EXPECT_EQ(runningLayerName(), "TransitionFade");
    EXPECT_EQ(transitionDuration(), 1.0f);
    EXPECT_TRUE(status->getDetails().empty());
    EXPECT_GE(GameSettings::sharedSettings()->getPlayTime(), played + 7.0);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "RPGMapLayer");
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");
}

TEST_F(RPGStatusLayerTest, TheSettingsDialogSwitchesTheSoundAndTheMapMusicWithIt) {
    runStatus(0);
    tap(kSettingsButton.x, kSettingsButton.y);
    BattleMenuDialog* dialog = status->getMenuDialog();
    EXPECT_TRUE(dialog->isVisible());
    const size_t played = effects().size();
    status->settingTapped(nullptr);
    EXPECT_EQ(effects().size(), played) << "already up";

    // 0 switches the sound off and 1 switches it on, and the map music follows at once. The two
    // calls together leave one select sound.
    status->volumeTapped(0);
    EXPECT_FALSE(GameSettings::sharedSettings()->getSound());
    EXPECT_EQ(musicPlaying(), "");
    status->volumeTapped(1);
    EXPECT_TRUE(GameSettings::sharedSettings()->getSound());
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");
    EXPECT_EQ(effectsSince(played), std::vector<std::string>{"se_select.mp3"});

    status->menuCloseTapped();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->hasTouch());
}

TEST_F(RPGStatusLayerTest, TheSharedPictureLeavesTheDialogOut) {
    // A renderer that draws, so that the picture holds the scene.
    engine::Director::getInstance()->setRenderer(new engine::GLRenderer());
    runStatus(1);
    // This first picture, shared without the dialog, is the reference. The later one is taken with
    // the dialog open and must match it byte for byte, so the member shown must not change in
    // between.
    status->facebookTapped();
    advance(1.0 / 60.0);
    ASSERT_EQ(hostCallCount("showFacebookJni"), 1);
    const std::string withoutDialog = sharedPicture();
    ASSERT_FALSE(withoutDialog.empty());

    tap(kSettingsButton.x, kSettingsButton.y);
    ASSERT_TRUE(status->getMenuDialog()->isVisible());
    // Tinted, so that it would stand out from the sample sheet's one colour.
    status->getMenuDialog()->setColor(engine::Color3B::RED);
    // If the file stayed, a second share that wrote nothing would pass by reading the first
    // picture again.
    std::filesystem::remove(writable + ScreenShare::kFileName);
    status->twitterTapped();
    advance(1.0 / 60.0);
    ASSERT_EQ(hostCallCount("showTwitterJni"), 1);
    const host::HostCall call = activity.callsTo("showTwitterJni")[0];
    EXPECT_EQ(call.args[0], host::HostValue(writable + ScreenShare::kFileName));
    EXPECT_EQ(call.args[1], host::HostValue(Util::sharedUtil()->getSNSRPGWords()));
    // Compared as a bool, so a failure does not print two binary files.
    EXPECT_TRUE(sharedPicture() == withoutDialog) << "the same picture as without the dialog";
    EXPECT_TRUE(status->getMenuDialog()->isVisible()) << "the dialog is back";

    status->lineTapped();
    ASSERT_EQ(hostCallCount("showLineJni"), 1);
}

TEST_F(RPGStatusLayerTest, AStatusSceneWithoutItsPicturesStillPagesAndLeads) {
    // Replaces the sheets from SetUp before the scene loads them. Without pictures there is no top
    // menu to tap, so paging and leaving go through their handlers.
    writeSheet("Chara_Minigame.plist", {});
    writeSheet("RPGPlayer_RPGPlayer.plist", {});
    runStatus(1);
    EXPECT_EQ(status->getTopMenu(), nullptr);
    EXPECT_EQ(status->getDetails().size(), 3u);
    status->backTapped(nullptr);
    EXPECT_EQ(status->getIndex(), 0);
    status->statusBackTapped(nullptr);
    advance(kCurtain);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "RPGMapLayer");
}

} // namespace
} // namespace rpgscene
