/*
 * Holds the RPG mode's settings behind one shared instance. Levels, counts and progress flags are
 * read from and written to the settings store on each call, while coins are loaded once into
 * tmpCurrentCoins and go back to FileController through writeSettingFile().
 */
#include "core/RPGGameSettings.h"

#include "core/FileController.h"
#include "core/SettingsStore.h"

using namespace settingsstore;

namespace {

RPGGameSettings* sharedInstance = nullptr;

} // namespace

RPGGameSettings* RPGGameSettings::sharedSettings() {
    if (!sharedInstance)
        sharedInstance = new RPGGameSettings();
    return sharedInstance;
}

void RPGGameSettings::end() {
    delete sharedInstance;
    // Reset so that the next sharedSettings() builds a new instance instead of returning the
    // deleted one.
    sharedInstance = nullptr;
}

RPGGameSettings::RPGGameSettings() {
    auto* s = store();
    // The defaults are written only while this flag reads false; setting it keeps later starts
    // from overwriting the player's progress.
    if (!s->getBoolForKey("RPGFirstKey")) {
        s->setBoolForKey("RPGFirstKey", true);
        s->setIntegerForKey("RPGGameLevelKey", 1);
        s->setIntegerForKey("RPGNumCharactorsKey", 2);
        s->setBoolForKey("RPGPrologueKey", false);
        s->setBoolForKey("RPGTutorialMainKey", false);
        s->setBoolForKey("RPGShopMainKey", false);
        s->flush();
    }
    // Runs on every construction, not just the first, so a new instance picks up the stored coins.
    tmpCurrentCoins = FileController::getRPGCoins();
}

int RPGGameSettings::getGameLevel() {
    return readInt("RPGGameLevelKey");
}
void RPGGameSettings::setGameLevel(int level) {
    writeInt("RPGGameLevelKey", level);
}
int RPGGameSettings::getNumOfCharactors() {
    return readInt("RPGNumCharactorsKey");
}
void RPGGameSettings::setNumOfCharactors(int n) {
    writeInt("RPGNumCharactorsKey", n);
}
bool RPGGameSettings::isPrologueDone() {
    return readBool("RPGPrologueKey");
}
void RPGGameSettings::setPrologue(bool done) {
    writeBool("RPGPrologueKey", done);
}
bool RPGGameSettings::isTutorialMainDone() {
    return readBool("RPGTutorialMainKey");
}
void RPGGameSettings::setTutorialMain(bool done) {
    writeBool("RPGTutorialMainKey", done);
}
bool RPGGameSettings::isShopMainDone() {
    return readBool("RPGShopMainKey");
}
void RPGGameSettings::setShopMain(bool done) {
    writeBool("RPGShopMainKey", done);
}

void RPGGameSettings::writeSettingFile() {
    // end() does not call this itself, so a changed coin count has to be written before the
    // instance is deleted.
    FileController::setRPGCoins(tmpCurrentCoins);
}
