// A lookup whose failure leaves a hole logs "missing asset NAME" once per name; probes, the
// game's own files and whatever is found log nothing.

#include "DrawTest.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/MissingAsset.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/PropertyList.h"
#include "engine/SimpleAudioEngine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "system/System.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace test {
namespace {

// Every test compares the complete log, so it must start empty. The base class is set up first and
// the log cleared afterwards, which discards whatever that setup wrote.
class MissingAssetTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        sys::setLogEcho(false);
        sys::clearLog();
    }
    void TearDown() override {
        // The reverse order of SetUp: the log is emptied and echoing restored before the base
        // class tears down, so later tests find the usual settings.
        sys::clearLog();
        sys::setLogEcho(true);
        DrawTest::TearDown();
    }
    // Returns the lines written since the last call and clears them, so two calls in a row never
    // report the same line. A warning reads "W asset missing asset back.png"; any other priority
    // starts with "?" and so fails the comparison.
    static std::vector<std::string> logged() {
        std::vector<std::string> out;
        for (const sys::LogLine& line : sys::logLines()) {
            out.push_back(std::string(line.priority == sys::LogWarn ? "W " : "? ") + line.tag + " " + line.text);
        }
        sys::clearLog();
        return out;
    }
    void writeFile(const std::string& name, const std::string& text) {
        // A failed ASSERT only returns from this helper. The test goes on, though it is marked as
        // failed.
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, data_->folder() + name));
    }
};

// None of the named files exists. Each request is made twice: the first must log exactly one
// warning with the requested name, the second must fail in the same way and log nothing.
TEST_F(MissingAssetTest, EveryCreatorNamesWhatItDidNotFindOnce) {
    struct Case {
        const char* what;
        std::function<bool()> ask; // true when the creator gave nothing, as it must
        const char* name;
    };
    const Case cases[] = {
        {"image", [] { return Sprite::create("back.png") == nullptr; }, "back.png"},
        {"frame", [] { return Sprite::createWithSpriteFrameName("btn_start") == nullptr; }, "btn_start"},
        {"sheet", [] { return !SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Home.plist"); }, "Home.plist"},
        {"font", [] { return Label::createWithBMFont("shop.fnt", "text") == nullptr; }, "shop.fnt"},
        {"particle file", [] { return ParticleSystemQuad::create("particle_heart.plist") == nullptr; },
         "particle_heart.plist"},
        {"data file", [] { return FileUtils::getInstance()->getValueMapFromFile("shop_item.plist").empty(); },
         "shop_item.plist"},
        {"music", [] {
             // The audio calls give no result to judge, so these cases just return true and leave
             // the check to the log.
             SimpleAudioEngine::getInstance()->playBackgroundMusic("bgm_shop.mp3", true);
             return true;
         }, "bgm_shop.mp3"},
        {"effect", [] {
             // Preloading and playing look up the same name, and together they may log one line
             // only.
             SimpleAudioEngine::getInstance()->preloadEffect("se_coin.mp3");
             SimpleAudioEngine::getInstance()->playEffect("se_coin.mp3");
             return true;
         }, "se_coin.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.ask());
        EXPECT_EQ(logged(), std::vector<std::string>{std::string("W asset missing asset ") + c.name});
        EXPECT_TRUE(c.ask());
        EXPECT_EQ(logged(), std::vector<std::string>{}) << "once a name";
    }
    // Empties the memory of names already reported, so the image of the first case is reported
    // again.
    test::forgetMissingAssets();
    EXPECT_TRUE(cases[0].ask());
    EXPECT_EQ(logged().size(), 1u) << "a test scope starts over";
}

// Here the property lists exist and it is the picture named inside them that is lacking. A sheet
// without its image fails to load, while a particle system is created all the same.
TEST_F(MissingAssetTest, ASheetNamesTheImageItLacksAndAParticleItsTexture) {
    // The smallest sheet that will do: one frame, and metadata naming an image that is never
    // written.
    writeFile("Home.plist", PropertyList::serialize(ValueMap{
                                {"frames", ValueMap{{"a", ValueMap{{"frame", "{{0,0},{2,2}}"}}}}},
                                {"metadata", ValueMap{{"textureFileName", "Home.png"}}}}));
    EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Home.plist"));
    writeFile("spark.plist", PropertyList::serialize(ValueMap{{"maxParticles", 4}, {"textureFileName", "spark.png"}}));
    EXPECT_NE(ParticleSystemQuad::create("spark.plist"), nullptr) << "it still emits, untextured";
    // One call collects both warnings in the order of the requests. The lists themselves were
    // found and so add no line.
    EXPECT_EQ(logged(), (std::vector<std::string>{"W asset missing asset Home.png", "W asset missing asset spark.png"}))
        << "by its package name, not its full path";
}

// getValueMapFromFile warns about a missing package file but stays silent for a path in the
// writable folder. Asking whether something exists, where it is or whether it is loaded is no
// failure either.
TEST_F(MissingAssetTest, ProbesTheGamesOwnFilesAndFoundAssetsLogNothing) {
    writeImage("back.png", makeImage(2, 2, [](int, int) { return 0xffffffffu; }));
    FileUtils* files = FileUtils::getInstance();
    EXPECT_FALSE(files->isFileExist("title_en.png"));
    EXPECT_EQ(files->fullPathForFilename("title_en.png"), "");
    EXPECT_FALSE(SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("Home.plist"));
    // A first start: no save file yet in the writable folder.
    EXPECT_TRUE(files->getValueMapFromFile(files->getWritablePath() + "VantrelList.plist").empty());
    EXPECT_NE(Sprite::create("back.png"), nullptr);
    // A single check at the end covers every call above.
    EXPECT_EQ(logged(), std::vector<std::string>{});
}

} // namespace
} // namespace test
} // namespace engine
