// The main road end to end, as scripts/run plays it: desktop/scripts/play-through.txt from a
// first start, then play-through-2.txt on the same installation a day later. What the logs say
// (the scenes in order, no missing asset) and what the stores hold. Then the chapter runs, each
// with the options its header names, so that they keep reaching what they show.

#include "RunLog.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using desktop_test::LogLine;
using desktop_test::readLog;

constexpr long long kFirstDay = 1766923200; // 2025-12-28 12:00 UTC
constexpr double kRoadSeconds = 627.0;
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

TEST_F(PlayThroughTest, TheMainRoadFromAFirstStartThenTheNextDayWhereItLeftOff) {
    ASSERT_EQ(run("road", "play-through.txt",
                  "--seconds 627 --clock " + std::to_string(kFirstDay) +
                      " --seed 7 --language ja --save rpg_skill000=100"),
              0);
    const std::vector<LogLine> road = readLog(folder / "road/run.log");
    EXPECT_EQ(scenes(road),
              (std::vector<std::string>{
                  "SplashLayer",     "TitleLayer",      "TitleLayer",      "StoryLayer00", "GameLayer",
                  "ShopLayer",       "StoryLayer01",    "MovieLayer",      "GameLayer",    "ShopLayer",
                  "GameLayer",       "WorkLayer",       "GameLayer",       "HistoryLayer", "StoryLayer00",
                  "GameLayer",       "CompLayer",       "GameLayer",       "TitleLayer",   "RPGStoryLayer00",
                  "RPGStoryLayer01", "RPGStoryLayer02", "RPGShopLayer",    "RPGMapLayer",  "BattleLayer",
                  "RPGMapLayer",     "RPGStoryLayer00", "RPGMapLayer",     "RPGStatusLayer", "RPGMapLayer"}));
    EXPECT_EQ(missingAssets(road), std::vector<std::string>{});
    EXPECT_GE(desktop_test::find(road, "answer", "showMovieJni movieCallBack"), 0) << "the movie's reward";

    const engine::ValueMap stored = settings();
    EXPECT_EQ(stored.at("LanguageKey").asInt(), 1) << "English, chosen on the title";
    for (const char* flag : {"PrologueKey", "TutorialMainKey", "TutorialShowKey", "TutorialWorkKey",
                             "TutorialHistoryKey", "TutorialCompKey", "RPGPrologueKey", "RPGTutorialMainKey",
                             "RPGShopMainKey"}) {
        EXPECT_TRUE(stored.count(flag) && stored.at(flag).asBool()) << flag;
    }
    // The hour away in the album is in the play time once: the album's end counts its whole
    // span, and the return to the foreground adds nothing to it.
    const double playTime = number(stored, "PlayTimeKey");
    EXPECT_GE(playTime, kHourAway);
    EXPECT_LT(playTime, kHourAway + kRoadSeconds);

    const engine::ValueMap saved = save();
    EXPECT_EQ(saved.at("shop000").asInt(), 1) << "the first key item exchanged";
    EXPECT_EQ(saved.at("rpg_stage001").asInt(), 1) << "the first battle's stage cleared";
    EXPECT_GE(saved.at("rpg_item000").asInt(), 1) << "the item bought in the RPG shop";
    EXPECT_LT(number(saved, "rpg_coins"), 1000.0) << "coins spent at the inn and on the item";

    // The next day, from the same installation: the title's tap goes home, no prologue.
    ASSERT_EQ(run("next", "play-through-2.txt", "--seconds 18 --clock " + std::to_string(kFirstDay + 86400)), 0);
    const std::vector<LogLine> next = readLog(folder / "next/run.log");
    EXPECT_EQ(scenes(next), (std::vector<std::string>{"SplashLayer", "TitleLayer", "GameLayer"}));
    EXPECT_GE(desktop_test::find(next, "message", "Login Bonus"), 0);
    EXPECT_EQ(missingAssets(next), std::vector<std::string>{});
}

// The options a script's header names on its "# Run with: " line.
std::string headerOptions(const std::string& script) {
    std::ifstream in(std::string(VANTREL_DESKTOP_SCRIPTS "/") + script);
    const std::string prefix = "# Run with: ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) {
            return line.substr(prefix.size());
        }
    }
    return {};
}

TEST_F(PlayThroughTest, EachChapterRunReachesItsLastSceneOnAFreshInstallation) {
    const struct {
        const char* script;
        const char* lastScene;
    } runs[] = {
        {"chapter03-run.txt", "StoryLayer03"},
        {"chapter08-run.txt", "StoryLayer08"},
        {"chapter11-run.txt", "StoryLayer12"},
        {"rpg-chapter06-run.txt", "RPGMapLayer"},
    };
    for (const auto& chapter : runs) {
        SCOPED_TRACE(chapter.script);
        const std::string options = headerOptions(chapter.script);
        ASSERT_NE(options, "") << "no \"# Run with: \" line";
        fs::remove_all(folder / "data");
        ASSERT_EQ(run(chapter.script, chapter.script, options), 0);
        const std::vector<LogLine> log = readLog(folder / chapter.script / "run.log");
        const std::vector<std::string> reached = scenes(log);
        ASSERT_FALSE(reached.empty());
        EXPECT_EQ(reached.back(), chapter.lastScene);
        EXPECT_EQ(missingAssets(log), std::vector<std::string>{});
    }
}

} // namespace
