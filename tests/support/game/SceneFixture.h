#pragma once
// Scene tests: a fresh installation (GameFixture) with a director of the usual 640 x 960 frame
// and 320 x 480 design size, a GL context (sheets, particles and render textures load as in the
// game), the host activity recording host calls, and the records of sounds and message boxes
// emptied. A test writes the package files its scene loads, runs the scene, advances time, taps
// at design points and reads where the game went:
//
//   writeSheet("Title_Title.plist", {{"title_back", 320, 480}, {"btnSet", 100, 100}});
//   writePackageFile("touchLevel.plist", {{"power000", 1}});
//   runScene(TitleLayer::createScene());
//   advance(4.0);
//   tap(160, 240);
//   advance(5.0);
//   EXPECT_EQ(runningLayerName(), "StoryLayer00");
//
// The fixed wall clock moves with advance() by whole seconds, as it would on a phone.

#include "GameFixture.h"

#include "EngineHarness.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/SimpleAudioEngine.h"
#include "host/HostActivity.h"

#include <optional>
#include <string>
#include <vector>

class SceneFixture : public GameFixture {
protected:
    struct Frame {
        std::string name;
        float width;
        float height;
    };

    void SetUp() override;
    void TearDown() override;

    // ---- Package files ----
    // A sprite sheet (its property list and a small PNG) with frames of these sizes: what the
    // scene's Util::add...Frame() loads.
    void writeSheet(const std::string& plist, const std::vector<Frame>& frames);
    // Frames registered directly in the sprite-frame cache (gone at the next
    // Util::removeAllSpriteFrame(), which every scene's end() runs).
    static void addFrames(const std::vector<Frame>& frames);
    // A PNG of one colour.
    void writeImage(const std::string& name, int width, int height);
    // A short-lived particle effect (1 s of emission) with no texture.
    void writeParticle(const std::string& name);
    // A bitmap font (.fnt and its page) whose printable ASCII glyphs are blocks of 6 x 8
    // advancing 7, in lines 10 high; other characters are skipped, as a font lacking them would.
    void writeFont(const std::string& name);

    // ---- Running ----
    // The scene becomes the running one (replacing any) and has entered once this returns.
    void runScene(engine::Scene* scene);
    // Frames of 1/60 s; the wall clock follows.
    void advance(double seconds);
    // Advances until no transition runs (at most `limit` seconds).
    void finishTransition(double limit = 10.0);
    // A finger down and up at a design point, one frame each.
    void tap(float x, float y, int finger = 0);
    void touchDown(float x, float y, int finger = 0);
    void touchMove(float x, float y, int finger = 0);
    void touchUp(float x, float y, int finger = 0);

    // ---- Where the game is ----
    // The running scene's main layer (its first child) when it is a T, else null (no scene, a
    // transition, another class).
    template <class T> T* runningLayer() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr || scene->getChildren().empty()) {
            return nullptr;
        }
        return dynamic_cast<T*>(scene->getChildren().front());
    }
    // The class of the running scene's main layer, or of the transition while one runs
    // ("TransitionFade"); "none" without a running scene.
    std::string runningLayerName() const;
    // The length of the running transition, 0 when none runs.
    float transitionDuration() const;

    // ---- What the game did ----
    // The host methods called, in order ("showBannerJni", "showInterJni", ...).
    std::vector<std::string> hostMethods() const;
    int hostCallCount(const std::string& method) const;
    // Interstitial requests, of either kind.
    int interstitialCount() const;
    // The names of the sound calls of one operation ("playEffect", "playBackgroundMusic", ...).
    std::vector<std::string> soundCalls(const std::string& operation) const;
    static engine::SimpleAudioEngine* audio();
    const std::vector<engine::MessageBoxEntry>& messageBoxes() const { return engine::recordedMessageBoxes(); }

    host::HostActivity activity;

private:
    std::optional<engine::test::EngineScope> engine_;
    double elapsed_ = 0.0;
};
