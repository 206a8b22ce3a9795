#pragma once
// The save file: one property list in the writable directory holding the game's lists and large
// counters. No state and no cache: every getter reads the whole file, every setter rewrites it.

#include <cstdint>
#include <string>
#include <vector>

class FileController {
public:
    static constexpr const char* kFileName = "VantrelList.plist";
    // Where an existing file that did not parse is kept (the save file's path plus this).
    static constexpr const char* kBadSuffix = ".bad";

    // The nine stats of a party member, in the order of getRPGParams / writeRPGParams.
    enum RPGStat {
        RPGLevel,
        RPGAtk,
        RPGDef,
        RPGSpd,
        RPGLuck,
        RPGHp,
        RPGMaxHp,
        RPGSkill,
        RPGExp,
        RPGStatCount
    };

    static bool isFileExist();
    static std::string getFilePath();
    static void createStageFile();
    // Moves a save file that exists but does not parse aside to ".bad", logged, so the game can
    // start over from a new file; true when it did.
    static bool setAsideUnreadableFile();

    static int getShop(int n);
    static void setShop(int n, int v);
    static int getWant(int n);
    static void setWant(int n, int v);
    static int getWord(int n);
    static void setWord(int n, int v);
    static int getCat(int n);
    static void setCat(int n, int v);
    static int getLove(int n);
    static void setLove(int n, int v);
    static double getExp(int n);
    static void setExp(int n, double v);

    static std::vector<int> getCompShopList();
    static std::vector<int> getCompWantList();
    static std::vector<int> getCompCatList();
    static std::vector<int> getCompWordList();
    static std::vector<int> getRPGStageList();
    static std::vector<int> getRPGItemList();
    static void setCompCatList(const std::vector<int>& list);
    static void setRPGItemList(const std::vector<int>& list);
    static void setRPGStageLevel(int n, int v);

    static int getRPGStage(int n);
    static void setRPGStage(int n, int v);
    static int getRPGMonster(int n);
    static void setRPGMonster(int n, int v);
    static int getRPGItem(int n);
    static void setRPGItem(int n, int v);

    static uint64_t getNumOfCoins();
    static void setNumOfCoins(uint64_t v);
    static uint64_t getMaxCoins();
    static void setMaxCoins(uint64_t v);
    static uint64_t getMaxTapCoin();
    static void setMaxTapCoin(uint64_t v);
    static uint64_t getPreviousTime();
    static void setPreviousTime(uint64_t v);
    static uint64_t getRPGCoins();
    static void setRPGCoins(uint64_t v);
    static int getNumOfNewGame();
    static void setNumOfNewGame(int v);

    // One stat of one member; levels, attack, defence, speed, luck and SP are stored as "%d"
    // texts of their low 32 bits, HP, maximum HP and experience as "%llu" texts.
    static uint64_t getRPGParam(int member, RPGStat stat);
    static void setRPGParam(int member, RPGStat stat, uint64_t v);
    // The nine stats of one member in one rewrite; a shorter list writes the stats it holds.
    static void writeRPGParams(int member, const std::vector<uint64_t>& values);
    static std::vector<uint64_t> getRPGParams(int member);

    // Clears the key items, wishes and affection of the main game and counts the reset.
    static void setNewGame();

private:
    FileController() = delete;
};
