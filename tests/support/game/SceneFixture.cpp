/*
 * Runs whole game scenes on top of the fresh installation and reports what they did. The writers
 * put small generated assets in the package folder, which must happen before the scene that loads
 * them is created. Touches and waiting go through advance(), which steps the engine and moves the
 * fixed clock together. The queries then read the running scene, the host activity's calls and the
 * audio engine's record, so they show the state after the last frame run.
 */
#include "SceneFixture.h"

#include "GlFixture.h"

#include "core/AdController.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TransitionScene.h"
#include "gl/Png.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// Turns a node's runtime type into a bare class name: "engine::TransitionFade" becomes
// "TransitionFade". The demangled text is allocated with malloc, hence std::free as the deleter;
// if demangling fails, the raw type name is used.
std::string className(const engine::Node& node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    const std::string text = status == 0 && name ? name.get() : typeid(node).name();
    const size_t colons = text.rfind("::");
    return colons == std::string::npos ? text : text.substr(colons + 2);
}

// Sizes are cut to whole numbers: 320 and 480 give "{{0,0},{320,480}}".
std::string rectText(float w, float h) {
    return "{{0,0},{" + std::to_string(static_cast<int>(w)) + "," + std::to_string(static_cast<int>(h)) + "}}";
}

} // namespace

void SceneFixture::SetUp() {
    GameFixture::SetUp();
    // Textures go to GL as sheets load.
    ASSERT_NE(testsupport::sharedGlContext(8, 8), nullptr);
    // Built here rather than as a plain member, so that TearDown() can end it before the stores
    // and caches are emptied.
    engine_.emplace();
    activity.install();
    engine::SimpleAudioEngine::end();
    engine::clearRecordedMessageBoxes();
    AdController::end();
    elapsed_ = 0.0;
}

void SceneFixture::TearDown() {
    // Scenes end before the stores they write go.
    engine_.reset();
    AdController::end();
    engine::SimpleAudioEngine::end();
    engine::clearRecordedMessageBoxes();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    GameFixture::TearDown();
}

// The image takes the list's name, "Title_Title.plist" giving "Title_Title.png", and is 2 x 2
// whatever sizes the frames claim: layout depends on the listed sizes, not on the pixels. The
// frames share the origin, and a repeated name keeps the last entry.
void SceneFixture::writeSheet(const std::string& plist, const std::vector<Frame>& frames) {
    const std::string image = plist.substr(0, plist.rfind('.')) + ".png";
    writeImage(image, 2, 2);
    engine::ValueMap frameMap;
    for (const Frame& f : frames) {
        frameMap[f.name] = engine::ValueMap{{"frame", rectText(f.width, f.height)},
                                            {"offset", "{0,0}"},
                                            {"rotated", false},
                                            {"sourceColorRect", rectText(f.width, f.height)},
                                            {"sourceSize", "{" + std::to_string(static_cast<int>(f.width)) + "," +
                                                               std::to_string(static_cast<int>(f.height)) + "}"}};
    }
    writePackageFile(plist, {{"frames", frameMap},
                             {"metadata", engine::ValueMap{{"format", 2}, {"textureFileName", image}}}});
}

void SceneFixture::addFrames(const std::vector<Frame>& frames) {
    for (const Frame& f : frames) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(f.name, engine::Size(f.width, f.height));
    }
}

void SceneFixture::writeImage(const std::string& name, int width, int height) {
    gl::Image pixels;
    pixels.width = width;
    pixels.height = height;
    // Four bytes per pixel, all 0xff, is opaque white; 2 x 2 needs 16 bytes. The cast comes first
    // so the product is computed in size_t.
    pixels.rgba.assign(static_cast<size_t>(width) * height * 4, 0xff);
    ASSERT_TRUE(gl::writePng(package + name, pixels));
}

// At 10 particles a second living 0.5 s, about 5 exist at once, which stays under the limit of 10.
void SceneFixture::writeParticle(const std::string& name) {
    writePackageFile(name, {{"maxParticles", 10},
                            {"duration", 1.0},
                            {"particleLifespan", 0.5},
                            {"emissionRate", 10.0},
                            {"startParticleSize", 4.0},
                            {"startColorAlpha", 1.0},
                            {"startColorRed", 1.0}});
}

void SceneFixture::writeFont(const std::string& name) {
    const std::string page = name.substr(0, name.rfind('.')) + ".png";
    writeImage(page, 8, 8);
    std::string fnt = "info face=\"test\" size=10\ncommon lineHeight=10 base=8 scaleW=8 scaleH=8 pages=1\n"
                      "page id=0 file=\"" + page + "\"\nchars count=95\n";
    // Space to tilde is codes 32 to 126, the 95 characters announced in the header text. They
    // share one 6 x 8 block at the page's corner, so the 8 x 8 image is enough.
    for (int c = ' '; c <= '~'; ++c) {
        fnt += "char id=" + std::to_string(c) + " x=0 y=0 width=6 height=8 xoffset=0 yoffset=1 xadvance=7 page=0 chnl=15\n";
    }
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(fnt, package + name));
}

void SceneFixture::runScene(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    // A replacement takes effect in the main loop, so one frame is run here. It bypasses
    // advance(), so the wall clock stays where it was.
    engine::test::step();
}

void SceneFixture::advance(double seconds) {
    const long frames = std::lround(seconds * 60.0);
    for (long i = 0; i < frames; ++i) {
        engine::test::step();
        elapsed_ += 1.0 / 60.0;
        // Sixty additions of 1/60 can end just below 1.0, and floor would then lose a second; the
        // small term prevents that. The time is recomputed from kNow, so a clock value a test
        // fixed itself is overwritten by the next frame.
        sys::test::fixClock(kNow + static_cast<int64_t>(std::floor(elapsed_ + 1e-9)));
    }
}

// Checks before each frame, so it returns at once when no transition runs. Reaching the limit is
// not reported: a test that depends on the end should check the running layer afterwards.
void SceneFixture::finishTransition(double limit) {
    for (double t = 0.0; t < limit && transitionDuration() > 0.0f; t += 1.0 / 60.0) {
        advance(1.0 / 60.0);
    }
}

void SceneFixture::tap(float x, float y, int finger) {
    touchDown(x, y, finger);
    touchUp(x, y, finger);
}

void SceneFixture::touchDown(float x, float y, int finger) {
    engine::test::touchBegan(engine::test::viewPoint(engine::Vec2(x, y)), finger);
    // The touch is handed out in this frame, so its effects can be checked on return. Unlike
    // tapDesign(), this also moves the wall clock.
    advance(1.0 / 60.0);
}

void SceneFixture::touchMove(float x, float y, int finger) {
    engine::test::touchMoved(engine::test::viewPoint(engine::Vec2(x, y)), finger);
    advance(1.0 / 60.0);
}

void SceneFixture::touchUp(float x, float y, int finger) {
    engine::test::touchEnded(engine::test::viewPoint(engine::Vec2(x, y)), finger);
    advance(1.0 / 60.0);
}

std::string SceneFixture::runningLayerName() const {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return "none";
    }
    // A transition is itself a running scene, so it is tested first; otherwise the name of its
    // first child, or "Scene", would be returned.
    if (dynamic_cast<engine::TransitionScene*>(scene)) {
        return className(*scene);
    }
    return scene->getChildren().empty() ? "Scene" : className(*scene->getChildren().front());
}

// A transition of zero length reads the same as none, which also ends the wait in
// finishTransition().
float SceneFixture::transitionDuration() const {
    auto* transition = dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene());
    return transition ? transition->getDuration() : 0.0f;
}

std::vector<std::string> SceneFixture::hostMethods() const {
    std::vector<std::string> out;
    for (const host::HostCall& call : activity.calls()) {
        out.push_back(call.method);
    }
    return out;
}

int SceneFixture::hostCallCount(const std::string& method) const {
    return static_cast<int>(activity.callsTo(method).size());
}

// One call of each kind counts as 2.
int SceneFixture::interstitialCount() const {
    return hostCallCount("showInterJni") + hostCallCount("showAdMobInterJni");
}

// Keeps call order and repeats, so a sound played twice appears twice.
std::vector<std::string> SceneFixture::soundCalls(const std::string& operation) const {
    std::vector<std::string> out;
    for (const engine::AudioCall& call : audio()->getCalls()) {
        if (call.operation == operation) {
            out.push_back(call.name);
        }
    }
    return out;
}

engine::SimpleAudioEngine* SceneFixture::audio() {
    return engine::SimpleAudioEngine::getInstance();
}
