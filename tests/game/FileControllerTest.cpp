/*
 * Runs FileController's static calls against a real save file and checks both what the getters
 * return and what is stored on disk. The tests start from no save file, then create the full
 * 512-key file, write single keys, or put a broken file in place. After a write, readSaveFile
 * parses the file afresh, so a check sees the exact key and value type. The type matters because
 * creation stores integers while the coin, time and party setters store decimal text, and the
 * getters must read both forms alike.
 */
#include "GameFixture.h"

#include "core/FileController.h"
#include "engine/FileUtils.h"

#include <fstream>
#include <sstream>

namespace {

using engine::Value;
using Type = engine::Value::Type;

// Pads the index to at least three digits, as the save keys do: "shop" with 5 gives shop005, and
// "rpg_stage" with 100 gives rpg_stage100. Text beyond 47 characters would be cut off, which the
// short prefixes used here do not reach.
std::string indexed(const char* prefix, int n) {
    char text[48];
    std::snprintf(text, sizeof text, "%s%03d", prefix, n);
    return text;
}

// Returns the raw bytes, for content that does not parse. A file that cannot be opened gives an
// empty string rather than an error, so a missing copy shows up as a text mismatch.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class FileControllerTest : public GameFixture {};

TEST_F(FileControllerTest, FreshFileHoldsEveryKeyAtItsCreatedValue) {
    EXPECT_FALSE(FileController::isFileExist());
    FileController::createStageFile();
    ASSERT_TRUE(FileController::isFileExist());
    EXPECT_EQ(FileController::getFilePath(), writable + "VantrelList.plist");

    const engine::ValueMap file = readSaveFile();
    // The total ties the checks below together: five lists of 21 keys, one of 71 and three of 101
    // make 479, nine stats for each of three members add 27, and six counters bring it to 512. A
    // new key in the created file must be added to this sum.
    EXPECT_EQ(file.size(), 512u);
    const struct {
        const char* prefix;
        int last;
    } zeroLists[] = {{"shop", 20}, {"want", 20},       {"cat", 20},          {"exp", 20},      {"love", 20},
                     {"word", 70}, {"rpg_stage", 100}, {"rpg_monster", 100}, {"rpg_item", 100}};
    // The last index is inclusive, so a last of 20 covers 21 keys, 000 to 020.
    for (const auto& list : zeroLists)
        for (int i = 0; i <= list.last; ++i)
            EXPECT_EQ(file[indexed(list.prefix, i)], Value(0)) << indexed(list.prefix, i);

    // Member 0 has integer stats, member 1 decimal texts, member 2 lacks three keys.
    const struct {
        int hp, atk, def, spd, luck;
    } stats[] = {{120, 15, 9, 7, 3}, {95, 21, 6, 11, 8}, {80, 30, 0, 0, 0}};
    // The table has one hp column for two keys, because a new member starts with current HP equal
    // to maximum HP.
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(file[indexed("rpg_level", m)], Value(1));
        EXPECT_EQ(file[indexed("rpg_hp", m)], Value(stats[m].hp));
        EXPECT_EQ(file[indexed("rpg_maxhp", m)], Value(stats[m].hp));
        EXPECT_EQ(file[indexed("rpg_atk", m)], Value(stats[m].atk));
        EXPECT_EQ(file[indexed("rpg_def", m)], Value(stats[m].def));
        EXPECT_EQ(file[indexed("rpg_spd", m)], Value(stats[m].spd));
        EXPECT_EQ(file[indexed("rpg_luck", m)], Value(stats[m].luck));
        EXPECT_EQ(file[indexed("rpg_skill", m)], Value(0));
        EXPECT_EQ(file[indexed("rpg_exp", m)], Value(0));
    }
    const std::pair<const char*, int> counters[] = {{"rpg_coins", 1000}, {"NumOfCoins", 500},
                                                    {"maxTap", 0},       {"maxCoins", 500},
                                                    {"previousTime", 0}, {"numOfNewGame", 0}};
    for (const auto& [key, value] : counters)
        EXPECT_EQ(file[key], Value(value)) << key;
}

TEST_F(FileControllerTest, FreshFileReadsThroughTheGetters) {
    FileController::createStageFile();
    // List getters return one entry per index including 0, hence 21, 71 and 101 entries for last
    // indices 20, 70 and 100.
    EXPECT_EQ(FileController::getCompShopList(), std::vector<int>(21, 0));
    EXPECT_EQ(FileController::getCompWantList(), std::vector<int>(21, 0));
    EXPECT_EQ(FileController::getCompCatList(), std::vector<int>(21, 0));
    EXPECT_EQ(FileController::getCompWordList(), std::vector<int>(71, 0));
    EXPECT_EQ(FileController::getRPGStageList(), std::vector<int>(101, 0));
    EXPECT_EQ(FileController::getRPGItemList(), std::vector<int>(101, 0));
    EXPECT_EQ(FileController::getNumOfCoins(), 500u);
    EXPECT_EQ(FileController::getMaxCoins(), 500u);
    EXPECT_EQ(FileController::getRPGCoins(), 1000u);
    EXPECT_EQ(FileController::getExp(4), 0.0);
    // Integers at creation, texts once written: both read as the same stats.
    EXPECT_EQ(FileController::getRPGParams(0), (std::vector<uint64_t>{1, 15, 9, 7, 3, 120, 120, 0, 0}));
    EXPECT_EQ(FileController::getRPGParams(1), (std::vector<uint64_t>{1, 21, 6, 11, 8, 95, 95, 0, 0}));
    // Writing back the values just read turns the stored integers into text, yet the next read
    // must give the same numbers.
    FileController::writeRPGParams(1, FileController::getRPGParams(1));
    EXPECT_EQ(FileController::getRPGParams(1), (std::vector<uint64_t>{1, 21, 6, 11, 8, 95, 95, 0, 0}));
    EXPECT_EQ(readSaveFile()[indexed("rpg_hp", 1)], Value("95"));
}

TEST_F(FileControllerTest, WideCountersRoundTripAsDecimalText) {
    FileController::createStageFile();
    // Needs more than 32 bits, so a counter narrowed to 32 bits on its way to or from the file
    // would come back as 7.
    const uint64_t big = (1ull << 40) + 7;
    // Plain function pointers are enough here because the setters and getters are static, so one
    // loop can drive all five counters.
    const struct {
        const char* key;
        void (*set)(uint64_t);
        uint64_t (*get)();
    } counters[] = {
        {"NumOfCoins", FileController::setNumOfCoins, FileController::getNumOfCoins},
        {"maxCoins", FileController::setMaxCoins, FileController::getMaxCoins},
        {"maxTap", FileController::setMaxTapCoin, FileController::getMaxTapCoin},
        {"previousTime", FileController::setPreviousTime, FileController::getPreviousTime},
        {"rpg_coins", FileController::setRPGCoins, FileController::getRPGCoins},
    };
    for (const auto& c : counters) {
        // UINT64_MAX does not fit a signed 64-bit integer, which is why the text form is checked
        // too. Zero comes last and must fully replace the 20-digit text before it.
        for (uint64_t v : {big, UINT64_MAX, uint64_t{0}}) {
            c.set(v);
            EXPECT_EQ(readSaveFile()[c.key], Value(std::to_string(v))) << c.key;
            EXPECT_EQ(c.get(), v) << c.key;
        }
    }
}

TEST_F(FileControllerTest, PartyStatsKeepTheirTextForms) {
    FileController::createStageFile();
    // This is 8589934597, whose low 32 bits are 5. A stat kept in 32 bits therefore reads back as
    // 5, while a 64-bit one keeps the whole number.
    const uint64_t wide = (1ull << 33) + 5;
    // The list order is level, attack, defence, speed, luck, HP, maximum HP, skill, experience. It
    // differs from the order in which the creation test checks the keys, so go by position here.
    FileController::writeRPGParams(2, {wide, 40, 41, 42, 43, wide + 1, wide + 2, 17, wide + 3});
    const engine::ValueMap file = readSaveFile();
    // The 32-bit stats keep only their low word; HP, maximum HP and experience keep all 64 bits.
    EXPECT_EQ(file[indexed("rpg_level", 2)], Value("5"));
    EXPECT_EQ(file[indexed("rpg_atk", 2)], Value("40"));
    EXPECT_EQ(file[indexed("rpg_skill", 2)], Value("17"));
    EXPECT_EQ(file[indexed("rpg_hp", 2)], Value(std::to_string(wide + 1)));
    EXPECT_EQ(file[indexed("rpg_maxhp", 2)], Value(std::to_string(wide + 2)));
    EXPECT_EQ(file[indexed("rpg_exp", 2)], Value(std::to_string(wide + 3)));
    EXPECT_EQ(FileController::getRPGParams(2),
              (std::vector<uint64_t>{5, 40, 41, 42, 43, wide + 1, wide + 2, 17, wide + 3}));
    // Other members are untouched; a short list writes only what it holds.
    EXPECT_EQ(FileController::getRPGParams(0), (std::vector<uint64_t>{1, 15, 9, 7, 3, 120, 120, 0, 0}));
    // Two entries reach just level and attack; the seven stats after them must keep their created
    // values.
    FileController::writeRPGParams(0, {2, 16});
    EXPECT_EQ(FileController::getRPGParams(0), (std::vector<uint64_t>{2, 16, 9, 7, 3, 120, 120, 0, 0}));
    FileController::setRPGParam(0, FileController::RPGHp, 77);
    EXPECT_EQ(FileController::getRPGParam(0, FileController::RPGHp), 77u);
    // An index that names no stat reads as 0 instead of failing.
    EXPECT_EQ(FileController::getRPGParam(0, FileController::RPGStatCount), 0u);
}

TEST_F(FileControllerTest, ListWritesChangeOnlyTheIndicesGiven) {
    FileController::createStageFile();
    // Five entries for 21 keys: indices 5 to 20 are not given and must stay as they were.
    FileController::setCompCatList({1, 1, 0, 1, 1});
    std::vector<int> cats(21, 0);
    cats[0] = cats[1] = cats[3] = cats[4] = 1;
    EXPECT_EQ(FileController::getCompCatList(), cats);
    // A given zero is a real write. It clears index 0, while the ones at 1, 3 and 4 survive
    // because the list ends before them.
    FileController::setCompCatList({0});
    cats[0] = 0;
    EXPECT_EQ(FileController::getCompCatList(), cats);

    FileController::setRPGItemList({3, 0, 9});
    std::vector<int> items(101, 0);
    items[0] = 3;
    items[2] = 9;
    EXPECT_EQ(FileController::getRPGItemList(), items);

    // A level n marks every stage from 0 to n. Level 3 writes 000 to 003, -1 writes none, and
    // 100000 stops at the last stage, 100.
    const struct {
        int n;
        int lastWritten;
    } stages[] = {{0, 0}, {3, 3}, {-1, -1}, {100000, 100}};
    for (const auto& s : stages) {
        // Creating over the existing file puts all stages back to integer 0. Without it the -1
        // case would still see the four stages written by the level 3 case.
        FileController::createStageFile();
        FileController::setRPGStageLevel(s.n, 1);
        const engine::ValueMap file = readSaveFile();
        for (int i = 0; i <= 100; ++i)
            EXPECT_EQ(file[indexed("rpg_stage", i)], i <= s.lastWritten ? Value("1") : Value(0))
                << s.n << " " << i;
        EXPECT_EQ(FileController::getRPGStageList()[0], s.lastWritten >= 0 ? 1 : 0);
        // The count stays at 512 even for level 100000, so no stage key beyond 100 was added.
        EXPECT_EQ(file.size(), 512u);
    }
}

TEST_F(FileControllerTest, SingleKeySettersAndAffection) {
    FileController::createStageFile();
    FileController::setShop(2, 1);
    FileController::setWant(20, 1);
    FileController::setWord(70, 1);
    // 12.5 has an exact binary form, so the read below can be compared for equality without a
    // tolerance.
    FileController::setExp(3, 12.5);
    EXPECT_EQ(FileController::getShop(2), 1);
    EXPECT_EQ(FileController::getWant(20), 1);
    EXPECT_EQ(FileController::getWord(70), 1);
    EXPECT_EQ(FileController::getExp(3), 12.5);
    EXPECT_EQ(readSaveFile()[indexed("exp", 3)].getType(), Type::DOUBLE);
    EXPECT_EQ(FileController::getCompShopList()[2], 1);
    EXPECT_EQ(FileController::getCompWordList()[70], 1);
    FileController::setRPGStage(5, 1);
    FileController::setRPGItem(7, 4);
    EXPECT_EQ(FileController::getRPGStage(5), 1);
    EXPECT_EQ(FileController::getRPGItem(7), 4);
    EXPECT_EQ(FileController::getRPGMonster(7), 0);
}

TEST_F(FileControllerTest, MissingFileReadsZeroAndASetterWritesOnlyItsKeys) {
    EXPECT_EQ(FileController::getNumOfCoins(), 0u);
    EXPECT_EQ(FileController::getShop(0), 0);
    EXPECT_EQ(FileController::getExp(0), 0.0);
    EXPECT_EQ(FileController::getCompWordList(), std::vector<int>(71, 0));
    EXPECT_EQ(FileController::getRPGParams(0), std::vector<uint64_t>(9, 0));
    EXPECT_FALSE(FileController::isFileExist());

    // Reads never insert, so the rewrite holds just what was written.
    FileController::setShop(1, 1);
    EXPECT_EQ(readSaveFile(), (engine::ValueMap{{"shop001", Value(1)}}));
    // The result is dropped on purpose: if this read inserted the cat keys, the next rewrite would
    // save them and the comparison below would fail.
    FileController::getCompCatList();
    FileController::setNumOfCoins(9);
    EXPECT_EQ(readSaveFile(), (engine::ValueMap{{"shop001", Value(1)}, {"NumOfCoins", Value("9")}}));

    // A negative stage level writes no key but still rewrites the file.
    std::remove(savePath().c_str());
    FileController::setRPGStageLevel(-1, 1);
    EXPECT_TRUE(FileController::isFileExist());
    EXPECT_TRUE(readSaveFile().empty());
}

TEST_F(FileControllerTest, UnreadableFileIsKeptAsideBeforeTheNextRewrite) {
    // The text stops in the middle of a tag, so it cannot be parsed even though it names a real
    // key.
    const std::string garbage = "<?xml version=\"1.0\"?><plist><dict><key>NumOfCoins</key><str";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(garbage, savePath()));
    EXPECT_EQ(FileController::getNumOfCoins(), 0u);
    EXPECT_EQ(fileText(savePath()), garbage) << "a read changes nothing";

    // The first write after a failed parse has to save the old bytes under the .bad name before it
    // replaces them. The new file starts from an empty map, so it holds this one key.
    FileController::setShop(0, 1);
    EXPECT_EQ(fileText(savePath() + ".bad"), garbage);
    EXPECT_EQ(readSaveFile(), (engine::ValueMap{{"shop000", Value(1)}}));

    // The new file parses, so later rewrites leave the kept copy alone.
    FileController::setShop(1, 1);
    EXPECT_EQ(fileText(savePath() + ".bad"), garbage);
    EXPECT_EQ(FileController::getShop(1), 1);
}

// Sets a value in each list first, so that a cleared key can be told from one that was zero all
// along. Cat, word and coin values must survive the reset.
TEST_F(FileControllerTest, NewGameClearsTheMainStoryListsOnly) {
    FileController::createStageFile();
    FileController::setShop(1, 1);
    FileController::setWant(1, 1);
    FileController::setExp(1, 40.0);
    FileController::setLove(1, 1);
    FileController::setCat(1, 1);
    FileController::setWord(1, 1);
    FileController::setPreviousTime(12345);
    FileController::setNumOfCoins(777);
    FileController::setNewGame();
    // The second call finds the lists already cleared; it shows that the game counter adds up,
    // from 0 to 2, rather than being set to 1.
    FileController::setNewGame();
    EXPECT_EQ(FileController::getShop(1), 0);
    EXPECT_EQ(FileController::getWant(1), 0);
    EXPECT_EQ(FileController::getExp(1), 0.0);
    EXPECT_EQ(FileController::getLove(1), 0);
    EXPECT_EQ(FileController::getPreviousTime(), 0u);
    EXPECT_EQ(FileController::getNumOfNewGame(), 2);
    EXPECT_EQ(FileController::getCat(1), 1);
    EXPECT_EQ(FileController::getWord(1), 1);
    EXPECT_EQ(FileController::getNumOfCoins(), 777u);
}

} // namespace
