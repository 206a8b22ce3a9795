// Each scene's sheets and sounds as one table per operation; the operations only walk them.

#include "core/SoundController.h"
#include "core/Util.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <cstring>
#include <vector>

namespace {

// A file name, or a pattern walked over one range of numbers, or over a second range for each of
// the first (member, then variant).
struct Sounds {
    // A pattern without a '%' is used as the name itself, and the four numbers are then ignored.
    const char* pattern;
    int first;
    int last;
    // The second range counts only when secondLast is not below secondFirst. The pair 0, -1
    // therefore marks a pattern with a single number, while 0, 0 is a real second range with one
    // value.
    int secondFirst;
    int secondLast;
};

// The zeros are placeholders: eachName sees that the name has no '%' and never walks the range.
constexpr Sounds file(const char* name) {
    return {name, 0, 0, 0, -1};
}
// Both ends are included: range("vod_%03d.mp3", 1, 5) stands for vod_001.mp3 to vod_005.mp3.
constexpr Sounds range(const char* pattern, int first, int last) {
    return {pattern, first, last, 0, -1};
}
constexpr Sounds one(const char* pattern, int n) {
    return range(pattern, n, n);
}
// The pattern needs two conversions. grid with 0, 1, 0, 1 stands for four names, in the order
// 000_000, 000_001, 001_000, 001_001.
constexpr Sounds grid(const char* pattern, int first, int last, int secondFirst, int secondLast) {
    return {pattern, first, last, secondFirst, secondLast};
}

// What one scene or operation loads; either list may be empty. The vectors make the sets below
// start-up objects rather than compile-time constants, so a static initialiser in another source
// file must not call the operations that read them.
struct PreloadSet {
    std::vector<const char*> sheets;
    std::vector<Sounds> sounds;
};

// Calls use once for each name the entries stand for, in table order. load and unload both go
// through here, so a set expands to the same names both times.
template <typename F> void eachName(const std::vector<Sounds>& sounds, F&& use) {
    for (const Sounds& s : sounds) {
        if (!std::strchr(s.pattern, '%')) {
            use(std::string(s.pattern));
            continue;
        }
        for (int i = s.first; i <= s.last; ++i) {
            // An empty second range selects the soundName overload with one number, which has to
            // agree with the conversions in the pattern.
            if (s.secondLast < s.secondFirst) {
                use(SoundController::soundName(s.pattern, i));
                continue;
            }
            for (int j = s.secondFirst; j <= s.secondLast; ++j)
                use(SoundController::soundName(s.pattern, i, j));
        }
    }
}

engine::SimpleAudioEngine* audio() {
    return engine::SimpleAudioEngine::getInstance();
}

// The sheets go into the frame cache before the sounds are preloaded, all within this one call.
void load(const PreloadSet& set) {
    for (const char* sheet : set.sheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    eachName(set.sounds, [](const std::string& name) { audio()->preloadEffect(name); });
}

// Leaves the sheets alone, since sets share them: Main_Main.plist belongs to both kHome and
// kMovie. Sounds can be shared as well, such as se_shine.mp3 in kHome and kStory[8], and no count
// of users is kept in this file.
void unload(const PreloadSet& set) {
    eachName(set.sounds, [](const std::string& name) { audio()->unloadEffect(name); });
}

const char* const kVod = "vod_%03d.mp3";
const char* const kRpg = "rpg_%03d.mp3";
const char* const kDarur = "darur_%03d.mp3";

// Loaded once and kept for the life of the process.
const char* const kLaunchMusic[] = {"bgm_title.mp3",   "bgm_main.mp3", "bgm_story01.mp3",
                                    "bgm_trouble.mp3", "bgm_sad.mp3",  "bgm_work.mp3"};
// No operation here unloads this set, because the select and error sounds are wanted in every part
// of the game.
const PreloadSet kLaunch{{}, {file("se_select.mp3"), file("se_error.mp3")}};
const char* const kRPGMusic[] = {"rpg_map.mp3", "rpg_story.mp3", "rpg_battle.mp3", "rpg_finish.mp3"};

const PreloadSet kTitle{{"Title_Title.plist"}, {file("vod_title.mp3")}};
const PreloadSet kHome{{"Main_Main.plist"},
                       {range("main_%03d.mp3", 1, 22), file("main_038.mp3"), file("se_shine.mp3")}};
const PreloadSet kShop{{"Shop_Shop.plist"}, {}};
const PreloadSet kWork{{"Dog_Dog.plist", "VodAnime_VodAnime.plist"}, {}};
const PreloadSet kAlbum{{"Album_Album.plist"}, {}};
const PreloadSet kTutorial{{"Tutorial_Tutorial.plist"}, {}};
const PreloadSet kTalkDialog{{"TalkDialog_TalkDialog.plist"}, {}};
const PreloadSet kMovie{{"Main_Main.plist"}, {range(kVod, 300, 302)}};

// The row index is the chapter number that the STORY_CHAPTER lines pass, so inserting or removing
// a row shifts every chapter after it. Empty first braces mean that the chapter adds no sheet. The
// main voice numbers run on from row to row, 1 to 193, with extra lines from other ranges beside
// them; row 3, for example, stands for 19 + 4 = 23 sounds.
const PreloadSet kStory[] = {
    {{"Ooya_Ooya.plist"}, {range(kVod, 1, 5), range(kVod, 600, 603), file("se_pingpong.mp3")}},
    {{"Ooya_Ooya.plist"}, {range(kVod, 6, 18), range(kVod, 604, 619), file("se_door.mp3")}},
    {{}, {range(kVod, 19, 37)}},
    {{"StoryCG03_StoryCG03.plist"}, {range(kVod, 38, 56), range(kVod, 512, 515)}},
    {{}, {range(kVod, 57, 77)}},
    {{}, {range(kVod, 78, 101)}},
    {{}, {range(kVod, 102, 116)}},
    {{}, {range(kVod, 117, 132), file("vod_200.mp3")}},
    {{"StoryCG08_StoryCG08.plist"}, {range(kVod, 133, 150), file("se_shine.mp3")}},
    {{"Zud_Maid.plist", "Ooya_Ooya.plist"},
     {one(kVod, 151), one(kVod, 152), range(kVod, 400, 404), range(kVod, 620, 638)}},
    {{}, {range(kVod, 153, 167)}},
    {{"StoryCG11_StoryCG11.plist"}, {range(kVod, 168, 186)}},
    {{}, {range(kVod, 187, 193)}},
};

// Indexed by the number in addEndStory00 to addEndStory02; the voice numbers run on from 139 to
// 160 over the three rows.
const PreloadSet kEndStory[] = {
    {{}, {range(kDarur, 139, 148)}},
    {{"End_End.plist"}, {range(kDarur, 149, 155)}},
    {{"End_End.plist"}, {range(kDarur, 156, 160)}},
};

const PreloadSet kRPGTalkDialog{{"Chara_Minigame.plist"}, {}};
const PreloadSet kRPGMap{{"Map_Map.plist", "Chara_Minigame.plist", "RPGPlayer_RPGPlayer.plist"}, {}};
const PreloadSet kRPGStatus{{"Chara_Minigame.plist", "RPGPlayer_RPGPlayer.plist"}, {}};
const PreloadSet kRPGShop{{"Chara_Minigame.plist", "RPGPlayer_RPGPlayer.plist"}, {file("se_yadoya.mp3")}};

// Indexed by chapter like kStory. Rows 1 to 7 each include rpg_319.mp3: removing a chapter unloads
// its whole row, so a chapter that needs the shared line has to list it itself.
const PreloadSet kRPGStory[] = {
    {{}, {range(kRpg, 100, 102), range(kRpg, 300, 310)}},
    {{"RPGTutorial_RPGTutorial.plist"}, {range(kRpg, 311, 319), range(kRpg, 103, 108)}},
    {{}, {range(kRpg, 109, 112), range(kRpg, 320, 326), one(kRpg, 319)}},
    {{}, {file("se_dash.mp3"), range(kRpg, 113, 118), range(kRpg, 327, 333), one(kRpg, 319)}},
    {{}, {range(kRpg, 119, 126), range(kRpg, 335, 340), one(kRpg, 319)}},
    {{}, {range(kRpg, 127, 133), range(kRpg, 342, 350), one(kRpg, 319)}},
    {{},
     {file("se_monster.mp3"), file("se_join.mp3"), range(kRpg, 134, 138), range(kRpg, 200, 208),
      range(kRpg, 352, 355), one(kRpg, 319)}},
    {{}, {range(kRpg, 139, 143), range(kRpg, 209, 212), range(kRpg, 357, 360), one(kRpg, 319)}},
    {{}, {range(kRpg, 144, 147), range(kRpg, 213, 226), range(kRpg, 362, 365)}},
};

// The battle with its first two members.
const PreloadSet kBattle{
    {"RPGPlayer_RPGPlayer.plist", "Monster_Monster.plist", "RPGCutin_RPGCutin.plist", "Chara_Minigame.plist"},
    {grid("rpg_battle%03d_%03d.mp3", 0, 1, 0, 1), grid("rpg_attack%03d_%03d.mp3", 0, 1, 0, 1),
     file("rpg_damage000_000.mp3"), file("rpg_damage001_000.mp3"), file("rpg_damage000_001.mp3"),
     file("rpg_damage001_001.mp3"), grid("rpg_cure%03d_%03d.mp3", 0, 1, 0, 0),
     grid("rpg_dead%03d_%03d.mp3", 0, 1, 0, 0), grid("rpg_finish%03d_%03d.mp3", 0, 1, 0, 0),
     file("se_ougi.mp3"), range("se_attack%03d.mp3", 0, 1), range("se_ougi_zud%03d.mp3", 0, 1),
     range("se_ougi_darur%03d.mp3", 0, 1), file("se_mon_dead.mp3"), file("se_escape.mp3"),
     file("se_cure000.mp3")}};

// The third member's lines, and the impact that some monsters share with them.
const PreloadSet kBattleThirdMember{
    {},
    {grid("rpg_battle%03d_%03d.mp3", 2, 2, 0, 1), grid("rpg_attack%03d_%03d.mp3", 2, 2, 0, 1),
     grid("rpg_damage%03d_%03d.mp3", 2, 2, 0, 1), file("rpg_cure002_000.mp3"), file("rpg_dead002_000.mp3"),
     file("rpg_finish002_000.mp3"), file("se_attack002.mp3"), file("se_impact000.mp3")}};

// Ties a monster kind to the one extra effect it needs.
struct MonsterSound {
    int kind;
    const char* name;
};
// Kinds that are not listed, such as 7, need no extra sound. Kinds 5 and 6 share se_impact000.mp3,
// which is also in kBattleThirdMember; addRPGMonsterSE relies on that. A kind may appear only
// once, as the search ends at the first match.
const MonsterSound kMonsterSounds[] = {
    {3, "se_slash000.mp3"},  {4, "se_slash001.mp3"},   {5, "se_impact000.mp3"},
    {6, "se_impact000.mp3"}, {8, "se_wind000.mp3"},    {9, "se_stone000.mp3"},
    {10, "se_fire000.mp3"},  {11, "se_impact001.mp3"}, {12, "se_bubble000.mp3"},
};

// Rows 0 and 1 belong to members 0 and 1. Their names are in kBattle as well, so after
// addRPGMainFrame only the last row brings new sounds.
const PreloadSet kOugi[] = {
    {{}, {range("se_ougi_zud%03d.mp3", 0, 1)}},
    {{}, {range("se_ougi_darur%03d.mp3", 0, 1)}},
    {{}, {range("se_ougi_vod%03d.mp3", 1, 2)}}, // any other member
};

// Whatever the battle operations can have preloaded.
const PreloadSet kBattleEnd{{},
                            {grid("rpg_battle%03d_%03d.mp3", 0, 2, 0, 1),
                             grid("rpg_attack%03d_%03d.mp3", 0, 2, 0, 1),
                             grid("rpg_damage%03d_%03d.mp3", 0, 2, 0, 1),
                             grid("rpg_cure%03d_%03d.mp3", 0, 2, 0, 0),
                             grid("rpg_dead%03d_%03d.mp3", 0, 2, 0, 0),
                             grid("rpg_finish%03d_%03d.mp3", 0, 2, 0, 0),
                             grid("rpg_levelup%03d_%03d.mp3", 0, 2, 0, 0),
                             file("se_ougi.mp3"),
                             range("se_attack%03d.mp3", 0, 2),
                             range("se_ougi_zud%03d.mp3", 0, 1),
                             range("se_ougi_darur%03d.mp3", 0, 1),
                             file("rpg_gameover.mp3"),
                             file("rpg_levelup.mp3"),
                             file("se_mon_dead.mp3"),
                             file("se_escape.mp3"),
                             file("se_cure000.mp3"),
                             range("se_slash%03d.mp3", 0, 1),
                             file("se_impact000.mp3"),
                             file("se_wind000.mp3"),
                             file("se_stone000.mp3"),
                             file("se_fire000.mp3"),
                             file("se_impact001.mp3"),
                             file("se_bubble000.mp3"),
                             range("se_ougi_vod%03d.mp3", 1, 2)}};

} // namespace

void Util::dataInit() {
    // Music goes through the engine's separate background-music preload, which is why these names
    // are kept out of the PreloadSet tables.
    for (const char* music : kLaunchMusic)
        audio()->preloadBackgroundMusic(music);
    load(kLaunch);
}
void Util::dataRPGInit() {
    for (const char* music : kRPGMusic)
        audio()->preloadBackgroundMusic(music);
}

void Util::addTitleFrame() {
    load(kTitle);
}
void Util::removeTitleFrame() {
    unload(kTitle);
}
void Util::addHomeFrame() {
    load(kHome);
}
void Util::removeHomeFrame() {
    unload(kHome);
}
void Util::addShopFrame() {
    load(kShop);
}
// Uses the shop's set, so a change to kShop affects this scene too.
void Util::addCompFrame() {
    load(kShop);
}
void Util::addWorkFrame() {
    load(kWork);
}
void Util::addAlbumFrame() {
    load(kAlbum);
}
void Util::addTutorialFrame() {
    load(kTutorial);
}
// Asks for the frame named like the sheet, which leaves the tutorial's own frames in place until
// the scene's end() empties the cache: the scene may still show them.
void Util::removeTutorialFrame() {
    // front() needs kTutorial to keep at least one sheet.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(kTutorial.sheets.front());
}
void Util::addTalkDialogFrame() {
    load(kTalkDialog);
}
void Util::addMovieFrame() {
    load(kMovie);
}
void Util::removeMovieFrame() {
    unload(kMovie);
}

// Defines a chapter's add and remove from the same table row, so the two cannot drift apart. Each
// use expands to two complete function definitions and therefore takes no semicolon. The index is
// not checked against the size of the table.
#define STORY_CHAPTER(table, add, remove, n)                                                                 \
    void Util::add() {                                                                                       \
        load(table[n]);                                                                                      \
    }                                                                                                        \
    void Util::remove() {                                                                                    \
        unload(table[n]);                                                                                    \
    }

// The index must match the number in the method names. It is written without a leading zero, since
// 08 and 09 are not valid octal literals.
STORY_CHAPTER(kStory, addStoryFrame00, removeStoryFrame00, 0)
STORY_CHAPTER(kStory, addStoryFrame01, removeStoryFrame01, 1)
STORY_CHAPTER(kStory, addStoryFrame02, removeStoryFrame02, 2)
STORY_CHAPTER(kStory, addStoryFrame03, removeStoryFrame03, 3)
STORY_CHAPTER(kStory, addStoryFrame04, removeStoryFrame04, 4)
STORY_CHAPTER(kStory, addStoryFrame05, removeStoryFrame05, 5)
STORY_CHAPTER(kStory, addStoryFrame06, removeStoryFrame06, 6)
STORY_CHAPTER(kStory, addStoryFrame07, removeStoryFrame07, 7)
STORY_CHAPTER(kStory, addStoryFrame08, removeStoryFrame08, 8)
STORY_CHAPTER(kStory, addStoryFrame09, removeStoryFrame09, 9)
STORY_CHAPTER(kStory, addStoryFrame10, removeStoryFrame10, 10)
STORY_CHAPTER(kStory, addStoryFrame11, removeStoryFrame11, 11)
STORY_CHAPTER(kStory, addStoryFrame12, removeStoryFrame12, 12)
STORY_CHAPTER(kEndStory, addEndStory00, removeEndStory00, 0)
STORY_CHAPTER(kEndStory, addEndStory01, removeEndStory01, 1)
STORY_CHAPTER(kEndStory, addEndStory02, removeEndStory02, 2)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame00, removeRPGStoryFrame00, 0)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame01, removeRPGStoryFrame01, 1)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame02, removeRPGStoryFrame02, 2)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame03, removeRPGStoryFrame03, 3)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame04, removeRPGStoryFrame04, 4)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame05, removeRPGStoryFrame05, 5)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame06, removeRPGStoryFrame06, 6)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame07, removeRPGStoryFrame07, 7)
STORY_CHAPTER(kRPGStory, addRPGStoryFrame08, removeRPGStoryFrame08, 8)

#undef STORY_CHAPTER

void Util::addRPGTalkDialogFrame() {
    load(kRPGTalkDialog);
}
void Util::addRPGMapFrame() {
    load(kRPGMap);
}
void Util::addRPGStatusFrame() {
    load(kRPGStatus);
}
void Util::addRPGShopFrame() {
    load(kRPGShop);
}
void Util::removeRPGShopFrame() {
    unload(kRPGShop);
}

// Covers members 0 and 1 only. The third member, the monsters, the level-up and the game-over
// sounds come from the separate calls below, and removeRPGMainFrame undoes them together.
void Util::addRPGMainFrame() {
    load(kBattle);
}
void Util::addRPGVodVoice() {
    load(kBattleThirdMember);
}
// thirdMemberLoaded must be true only if addRPGVodVoice has run; otherwise the impact for kinds 5
// and 6 is not preloaded by anyone. Kind 11 uses se_impact001.mp3, which that set lacks, so it is
// preloaded either way. An unlisted kind does nothing.
void Util::addRPGMonsterSE(int kind, bool thirdMemberLoaded) {
    for (const MonsterSound& m : kMonsterSounds) {
        if (m.kind != kind)
            continue;
        // The third member's set already holds this impact.
        if (thirdMemberLoaded && (kind == 5 || kind == 6))
            return;
        audio()->preloadEffect(m.name);
        return;
    }
}
void Util::addRPGOugiSE(int member) {
    // Any member other than 0 and 1, negative numbers included, maps to the last row, so the index
    // stays inside the table.
    load(kOugi[member == 0 || member == 1 ? member : 2]);
}
void Util::addRPGLevelUpSE() {
    audio()->preloadEffect("rpg_levelup.mp3");
}
void Util::addRPGLevelUpVoice(int member) {
    // Members outside 0 to 2 are ignored. The limit matches the rpg_levelup grid in kBattleEnd;
    // raising it here means widening that grid too.
    if (member >= 0 && member <= 2)
        audio()->preloadEffect(SoundController::soundName("rpg_levelup%03d_%03d.mp3", member, 0));
}
void Util::addRPGGameOverSE() {
    audio()->preloadEffect("rpg_gameover.mp3");
}
void Util::removeRPGMainFrame() {
    // Unloads one fixed list instead of recording what was loaded, so it also names sounds that
    // this battle may never have preloaded. A sound added to any battle operation must be added to
    // kBattleEnd as well, or it stays loaded after the battle.
    unload(kBattleEnd);
}

// For single sounds outside the tables. Unless the name is also in a set that gets unloaded, the
// caller has to pass the same name to removeVoice.
void Util::addVoice(const std::string& fileName) {
    audio()->preloadEffect(fileName);
}
void Util::removeVoice(const std::string& fileName) {
    audio()->unloadEffect(fileName);
}

void Util::removeAllSpriteFrame() {
    // Frames refer to textures, so their cache is emptied first and no cached frame is left
    // pointing at a texture the other cache has dropped. This clears the sheets of every scene, so
    // a scene's add operation must run after it, not before.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
}
