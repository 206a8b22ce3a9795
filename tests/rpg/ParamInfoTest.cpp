/*
 * Checks how a ParamInfo record is filled from a member's save and data file, from one level's
 * table row or from a monster entry, and how it is compared, levelled up and saved again. The
 * helpers write small files whose values carry their index, so an expected number shows which
 * level or entry it came from. Tests with random bonuses first preview the draws with freshDraws()
 * and then load the record, which must make the same draws in the same order.
 */
#include "GameFixture.h"

#include "core/FileController.h"
#include "core/Util.h"
#include "rpg/ParamInfo.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr uint64_t kBig = 5000000000ull; // past 32 bits

// Values of the data files as text ("hp" and the like) or as integers; both read the same.
engine::Value number(uint64_t v, bool asText) {
    return asText ? engine::Value(std::to_string(v)) : engine::Value(static_cast<long long>(v));
}

class ParamInfoTest : public GameFixture {
protected:
    // Member 0's file: five levels whose thresholds are 100, 300, 600, 1000 and kBig.
    void writeMemberFile(bool asText, int bound = 0) {
        const uint64_t thresholds[] = {100, 300, 600, 1000, kBig};
        engine::ValueMap file{{"maxCount", 5}};
        // Index k holds the row of level k + 1, so level 3 reads k = 2: attack 12, defence 22,
        // speed 32, luck 42 and 300 hit points.
        for (int k = 0; k < 5; ++k) {
            const std::string i = index(k);
            file["atk" + i] = 10 + k;
            file["def" + i] = 20 + k;
            file["spd" + i] = 30 + k;
            file["luck" + i] = 40 + k;
            // Upper bound of the random bonus on each stat of a level-up; 0 leaves the table
            // values as they are.
            file["offset" + i] = bound;
            file["hp" + i] = number(k == 4 ? kBig : 100u * (k + 1), asText);
            file["nxt_exp" + i] = number(thresholds[k], asText);
        }
        writePackageFile("charactor_param000.plist", file);
    }

    // Stage-1 monsters 7, 8 and 7 again (entries 0-2), and monster 9 on stage 3 (entry 3).
    void writeMonsterFile(int bound) {
        const int ids[] = {7, 8, 7, 9};
        engine::ValueMap file{{"maxCount", 4}};
        for (int n = 0; n < 4; ++n) {
            const std::string i = index(n);
            file["monster" + i] = ids[n];
            file["stage" + i] = n == 3 ? 2 : 0;
            // Adding n to each stat tells entries 0 and 2 apart, although both carry id 7.
            file["atk" + i] = 100 + n;
            file["def" + i] = 200 + n;
            file["spd" + i] = 300 + n;
            file["luck" + i] = 400 + n;
            file["hp" + i] = std::to_string(kBig + static_cast<uint64_t>(n));
            file["exp" + i] = std::to_string(kBig * 2 + static_cast<uint64_t>(n));
            file["gold" + i] = 50 + n;
            file["offset" + i] = bound;
        }
        writePackageFile("monster_param.plist", file);
    }

    static void save(int member, uint64_t level, uint64_t hp, uint64_t sp, uint64_t exp) {
        // The list's order is the save's: level, attack, defence, speed, luck, HP, maximum HP, SP,
        // experience. The four stats and the maximum of 500 are the same in each save made here.
        FileController::writeRPGParams(member, {level, 11, 12, 13, 14, hp, 500, sp, exp});
    }

    // The next `count` draws of 0..bound that a freshly seeded generator gives; the generator
    // is left fresh again, so the code under test makes the same draws.
    static std::vector<uint32_t> freshDraws(int count, int bound) {
        // Drops the state left by earlier draws; without it the preview would not start at the
        // seed. `bound` must equal the file's offset, and nothing else may draw between this call
        // and the load under test.
        Util::end();
        std::vector<uint32_t> draws;
        for (int i = 0; i < count; ++i) {
            draws.push_back(static_cast<uint32_t>(Util::sharedUtil()->getRandInt(0, bound)));
        }
        Util::end();
        return draws;
    }

    static std::string index(int i) {
        char text[16];
        // Keys end in three digits with leading zeros: 2 gives "002", as in "atk002".
        std::snprintf(text, sizeof text, "%03d", i);
        return text;
    }
};

// The next threshold is the one of the saved level: level 2 of {100, 300, ...} gives 300. At the
// top or past it the last threshold applies and also caps the experience, so kBig + 7 loads as
// kBig. A level of 0 stays 0 but uses the first threshold, 100.
TEST_F(ParamInfoTest, AMemberLoadsItsSaveAndTheThresholdOfItsLevel) {
    const struct {
        const char* situation;
        uint64_t level, hp, exp;
        uint64_t nextExp, loadedExp;
        bool dead, top;
    } cases[] = {
        {"level 2", 2, 80, 150, 300, 150, false, false},
        {"dead on load", 2, 0, 150, 300, 150, true, false},
        {"at the top, experience lowered", 5, 80, kBig + 7, kBig, kBig, false, true},
        {"past the top, level kept", 9, 80, kBig + 7, kBig, kBig, false, true},
        {"level missing from the save", 0, 80, 40, 100, 40, false, false},
    };
    for (bool asText : {false, true}) {
        writeMemberFile(asText);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.situation) + (asText ? ", texts" : ", integers"));
            save(0, c.level, c.hp, 60, c.exp);
            // A new record for each case, because loading appends thresholds and a reused one
            // would fail the table comparison below.
            ParamInfo r;
            r.initCharaParams(0);
            EXPECT_EQ(r.getUnique(), 0);
            EXPECT_EQ(r.getLevel(), c.level);
            EXPECT_EQ(r.getAttack(), 11u);
            EXPECT_EQ(r.getLuck(), 14u);
            EXPECT_EQ(r.getHP(), c.hp);
            EXPECT_EQ(r.getMaxHP(), 500u);
            EXPECT_EQ(r.getMP(), 60u);
            // The maximum MP is in neither the save nor the data file; the record itself supplies
            // 100.
            EXPECT_EQ(r.getMaxMP(), 100u);
            EXPECT_EQ(r.getNextExp(), c.nextExp);
            EXPECT_EQ(r.getExp(), c.loadedExp);
            EXPECT_EQ(r.getDead(), c.dead);
            EXPECT_EQ(r.isMaxLevel(), c.top);
            EXPECT_EQ(r.getMaxLevel(), 5u);
            EXPECT_EQ(r.getNextExpTable(), (std::vector<uint64_t>{100, 300, 600, 1000, kBig}));
        }
    }
}

// Without levels the next threshold is 0 and the record counts as being at the top, yet the
// experience must not be capped to that 0: the saved 777 stays.
TEST_F(ParamInfoTest, AMemberWithoutLevelsInItsFileKeepsItsExperience) {
    writePackageFile("charactor_param000.plist", {});
    save(0, 3, 80, 0, 777);
    ParamInfo r;
    r.initCharaParams(0);
    EXPECT_EQ(r.getNextExp(), 0u);
    EXPECT_TRUE(r.getNextExpTable().empty());
    EXPECT_EQ(r.getExp(), 777u);
    EXPECT_TRUE(r.isMaxLevel());
}

TEST_F(ParamInfoTest, LoadingAppendsTheThresholdsSoAFreshRecordLoadsOnce) {
    writeMemberFile(true);
    ParamInfo r;
    r.initCharaParams(0);
    r.initCharaParams(0);
    // Two loads of five thresholds each leave ten. A record that is to be loaded again therefore
    // needs initialize() in between, which empties the table.
    EXPECT_EQ(r.getNextExpTable().size(), 10u);
    r.initialize();
    EXPECT_TRUE(r.getNextExpTable().empty());
    EXPECT_EQ(r.getMaxMP(), 100u);
}

// The order of the draws is part of the behaviour: swapping two of them changes the stats a seed
// produces. With draws 5, 900, 41, 7, 300, level 3 gets attack 12 + 5 = 17, defence 22 + 900 = 922
// and 300 + 300 = 600 maximum HP.
TEST_F(ParamInfoTest, ALevelUpDrawsAttackDefenceSpeedLuckThenMaxHP) {
    writeMemberFile(true, 1000);
    const std::vector<uint32_t> d = freshDraws(5, 1000);
    ASSERT_EQ(std::set<uint32_t>(d.begin(), d.end()).size(), 5u) << "distinct draws show their order";
    ParamInfo r;
    r.initLevelUpParams(0, 3);
    EXPECT_EQ(r.getLevel(), 3u);
    EXPECT_EQ(r.getAttack(), 12 + d[0]);
    EXPECT_EQ(r.getDefence(), 22 + d[1]);
    EXPECT_EQ(r.getSpeed(), 32 + d[2]);
    EXPECT_EQ(r.getLuck(), 42 + d[3]);
    EXPECT_EQ(r.getMaxHP(), 300 + d[4]);
    EXPECT_EQ(r.getHP(), r.getMaxHP()) << "a level-up heals fully";

    // Replaces the first file, now with integers and no bonus: level 5 is row 4, so attack is 10 +
    // 4 = 14.
    writeMemberFile(false, 0);
    ParamInfo plain;
    plain.initLevelUpParams(0, 5);
    EXPECT_EQ(plain.getAttack(), 14u) << "bound 0 gives the plain table values";
    EXPECT_EQ(plain.getMaxHP(), kBig);
}

// Hit points are drawn first here, while a level-up draws them last. An id that is not in the file
// falls back to entry 0, so 42 gets the stats of monster 7.
TEST_F(ParamInfoTest, AMonsterDrawsHPAttackDefenceSpeedLuckAndTakesItsFirstEntry) {
    writeMonsterFile(1000);
    const struct {
        int id;
        int entry;
    } cases[] = {
        {7, 0}, // the id stands in entries 0 and 2: the first one's stats
        {8, 1},
        {9, 3},
        {42, 0}, // not in the file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("monster " + std::to_string(c.id));
        const std::vector<uint32_t> d = freshDraws(5, 1000);
        ASSERT_EQ(std::set<uint32_t>(d.begin(), d.end()).size(), 5u);
        ParamInfo r;
        r.initEnemyParams(c.id);
        const uint32_t n = static_cast<uint32_t>(c.entry);
        // The unique number of a monster record is its entry in the file, not its id: id 9 gives
        // 3.
        EXPECT_EQ(r.getUnique(), c.entry);
        EXPECT_EQ(r.getHP(), kBig + n + d[0]);
        EXPECT_EQ(r.getMaxHP(), r.getHP());
        EXPECT_EQ(r.getAttack(), 100 + n + d[1]);
        EXPECT_EQ(r.getDefence(), 200 + n + d[2]);
        EXPECT_EQ(r.getSpeed(), 300 + n + d[3]);
        EXPECT_EQ(r.getLuck(), 400 + n + d[4]);
        // Experience and gold take no random bonus; they are the entry's plain values.
        EXPECT_EQ(r.getExp(), kBig * 2 + n);
        EXPECT_EQ(r.getGold(), 50 + n);
        EXPECT_EQ(r.getLevel(), 0u);
        EXPECT_EQ(r.getMP(), 0u);
    }
}

TEST_F(ParamInfoTest, GainsAreWhatRoseAndNeverWrap) {
    ParamInfo before;
    before.setMaxHP(100);
    before.setAttack(10);
    before.setDefence(20);
    before.setSpeed(30);
    before.setLuck(40);
    ParamInfo after = before;
    ParamInfo gains;
    gains.diff(before, after);
    // The braces widen the smaller stats to 64 bits, since the elements of the list must share one
    // type.
    for (uint64_t v : {gains.getMaxHP(), gains.getHP(), uint64_t{gains.getAttack()}, uint64_t{gains.getDefence()},
                       uint64_t{gains.getSpeed()}, uint64_t{gains.getLuck()}}) {
        EXPECT_EQ(v, 0u) << "equal records";
    }

    after.setMaxHP(130);
    after.setAttack(9); // lower: 0, not a wrap-around
    after.setDefence(25);
    after.setSpeed(30);
    after.setLuck(41);
    gains.setLevel(4);
    gains.diff(before, after);
    EXPECT_EQ(gains.getMaxHP(), 30u);
    // The gain in current HP follows the gain in the maximum, 130 - 100 = 30, though neither
    // record had its current HP set.
    EXPECT_EQ(gains.getHP(), 30u);
    EXPECT_EQ(gains.getAttack(), 0u);
    EXPECT_EQ(gains.getDefence(), 5u);
    EXPECT_EQ(gains.getSpeed(), 0u);
    EXPECT_EQ(gains.getLuck(), 1u);
    EXPECT_EQ(gains.getLevel(), 0u) << "the rest is cleared";

    ParamInfo self = after;
    // Target and second argument are the same object, so diff() has to read the values before it
    // clears the record; clearing first would lose the 130 and give 0.
    self.diff(before, self);
    EXPECT_EQ(self.getMaxHP(), 30u) << "the record may be its own argument";
}

// levelUp() takes over the stats and full hit points, 35 of 500 becoming 300 of 300, but not the
// level: `u` is at 3 while `r` stays at 2 with its threshold of 300. Raising the level is a
// separate step for the caller.
TEST_F(ParamInfoTest, ALevelUpKeepsSPLevelAndExperience) {
    writeMemberFile(true);
    save(0, 2, 35, 70, 400);
    ParamInfo r;
    r.initCharaParams(0);
    ParamInfo u;
    u.initLevelUpParams(0, 3);
    r.levelUp(u);
    EXPECT_EQ(r.getHP(), 300u);
    EXPECT_EQ(r.getMaxHP(), 300u);
    EXPECT_EQ(r.getAttack(), 12u);
    EXPECT_EQ(r.getLuck(), 42u);
    EXPECT_EQ(r.getMP(), 70u);
    EXPECT_EQ(r.getLevel(), 2u);
    EXPECT_EQ(r.getExp(), 400u);
    EXPECT_EQ(r.getNextExp(), 300u);
}

TEST_F(ParamInfoTest, ARecordGoesBackToTheSaveWith64BitHPAndExperience) {
    writeMemberFile(true);
    ParamInfo r;
    r.setUnique(2);
    r.setLevel(4);
    r.setAttack(41);
    r.setDefence(42);
    r.setSpeed(43);
    r.setLuck(44);
    r.setHP(kBig + 1);
    r.setMaxHP(kBig + 2);
    r.setMP(55);
    r.setExp(kBig * 3);
    r.writeCharaParams();
    EXPECT_EQ(FileController::getRPGParams(2),
              (std::vector<uint64_t>{4, 41, 42, 43, 44, kBig + 1, kBig + 2, 55, kBig * 3}));

    // Nine levels without thresholds: level 4 is below the top, so the experience loads as saved,
    // without the cap.
    writePackageFile("charactor_param002.plist", {{"maxCount", 9}});
    ParamInfo loaded;
    loaded.initCharaParams(2);
    EXPECT_EQ(loaded.getHP(), kBig + 1);
    EXPECT_EQ(loaded.getMaxHP(), kBig + 2);
    EXPECT_EQ(loaded.getExp(), kBig * 3);
    EXPECT_EQ(loaded.getUnique(), 2);
    EXPECT_FALSE(loaded.isDead());
}

} // namespace
