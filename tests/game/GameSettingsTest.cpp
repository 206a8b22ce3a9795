/*
 * Runs the settings singleton through first starts, restarts, lost keys and new games, and checks
 * what ends up in the key-value store, in the save file and in the values the settings hold in
 * memory. The first call of settings() in a test is what triggers the start-up work, so the device
 * language, the files and the keys have to be prepared before it. The clock, the language, the
 * random seed and the UTC offset are fixed through sys::test, which makes dates and draws exact.
 * The key table and its checker are shared by the first-start and the restart tests, the latter
 * editing a few entries first.
 */
#include "GameFixture.h"

#include "core/FileController.h"
#include "core/GameSettings.h"
#include "core/VoiceController.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

#include <climits>
#include <variant>

namespace {

using Stored = std::variant<bool, int, double>;

// Every stored key with its first-start value; LanguageKey depends on the device.
std::vector<std::pair<std::string, Stored>> firstStartKeys(int language) {
    // The type of each literal picks the variant alternative and with it the getter used for
    // reading back: 0 is read as an integer, 0.0 as a double. Writing 0 for PlayTimeKey would
    // check it through the wrong getter.
    return {
        {"FirstKey", true},
        {"SoundKey", true},
        {"VibrateKey", true},
        {"PrologueKey", false},
        {"PlayTimeKey", 0.0},
        {"BackgroundKey", false},
        {"ExpLevelKey", 0},
        {"NumOfCatsKey", 0.0},
        {"NumTouchKey", 30},
        {"TouchTimeKey", 1200},
        {"FeverTimeKey", 1800},
        {"NyanLevelKey", 0},
        {"BubbleTimeKey", 3600},
        {"QuesLevelKey", 0},
        {"ScoreKey", 0},
        {"NumOfWatchesKey", 10},
        {"NumOfBubblesKey", 0},
        {"TutorialMainKey", false},
        {"TutorialShowKey", false},
        {"TutorialWorkKey", false},
        {"TutorialCompKey", false},
        {"TutorialStoryKey", false},
        {"TutorialHistoryKey", false},
        {"TutorialTvKey", false},
        {"LoginTimeKey", 20240309},
        {"LanguageKey", language},
    };
}

// Reads each key with a default no first-start value uses, so a missing key shows.
void expectStored(const std::vector<std::pair<std::string, Stored>>& keys) {
    auto* store = engine::UserDefault::getInstance();
    for (const auto& [key, value] : keys) {
        // A bool has no spare value to act as a marker, so the default is the opposite of the
        // expected value: SoundKey, expected true, is read with default false.
        if (std::holds_alternative<bool>(value)) {
            EXPECT_EQ(store->getBoolForKey(key, !std::get<bool>(value)), std::get<bool>(value)) << key;
        } else if (std::holds_alternative<int>(value)) {
            EXPECT_EQ(store->getIntegerForKey(key, -99), std::get<int>(value)) << key;
        } else {
            EXPECT_EQ(store->getDoubleForKey(key, -99.0), std::get<double>(value)) << key;
        }
    }
}

class GameSettingsTest : public GameFixture {
protected:
    // Asks for the instance on each call instead of keeping a pointer, because tests call
    // GameSettings::end() or restartProcess() partway through.
    GameSettings* settings() { return GameSettings::sharedSettings(); }
};

TEST_F(GameSettingsTest, FirstStartWritesEveryKeyWithTheDeviceLanguage) {
    // Both languages run in one test, so each pass has to become a first start again: the stored
    // keys, the save file and the live instance all go before settings() is called.
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese);
        engine::test::resetUserDefault();
        std::remove(savePath().c_str());
        GameSettings::end();
        // The language has to be fixed before the start below, which stores it as LanguageKey: 0
        // for Japanese, 1 otherwise.
        sys::test::fixLanguage(japanese);
        settings();
        expectStored(firstStartKeys(japanese ? 0 : 1));
        EXPECT_EQ(settings()->getFileNameForLanguage("title_str", "png"),
                  japanese ? "title_str.png" : "title_str_en.png");
        EXPECT_EQ(settings()->getStoryNameForLanguage(2), japanese ? "舞桜" : "Vod");
    }
}

TEST_F(GameSettingsTest, FirstStartCreatesTheSaveFileAndLoadsTheTickValues) {
    // No getter is needed to create the file; asking for the instance is enough.
    settings();
    ASSERT_TRUE(FileController::isFileExist());
    EXPECT_EQ(readSaveFile().size(), 512u);
    EXPECT_EQ(FileController::getPreviousTime(), static_cast<uint64_t>(kNow));
    EXPECT_EQ(settings()->getTmpNumOfCoins(), 500u);
    EXPECT_EQ(settings()->getTmpMaxCoins(), 500u);
    EXPECT_EQ(settings()->getTmpMaxTap(), 0u);
    EXPECT_EQ(settings()->getTmpCurrExp(), 0.0);
    // The tick values match the stored keys of a first start: 1800 for FeverTimeKey, 1200 for
    // TouchTimeKey and 3600 for BubbleTimeKey.
    EXPECT_EQ(settings()->getTmpFeverTime(), 1800);
    EXPECT_EQ(settings()->getTmpTouchTime(), 1200);
    EXPECT_EQ(settings()->getTmpNumOfBubbles(), 0);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 3600);
    // The launch catch-up right after a first start finds nothing to do.
    settings()->setAfterTime();
    EXPECT_EQ(settings()->getLeftTouches(), 30);
}

TEST_F(GameSettingsTest, ASaveFileThatDoesNotParseIsKeptAsideAndTheGameStartsAsNew) {
    // The text breaks off inside a tag, so it starts like a property list but cannot be parsed.
    const std::string garbage = "<?xml version=\"1.0\"?><plist><dict><key>NumOfCoins</key><str";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(garbage, savePath()));
    // Emptied just before the start, so that the single line expected below can come from nothing
    // else.
    sys::clearLog();
    settings();
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(savePath() + ".bad"), garbage);
    EXPECT_EQ(readSaveFile().size(), 512u) << "a new install's file";
    EXPECT_EQ(FileController::getPreviousTime(), static_cast<uint64_t>(kNow));
    EXPECT_EQ(settings()->getTmpNumOfCoins(), 500u);
    EXPECT_EQ(FileController::getRPGParam(0, FileController::RPGLevel), 1u);
    EXPECT_EQ(FileController::getRPGParam(0, FileController::RPGMaxHp), 120u);
    const std::vector<sys::LogLine> log = sys::logLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].priority, sys::LogWarn);
    EXPECT_EQ(log[0].text, savePath() + " did not parse; kept as " + savePath() + ".bad");

    // A file that parses is kept as it is, however few keys it holds.
    GameSettings::end();
    // The end() above makes the next settings() call load again, this time from a valid file with
    // one entry.
    ASSERT_TRUE(
        engine::FileUtils::getInstance()->writeToFile(engine::ValueMap{{"NumOfCoins", "7"}}, savePath()));
    settings();
    EXPECT_EQ(settings()->getTmpNumOfCoins(), 7u);
    // One entry, not 512: the file was neither replaced by a new one nor filled up with the absent
    // keys.
    EXPECT_EQ(readSaveFile().size(), 1u);
}

TEST_F(GameSettingsTest, SecondStartKeepsWhatTheFirstLeft) {
    // The changes cover a bool, an int and a double in the store as well as values in the save
    // file, so each kind of storage has to survive the restart.
    settings()->setSound(false);
    settings()->setLeftTouches(7);
    settings()->setStoryLevel(2);
    settings()->setPlayTime(99.5);
    settings()->setTutorialMain(true);
    FileController::setExp(2, 33.0);
    // Five billion is above 4294967295, the largest 32-bit unsigned value, so a coin count cut to
    // 32 bits would show.
    FileController::setNumOfCoins(5000000000ull);

    restartProcess();
    // The language and the clock both change before the second start. A first start run by mistake
    // would store LanguageKey 1 and a time of kNow + 3600, and the checks below would catch
    // either.
    sys::test::fixLanguage(false);
    sys::test::advanceClock(3600);
    auto keys = firstStartKeys(0);
    // Starts from the first-start table and replaces the five values changed above; the other keys
    // must still hold what the first start wrote.
    for (auto& [key, value] : keys) {
        if (key == "SoundKey")
            value = false;
        if (key == "NumTouchKey")
            value = 7;
        if (key == "ExpLevelKey")
            value = 2;
        if (key == "PlayTimeKey")
            value = 99.5;
        if (key == "TutorialMainKey")
            value = true;
    }
    settings();
    expectStored(keys);
    EXPECT_EQ(FileController::getPreviousTime(), static_cast<uint64_t>(kNow))
        << "the save file is not made again";
    // With story level 2, the current experience comes back as the 33 stored at index 2.
    EXPECT_EQ(settings()->getTmpCurrExp(), 33.0);
    EXPECT_EQ(settings()->getTmpNumOfCoins(), 5000000000ull);
}

TEST_F(GameSettingsTest, KeysLostAfterTheFirstStartReadAsTheStoreDefaults) {
    // Only "FirstKey" survives, so no first start runs again.
    engine::UserDefault::getInstance()->setBoolForKey("FirstKey", true);
    // Written out before settings() is first called, so the start finds the key already there.
    engine::UserDefault::getInstance()->flush();
    EXPECT_FALSE(settings()->getSound());
    EXPECT_EQ(VoiceController::startTitleVoice(), -1) << "a lost sound setting reads as off";
    EXPECT_FALSE(settings()->getVibration());
    EXPECT_EQ(settings()->getLeftTouches(), 0);
    EXPECT_EQ(settings()->getNumOfWatches(), 0);
    EXPECT_EQ(settings()->getPlayTime(), 0.0);
    EXPECT_EQ(settings()->getTmpTouchTime(), 0);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 0);
    // A lost language key reads as 0, which is Japanese, so the file name below gets no suffix.
    // Without an extension argument no dot is added either.
    EXPECT_EQ(settings()->getLanguageNumber(), 0);
    EXPECT_EQ(settings()->getFileNameForLanguage("title_str"), "title_str");
}

TEST_F(GameSettingsTest, FileNamesFollowTheLanguageNumber) {
    const struct {
        int language;
        const char* bare;
        const char* withExtension;
    } cases[] = {{0, "rpg_novel00", "rpg_novel00.plist"},
                 {1, "rpg_novel00_en", "rpg_novel00_en.plist"},
                 {2, "rpg_novel00_en", "rpg_novel00_en.plist"},
                 {-1, "rpg_novel00_en", "rpg_novel00_en.plist"}};
    // Language 0 alone keeps the plain name; 1, 2 and -1 all lead to "_en". The suffix goes before
    // the extension, as in "rpg_novel00_en.plist".
    for (const auto& c : cases) {
        settings()->setLanguageNumber(c.language);
        EXPECT_EQ(settings()->getLanguageNumber(), c.language);
        EXPECT_EQ(settings()->getFileNameForLanguage("rpg_novel00"), c.bare);
        EXPECT_EQ(settings()->getFileNameForLanguage("rpg_novel00", "plist"), c.withExtension);
        EXPECT_EQ(settings()->getSpriteFileNameForLanguage("rpg_novel00", "plist"), c.withExtension);
    }
}

TEST_F(GameSettingsTest, SpeakerTablesInBothLanguages) {
    // The same code can mean different speakers in the two tables: 2 is 舞桜 in the story but メイ in
    // the RPG. Codes outside a table, from -1 up to INT_MAX, give an empty name.
    const struct {
        int code;
        const char *storyJa, *storyEn, *rpgJa, *rpgEn;
    } cases[] = {
        {-1, "", "", "", ""},
        {0, "", "", "", ""},
        {1, "主人公", "You", "主人公", "You"},
        {2, "舞桜", "Vod", "メイ", "Zud"},
        {3, "大家", "Landlady", "カンナ", "Darur"},
        {4, "？？？", "？？？", "舞桜", "Vod"},
        {5, "？？？", "？？？", "魔王", "Devil King"},
        {6, "カンナ", "Darur", "？？？", "？？？"},
        {7, "犬", "Dog", "", ""},
        {8, "？？？", "？？？", "", ""},
        {9, "メイ", "Zud", "", ""},
        {10, "", "", "", ""},
        {INT_MAX, "", "", "", ""},
    };
    for (int language : {0, 1}) {
        settings()->setLanguageNumber(language);
        for (const auto& c : cases) {
            EXPECT_EQ(settings()->getStoryNameForLanguage(c.code), language == 0 ? c.storyJa : c.storyEn)
                << c.code;
            EXPECT_EQ(settings()->getRPGStoryNameForLanguage(c.code), language == 0 ? c.rpgJa : c.rpgEn)
                << c.code;
        }
    }
}

TEST_F(GameSettingsTest, LoginDayCountsOncePerLaterCalendarDay) {
    constexpr int64_t day = 86400;
    // The steps build on each other, since each compares the clock with the date left by the steps
    // before. Dates are stored as year, month and day in one integer, so 20250101 is greater than
    // 20241231 and the order holds across a year.
    const struct {
        int64_t clock;
        bool newDay;
        int stored;
    } steps[] = {
        {kNow, false, 20240309},             // the first start stored today
        {kNow + 11 * 3600, false, 20240309}, // 23:00 the same day
        {kNow + 12 * 3600, true, 20240310},  // midnight
        {kNow + 13 * 3600, false, 20240310},
        {kNow - 5 * day, false, 20240310}, // clock set back: nothing stored
        {kNow + day + 60, false, 20240310},
        {1735689599, true, 20241231}, // 2024-12-31 23:59:59
        {1735689600, true, 20250101}, // across the year
    };
    // The first start has to happen while the clock still shows kNow, because it stores the date
    // the first step relies on.
    settings();
    for (const auto& s : steps) {
        sys::test::fixClock(s.clock);
        EXPECT_EQ(settings()->checkLoginTime(), s.newDay) << s.clock;
        EXPECT_EQ(settings()->getPreviousLoginDate(), s.stored) << s.clock;
    }
    // Local time decides the day.
    sys::test::fixClock(1735689600 + 23 * 3600);
    // The clock reads 23:00 on 1 January in UTC; one hour of offset moves local time to midnight
    // on the 2nd.
    sys::test::fixUtcOffset(3600);
    EXPECT_TRUE(settings()->checkLoginTime());
    EXPECT_EQ(settings()->getPreviousLoginDate(), 20250102);
}

TEST_F(GameSettingsTest, RandomSourceIsTheReferenceMersenneTwister) {
    // init_genrand(5489) followed by genrand_int32, from the generator's authors.
    const uint32_t reference[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    // The first number is 3499211612; getRand(INT_MAX) returns it modulo 2147483647, which is
    // 1351727965.
    sys::test::fixSeed(5489);
    for (uint32_t r : reference)
        EXPECT_EQ(settings()->getRand(INT_MAX), r % 2147483647u);
    // Five draws are already used and this loop makes 9994 more, so the next call is the 10000th.
    // It holds only if getRand(7) takes exactly one number from the generator per call.
    for (int i = 5; i < 9999; ++i)
        settings()->getRand(7);
    EXPECT_EQ(settings()->getRand(INT_MAX), 4123659995u % 2147483647u) << "the 10000th draw";
    // Zero and negative bounds give 0 instead of reaching a modulo that has no valid result for 0.
    for (int n : {1, 0, -3, INT_MIN})
        EXPECT_EQ(settings()->getRand(n), 0u) << n;
}

TEST_F(GameSettingsTest, NewGameResetsTheMainGameButKeepsBubbles) {
    settings()->setStoryLevel(3);
    settings()->setLeftTouches(2);
    settings()->setPrologue(true);
    settings()->setNyanLevel(4);
    FileController::setShop(0, 1);
    FileController::setExp(0, 8.0);
    // 4 and 17 differ from the first-start values 0 and 3600, so a reset of the bubbles would be
    // noticed.
    settings()->setTmpNumOfBubbles(4);
    settings()->setTmpBubbleTime(17);
    settings()->setTmpTouchTime(5);
    settings()->setNewGame();
    EXPECT_FALSE(settings()->isPrologueDone());
    EXPECT_EQ(settings()->getStoryLevel(), 0);
    EXPECT_EQ(settings()->getLeftTouches(), 30);
    EXPECT_EQ(settings()->getNyanLevel(), 0);
    EXPECT_EQ(FileController::getShop(0), 0);
    EXPECT_EQ(settings()->getTmpCurrExp(), 0.0);
    EXPECT_EQ(settings()->getTmpTouchTime(), 1200);
    EXPECT_EQ(settings()->getTmpFeverTime(), 1800);
    EXPECT_EQ(settings()->getTmpNumOfBubbles(), 4);
    EXPECT_EQ(settings()->getTmpBubbleTime(), 17);
    // The counter goes up by one for the single setNewGame() call above.
    EXPECT_EQ(FileController::getNumOfNewGame(), 1);
}

} // namespace
