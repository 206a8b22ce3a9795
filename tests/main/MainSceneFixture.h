#pragma once
// The main game's scenes on the scene fixture: the package files the title and the home screen
// load, written as the sample pack has them (sizes included) with the powers a test can count.

#include "SceneFixture.h"

#include <string>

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
    // the two level files, the three effects, and the key items' prices (so the gauge never
    // fills in these tests).
    void writeHomePackage();
    // The heroine's model (the sample heroine) and her finger's trail. Without it she is made
    // all the same and draws nothing.
    void writeHeroine();

    // First starts go past: the prologue and the main tutorial are done.
    void finishTutorials();

    // "mm:ss" as a minutes-and-seconds display shows it.
    static std::string shown(const TimerSprite* timer);
};
