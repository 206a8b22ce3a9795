#pragma once
// The RPG mode's state: progress flags and party size in the stored-settings store, the RPG
// coins in memory (saved through the save file), and values that live only for the process.

#include <cstdint>

class RPGGameSettings final {
public:
    static RPGGameSettings* sharedSettings();
    // Destroys the instance; the next sharedSettings() builds it again from the stores.
    static void end();

    virtual uint64_t getTmpCurrentCoins() { return tmpCurrentCoins; }
    virtual void setTmpCurrentCoins(uint64_t v) { tmpCurrentCoins = v; }
    virtual int getCurrentStageLevel() { return currentStageLevel; }
    virtual void setCurrentStageLevel(int level) { currentStageLevel = level; }

    int getGameLevel();
    void setGameLevel(int level);
    int getNumOfCharactors();
    void setNumOfCharactors(int n);
    bool isPrologueDone();
    void setPrologue(bool done);
    bool isTutorialMainDone();
    void setTutorialMain(bool done);
    bool isShopMainDone();
    void setShopMain(bool done);

    // Saves the RPG coins held in memory as the save file's "rpg_coins".
    void writeSettingFile();

    // Read and written directly by their users.
    bool rpgMusicLoaded = false;
    bool mapVisited = false;

private:
    RPGGameSettings();
    RPGGameSettings(const RPGGameSettings&) = delete;
    RPGGameSettings& operator=(const RPGGameSettings&) = delete;

    uint64_t tmpCurrentCoins = 0;
    int currentStageLevel = 1;
};
