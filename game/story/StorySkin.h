#pragma once
// The story player is written once (StoryPlayer and its four panels) and worn in two skins: the
// main story's (NovelBaseLayer) and the RPG mode's (RPGNovelBaseLayer). A skin is this table of
// everything in which the two differ; the player and the panels read it and hold no other
// difference. The panels a skin builds are its own named classes (BaseTalkDialog or
// RPGTalkDialog, ...), so a caller can tell the skins apart by class as well.

#include "core/SceneExit.h"
#include "engine/Color.h"

#include <string>
#include <vector>

class GameSettings;
class StoryBacklog;
class StoryMenu;
class StoryTalkWindow;
class StoryTitleCard;
class Util;

struct StorySkin {
    struct Speaker {
        int code;
        engine::Color3B colour;
    };
    // Local z orders of the layer's children.
    struct Layers {
        int talkWindow;
        int labels;
        int backlog;
        int titleCard;
        int menu;
    };
    // How finishGame() leaves the chapter.
    struct Finish {
        SceneExit::Curtain curtain;
        float whiteFade;
        // The music stops after end(), before the next scene comes in.
        bool stopsMusic;
        SceneFactory next;
    };

    const char* name = nullptr;
    // Loads the talk window's and the panels' sheet.
    void (Util::*addFrames)() = nullptr;
    const char* font = nullptr;
    Layers z{};
    // What stands for a line break in a script line, by the stored language.
    char japaneseBreak = 0;
    char englishBreak = 0;
    // Text and name colours by speaker code; a code outside the table is white.
    std::vector<Speaker> speakers;
    std::string (GameSettings::*speakerName)(int code) = nullptr;
    // Outside the table the name label is hidden (else it shows the empty name).
    bool hidesUnknownSpeaker = false;
    // A line's voice by its number; the audio id, -1 while the sound is off.
    int (*startVoice)(int number) = nullptr;
    // end(): whether it stops the music, and whether it stores the RPG stage just played.
    bool endStopsMusic = false;
    bool endStoresStage = false;
    Finish finish{};

    const char* windowFrame = nullptr;
    const char* menuFrame = nullptr;
    const char* backlogFrame = nullptr;
    const char* titleFrame = nullptr;
    engine::Color3B scrollBarColour;

    StoryTalkWindow* (*makeTalkWindow)(const std::string& scriptFile, const std::string& font) = nullptr;
    StoryBacklog* (*makeBacklog)(const std::string& font) = nullptr;
    StoryTitleCard* (*makeTitleCard)(const std::string& title, const std::string& font) = nullptr;
    StoryMenu* (*makeMenu)() = nullptr;

    static const StorySkin& novel();
    static const StorySkin& rpg();

    char lineBreak(int languageNumber) const;
    // The table's entry for a speaker code, or null.
    const Speaker* speaker(int code) const;
};
