// The main road end to end, as scripts/run plays it: desktop/scripts/play-through.txt from a
// first start, then play-through-2.txt on the same installation a day later. What the logs say
// (the scenes in order, no missing asset) and what the stores hold after each run.

#include "RunLog.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using desktop_test::LogLine;
using desktop_test::readLog;

constexpr long long kFirstDay = 1766923200; // 2025-12-28 12:00 UTC
constexpr double kSecondRunSeconds = 437.0;
constexpr double kHourAway = 3600.0;

// The scenes a log reached, in order, transitions left out.
std::vector<std::string> scenes(const std::vector<LogLine>& log) {
    std::vector<std::string> out;
    for (const LogLine& line : log) {
        if (line.kind == "scene" && line.text.rfind("Transition", 0) != 0) {
            out.push_back(line.text);
        }
    }
    return out;
}

std::vector<std::string> missingAssets(const std::vector<LogLine>& log) {
    std::vector<std::string> out;
    for (const LogLine& line : log) {
        if (line.text.find("missing asset ") != std::string::npos) {
            out.push_back(line.text);
        }
    }
    return out;
}

class PlayThroughTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef VANTREL_SANITIZED
        GTEST_SKIP() << "minutes under the sanitizers; the monkey covers them";
#endif
        char pattern[] = "/tmp/vantrel-road-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // One run as scripts/run makes it, its output under `out`, the installation in data/.
    int run(const std::string& out, const std::string& script, const std::string& options) {
        const std::string command = std::string(VANTREL_DESKTOP_PROGRAM) + " --assets " VANTREL_SAMPLE_ASSETS +
                                    " --writable " + (folder / "data").string() + " --out " +
                                    (folder / out).string() + " --frame 320x480 --script " +
                                    VANTREL_DESKTOP_SCRIPTS "/" + script + " " + options + " 2>" +
                                    (folder / (out + "-stderr.txt")).string();
        return std::system(command.c_str());
    }

    engine::ValueMap settings() const {
        return engine::FileUtils::getInstance()->getValueMapFromFile((folder / "data/UserDefault.xml").string());
    }
    engine::ValueMap save() const {
        return engine::FileUtils::getInstance()->getValueMapFromFile((folder / "data/VantrelList.plist").string());
    }
    // Numbers, whether stored as numbers or (past 32 bits) as decimal texts.
    static double number(const engine::ValueMap& map, const std::string& key) {
        const auto it = map.find(key);
        if (it == map.end()) {
            return 0.0;
        }
        return it->second.getType() == engine::Value::Type::STRING ? std::strtod(it->second.asString().c_str(), nullptr)
                                                                    : it->second.asDouble();
    }

    fs::path folder;
};

TEST_F(PlayThroughTest, TheMainRoadFromAFirstStartAndOnFromWhereItLeftOff) {
    ASSERT_EQ(run("first", "play-through.txt",
                  "--seconds 118 --clock " + std::to_string(kFirstDay) + " --seed 7 --language ja"),
              0);
    const std::vector<LogLine> first = readLog(folder / "first/run.log");
    EXPECT_EQ(scenes(first), (std::vector<std::string>{"SplashLayer", "TitleLayer", "TitleLayer", "StoryLayer00",
                                                        "GameLayer", "ShopLayer", "GameLayer"}));
    EXPECT_EQ(missingAssets(first), std::vector<std::string>{});
    engine::ValueMap stored = settings();
    EXPECT_TRUE(stored["PrologueKey"].asBool());
    EXPECT_TRUE(stored["TutorialMainKey"].asBool());
    EXPECT_EQ(stored["LanguageKey"].asInt(), 1) << "English, chosen on the title";
    const double playTime = number(stored, "PlayTimeKey");
    const double coins = number(save(), "NumOfCoins");

    // The next day, from the first run's installation: no prologue on the title's tap.
    ASSERT_EQ(run("next", "play-through-2.txt",
                  "--seconds 437 --clock " + std::to_string(kFirstDay + 86400) +
                      " --seed 8 --set TutorialShowKey=true --save rpg_skill000=100"),
              0);
    const std::vector<LogLine> next = readLog(folder / "next/run.log");
    EXPECT_EQ(scenes(next),
              (std::vector<std::string>{"SplashLayer", "TitleLayer", "GameLayer", "WorkLayer", "GameLayer",
                                        "HistoryLayer", "StoryLayer00", "GameLayer", "CompLayer", "GameLayer",
                                        "MovieLayer", "GameLayer", "TitleLayer", "RPGStoryLayer00",
                                        "RPGStoryLayer01", "RPGStoryLayer02", "RPGShopLayer", "RPGMapLayer",
                                        "BattleLayer", "RPGMapLayer", "RPGStoryLayer00", "RPGMapLayer",
                                        "RPGStatusLayer", "RPGMapLayer"}));
    EXPECT_EQ(missingAssets(next), std::vector<std::string>{});
    EXPECT_GE(desktop_test::find(next, "message", "Login Bonus"), 0);
    EXPECT_GE(desktop_test::find(next, "answer", "showMovieJni movieCallBack"), 0) << "the movie's reward";

    stored = settings();
    EXPECT_TRUE(stored["RPGPrologueKey"].asBool());
    EXPECT_TRUE(stored["RPGTutorialMainKey"].asBool());
    EXPECT_TRUE(stored["RPGShopMainKey"].asBool());
    // The hour away in the album is in the play time once: the album's end counts its whole
    // span, and the return to the foreground adds nothing to it.
    const double grown = number(stored, "PlayTimeKey") - playTime;
    EXPECT_GE(grown, kHourAway);
    EXPECT_LT(grown, kHourAway + kSecondRunSeconds);

    engine::ValueMap saved = save();
    EXPECT_GT(number(saved, "NumOfCoins"), coins) << "the work scene's pay";
    EXPECT_EQ(saved["rpg_stage001"].asInt(), 1) << "the first battle's stage cleared";
    EXPECT_GE(saved["rpg_item000"].asInt(), 1) << "the item bought in the RPG shop";
    EXPECT_LT(number(saved, "rpg_coins"), 1000.0) << "coins spent at the inn and on the item";
}

} // namespace
