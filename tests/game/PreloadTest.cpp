#include "GameFixture.h"
#include "GlFixture.h"

#include "core/Util.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/GLRenderer.h"
#include "engine/GLStateCache.h"
#include "engine/GLViewImpl.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "gl/Png.h"

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The fixture writes these sheets and loadedSheets() looks for these alone. A sheet missing from
// the list would have no file in the package and would not be reported as loaded.
const char* const kAllSheets[] = {
    "Title_Title.plist",         "Main_Main.plist",
    "Shop_Shop.plist",           "Dog_Dog.plist",
    "VodAnime_VodAnime.plist",   "Album_Album.plist",
    "Tutorial_Tutorial.plist",   "TalkDialog_TalkDialog.plist",
    "Ooya_Ooya.plist",           "StoryCG03_StoryCG03.plist",
    "StoryCG08_StoryCG08.plist", "Zud_Maid.plist",
    "StoryCG11_StoryCG11.plist", "End_End.plist",
    "Chara_Minigame.plist",      "Map_Map.plist",
    "RPGPlayer_RPGPlayer.plist", "Monster_Monster.plist",
    "RPGCutin_RPGCutin.plist",   "RPGTutorial_RPGTutorial.plist",
};

// Names from a pattern over first..last, written out independently of the game's tables.
Names seq(const char* pattern, int first, int last) {
    // Both ends are included: "vod_%03d.mp3" from 19 to 37 gives 19 names, vod_019.mp3 to
    // vod_037.mp3. The pattern must take exactly one int.
    Names out;
    for (int i = first; i <= last; ++i) {
        char name[64];
        std::snprintf(name, sizeof(name), pattern, i);
        out.push_back(name);
    }
    return out;
}

Names join(std::initializer_list<Names> parts) {
    // Keeps the order of the parts and any duplicates, because the result is compared with a
    // sequence of calls.
    Names out;
    for (const Names& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

engine::SimpleAudioEngine* audio() {
    return engine::SimpleAudioEngine::getInstance();
}

// Names passed to one audio operation, in call order, since the record was last cleared.
Names callsOf(const char* operation) {
    Names out;
    for (const engine::AudioCall& c : audio()->getCalls())
        if (c.operation == operation)
            out.push_back(c.name);
    return out;
}

// Every sheet of the game as a one-frame sheet with a 2 x 2 texture; the frame is named after
// the sheet, so the cache tells which sheets were loaded.
class PreloadTest : public GameFixture {
protected:
    // Writes a fresh white sheet for each name, so a test that deletes or recolours one does not
    // affect the next.
    void SetUp() override {
        GameFixture::SetUp();
        // Sheet textures go to GL as they load.
        ASSERT_NE(testsupport::sharedGlContext(8, 8), nullptr);
        for (const char* sheet : kAllSheets)
            writeSheet(sheet);
    }
    void TearDown() override {
        // Frames and textures are dropped before the base fixture is torn down, so that the next
        // test starts with empty caches.
        Util::sharedUtil()->removeAllSpriteFrame();
        GameFixture::TearDown();
    }

    // One colour, 0xRRGGBBAA.
    void writeSheet(const std::string& sheet, uint32_t colour = 0xffffffff) {
        // Removes the six characters of ".plist": Title_Title.plist gets the image
        // Title_Title.png.
        const std::string image = sheet.substr(0, sheet.size() - 6) + ".png";
        gl::Image pixels;
        pixels.width = 2;
        pixels.height = 2;
        // Four pixels of four bytes each. Shifting by 24, 16, 8 and 0 and keeping the low byte
        // gives red, green, blue and alpha in that order, so 0xff0000ff becomes ff 00 00 ff.
        for (int i = 0; i < 4; ++i)
            for (int shift = 24; shift >= 0; shift -= 8)
                pixels.rgba.push_back(static_cast<uint8_t>(colour >> shift));
        ASSERT_TRUE(gl::writePng(package + image, pixels));
        writePackageFile(
            sheet, {{"frames",
                     engine::ValueMap{{frameOf(sheet), engine::ValueMap{{"frame", "{{0,0},{2,2}}"},
                                                                        {"offset", "{0,0}"},
                                                                        {"rotated", false},
                                                                        {"sourceColorRect", "{{0,0},{2,2}}"},
                                                                        {"sourceSize", "{2,2}"}}}}},
                    {"metadata", engine::ValueMap{{"format", 2}, {"textureFileName", image}}}});
    }
    static std::string frameOf(const std::string& sheet) { return sheet + "#frame"; }

    // Finds the loaded sheets through their one named frame. As a set, the result ignores load
    // order and repeated loads.
    static std::set<std::string> loadedSheets() {
        std::set<std::string> out;
        for (const char* sheet : kAllSheets)
            if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameOf(sheet)))
                out.insert(sheet);
        return out;
    }
};

// One scene's loading and unloading methods with what they should load. Sheets are a set, since
// their order does not matter; sounds are a list, since theirs is checked.
struct SceneSet {
    const char* name;
    std::function<void()> add;
    std::function<void()> remove; // empty when the scene has no remove operation
    std::set<std::string> sheets;
    Names sounds;
};

TEST_F(PreloadTest, EachSceneLoadsItsSheetsAndPreloadsAndUnloadsItsSoundsInOrder) {
    Util* u = Util::sharedUtil();
    const char* vod = "vod_%03d.mp3";
    const char* rpg = "rpg_%03d.mp3";
    // The expected lists are typed out in full, so a change to a scene's assets in Util has to be
    // repeated here. Scenes without a remove operation are the ones that list no sounds.
    const SceneSet cases[] = {
        {"title",
         [u] { u->addTitleFrame(); },
         [u] { u->removeTitleFrame(); },
         {"Title_Title.plist"},
         {"vod_title.mp3"}},
        {"home",
         [u] { u->addHomeFrame(); },
         [u] { u->removeHomeFrame(); },
         {"Main_Main.plist"},
         join({seq("main_%03d.mp3", 1, 22), {"main_038.mp3", "se_shine.mp3"}})},
        {"movie",
         [u] { u->addMovieFrame(); },
         [u] { u->removeMovieFrame(); },
         {"Main_Main.plist"},
         {"vod_300.mp3", "vod_301.mp3", "vod_302.mp3"}},
        {"shop", [u] { u->addShopFrame(); }, {}, {"Shop_Shop.plist"}, {}},
        {"collection", [u] { u->addCompFrame(); }, {}, {"Shop_Shop.plist"}, {}},
        {"work", [u] { u->addWorkFrame(); }, {}, {"Dog_Dog.plist", "VodAnime_VodAnime.plist"}, {}},
        {"album", [u] { u->addAlbumFrame(); }, {}, {"Album_Album.plist"}, {}},
        {"talk dialog", [u] { u->addTalkDialogFrame(); }, {}, {"TalkDialog_TalkDialog.plist"}, {}},
        {"story 00",
         [u] { u->addStoryFrame00(); },
         [u] { u->removeStoryFrame00(); },
         {"Ooya_Ooya.plist"},
         {"vod_001.mp3", "vod_002.mp3", "vod_003.mp3", "vod_004.mp3", "vod_005.mp3", "vod_600.mp3",
          "vod_601.mp3", "vod_602.mp3", "vod_603.mp3", "se_pingpong.mp3"}},
        {"story 02", [u] { u->addStoryFrame02(); }, [u] { u->removeStoryFrame02(); }, {}, seq(vod, 19, 37)},
        {"story 07",
         [u] { u->addStoryFrame07(); },
         [u] { u->removeStoryFrame07(); },
         {},
         join({seq(vod, 117, 132), {"vod_200.mp3"}})},
        {"story 09",
         [u] { u->addStoryFrame09(); },
         [u] { u->removeStoryFrame09(); },
         {"Zud_Maid.plist", "Ooya_Ooya.plist"},
         join({{"vod_151.mp3", "vod_152.mp3"}, seq(vod, 400, 404), seq(vod, 620, 638)})},
        {"story 12", [u] { u->addStoryFrame12(); }, [u] { u->removeStoryFrame12(); }, {}, seq(vod, 187, 193)},
        {"end story 01",
         [u] { u->addEndStory01(); },
         [u] { u->removeEndStory01(); },
         {"End_End.plist"},
         seq("darur_%03d.mp3", 149, 155)},
        {"rpg talk dialog", [u] { u->addRPGTalkDialogFrame(); }, {}, {"Chara_Minigame.plist"}, {}},
        {"rpg map",
         [u] { u->addRPGMapFrame(); },
         {},
         {"Map_Map.plist", "Chara_Minigame.plist", "RPGPlayer_RPGPlayer.plist"},
         {}},
        {"rpg status",
         [u] { u->addRPGStatusFrame(); },
         {},
         {"Chara_Minigame.plist", "RPGPlayer_RPGPlayer.plist"},
         {}},
        {"rpg shop",
         [u] { u->addRPGShopFrame(); },
         [u] { u->removeRPGShopFrame(); },
         {"Chara_Minigame.plist", "RPGPlayer_RPGPlayer.plist"},
         {"se_yadoya.mp3"}},
        {"rpg story 01",
         [u] { u->addRPGStoryFrame01(); },
         [u] { u->removeRPGStoryFrame01(); },
         {"RPGTutorial_RPGTutorial.plist"},
         join({seq(rpg, 311, 319), seq(rpg, 103, 108)})},
        {"rpg story 06",
         [u] { u->addRPGStoryFrame06(); },
         [u] { u->removeRPGStoryFrame06(); },
         {},
         join({{"se_monster.mp3", "se_join.mp3"},
               seq(rpg, 134, 138),
               seq(rpg, 200, 208),
               seq(rpg, 352, 355),
               {"rpg_319.mp3"}})},
        {"rpg story 08",
         [u] { u->addRPGStoryFrame08(); },
         [u] { u->removeRPGStoryFrame08(); },
         {},
         join({seq(rpg, 144, 147), seq(rpg, 213, 226), seq(rpg, 362, 365)})},
    };
    for (const SceneSet& c : cases) {
        SCOPED_TRACE(c.name);
        // Several scenes share a sheet, for example Main_Main.plist in home and movie. Without
        // emptying the cache, a sheet left by an earlier case would pass for one loaded by this
        // one.
        u->removeAllSpriteFrame();
        audio()->clearCalls();
        c.add();
        // Compares the whole set, so a sheet loaded needlessly fails just like one that is
        // missing.
        EXPECT_EQ(loadedSheets(), c.sheets);
        EXPECT_EQ(callsOf("preloadEffect"), c.sounds);
        for (const std::string& s : c.sounds)
            EXPECT_TRUE(audio()->isEffectPreloaded(s)) << s;
        // Loading a scene must not unload anything on its own.
        EXPECT_TRUE(callsOf("unloadEffect").empty());
        // An empty std::function tests as false, which marks a scene with nothing to unload.
        if (!c.remove)
            continue;
        const size_t frames = engine::SpriteFrameCache::getInstance()->getSpriteFrameCount();
        c.remove();
        EXPECT_EQ(callsOf("unloadEffect"), c.sounds);
        // The count covers the whole audio engine, so it is 0 only if the earlier cases left
        // nothing preloaded either.
        EXPECT_EQ(audio()->getPreloadedEffectCount(), 0u);
        // Removing a scene gives back its sounds but leaves its frames in the cache.
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount(), frames);
    }
}

// Every chapter's remove undoes its add: nothing of any chapter stays preloaded.
TEST_F(PreloadTest, EveryChapterLeavesNoSoundPreloaded) {
    Util* u = Util::sharedUtil();
    // Pairs of member function pointers, in the same order as the sizes below: thirteen story
    // chapters, three endings and nine RPG chapters, 25 in all. A new chapter needs an entry at
    // the same position in both lists.
    const std::vector<std::pair<void (Util::*)(), void (Util::*)()>> chapters = {
        {&Util::addStoryFrame00, &Util::removeStoryFrame00},
        {&Util::addStoryFrame01, &Util::removeStoryFrame01},
        {&Util::addStoryFrame02, &Util::removeStoryFrame02},
        {&Util::addStoryFrame03, &Util::removeStoryFrame03},
        {&Util::addStoryFrame04, &Util::removeStoryFrame04},
        {&Util::addStoryFrame05, &Util::removeStoryFrame05},
        {&Util::addStoryFrame06, &Util::removeStoryFrame06},
        {&Util::addStoryFrame07, &Util::removeStoryFrame07},
        {&Util::addStoryFrame08, &Util::removeStoryFrame08},
        {&Util::addStoryFrame09, &Util::removeStoryFrame09},
        {&Util::addStoryFrame10, &Util::removeStoryFrame10},
        {&Util::addStoryFrame11, &Util::removeStoryFrame11},
        {&Util::addStoryFrame12, &Util::removeStoryFrame12},
        {&Util::addEndStory00, &Util::removeEndStory00},
        {&Util::addEndStory01, &Util::removeEndStory01},
        {&Util::addEndStory02, &Util::removeEndStory02},
        {&Util::addRPGStoryFrame00, &Util::removeRPGStoryFrame00},
        {&Util::addRPGStoryFrame01, &Util::removeRPGStoryFrame01},
        {&Util::addRPGStoryFrame02, &Util::removeRPGStoryFrame02},
        {&Util::addRPGStoryFrame03, &Util::removeRPGStoryFrame03},
        {&Util::addRPGStoryFrame04, &Util::removeRPGStoryFrame04},
        {&Util::addRPGStoryFrame05, &Util::removeRPGStoryFrame05},
        {&Util::addRPGStoryFrame06, &Util::removeRPGStoryFrame06},
        {&Util::addRPGStoryFrame07, &Util::removeRPGStoryFrame07},
        {&Util::addRPGStoryFrame08, &Util::removeRPGStoryFrame08},
    };
    // Sizes of the chapters' sound sets, as listed for each chapter.
    const size_t sizes[] = {10, 30, 19, 23, 21, 24, 15, 17, 19, 26, 15, 19, 7,
                            10, 7,  5,  14, 15, 12, 15, 15, 17, 21, 14, 22};
    for (size_t i = 0; i < chapters.size(); ++i) {
        SCOPED_TRACE(i);
        audio()->clearCalls();
        (u->*chapters[i].first)();
        const Names loaded = callsOf("preloadEffect");
        // The count guards against a chapter that loads nothing, for which the matching of add and
        // remove below would hold trivially. Index 2, for instance, is story 02 with vod_019 to
        // vod_037, which makes 19.
        EXPECT_EQ(loaded.size(), sizes[i]);
        (u->*chapters[i].second)();
        // Unloads must name the same sounds in the same order, as the two lists are compared as
        // sequences.
        EXPECT_EQ(callsOf("unloadEffect"), loaded);
        EXPECT_EQ(audio()->getPreloadedEffectCount(), 0u);
    }
}

TEST_F(PreloadTest, LaunchAndRPGEntryPreloadTheirMusicOnly) {
    Util* u = Util::sharedUtil();
    u->dataInit();
    EXPECT_EQ(callsOf("preloadBackgroundMusic"), (Names{"bgm_title.mp3", "bgm_main.mp3", "bgm_story01.mp3",
                                                        "bgm_trouble.mp3", "bgm_sad.mp3", "bgm_work.mp3"}));
    EXPECT_EQ(callsOf("preloadEffect"), (Names{"se_select.mp3", "se_error.mp3"}));
    // The record is cleared between the two entry points, so the music of launch is not counted
    // for the RPG.
    audio()->clearCalls();
    u->dataRPGInit();
    EXPECT_EQ(callsOf("preloadBackgroundMusic"),
              (Names{"rpg_map.mp3", "rpg_story.mp3", "rpg_battle.mp3", "rpg_finish.mp3"}));
    // Four calls in total, and the four music names account for all of them, so no sound effect
    // was preloaded.
    EXPECT_EQ(audio()->getCalls().size(), 4u);
    EXPECT_TRUE(loadedSheets().empty());
}

// The 28 sounds of addRPGMainFrame() in call order. The order is not sorted: the damage lines
// alternate between members, 000_000, 001_000, 000_001, 001_001, unlike the battle lines, which
// finish one member first.
const Names kTwoMemberBattle = {
    "rpg_battle000_000.mp3", "rpg_battle000_001.mp3", "rpg_battle001_000.mp3", "rpg_battle001_001.mp3",
    "rpg_attack000_000.mp3", "rpg_attack000_001.mp3", "rpg_attack001_000.mp3", "rpg_attack001_001.mp3",
    "rpg_damage000_000.mp3", "rpg_damage001_000.mp3", "rpg_damage000_001.mp3", "rpg_damage001_001.mp3",
    "rpg_cure000_000.mp3",   "rpg_cure001_000.mp3",   "rpg_dead000_000.mp3",   "rpg_dead001_000.mp3",
    "rpg_finish000_000.mp3", "rpg_finish001_000.mp3", "se_ougi.mp3",           "se_attack000.mp3",
    "se_attack001.mp3",      "se_ougi_zud000.mp3",    "se_ougi_zud001.mp3",    "se_ougi_darur000.mp3",
    "se_ougi_darur001.mp3",  "se_mon_dead.mp3",       "se_escape.mp3",         "se_cure000.mp3",
};
// The 11 sounds that addRPGVodVoice() adds. They include se_impact000.mp3, which some monsters use
// too, and this is why the monster call is told whether the third member is present.
const Names kThirdMember = {
    "rpg_battle002_000.mp3", "rpg_battle002_001.mp3", "rpg_attack002_000.mp3", "rpg_attack002_001.mp3",
    "rpg_damage002_000.mp3", "rpg_damage002_001.mp3", "rpg_cure002_000.mp3",   "rpg_dead002_000.mp3",
    "rpg_finish002_000.mp3", "se_attack002.mp3",      "se_impact000.mp3",
};

TEST_F(PreloadTest, BattleOfTwoAndOfThreeMembers) {
    Util* u = Util::sharedUtil();
    struct Case {
        const char* name;
        bool third;
        int monsterKind;
        Names expected;
    };
    // With two members a monster of kind 5 adds the impact sound itself; with three it is already
    // in the third member's list and is not requested again. Other monster sounds, such as fire
    // and slash, come last in the list.
    const Case cases[] = {
        {"two members, impact monster", false, 5, join({kTwoMemberBattle, {"se_impact000.mp3"}})},
        {"three members, impact monster", true, 5, join({kTwoMemberBattle, kThirdMember})},
        {"three members, kind 6", true, 6, join({kTwoMemberBattle, kThirdMember})},
        {"two members, fire monster", false, 10, join({kTwoMemberBattle, {"se_fire000.mp3"}})},
        {"three members, slash monster", true, 3,
         join({kTwoMemberBattle, kThirdMember, {"se_slash000.mp3"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        u->removeAllSpriteFrame();
        audio()->clearCalls();
        // The calls follow the order of the expected list: main set, then the third member, then
        // the monster.
        u->addRPGMainFrame();
        if (c.third)
            u->addRPGVodVoice();
        u->addRPGMonsterSE(c.monsterKind, c.third);
        EXPECT_EQ(loadedSheets(), (std::set<std::string>{"RPGPlayer_RPGPlayer.plist", "Monster_Monster.plist",
                                                         "RPGCutin_RPGCutin.plist", "Chara_Minigame.plist"}));
        EXPECT_EQ(callsOf("preloadEffect"), c.expected);
        // The third member's lines are loaded only when that member takes part.
        EXPECT_EQ(audio()->isEffectPreloaded("rpg_battle002_000.mp3"), c.third);

        // The end unloads the whole battle set whatever ran, the third member's lines included.
        const size_t frames = engine::SpriteFrameCache::getInstance()->getSpriteFrameCount();
        u->removeRPGMainFrame();
        const Names unloaded = callsOf("unloadEffect");
        // 53 is the main set of 28, the third member's 11 and 14 extras: seven monster sounds
        // besides the shared impact, two for the third member's special attack, one level-up
        // sound, three level-up voices and the game over sound.
        EXPECT_EQ(unloaded.size(), 53u);
        // The set has as many entries as the list, so no sound is unloaded twice.
        EXPECT_EQ(std::set<std::string>(unloaded.begin(), unloaded.end()).size(), 53u);
        EXPECT_EQ(audio()->getPreloadedEffectCount(), 0u);
        EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount(), frames);
    }
}

TEST_F(PreloadTest, BattleExtrasByMonsterKindAndMember) {
    Util* u = Util::sharedUtil();
    // Each entry is one call with the sounds it should preload. Monster kinds 0, -1, 7 and 13 add
    // nothing. In addRPGOugiSE() the values 2 and -7 both give the third member's pair, while
    // addRPGLevelUpVoice() ignores 3 and -1.
    const std::vector<std::pair<std::function<void()>, Names>> cases = {
        {[u] { u->addRPGMonsterSE(3, false); }, {"se_slash000.mp3"}},
        {[u] { u->addRPGMonsterSE(4, true); }, {"se_slash001.mp3"}},
        {[u] { u->addRPGMonsterSE(5, false); }, {"se_impact000.mp3"}},
        {[u] { u->addRPGMonsterSE(6, false); }, {"se_impact000.mp3"}},
        {[u] { u->addRPGMonsterSE(6, true); }, {}},
        {[u] { u->addRPGMonsterSE(7, false); }, {}},
        {[u] { u->addRPGMonsterSE(8, false); }, {"se_wind000.mp3"}},
        {[u] { u->addRPGMonsterSE(9, false); }, {"se_stone000.mp3"}},
        {[u] { u->addRPGMonsterSE(10, true); }, {"se_fire000.mp3"}},
        {[u] { u->addRPGMonsterSE(11, true); }, {"se_impact001.mp3"}},
        {[u] { u->addRPGMonsterSE(12, false); }, {"se_bubble000.mp3"}},
        {[u] { u->addRPGMonsterSE(0, false); }, {}},
        {[u] { u->addRPGMonsterSE(-1, false); }, {}},
        {[u] { u->addRPGMonsterSE(13, false); }, {}},
        {[u] { u->addRPGOugiSE(0); }, {"se_ougi_zud000.mp3", "se_ougi_zud001.mp3"}},
        {[u] { u->addRPGOugiSE(1); }, {"se_ougi_darur000.mp3", "se_ougi_darur001.mp3"}},
        {[u] { u->addRPGOugiSE(2); }, {"se_ougi_vod001.mp3", "se_ougi_vod002.mp3"}},
        {[u] { u->addRPGOugiSE(-7); }, {"se_ougi_vod001.mp3", "se_ougi_vod002.mp3"}},
        {[u] { u->addRPGLevelUpSE(); }, {"rpg_levelup.mp3"}},
        {[u] { u->addRPGLevelUpVoice(0); }, {"rpg_levelup000_000.mp3"}},
        {[u] { u->addRPGLevelUpVoice(1); }, {"rpg_levelup001_000.mp3"}},
        {[u] { u->addRPGLevelUpVoice(2); }, {"rpg_levelup002_000.mp3"}},
        {[u] { u->addRPGLevelUpVoice(3); }, {}},
        {[u] { u->addRPGLevelUpVoice(-1); }, {}},
        {[u] { u->addRPGGameOverSE(); }, {"rpg_gameover.mp3"}},
    };
    // Nothing is unloaded between the cases, so the preloaded sounds pile up for the check after
    // the loop.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        audio()->clearCalls();
        cases[i].first();
        EXPECT_EQ(callsOf("preloadEffect"), cases[i].second);
    }
    // Whatever those preloaded, the battle's end unloads.
    u->addRPGMainFrame();
    u->addRPGVodVoice();
    u->removeRPGMainFrame();
    // One unload per name is enough, even though se_impact000.mp3 was requested for kinds 5 and 6
    // and again by addRPGVodVoice().
    EXPECT_EQ(audio()->getPreloadedEffectCount(), 0u);
}

TEST_F(PreloadTest, SingleVoicesAndTheTutorialSheetStayUntilTheCachesAreEmptied) {
    Util* u = Util::sharedUtil();
    // A single voice can be loaded and released by name, without belonging to a scene's set.
    u->addVoice("vod_title.mp3");
    EXPECT_TRUE(audio()->isEffectPreloaded("vod_title.mp3"));
    u->removeVoice("vod_title.mp3");
    EXPECT_FALSE(audio()->isEffectPreloaded("vod_title.mp3"));

    u->addHomeFrame();
    u->addTutorialFrame();
    EXPECT_EQ(loadedSheets(), (std::set<std::string>{"Main_Main.plist", "Tutorial_Tutorial.plist"}));
    // The scene may still show its tutorial after finishing it: the frames stay.
    u->removeTutorialFrame();
    EXPECT_EQ(loadedSheets(), (std::set<std::string>{"Main_Main.plist", "Tutorial_Tutorial.plist"}));

    // Unlike the remove methods, this empties both the frame cache and the texture cache.
    u->removeAllSpriteFrame();
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
    // The next scene loads its own sheets again.
    u->addShopFrame();
    EXPECT_EQ(loadedSheets(), (std::set<std::string>{"Shop_Shop.plist"}));
    // One texture, so the load after emptying brought back the shop sheet and nothing from the
    // home scene.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 1u);
}

// A 16 x 16 frame buffer showing the 16 x 16 design space, to draw sprites made from the sheets.
class PreloadDrawTest : public PreloadTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because it writes the sheets and asks for an 8 x 8 context;
        // the 16 x 16 one requested next is the one drawn into.
        PreloadTest::SetUp();
        gl::HeadlessContext* context = testsupport::sharedGlContext(16, 16);
        ASSERT_NE(context, nullptr);
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        engine::GLViewImpl* view = engine::GLViewImpl::createWithContext(context);
        ASSERT_NE(view, nullptr);
        // Design space and frame buffer have the same size, so one design unit is one pixel and
        // sprite positions can be used as read positions.
        view->setDesignResolutionSize(16, 16, engine::ResolutionPolicy::EXACT_FIT);
        director->setOpenGLView(view);
        renderer_ = new engine::GLRenderer();
        // The renderer is handed to the director and not deleted here; the pointer is kept for
        // drawAndRead().
        director->setRenderer(renderer_);
        // The context is shared between tests, so the state remembered from earlier drawing may no
        // longer match it.
        engine::GLStateCache::invalidate();
    }
    void TearDown() override {
        // The caches are emptied first, while the view and the GL renderer are still set.
        PreloadTest::TearDown();
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        // Puts a plain renderer back, so later tests do not draw through the GL one; the
        // autoreleased nodes of the test go last.
        director->setRenderer(new engine::Renderer());
        engine::AutoreleasePool::getInstance()->clearAll();
    }

    uint32_t drawAndRead(engine::Node* node, int x, int y) {
        // visit() queues the node's draw commands and render() carries them out, so the pixel can
        // be read only after both. The four bytes are packed as 0xRRGGBBAA, the form writeSheet()
        // takes, which lets a test compare the two directly.
        node->visit(renderer_, engine::Mat4::IDENTITY, 0);
        renderer_->render();
        uint8_t p[4] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }

    engine::GLRenderer* renderer_ = nullptr;
};

TEST_F(PreloadDrawTest, EmptiedCachesLeaveLiveSpritesDrawing) {
    // Replaces the white sheets from SetUp() with red and green before they are loaded, so each
    // sprite can be told apart on screen.
    writeSheet("Main_Main.plist", 0xff0000ff);
    writeSheet("Shop_Shop.plist", 0x00ff00ff);
    Util* u = Util::sharedUtil();
    u->addHomeFrame();
    u->addShopFrame();
    engine::Sprite* home = engine::Sprite::createWithSpriteFrameName(frameOf("Main_Main.plist"));
    engine::Sprite* shop = engine::Sprite::createWithSpriteFrameName(frameOf("Shop_Shop.plist"));
    ASSERT_NE(home, nullptr);
    ASSERT_NE(shop, nullptr);
    // At scale 4 the 2 x 2 frames cover 8 x 8 units. Their positions are 8 apart in x, so the two
    // sprites lie side by side without overlapping.
    home->setScale(4.0f);
    home->setPosition(engine::Vec2(4, 8));
    shop->setScale(4.0f);
    shop->setPosition(engine::Vec2(12, 8));
    engine::Node* root = engine::Node::create();
    root->addChild(home);
    root->addChild(shop);
    // Both textures must be in the cache at this point, or emptying it would prove nothing.
    ASSERT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 2u);

    u->removeAllSpriteFrame();
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
    // The frame can no longer be found by name, so no new sprite can be made from it. The two
    // existing sprites do not go through the cache and must still show their own colours.
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName(frameOf("Main_Main.plist")), nullptr);
    EXPECT_EQ(drawAndRead(root, 4, 8), 0xff0000ffu);
    EXPECT_EQ(drawAndRead(root, 12, 8), 0x00ff00ffu);
    // Drawing with a texture that had been deleted could leave an error or a wrong colour; both
    // are checked.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(PreloadTest, MissingSheetFilesLoadNothingAndDoNotStopTheSounds) {
    // Removes the sheet description and leaves its image in place.
    std::remove((package + "Title_Title.plist").c_str());
    Util::sharedUtil()->addTitleFrame();
    EXPECT_TRUE(loadedSheets().empty());
    // The title voice is still preloaded although the sheet of the same scene could not be read.
    EXPECT_EQ(callsOf("preloadEffect"), (Names{"vod_title.mp3"}));
}

} // namespace
