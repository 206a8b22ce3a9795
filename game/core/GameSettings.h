#pragma once
// The main game's state between runs and between scenes: flags and counters in the engine's
// stored-settings store (flushed at every write), tick values kept in memory and written back in
// batches, the real-time waits caught up from the wall clock, and language-dependent names.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class GameSettings final {
public:
    static constexpr int kTouchPeriod = 1200;
    static constexpr int kBubblePeriod = 3600;
    static constexpr int kFeverPeriod = 1800;
    static constexpr int kMaxTouches = 99;
    static constexpr int kMaxBubbles = 5;
    // Absences this long or longer (100 days) are not caught up.
    static constexpr int64_t kMaxCatchUpSpan = 8639999;

    static GameSettings* sharedSettings();
    // Destroys the instance; the next sharedSettings() builds it again from the stores.
    static void end();

    // Tick values: plain memory, written back by updateAllTickData().
    virtual uint64_t getTmpMaxTap() { return tmpMaxTap; }
    virtual void setTmpMaxTap(uint64_t v) { tmpMaxTap = v; }
    virtual uint64_t getTmpNumOfCoins() { return tmpNumOfCoins; }
    virtual void setTmpNumOfCoins(uint64_t v) { tmpNumOfCoins = v; }
    virtual uint64_t getTmpMaxCoins() { return tmpMaxCoins; }
    virtual void setTmpMaxCoins(uint64_t v) { tmpMaxCoins = v; }
    virtual double getTmpCurrExp() { return tmpCurrExp; }
    virtual void setTmpCurrExp(double v) { tmpCurrExp = v; }
    virtual int getTmpFeverTime() { return tmpFeverTime; }
    virtual void setTmpFeverTime(int v) { tmpFeverTime = v; }
    virtual int getTmpTouchTime() { return tmpTouchTime; }
    virtual void setTmpTouchTime(int v) { tmpTouchTime = v; }
    virtual int getTmpNumOfBubbles() { return tmpNumOfBubbles; }
    virtual void setTmpNumOfBubbles(int v) { tmpNumOfBubbles = v; }
    virtual int getTmpBubbleTime() { return tmpBubbleTime; }
    virtual void setTmpBubbleTime(int v) { tmpBubbleTime = v; }

    // Stored keys; every setter flushes the store.
    bool getSound();
    void setSound(bool on);
    bool getVibration();
    void setVibration(bool on);
    bool isPrologueDone();
    void setPrologue(bool done);
    double getPlayTime();
    void setPlayTime(double seconds);
    bool isBackgroundDone();
    void setBackgroundDone(bool done);
    int getStoryLevel();
    void setStoryLevel(int level);
    double getNumOfCats();
    void setNumOfCats(double n);
    int getLeftTouches();
    void setLeftTouches(int n);
    int getNyanLevel();
    void setNyanLevel(int level);
    int getQuesLevel();
    void setQuesLevel(int level);
    int getScore();
    void setScore(int score);
    int getNumOfWatches();
    void setNumOfWatches(int n);
    bool isTutorialMainDone();
    void setTutorialMain(bool done);
    bool isTutorialShopDone();
    void setTutorialShop(bool done);
    bool isTutorialWorkDone();
    void setTutorialWork(bool done);
    bool isTutorialCompDone();
    void setTutorialComp(bool done);
    bool isTutorialStoryDone();
    void setTutorialStory(bool done);
    bool isTutorialHistoryDone();
    void setTutorialHistory(bool done);
    int getPreviousLoginDate();
    void setPreviousLoginDate(int yyyymmdd);
    int getLanguageNumber();
    void setLanguageNumber(int n);

    // Whole seconds of the wall clock.
    int64_t getSecound();

    std::string getFileNameForLanguage(const std::string& name);
    std::string getFileNameForLanguage(const std::string& name, const std::string& extension);
    std::string getSpriteFileNameForLanguage(const std::string& name, const std::string& extension);
    std::string getStoryNameForLanguage(int code);
    std::string getRPGStoryNameForLanguage(int code);

    // True once on the first call of a later calendar day than the stored one, which it stores.
    bool checkLoginTime();
    // A Mersenne Twister draw modulo n; 0 when n is not positive.
    uint32_t getRand(int n);
    // Full reset of the main game's progress.
    void setNewGame();

    // Offline catch-up of the waits since the last-seen time.
    void setAfterTime();
    // Adds a scene's time since `start` to the play time and catches up the chosen waits for it,
    // leaving out of the waits the background time that setAfterTime() caught up already.
    void updatePlayTime(uint64_t start, bool fever, bool touch);
    void updateAllTickData();
    uint64_t getPreviousLoginTime();
    void setPreviousLoginTime();

    // One periodic wait caught up over `span` seconds.
    struct WaitCatchUp {
        int wait;
        int count;
        bool rewarded;
    };
    static WaitCatchUp catchUpWait(int wait, int count, int64_t span, int period, int cap);

private:
    GameSettings();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    void writeFirstStart();
    void loadTickData();
    void setLanguageCode(int languageNumber);
    // Seconds since `from`; 0 when the clock stands before it.
    int64_t secondsSince(uint64_t from);
    int64_t caughtUpOverlap(int64_t start, int64_t end) const;
    int catchUpTouches(int64_t span);
    void catchUpBubbles(int64_t span);

    uint64_t tmpMaxTap = 0;
    uint64_t tmpNumOfCoins = 0;
    uint64_t tmpMaxCoins = 0;
    double tmpCurrExp = 0.0;
    int tmpFeverTime = 0;
    int tmpTouchTime = 0;
    int tmpNumOfBubbles = 0;
    int tmpBubbleTime = 0;
    int languageCode = 9;

    std::mt19937 random;
    struct Span {
        int64_t from;
        int64_t to;
    };
    // Background spans caught up at foreground, in time order, so a scene's end does not count
    // them again for the waits. A scene's end drops those that ended before it began.
    std::vector<Span> caughtUpSpans;
};
