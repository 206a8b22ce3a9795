/*
 * Checks the map screen of the role-playing part by running it in a scene against small made-up
 * sheets and settings, then reading its nodes, dialogs, sounds and host calls. The fixture writes
 * the sheets and the setting before a map is created, and a test that needs other data overwrites
 * them first. Level, visited flag, party size and stage level pass through shared settings
 * objects, so their order relative to starting the map matters. Time moves only when a test
 * advances it, which lets the tests look at animations and exits at chosen moments. An exit marks
 * the map busy, plays out its curtain or snapshot, and then hands over to the next scene.
 */
#include "SceneFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/NumberLabel.h"
#include "core/RPGGameSettings.h"
#include "core/ScrollMenu.h"
#include "core/ScrollMenuItemSprite.h"
#include "core/ScrollMenuView.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TransitionRotoZoom.h"
#include "engine/Director.h"
#include "rpg/BattleItemButton.h"
#include "rpg/BattlePlayerBack.h"
#include "rpg/BattlePlayerController.h"
#include "rpg/BattlePlayerSprite.h"
#include "rpg/BattleStatusLabel.h"
#include "rpg/RPGData.h"
#include "rpg/RPGDialog.h"
#include "rpg/RPGMapLayer.h"
#include "rpg/RPGStatusLayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The sample map's icons, by destination code: the prologue, a battle, the shop, a battle, a
// chapter.
const std::vector<int> kCodes = {0, -1, 2, -1, 3};
// The icon frame is written as 96 x 96, so half scale gives the 48 x 48 on screen. A change here
// must keep the tap points of iconAt inside the icons.
constexpr float kIconScale = 0.5f;
// Icon n stands at (60 + 50n, 80 + 60n), 48 x 48 on screen; the party row along y 435, member
// m's body (80 x 100 around its base) at x 70, 146, 222.
engine::Vec2 iconAt(int n) {
    return engine::Vec2(60.0f + 50.0f * n, 80.0f + 60.0f * n);
}
// 70 + 76 * 1: member 1 is the last one in the default party of two.
const engine::Vec2 kMember1(146, 435);
const engine::Vec2 kReturnButton(60, 368);
// The shown dialogs' yes, as the RPG dialog lays it out.
const engine::Vec2 kYes(97, 180);
// The curtain's fade and hold, then the 1-s fade through white.
constexpr double kCurtain = 2.05;
constexpr double kWiggleStepForTest = RPGMapLayer::kWiggleStep;

// Sets up a map with six markers, four roads and five icons, and gives the tests two ways in: a
// first visit, where icons pop in, and a later one, where they stand ready.
class RPGMapLayerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        std::vector<Frame> chara = {
            {"rpg_set_back", 300, 300},   {"rpg_btnAttack", 240, 100},   {"rpg_btnCancel", 240, 100},
            {"rpg_talk_dialog_close", 60, 60}, {"rpg_player_back_white", 64, 96}, {"hp_gauge_in", 100, 12},
            {"hp_gauge_out", 100, 12},    {"mp_gauge_in", 100, 12},      {"rpg_btnSP", 200, 70},
            {"font_btnyes", 160, 50},     {"font_btnno", 160, 50},
        };
        writeSheet("Chara_Minigame.plist", chara);
        std::vector<Frame> party;
        // Three pictures are enough for any party size, since the row holds at most three members.
        for (int m = 0; m < 3; ++m) {
            party.push_back({BattlePlayerSprite::frameName(m), 160, 200});
        }
        writeSheet("RPGPlayer_RPGPlayer.plist", party);
        writeMapSheet({"rpg_road", "rpg_icon"});
        writeFont("shop.fnt");
        writeSetting(6, 4, kCodes);
        // Level n shows n + 1 icons, so level 4 brings out all five of kCodes. A lower level would
        // leave the tests that tap or count later icons without them.
        RPGGameSettings::sharedSettings()->setGameLevel(4);
    }

    // The map's sheet, with the road and icon frames of these names.
    void writeMapSheet(const std::vector<std::string>& pieces) {
        std::vector<Frame> frames = {{"rpg_map", 320, 1200}, {"rpg_stage00", 48, 48}, {"rpg_stage01", 48, 48},
                                     {"rpg_turnback", 160, 80}};
        for (const std::string& name : pieces) {
            frames.push_back({name, name == "rpg_road" ? 40.0f : 96.0f, name == "rpg_road" ? 40.0f : 96.0f});
        }
        writeSheet("Map_Map.plist", frames);
    }

    // Writes the whole setting, with the icon count taken from the codes so that the two cannot
    // disagree. A test calls it again before starting its map to replace the default setting.
    void writeSetting(int stages, int roads, const std::vector<int>& codes, const std::string& roadFrame = "rpg_road",
                      const std::string& iconFrame = "rpg_icon") {
        engine::ValueMap setting{
            {"stageCount", stages},          {"roadCount", roads},
            {"iconCount", static_cast<int>(codes.size())},
            {"dialog_title", "ステージ"},     {"dialog_title_en", "Stage"},
            {"dialog_exp", "行きますか?"},    {"dialog_exp_en", "Go,there?"},
            {"dialog_shop", "説明?"},        {"dialog_shop_en", "Hear about,the shop?"},
            {"dialog_return", "戻る?"},      {"dialog_return_en", "Back to,the title?"},
        };
        for (int n = 0; n < stages; ++n) {
            // Marker n stands at (20 + n, 40 + 10n), so marker 2 is written as "22,60". The marker
            // test computes the same place.
            setting[RPGData::key("stage_vec", n)] = std::to_string(20 + n) + "," + std::to_string(40 + 10 * n);
        }
        for (int n = 0; n < roads; ++n) {
            // Road 1 gets a name the sheet does not hold, "rpg_road_missing" by default, so every
            // map built from this setting also meets a road without a picture.
            setting[RPGData::key("road_name", n)] = roadFrame + (n == 1 ? "_missing" : "");
            setting[RPGData::key("road_vec", n)] = std::to_string(200 + n) + ",30";
        }
        for (int n = 0; n < static_cast<int>(codes.size()); ++n) {
            setting[RPGData::key("icon_name", n)] = iconFrame;
            setting[RPGData::key("icon_scale", n)] = kIconScale;
            setting[RPGData::key("icon_trans", n)] = codes[n];
            const engine::Vec2 at = iconAt(n);
            // The cast to int keeps the text short: icon 2 becomes "160,200", where to_string on
            // the floats would add six decimals.
            setting[RPGData::key("icon_vec", n)] =
                std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
        }
        writePackageFile(RPGMapLayer::kSettingFile, setting);
    }

    // Starts the map in whatever state the shared settings hold. The null check is an EXPECT
    // because gtest's fatal ASSERT needs a function that returns void; a failure is recorded here
    // and the null pointer still goes to the caller.
    RPGMapLayer* runMap() {
        runScene(RPGMapLayer::createScene());
        RPGMapLayer* map = runningLayer<RPGMapLayer>();
        EXPECT_NE(map, nullptr);
        return map;
    }
    // A map already visited in this run: the icons stand at once.
    RPGMapLayer* runVisitedMap() {
        // Has to be set before the map is created, because the flag decides whether the icons
        // start at scale 0 or at their full scale.
        RPGGameSettings::sharedSettings()->mapVisited = true;
        return runMap();
    }

    // Gives false for a null node as well as for one that is not a sprite, since dynamic_cast
    // yields null in both cases. The frame is looked up in the cache, so it works only while the
    // sheet is loaded.
    static bool shows(const engine::Node* node, const char* frame) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
    }
    // Searches the recorded calls from the newest back, so the last track started wins. An empty
    // string means that nothing plays now, even if a track was started before; "(earlier)" means
    // music is on with no start among the records.
    static std::string musicPlaying() {
        const std::vector<engine::AudioCall>& calls = audio()->getCalls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->operation == "playBackgroundMusic") {
                return audio()->isBackgroundMusicPlaying() ? it->name : "";
            }
        }
        return audio()->isBackgroundMusicPlaying() ? "(earlier)" : "";
    }
    // Requests to hide the banner.
    int bannerStops() const {
        // Counts calls whose first argument is 0; the comparison adds 1 or 0. Tests clear the host
        // records after the map has entered, so that only the calls of the exit are counted.
        int n = 0;
        for (const auto& call : activity.callsTo("showBannerJni")) {
            n += call.args[0] == host::HostValue(0);
        }
        return n;
    }
    static int stageLevel() { return RPGGameSettings::sharedSettings()->getCurrentStageLevel(); }
};

TEST_F(RPGMapLayerTest, TheMapScrollsUnderThePartyRowAndAsksForItsAdsAndMusic) {
    RPGMapLayer* map = runMap();
    EXPECT_EQ(map->getTag(), 999);
    EXPECT_EQ(interstitialCount(), 1);
    EXPECT_EQ(hostCallCount("showBannerJni"), 1) << "once it has entered";
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");

    ScrollMenuView* view = map->getScrollView();
    EXPECT_EQ(view->getViewSize(), engine::Size(320, 480));
    EXPECT_EQ(view->getContainer(), map->getMapPicture());
    EXPECT_EQ(view->getContentSize(), engine::Size(320, 1200));
    EXPECT_EQ(view->getContentOffset(), engine::Vec2::ZERO);
    EXPECT_EQ(view->getDirection(), engine::ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(view->isBounceable());

    ASSERT_EQ(map->getMembers().size(), 2u) << "the party of two";
    // Members stand 76 apart. Position and base position must agree at the start, as the checks
    // below compare them.
    const float xs[] = {70, 146};
    for (int m = 0; m < 2; ++m) {
        BattlePlayerController* member = map->getMembers()[m];
        EXPECT_EQ(member->getPosition(), engine::Vec2(xs[m], 435));
        EXPECT_EQ(member->getBasePosition(), member->getPosition());
        EXPECT_EQ(member->getMenuPosition(), engine::Vec2(55, 100));
        EXPECT_EQ(member->getScale(), 0.7f);
        EXPECT_EQ(member->getParent(), map) << "the row does not scroll";
        EXPECT_FALSE(member->getSPButton()->isVisible());
        EXPECT_EQ(member->getHPGauge()->getNumber()->getScale(), 0.7f);
        EXPECT_GT(member->getBack()->getNumberOfRunningActions(), 0u) << "pulsing";
    }
    // A larger party still fits three.
    RPGGameSettings::sharedSettings()->setNumOfCharactors(5);
    EXPECT_EQ(runMap()->getMembers().size(), 3u);

    // Back to the party of two and a fresh map, so the scroll check does not depend on what the
    // earlier maps did.
    RPGGameSettings::sharedSettings()->setNumOfCharactors(2);
    RPGMapLayer* again = runMap();
    const engine::Vec2 start = again->getScrollView()->getContentOffset();
    touchDown(200, 100);
    // The finger travels 80 units downward in steps of 10, like a real drag. The check asks for
    // more than 40 of them, which leaves room for a drag that does not follow the finger from its
    // first unit.
    for (int y = 100; y >= 20; y -= 10) {
        touchMove(200, static_cast<float>(y));
    }
    touchUp(200, 20);
    advance(1.0);
    EXPECT_LT(again->getScrollView()->getContentOffset().y, start.y - 40) << "scrolled up the map";
}

TEST_F(RPGMapLayerTest, ShownIconsFollowTheGameLevel) {
    const struct {
        int level;
        size_t shown;
    } cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {9, 5}};
    // The count is the level plus one, capped by the icons in the setting: level 3 gives 4, while
    // level 9 would give 10 and stops at 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        RPGGameSettings::sharedSettings()->setGameLevel(c.level);
        RPGMapLayer* map = runVisitedMap();
        ASSERT_EQ(map->getIcons().size(), c.shown);
        for (size_t n = 0; n < c.shown; ++n) {
            ScrollMenuItemSprite* icon = map->getIcons()[n];
            ScrollMenu* menu = map->getIconMenus()[n];
            // The tag carries the index and the unique number the destination code. Both are
            // needed on a tap: the code picks the destination, the index the title and the stage
            // level.
            EXPECT_EQ(icon->getTag(), static_cast<int>(n));
            EXPECT_EQ(icon->getUnique(), kCodes[n]);
            EXPECT_EQ(icon->getScale(), kIconScale);
            EXPECT_EQ(menu->getTag(), static_cast<int>(n));
            // Each icon has a menu of its own, and the place from the setting is on the menu, not
            // on the icon. As a child of the picture, the menu scrolls with the map.
            EXPECT_EQ(menu->getPosition(), iconAt(static_cast<int>(n)));
            EXPECT_EQ(menu->getParent(), map->getMapPicture());
            EXPECT_EQ(menu->getLocalZOrder(), 2);
        }
    }
}

TEST_F(RPGMapLayerTest, MarkerNShowsWhetherStageNPlusOneIsCleared) {
    // The stages are saved before the map is built. Stage 2 belongs to marker 1 and stage 100 to
    // marker 99, the only two that may look cleared among the 103.
    FileController::setRPGStage(0, 1); // never decides a marker
    FileController::setRPGStage(2, 1);
    FileController::setRPGStage(100, 1);
    writeSetting(103, 4, kCodes);
    RPGMapLayer* map = runVisitedMap();
    const engine::Node* picture = map->getMapPicture();
    for (int n = 0; n < 103; ++n) {
        SCOPED_TRACE(n);
        // Markers and roads are found by a base tag plus their index, so the two ranges must not
        // overlap, even with 103 markers.
        const engine::Node* marker = picture->getChildByTag(RPGMapLayer::kMarkerTag + n);
        ASSERT_NE(marker, nullptr);
        const bool cleared = n == 1 || n == 99;
        EXPECT_TRUE(shows(marker, cleared ? "rpg_stage01" : "rpg_stage00"));
        EXPECT_EQ(marker->getScale(), 0.7f);
        EXPECT_EQ(marker->getPosition(), engine::Vec2(20.0f + n, 40.0f + 10 * n));
    }
    // Road 1's frame is missing: it alone is left out.
    for (int n = 0; n < 4; ++n) {
        const engine::Node* road = picture->getChildByTag(RPGMapLayer::kRoadTag + n);
        EXPECT_EQ(road != nullptr, n != 1) << n;
        if (road) {
            EXPECT_EQ(road->getPosition(), engine::Vec2(200.0f + n, 30));
            EXPECT_EQ(road->getScale(), 0.5f);
        }
    }
}

TEST_F(RPGMapLayerTest, OnTheFirstVisitIconsPopInAndTheCodeZeroIconStartsTheWiggles) {
    const double start = engine::Director::getInstance()->getTotalTime();
    RPGMapLayer* map = runMap();
    // Moves the clock to t seconds after the start by advancing just the difference, so small
    // steps do not add up to an error. Calls must go forward in time. The start is read before the
    // map runs, so time spent entering counts too.
    const auto at = [this, start](double t) { advance(t - (engine::Director::getInstance()->getTotalTime() - start)); };
    const std::vector<ScrollMenuItemSprite*> icons = map->getIcons();
    ASSERT_EQ(icons.size(), 5u);
    for (ScrollMenuItemSprite* icon : icons) {
        EXPECT_EQ(icon->getScale(), 0.0f);
        // The full scale is kept apart from the current one, which is 0 until the icon's turn
        // comes.
        EXPECT_EQ(icon->getChangeScale(), kIconScale);
    }
    // Icon n grows from 1.0 + 0.5n s, for 0.5 s: as each one is half grown, the one before has
    // grown and the one after has not begun.
    at(0.95);
    EXPECT_EQ(icons[0]->getScale(), 0.0f);
    for (size_t n = 0; n < icons.size(); ++n) {
        SCOPED_TRACE(n);
        // Halfway through the growth of icon n: icon 2 grows from 2.0 to 2.5 s and is looked at at
        // 2.25 s, when its scale should be near 0.25.
        at(1.0 + 0.5 * n + 0.25);
        EXPECT_NEAR(icons[n]->getScale(), kIconScale / 2, 0.04f);
        if (n > 0) {
            EXPECT_FLOAT_EQ(icons[n - 1]->getScale(), kIconScale);
        }
        if (n + 1 < icons.size()) {
            EXPECT_EQ(icons[n + 1]->getScale(), 0.0f);
        }
    }
    // The last of five icons is done at 1.0 + 2.0 + 0.5 = 3.5 s; this looks at 3.55 s.
    at(1.0 + 0.5 * icons.size() + 0.05);
    EXPECT_FLOAT_EQ(icons.back()->getScale(), kIconScale);

    // The prologue icon's pop-in ended at 1.5 s: 31 ticks later every icon moves, 1.6 s apart,
    // all in one way.
    const double wiggle = 1.5 + 31.0;
    // At 32.45 s the idle timer, begun at 1.5 s, has made 30 one-second ticks. The 31st, at 32.5
    // s, sets off the wiggle.
    at(wiggle - 0.05);
    EXPECT_EQ(map->getIdleTicks(), 30);
    EXPECT_FALSE(icons[0]->isAnimating());
    // The resting places, taken before anything moves, since a shake shows only as a difference
    // from them.
    std::vector<engine::Vec2> places;
    for (ScrollMenuItemSprite* icon : icons) {
        places.push_back(icon->getPosition());
    }
    std::vector<std::string> ways;
    for (size_t n = 0; n < icons.size(); ++n) {
        SCOPED_TRACE(n);
        at(wiggle + kWiggleStepForTest * n + 0.15);
        ScrollMenuItemSprite* icon = icons[n];
        // Tells the movement by what has changed: rotation first, then scale, then place. The test
        // does not fix which of the three it is, only that something moves and that the five icons
        // agree.
        ways.push_back(icon->getRotation() != 0.0f          ? "rock"
                       : icon->getScale() != kIconScale     ? "pulse"
                       : icon->getPosition() != places[n]   ? "shake"
                                                            : "still");
        EXPECT_NE(ways.back(), "still");
        if (n + 1 < icons.size()) {
            EXPECT_EQ(icons[n + 1]->getRotation(), 0.0f) << "the next one waits its turn";
            EXPECT_EQ(icons[n + 1]->getScale(), kIconScale);
        }
    }
    EXPECT_EQ(std::count(ways.begin(), ways.end(), ways[0]), static_cast<long>(ways.size())) << ways[0];
    // The prologue icon's wiggle over (a pulse takes 1.6 s, the others 0.8 s), its timer runs
    // again; the others' ends do not restart it.
    const double restarted = wiggle + (ways[0] == "pulse" ? 1.6 : 0.8);
    at(wiggle + kWiggleStepForTest * 4 + 0.5);
    EXPECT_EQ(map->getIdleTicks(), static_cast<int>(std::floor(wiggle + kWiggleStepForTest * 4 + 0.5 - restarted)));
}

TEST_F(RPGMapLayerTest, OnALaterVisitInTheRunIconsStandAtOnceAndNeverWiggle) {
    RPGMapLayer* first = runMap();
    // It is end() that marks the map visited, so without this call the second map would pop its
    // icons in again.
    first->end();
    EXPECT_TRUE(RPGGameSettings::sharedSettings()->mapVisited);
    RPGMapLayer* map = runMap();
    for (ScrollMenuItemSprite* icon : map->getIcons()) {
        EXPECT_EQ(icon->getScale(), kIconScale);
    }
    // Longer than the 32.5 s after which a first visit begins to wiggle, so zero ticks afterwards
    // mean that the timer was not started at all.
    advance(40.0);
    for (ScrollMenuItemSprite* icon : map->getIcons()) {
        EXPECT_FALSE(icon->isAnimating());
    }
    EXPECT_EQ(map->getIdleTicks(), 0);
}

TEST_F(RPGMapLayerTest, AnIconAsksFirstWithItsIndexInTheTitle) {
    // Language 1 selects the texts with the "_en" suffix and is set before the map builds its
    // dialogs.
    GameSettings::sharedSettings()->setLanguageNumber(1);
    RPGMapLayer* map = runVisitedMap();
    // An unscrolled map has offset zero, so the place of icon 3 on the picture, (210, 260), is
    // also its place on screen.
    tap(iconAt(3).x, iconAt(3).y);
    RPGDialog* dialog = map->getIconDialog();
    EXPECT_EQ(dialog->getUnique(), -1);
    EXPECT_EQ(dialog->getStageLevel(), 3);
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "Stage:3");
    // A comma in the setting's text becomes a line break in the dialog.
    EXPECT_EQ(dialog->getTextLabel()->getString(), "Go\nthere?");
    EXPECT_EQ(dialog->getType(), 0);
    advance(0.3);
    EXPECT_EQ(dialog->getScale(), 1.0f);
    EXPECT_EQ(map->getShopDialog()->getType(), 1);
    EXPECT_EQ(map->getReturnDialog()->getType(), 2);
    EXPECT_EQ(map->getReturnDialog()->getTextLabel()->getString(), "Back to\nthe title?");

    tap(kYes.x, kYes.y);
    EXPECT_TRUE(map->isBusy());
    // Index 3 gives stage level 4. On the way to a battle it is set at once, not when the scene
    // changes.
    EXPECT_EQ(stageLevel(), 4);
    advance(1.05);
    EXPECT_EQ(runningLayerName(), "TransitionRotoZoom");
}

TEST_F(RPGMapLayerTest, ADragOverAnIconScrollsTheMapAndOpensNothing) {
    RPGMapLayer* map = runVisitedMap();
    const engine::Vec2 icon = iconAt(2);
    touchDown(icon.x, icon.y);
    touchMove(icon.x, icon.y - 4);
    // The press starts on the icon and leaves its place by 30 units, so it must count as a scroll
    // and not as a tap.
    touchMove(icon.x, icon.y - 30);
    touchUp(icon.x, icon.y - 30);
    advance(0.5);
    EXPECT_EQ(map->getIconDialog()->getScale(), 0.0f);
    EXPECT_LT(map->getScrollView()->getContentOffset().y, 0.0f);
    // A tap after it opens as before.
    const engine::Vec2 moved = icon + map->getScrollView()->getContentOffset();
    tap(moved.x, moved.y);
    advance(0.3);
    EXPECT_EQ(map->getIconDialog()->getScale(), 1.0f);
    EXPECT_EQ(map->getIconDialog()->getUnique(), 2);
}

TEST_F(RPGMapLayerTest, EachDestinationCodeLeadsWhereItShould) {
    struct Case {
        const char* situation;
        int code;
        int index;
        const char* scene; // null: the map stays
        int stageLevel;
        const char* music; // what plays once the scene has come
        bool busy;
    };
    // Destinations that leave set the stage level to index + 1. Codes 1 and 9 lead nowhere: the
    // level, the music and the banner stay, and just the dialog closes. The indexes go past the
    // five icons because changeScene is called directly.
    const Case cases[] = {
        {"a battle", -1, 3, "BattleLayer", 4, "rpg_battle.mp3", true},
        {"the prologue", 0, 0, "RPGStoryLayer00", 1, "", true},
        {"chapter 03", 3, 4, "RPGStoryLayer03", 5, "", true},
        {"chapter 04", 4, 5, "RPGStoryLayer04", 6, "", true},
        {"chapter 05", 5, 6, "RPGStoryLayer05", 7, "", true},
        {"chapter 06", 6, 7, "RPGStoryLayer06", 8, "", true},
        {"chapter 07", 7, 8, "RPGStoryLayer07", 9, "", true},
        {"chapter 08", 8, 9, "RPGStoryLayer08", 10, "", true},
        {"code 1", 1, 2, nullptr, 1, "rpg_map.mp3", false},
        {"code 9", 9, 2, nullptr, 1, "rpg_map.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        RPGGameSettings::sharedSettings()->setCurrentStageLevel(1);
        audio()->stopBackgroundMusic();
        RPGMapLayer* map = runVisitedMap();
        // The dialog is opened first, as it would be in play, so that the cases that stay on the
        // map can show it being closed.
        map->getIconDialog()->showDialog();
        advance(0.3);
        activity.clearRecords();
        // Sound records are not cleared here, so the number so far marks where this exit's own
        // effects begin.
        const size_t effects = soundCalls("playEffect").size();
        map->changeScene(c.code, c.index);
        EXPECT_EQ(map->isBusy(), c.busy);
        if (c.busy) {
            const std::vector<std::string> played = soundCalls("playEffect");
            EXPECT_EQ(std::vector<std::string>(played.begin() + effects, played.end()),
                      std::vector<std::string>{"se_select.mp3"});
            EXPECT_EQ(bannerStops(), 1);
        }
        advance(kCurtain);
        if (c.scene) {
            finishTransition();
            EXPECT_EQ(runningLayerName(), c.scene);
        } else {
            EXPECT_EQ(runningLayer<RPGMapLayer>(), map);
            EXPECT_EQ(map->getIconDialog()->getScale(), 0.0f) << "closed";
            EXPECT_EQ(bannerStops(), 0);
        }
        EXPECT_EQ(stageLevel(), c.stageLevel);
        EXPECT_EQ(musicPlaying(), c.music);
    }
}

TEST_F(RPGMapLayerTest, TheShopCodeOpensTheShopDialogWhoseAnswersLeadToTheChapterOrTheShop) {
    const struct {
        bool yes;
        const char* scene;
        const char* music;
    } cases[] = {{true, "RPGStoryLayer02", ""}, {false, "RPGShopLayer", "rpg_map.mp3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        RPGMapLayer* map = runVisitedMap();
        map->getIconDialog()->showDialog();
        advance(0.3);
        activity.clearRecords();
        // Code 2 does not leave yet. It swaps the icon dialog for the shop dialog, so the map is
        // not busy and the banner stays until confirmScene gets the answer.
        map->changeScene(2, 2);
        EXPECT_FALSE(map->isBusy());
        EXPECT_EQ(map->getIconDialog()->getScale(), 0.0f) << "parked at once";
        EXPECT_FALSE(map->getIconDialog()->hasTouch());
        EXPECT_EQ(map->getIconDialog()->getPosition(), engine::Vec2(0, 240));
        EXPECT_EQ(bannerStops(), 0);
        advance(0.3);
        EXPECT_EQ(map->getShopDialog()->getScale(), 1.0f);

        map->confirmScene(c.yes);
        EXPECT_TRUE(map->isBusy());
        EXPECT_EQ(bannerStops(), 1);
        advance(1.0);
        EXPECT_EQ(stageLevel(), 1) << "set when the curtain is down";
        advance(kCurtain - 1.0);
        // Both answers end at level 2, not at index + 1 = 3 as the other destinations would give.
        EXPECT_EQ(stageLevel(), 2);
        finishTransition();
        EXPECT_EQ(runningLayerName(), c.scene);
        EXPECT_EQ(musicPlaying(), c.music);
        // The next round expects level 1 while its curtain is still falling, so the level set by
        // this one must not carry over.
        RPGGameSettings::sharedSettings()->setCurrentStageLevel(1);
    }
}

TEST_F(RPGMapLayerTest, TheBattleExitSpinsASnapshotAwayThenZoomsIntoTheBattle) {
    RPGMapLayer* map = runVisitedMap();
    // Counted before the exit, which adds two children: the snapshot at z-order 30 and the black
    // cover at 20 beneath it. The loop below tells them apart by type first and z-order second.
    const size_t children = map->getChildrenCount();
    map->changeScene(-1, 1);
    ASSERT_EQ(map->getChildrenCount(), children + 2);
    engine::RenderTexture* snapshot = nullptr;
    engine::Sprite* black = nullptr;
    for (engine::Node* child : map->getChildren()) {
        if (auto* picture = dynamic_cast<engine::RenderTexture*>(child)) {
            snapshot = picture;
        } else if (child->getLocalZOrder() == 20) {
            black = dynamic_cast<engine::Sprite*>(child);
        }
    }
    ASSERT_NE(snapshot, nullptr);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(snapshot->getLocalZOrder(), 30);
    EXPECT_EQ(snapshot->getPosition(), engine::Vec2(160, 240));
    EXPECT_EQ(snapshot->getPixelsWide(), 320);
    EXPECT_EQ(black->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(black->getScale(), 20.0f);
    EXPECT_EQ(musicPlaying(), "rpg_battle.mp3");
    // The spin lasts 0.5 s, with the scale going from 1 to 0 and ten quarter turns making 900
    // degrees. At 0.26 s that is a scale of 0.48 and about 468 degrees.
    advance(0.26);
    EXPECT_NEAR(snapshot->getScale(), 0.5f, 0.05f);
    EXPECT_NEAR(snapshot->getRotation(), 470.0f, 35.0f) << "a quarter turn each 0.05 s";
    advance(0.26);
    EXPECT_EQ(snapshot->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(snapshot->getRotation(), 900.0f);
    // 0.97 s since the exit, just before the 0.5 s of spin and 0.5 s of black are over. The next
    // step reaches 1.07 s, when the transition must have begun.
    advance(0.45);
    EXPECT_EQ(runningLayer<RPGMapLayer>(), map) << "0.5 s of black";
    advance(0.1);
    EXPECT_EQ(runningLayerName(), "TransitionRotoZoom");
    EXPECT_EQ(transitionDuration(), 1.0f);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "BattleLayer");
    EXPECT_EQ(stageLevel(), 2);
    EXPECT_EQ(musicPlaying(), "rpg_battle.mp3");
}

TEST_F(RPGMapLayerTest, ATapOnAMemberOpensItsStatusWithTheMusicGoingOn) {
    RPGMapLayer* map = runVisitedMap();
    tap(kMember1.x, kMember1.y);
    EXPECT_TRUE(map->isBusy());
    advance(kCurtain);
    finishTransition();
    auto* status = runningLayer<RPGStatusLayer>();
    ASSERT_NE(status, nullptr);
    // The status screen gets the index of the tapped member, not a default of 0.
    EXPECT_EQ(status->getIndex(), 1);
    EXPECT_EQ(musicPlaying(), "rpg_map.mp3");
}

TEST_F(RPGMapLayerTest, OnceLeavingEveryOtherExitIsRefusedButTheReturnDialogStillOpens) {
    RPGMapLayer* map = runVisitedMap();
    tap(kReturnButton.x, kReturnButton.y);
    EXPECT_TRUE(map->getReturnDialog()->isAnimating());
    // A second tap while the dialog is still opening must not upset it; it ends at full scale all
    // the same.
    map->backTapped(nullptr);
    advance(0.3);
    EXPECT_EQ(map->getReturnDialog()->getScale(), 1.0f);
    tap(kYes.x, kYes.y);
    EXPECT_TRUE(map->isBusy());

    // Calls the other exits directly, past the dialogs and menus that would normally lead there.
    // The busy flag set by the first yes has to turn down every one, without opening a dialog.
    map->statusTapped(0);
    map->changeScene(-1, 1);
    map->changeScene(2, 2);
    map->confirmScene(false);
    map->returnYesTapped();
    map->iconTapped(map->getIcons()[0]);
    EXPECT_EQ(map->getChildByTag(30), nullptr);
    EXPECT_EQ(map->getShopDialog()->getScale(), 0.0f);
    EXPECT_EQ(map->getIconDialog()->getScale(), 0.0f);
    map->getReturnDialog()->closeDialog();
    advance(0.3);
    map->backTapped(nullptr);
    advance(0.3);
    EXPECT_EQ(map->getReturnDialog()->getScale(), 1.0f) << "the return button ignores busy";
    // The second yes is refused like the other exits. The level still being 1 and the single music
    // stop below show that only the first one took effect.
    tap(kYes.x, kYes.y);
    advance(kCurtain);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "TitleLayer");
    EXPECT_EQ(stageLevel(), 1);
    EXPECT_EQ(soundCalls("stopBackgroundMusic").size(), 1u) << "the map's music stopped";
    EXPECT_EQ(musicPlaying(), "bgm_title.mp3") << "the title starts its own";
}

TEST_F(RPGMapLayerTest, EndStopsTheMapMarksItVisitedAndSavesThePlayTime) {
    GameSettings::sharedSettings()->setTutorialMain(true);
    // Read before the map starts, so that the 5 s spent on it show up as a difference. The check
    // allows more, because entering the scene may take time too.
    const double played = GameSettings::sharedSettings()->getPlayTime();
    RPGMapLayer* map = runMap();
    advance(5.0);
    ASSERT_FALSE(RPGGameSettings::sharedSettings()->mapVisited);
    map->end();
    EXPECT_TRUE(RPGGameSettings::sharedSettings()->mapVisited);
    EXPECT_GE(GameSettings::sharedSettings()->getPlayTime(), played + 5.0);
    EXPECT_TRUE(map->getIcons().empty());
    EXPECT_TRUE(map->getIconMenus().empty());
    EXPECT_TRUE(map->getMembers().empty());
    // end() also drops the map's sheet from the frame cache, so nothing may look up its frames
    // afterwards without loading it again.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("rpg_map"), nullptr);
    // Past the 32.5 s at which a running map would wiggle, so a timer left behind would have shown
    // itself in the ticks.
    advance(40.0);
    EXPECT_EQ(map->getIdleTicks(), 0) << "no timer after it";
}

TEST_F(RPGMapLayerTest, AMapWithoutItsPicturesStillLeads) {
    // Replaces the sheet from SetUp with an empty one. Without the picture there is nothing for
    // icons to stand on, but the party, whose pictures come from another sheet, still appears.
    writeSheet("Map_Map.plist", {});
    RPGMapLayer* map = runMap();
    EXPECT_EQ(map->getMapPicture(), nullptr);
    EXPECT_TRUE(map->getIcons().empty());
    EXPECT_EQ(map->getMembers().size(), 2u);
    // Called directly, because the return button's own picture is in the emptied sheet. The exit
    // itself must work without any of the map's frames.
    map->returnYesTapped();
    advance(kCurtain);
    finishTransition();
    EXPECT_EQ(runningLayerName(), "TitleLayer");
}

} // namespace
