#pragma once
// The main game's scenes on the scene fixture: the package files the title and the home screen
// load, written as the sample pack has them (sizes included) with the powers a test can count.

#include "SceneFixture.h"

#include <string>
#include <vector>

class TimerSprite;

class MainSceneFixture : public SceneFixture {
protected:
    // Gauge points of a stroke at touch level 0 and of an answer at question level 0.
    static constexpr int kTouchPower = 3;
    static constexpr int kQuesPower = 7;
    // Every key item's price in hearts: far more than a test strokes.
    static constexpr const char* kKeyItemPrice = "100000";
    // The digit frames' size, as in the sample pack.
    static constexpr float kDigitWidth = 32;
    static constexpr float kDigitHeight = 44;

    // "Title_Title.plist" with every frame of the title and its dialog, the curtain images.
    void writeTitlePackage();
    // "Main_Main.plist" with the home's own frames and those of its widgets (digits included),
    // the two level files, the three effects, the key items' prices (so the gauge never fills in
    // these tests), the balloons' and dialogs' font, the idle lines (writeIdleLines), the phrases
    // (writePhrases) and the tutorial's package (writeTutorialPackage).
    void writeHomePackage();
    // "Tutorial_Tutorial.plist" with every frame of the tutorial kit, and every kind's tutorial
    // file in both languages: pages "page 0" … "page 25" for the home, as many as its owner's
    // page table needs for the others.
    void writeTutorialPackage();
    // A tutorial file in both languages: "maxCount" and its pages (Japanese pages get "ja ").
    void writeTutorialFile(const std::string& name, const std::vector<std::string>& pages);
    // The idle lines "question" in both languages, each "novel%03d" with its "kind%03d"
    // timeline; the English file's lines get "en ".
    struct IdleLine {
        std::string text;
        std::string timeline;
    };
    void writeIdleLines(const std::vector<IdleLine>& lines);
    // The phrase list "word" in both languages, phrases 0 … maxCount: "ques%03d" is "phrase N"
    // ("en phrase N" in English), "ans%03d" "answer N", "level%03d" a timeline of the sample
    // heroine.
    void writePhrases(int maxCount);
    // The heroine's model (the sample heroine) and her finger's trail. Without it she is made
    // all the same and draws nothing.
    void writeHeroine();

    // First starts go past: the prologue and the main tutorial are done.
    void finishTutorials();

    // "mm:ss" as a minutes-and-seconds display shows it.
    static std::string shown(const TimerSprite* timer);
};
