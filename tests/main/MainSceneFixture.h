#pragma once
// The main game's scenes on the scene fixture: the package files the title and the home screen
// load, written as the sample pack has them (sizes included) with the powers a test can count.

#include "SceneFixture.h"

class MainSceneFixture : public SceneFixture {
protected:
    // Gauge points of a stroke at touch level 0 and of an answer at question level 0.
    static constexpr int kTouchPower = 3;
    static constexpr int kQuesPower = 7;

    // "Title_Title.plist" with every frame of the title and its dialog, the curtain images.
    void writeTitlePackage();
    // "Main_Main.plist" with the home's own frames, the two level files, the three effects,
    // and the key items' prices (so the gauge never fills in these tests).
    void writeHomePackage();

    // First starts go past: the prologue and the main tutorial are done.
    void finishTutorials();
};
