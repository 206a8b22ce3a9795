/*
 * Writes a save plist and a settings store into a scope's folder and runs one StoreCheck over them
 * repeatedly. The checker remembers the values of earlier checks, so a test first has to pass a
 * clean check before a changed store can be reported. An empty string means both stores are fine;
 * otherwise check() returns the text of the problem.
 */
#include "StoreCheck.h"

#include "engine/DataTestScope.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::Value;
using engine::ValueMap;

class StoreCheckTest : public ::testing::Test {
protected:
    // The ASSERT ends this helper alone: after a failed write the calling test still goes on.
    void write(const std::string& path, const ValueMap& map) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(map, path));
    }
    std::string check() { return stores.check(save, settings); }

    engine::test::DataTestScope scope;
    // Built from scope, so scope has to stay declared above both paths.
    const std::string save = scope.folder() + "VantrelList.plist";
    const std::string settings = scope.folder() + "UserDefault.xml";
    desktop::StoreCheck stores;
};

TEST_F(StoreCheckTest, CountersThatOnlyGrowMayNotGoDown) {
    const ValueMap firstSave{{"maxCoins", Value("900")}, {"maxTap", Value(12)}, {"shop003", Value(1)},
                             {"rpg_stage007", Value("1")}, {"NumOfCoins", Value(700)}};
    const ValueMap firstSettings{{"PlayTimeKey", Value(120.5)}, {"NumOfCatsKey", Value(30.0)},
                                 {"ScoreKey", Value(8)}, {"SoundKey", Value(true)}};
    struct Case {
        const char* what;
        const char* key;
        Value value;
        bool inSave;
        std::string problem;
    };
    // 5000000000 does not fit in 32 bits, and as text it sorts before "900", so this row passes
    // only with a wide numeric comparison. The play time row differs by a fraction: cut to whole
    // seconds, both values would be 120.
    const Case cases[] = {
        {"coins spent", "NumOfCoins", Value(100), true, ""},
        {"more coins earned", "maxCoins", Value("5000000000"), true, ""},
        {"a setting changed", "SoundKey", Value(false), false, ""},
        {"a first RPG entry", "RPGGameLevelKey", Value(1), false, ""},
        {"coins earned went down", "maxCoins", Value("500"), true,
         "\"maxCoins\" (coins earned) went from 900 to 500"},
        {"a key item taken back", "shop003", Value(0), true, "\"shop003\" (key item exchanged) went from 1 to 0"},
        {"a stage uncleared", "rpg_stage007", Value("0"), true, "\"rpg_stage007\" (RPG stage cleared) went from 1 to 0"},
        {"play time lost", "PlayTimeKey", Value(120.25), false, "\"PlayTimeKey\" (play time) went from 120.5 to 120.25"},
        {"dogs lost", "NumOfCatsKey", Value(29.0), false, "\"NumOfCatsKey\" (dogs caught) went from 30 to 29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new checker forgets the previous case. Without it, rewriting maxCoins as 900 after the
        // 5000000000 row would itself count as a drop.
        desktop::StoreCheck fresh;
        stores = fresh;
        write(save, firstSave);
        write(settings, firstSettings);
        ASSERT_EQ(check(), "");
        ValueMap changed = c.inSave ? firstSave : firstSettings;
        changed[c.key] = c.value;
        write(c.inSave ? save : settings, changed);
        EXPECT_EQ(check(), c.problem);
    }
    // The count is that of the last row's checker, and it includes the check that reported a
    // problem.
    EXPECT_EQ(stores.checks(), 2);
}

TEST_F(StoreCheckTest, BothStoresMustBeThereAndParse) {
    EXPECT_EQ(check(), "the save file " + save + " is missing");
    std::filesystem::create_directory(save);
    EXPECT_EQ(check(), "the save file " + save + " is missing") << "a folder in its place";
    std::filesystem::remove(save);
    write(save, {{"maxCoins", Value(500)}});
    EXPECT_EQ(check(), "the settings store " + settings + " is missing");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("<plist><dict><key>", settings));
    EXPECT_EQ(check(), "the settings store " + settings + " does not parse");
    write(settings, {{"PlayTimeKey", Value(3.0)}});
    EXPECT_EQ(check(), "");
    // The check before this one passed with PlayTimeKey at 3, so its absence now is a loss.
    write(settings, {{"SoundKey", Value(true)}});
    EXPECT_EQ(check(), "\"PlayTimeKey\" (play time) is gone");
}

} // namespace
