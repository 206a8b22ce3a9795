#pragma once
// The work scene and its widgets: the sheets the scene loads, written with the sample pack's
// frame sizes, its bounty file, and a seed a test can choose by the draws it wants the code to
// make. Widget tests run a stand-in for the scene that records what its widgets call.

#include "MainSceneFixture.h"

#include "engine/Layer.h"
#include "main/CatSprite.h"
#include "main/WorkFeverSprite.h"
#include "main/WorkResultDialog.h"

#include <functional>
#include <string>
#include <vector>

class NumberLabel;
class WorkLayer;

class FakeWork : public engine::Layer,
                 public CatSpriteOwner,
                 public WorkFeverSpriteOwner,
                 public WorkResultDialogOwner {
public:
    CREATE_FUNC(FakeWork);

    bool isFeverFinished() const override { return feverFinished; }
    void catTouched(const engine::Vec2&, int bounty, int kind) override {
        calls.push_back("catch " + std::to_string(kind) + " for " + std::to_string(bounty));
    }
    void startFeverTime() override { calls.push_back("start fever"); }
    void endFeverTime() override { calls.push_back("end fever"); }
    bool isMenuDialogShowing() const override { return menuShowing; }
    void resultCloseTapped() override { calls.push_back("close result"); }

    std::vector<std::string> calls;
    bool feverFinished = false;
    bool menuShowing = false;

private:
    FakeWork() = default;
};

class WorkSceneFixture : public MainSceneFixture {
protected:
    // The sample pack's sizes.
    static constexpr float kDogWidth = 200;
    static constexpr float kDogHeight = 160;
    static constexpr float kFeverButtonSize = 80;

    void SetUp() override;

    // "Dog_Dog.plist" and "VodAnime_VodAnime.plist" with every frame the scene names,
    // "shop_dog.plist" (kind k pays 10 k unless `bounties` says otherwise, entry k − 1 for kind
    // k), the three effects; and the home's package, where the back button leads.
    void writeWorkPackage(const std::vector<int>& bounties = {});

    // The scene, entered (its entering transition over).
    WorkLayer* enterWork();
    // Past the work tutorial (and the home's, so the play time counts).
    void finishWorkTutorial();
    // A stand-in scene for the widgets, running.
    FakeWork* runFakeWork();

    // Reseeds the generator with the first seed under which `draws`, making the draws the code
    // under test will make, returns true; the code then makes those same draws.
    static void seedSoThat(const std::function<bool()>& draws);
    // Fresh draws: the generator starts again from the fixed seed.
    static void reseed();
    static int roll(int low, int high);

    // The text a number label shows, from its glyphs.
    static std::string textOf(const NumberLabel* label);
    // The design point of a node's centre.
    static engine::Vec2 centreOf(const engine::Node* node);
    // A touch at the node's centre, down and up.
    void tapOn(const engine::Node* node);
};
