/*
 * Isolates a test by pinning the system values, dropping the singletons and pointing file access
 * at a folder of its own. The path helpers build on the two folder strings that SetUp() fills, so
 * they need it to have run. The singletons can be dropped alone in mid-test, which leaves the
 * files on disk for the next instances to read.
 */
#include "GameFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "core/Util.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

#include <filesystem>

namespace {

void dropSingletons() {
    GameSettings::end();
    RPGGameSettings::end();
    Util::end();
    engine::UserDefault::destroyInstance();
}

} // namespace

void GameFixture::SetUp() {
    sys::setLogEcho(false);
    sys::test::fixClock(kNow);
    sys::test::fixUtcOffset(0);
    sys::test::fixLanguage(true);
    sys::test::fixSeed(12345);
    // Instances left by an earlier test go before the new folder is made, so later ones start from
    // this test's files.
    dropSingletons();
    dataScope = std::make_unique<engine::test::DataTestScope>();
    writable = dataScope->folder();
    // An empty folder would turn the package path into the relative "package/", and the files
    // would land in the working directory.
    ASSERT_FALSE(writable.empty());
    package = writable + "package/";
    std::filesystem::create_directories(package);
    engine::FileUtils::getInstance()->setSearchPaths({package});
    writeParamFiles();
}

// The singletons go while the test's folder is still in place, then the folder's scope, then the
// file utilities that held its search path.
void GameFixture::TearDown() {
    dropSingletons();
    dataScope.reset();
    engine::FileUtils::destroyInstance();
}

void GameFixture::restartProcess() {
    dropSingletons();
}

void GameFixture::writeParamFiles() {
    writePackageFile("charactor_param000.plist", {{"hp000", engine::Value(120)},
                                                  {"atk000", engine::Value(15)},
                                                  {"def000", engine::Value(9)},
                                                  {"spd000", engine::Value(7)},
                                                  {"luck000", engine::Value(3)}});
    writePackageFile("charactor_param001.plist", {{"hp000", engine::Value("95")},
                                                  {"atk000", engine::Value("21")},
                                                  {"def000", engine::Value("6")},
                                                  {"spd000", engine::Value("11")},
                                                  {"luck000", engine::Value("8")}});
    // Leaves out def000, spd000 and luck000, so a test can see what a reader does with absent
    // keys.
    writePackageFile("charactor_param002.plist",
                     {{"hp000", engine::Value(80)}, {"atk000", engine::Value(30)}});
}

void GameFixture::writePackageFile(const std::string& name, const engine::ValueMap& map) {
    // A failed write marks the test as failed but returns from this helper alone; the caller runs
    // on.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(map, package + name));
}

engine::ValueMap GameFixture::readSaveFile() const {
    return engine::FileUtils::getInstance()->getValueMapFromFile(savePath());
}

std::string GameFixture::savePath() const {
    return writable + FileController::kFileName;
}
