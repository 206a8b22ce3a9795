#include "core/RPGGameSettings.h"

#include "core/FileController.h"
#include "engine/UserDefault.h"

namespace {

RPGGameSettings* sharedInstance = nullptr;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

void writeBool(const char* key, bool v) {
    store()->setBoolForKey(key, v);
    store()->flush();
}
void writeInt(const char* key, int v) {
    store()->setIntegerForKey(key, v);
    store()->flush();
}

} // namespace

RPGGameSettings* RPGGameSettings::sharedSettings() {
    if (!sharedInstance)
        sharedInstance = new RPGGameSettings();
    return sharedInstance;
}

void RPGGameSettings::end() {
    delete sharedInstance;
    sharedInstance = nullptr;
}

RPGGameSettings::RPGGameSettings() {
    auto* s = store();
    if (!s->getBoolForKey("RPGFirstKey")) {
        s->setBoolForKey("RPGFirstKey", true);
        s->setIntegerForKey("RPGGameLevelKey", 1);
        s->setIntegerForKey("RPGNumCharactorsKey", 2);
        s->setBoolForKey("RPGPrologueKey", false);
        s->setBoolForKey("RPGTutorialMainKey", false);
        s->setBoolForKey("RPGShopMainKey", false);
        s->flush();
    }
    tmpCurrentCoins = FileController::getRPGCoins();
}

int RPGGameSettings::getGameLevel() {
    return store()->getIntegerForKey("RPGGameLevelKey");
}
void RPGGameSettings::setGameLevel(int level) {
    writeInt("RPGGameLevelKey", level);
}
int RPGGameSettings::getNumOfCharactors() {
    return store()->getIntegerForKey("RPGNumCharactorsKey");
}
void RPGGameSettings::setNumOfCharactors(int n) {
    writeInt("RPGNumCharactorsKey", n);
}
bool RPGGameSettings::isPrologueDone() {
    return store()->getBoolForKey("RPGPrologueKey");
}
void RPGGameSettings::setPrologue(bool done) {
    writeBool("RPGPrologueKey", done);
}
bool RPGGameSettings::isTutorialMainDone() {
    return store()->getBoolForKey("RPGTutorialMainKey");
}
void RPGGameSettings::setTutorialMain(bool done) {
    writeBool("RPGTutorialMainKey", done);
}
bool RPGGameSettings::isShopMainDone() {
    return store()->getBoolForKey("RPGShopMainKey");
}
void RPGGameSettings::setShopMain(bool done) {
    writeBool("RPGShopMainKey", done);
}

void RPGGameSettings::writeSettingFile() {
    FileController::setRPGCoins(tmpCurrentCoins);
}
