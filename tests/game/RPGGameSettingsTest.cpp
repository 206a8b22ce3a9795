/*
 * Checks what the RPG settings keep in key-value storage, in the save file and in memory alone.
 * The tests write through the settings singleton, then read the stored keys directly, or restart
 * the process and ask the getters again. Coins survive a restart only after writeSettingFile(),
 * while the level, character count and progress flags need no such call.
 */
#include "GameFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/RPGGameSettings.h"
#include "engine/UserDefault.h"

namespace {

class RPGGameSettingsTest : public GameFixture {
protected:
    RPGGameSettings* rpg() { return RPGGameSettings::sharedSettings(); }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
};

TEST_F(RPGGameSettingsTest, FirstEntryInANewInstallation) {
    // GameSettings has to come first: the last test leaves this call out and reads 0 coins instead
    // of 1000.
    GameSettings::sharedSettings();
    rpg();
    EXPECT_TRUE(store()->getBoolForKey("RPGFirstKey", false));
    // The fallback -1 differs from the expected value, so a key that was never written fails here.
    EXPECT_EQ(store()->getIntegerForKey("RPGGameLevelKey", -1), 1);
    EXPECT_EQ(store()->getIntegerForKey("RPGNumCharactorsKey", -1), 2);
    for (const char* key : {"RPGPrologueKey", "RPGTutorialMainKey", "RPGShopMainKey"})
        EXPECT_FALSE(store()->getBoolForKey(key, true)) << key;
    EXPECT_EQ(rpg()->getGameLevel(), 1);
    EXPECT_EQ(rpg()->getNumOfCharactors(), 2);
    EXPECT_EQ(rpg()->getTmpCurrentCoins(), 1000u);
    EXPECT_EQ(rpg()->getCurrentStageLevel(), 1);
    EXPECT_FALSE(rpg()->rpgMusicLoaded);
    EXPECT_FALSE(rpg()->mapVisited);
}

TEST_F(RPGGameSettingsTest, StoredProgressOutlivesTheProcessButStageAndFlagsDoNot) {
    GameSettings::sharedSettings();
    rpg()->setGameLevel(6);
    rpg()->setNumOfCharactors(3);
    rpg()->setPrologue(true);
    rpg()->setTutorialMain(true);
    rpg()->setShopMain(true);
    rpg()->setCurrentStageLevel(5);
    rpg()->rpgMusicLoaded = true;
    rpg()->mapVisited = true;
    // Above 2147483647, so a signed 32-bit step on the way would change it.
    rpg()->setTmpCurrentCoins(4000000000ull);

    restartProcess();
    EXPECT_EQ(rpg()->getGameLevel(), 6);
    EXPECT_EQ(rpg()->getNumOfCharactors(), 3);
    EXPECT_TRUE(rpg()->isPrologueDone());
    EXPECT_TRUE(rpg()->isTutorialMainDone());
    EXPECT_TRUE(rpg()->isShopMainDone());
    EXPECT_EQ(rpg()->getCurrentStageLevel(), 1);
    EXPECT_FALSE(rpg()->rpgMusicLoaded);
    EXPECT_FALSE(rpg()->mapVisited);
    EXPECT_EQ(rpg()->getTmpCurrentCoins(), 1000u) << "coins not saved are lost";

    rpg()->setTmpCurrentCoins(4000000000ull);
    rpg()->writeSettingFile();
    EXPECT_EQ(readSaveFile()["rpg_coins"], engine::Value("4000000000"));
    restartProcess();
    EXPECT_EQ(rpg()->getTmpCurrentCoins(), 4000000000ull);
}

TEST_F(RPGGameSettingsTest, WithoutASaveFileTheCoinsReadZero) {
    EXPECT_EQ(rpg()->getTmpCurrentCoins(), 0u);
    EXPECT_EQ(rpg()->getGameLevel(), 1);
}

} // namespace
