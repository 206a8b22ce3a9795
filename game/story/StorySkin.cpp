/*
 * Fills the two tables that make the one story player behave as the main story or as the RPG mode.
 * Each builder returns a finished StorySkin, and novel() and rpg() keep one static table each,
 * built on the first call. The player and its talk window hold references to a table, and
 * StoryPlayer::ownerOf() compares addresses, so callers must pass these shared tables and not
 * copies. Plain values, method pointers and factory functions carry the differences.
 */
#include "story/StorySkin.h"

#include "core/GameSettings.h"
#include "core/Util.h"
#include "core/VoiceController.h"
#include "rpg/RPGMapLayer.h"
#include "story/BaseTalkDialog.h"
#include "story/LogDialog.h"
#include "story/MovieLayer.h"
#include "story/NovelMenuDialog.h"
#include "story/NovelTitleSprite.h"
#include "story/RPGLogDialog.h"
#include "story/RPGNovelMenuDialog.h"
#include "story/RPGNovelTitleSprite.h"
#include "story/RPGTalkDialog.h"

namespace {

constexpr engine::Color3B kYou(135, 206, 250);
constexpr engine::Color3B kPink(255, 182, 193);
constexpr engine::Color3B kTan(242, 179, 123);

StorySkin makeNovel() {
    StorySkin s;
    s.name = "main";
    s.addFrames = &Util::addTalkDialogFrame;
    s.font = "novel.fnt";
    // Filled by position, in the order of StorySkin::Layers: window 5, labels 6, backlog and title
    // card 10, menu 11. Reordering that struct would silently shift the values.
    s.z = {5, 6, 10, 10, 11};
    // In Japanese a ',' in a main story line breaks the line; in any other language it is ordinary
    // text and '/' breaks.
    s.japaneseBreak = ',';
    s.englishBreak = '/';
    // 1 you, 2 Vod, 3 the landlady, 4 and 5 unnamed, 6 Darur, 7 the dog, 8 unnamed, 9 Zud.
    s.speakers = {{1, kYou}, {2, kPink}, {3, kTan}, {4, kPink}, {5, kTan},
                  {6, kTan}, {7, kTan},  {8, kTan}, {9, kTan}};
    s.speakerName = &GameSettings::getStoryNameForLanguage;
    s.hidesUnknownSpeaker = false;
    s.startVoice = &VoiceController::startVoice;
    s.endStopsMusic = true;
    s.endStoresStage = false;
    // No extra music stop is needed here, since endStopsMusic already has end() do it.
    s.finish = {SceneExit::Curtain::None, 2.0f, false, &MovieLayer::createScene};
    s.windowFrame = "talk_dialog";
    s.menuFrame = "back_log";
    s.backlogFrame = "back_log";
    s.titleFrame = "btnAnswer";
    s.scrollBarColour = engine::Color3B(252, 192, 215);
    // The factories capture nothing, so they convert to plain function pointers; the written
    // return type makes the derived pointer fit the table's signature.
    s.makeTalkWindow = [](const std::string& file, const std::string& font) -> StoryTalkWindow* {
        return BaseTalkDialog::create(file, font);
    };
    s.makeBacklog = [](const std::string& font) -> StoryBacklog* { return LogDialog::create(font); };
    s.makeTitleCard = [](const std::string& title, const std::string& font) -> StoryTitleCard* {
        return NovelTitleSprite::create(title, font);
    };
    s.makeMenu = []() -> StoryMenu* { return NovelMenuDialog::create(); };
    return s;
}

StorySkin makeRPG() {
    StorySkin s;
    s.name = "rpg";
    s.addFrames = &Util::addRPGTalkDialogFrame;
    s.font = "rpg_novel.fnt";
    // Window and labels share 10, so the z order alone does not put the text above the window;
    // build() adds the window first.
    s.z = {10, 10, 20, 20, 21};
    s.japaneseBreak = '/';
    s.englishBreak = '/';
    // 1 you, 2 Zud, 3 Darur, 4 Vod, 5 the Devil King, 6 unnamed.
    s.speakers = {{1, kYou},
                  {2, kPink},
                  {3, engine::Color3B(255, 80, 100)},
                  {4, engine::Color3B(255, 255, 0)},
                  {5, engine::Color3B(255, 128, 128)},
                  {6, engine::Color3B(255, 255, 0)}};
    s.speakerName = &GameSettings::getRPGStoryNameForLanguage;
    s.hidesUnknownSpeaker = true;
    s.startVoice = &VoiceController::startRPGVoice;
    // The teardown leaves the music on; the third value of `finish` stops it when the chapter is
    // left through finishGame().
    s.endStopsMusic = false;
    s.endStoresStage = true;
    s.finish = {SceneExit::Curtain::RPG, 1.0f, true, &RPGMapLayer::createScene};
    s.windowFrame = "rpg_talk_dialog";
    s.menuFrame = "rpg_back_log";
    s.backlogFrame = "rpg_back_log";
    s.titleFrame = "rpg_btnAnswer";
    s.scrollBarColour = engine::Color3B(143, 193, 229);
    // The font goes unused, but the parameter must stay to match the table's signature.
    s.makeTalkWindow = [](const std::string& file, const std::string&) -> StoryTalkWindow* {
        return RPGTalkDialog::create(file);
    };
    s.makeBacklog = [](const std::string& font) -> StoryBacklog* { return RPGLogDialog::create(font); };
    s.makeTitleCard = [](const std::string& title, const std::string& font) -> StoryTitleCard* {
        return RPGNovelTitleSprite::create(title, font);
    };
    s.makeMenu = []() -> StoryMenu* { return RPGNovelMenuDialog::create(); };
    return s;
}

} // namespace

const StorySkin& StorySkin::novel() {
    static const StorySkin skin = makeNovel();
    return skin;
}

const StorySkin& StorySkin::rpg() {
    static const StorySkin skin = makeRPG();
    return skin;
}

char StorySkin::lineBreak(int languageNumber) const {
    return languageNumber == 0 ? japaneseBreak : englishBreak;
}

const StorySkin::Speaker* StorySkin::speaker(int code) const {
    // The first match wins if a code is listed twice. The result points into the table, so it
    // lives as long as the skin; code 0, which a missing colour key reads as, gives null in both
    // skins.
    for (const Speaker& s : speakers) {
        if (s.code == code) {
            return &s;
        }
    }
    return nullptr;
}
