/*
 * Builds stat records from the save file and from rows of the data files, and writes a member's
 * record back. Rows count from 0, so level n of a member is row n - 1, while a monster's row is
 * searched for by its id. Random bonuses are drawn only for level-up targets and monsters; a
 * member loaded from the save file gets the numbers as they stand there. levelUp() and diff() work
 * on records alone and touch no file.
 */
#include "rpg/ParamInfo.h"

#include "core/FileController.h"
#include "core/Util.h"
#include "rpg/RPGData.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kMonsterFile = "monster_param.plist";

// Member 1 gives "charactor_param001.plist".
std::string memberFile(int chara) {
    return RPGData::key("charactor_param", chara) + ".plist";
}

// A random bonus of 0..bound, both ends included; a bound below 0 reads as 0, and the draw is
// taken all the same so that the draws keep their order.
uint32_t bonus(int bound) {
    return static_cast<uint32_t>(Util::sharedUtil()->getRandInt(0, std::max(0, bound)));
}

} // namespace

void ParamInfo::initialize() {
    *this = ParamInfo();
}

void ParamInfo::initCharaParams(int chara) {
    unique = chara;
    const std::vector<uint64_t> saved = FileController::getRPGParams(chara);
    // A stat past the end of the saved list reads as 0, so an empty list gives level 0, HP 0 and a
    // set dead flag instead of a read out of bounds.
    auto value = [&saved](FileController::RPGStat stat) {
        return static_cast<size_t>(stat) < saved.size() ? saved[stat] : 0;
    };
    level = static_cast<uint32_t>(value(FileController::RPGLevel));
    attack = static_cast<uint32_t>(value(FileController::RPGAtk));
    defence = static_cast<uint32_t>(value(FileController::RPGDef));
    speed = static_cast<uint32_t>(value(FileController::RPGSpd));
    luck = static_cast<uint32_t>(value(FileController::RPGLuck));
    hp = value(FileController::RPGHp);
    dead = hp == 0;
    maxHP = value(FileController::RPGMaxHp);
    mp = static_cast<uint32_t>(value(FileController::RPGSkill));

    const engine::ValueMap data = RPGData::read(memberFile(chara));
    maxLevel = static_cast<uint32_t>(RPGData::count(data));
    std::vector<uint64_t> thresholds;
    for (uint32_t k = 0; k < maxLevel; ++k) {
        thresholds.push_back(RPGData::number(data, RPGData::key("nxt_exp", static_cast<int>(k))));
    }
    // The row of the saved level: the top row at or above the top, the first row for a level
    // below 1 (a save that lacks it).
    const bool atTop = level >= maxLevel;
    // The lower bound is applied before the 1 is taken off, because the subtraction is unsigned
    // and 0 - 1 would wrap. With 50 levels, level 0 or 1 gives row 0, level 7 row 6, and level 50
    // or 60 row 49.
    const uint32_t row = std::max<uint32_t>(1, atTop ? maxLevel : level) - 1;
    nextExp = row < thresholds.size() ? thresholds[row] : 0;
    nextExpTable.insert(nextExpTable.end(), thresholds.begin(), thresholds.end());

    exp = value(FileController::RPGExp);
    // Without a table there is no top threshold to hold the experience to.
    if (atTop && !thresholds.empty()) {
        // At the top, nextExp is the last threshold: with 9000 there, a saved 9500 loads as 9000.
        exp = std::min(exp, nextExp);
    }
}

void ParamInfo::initLevelUpParams(int chara, int newLevel) {
    unique = chara;
    level = static_cast<uint32_t>(newLevel);
    // Level 5 reads row 4; level 1 and anything below it read row 0.
    const int k = std::max(0, newLevel - 1);
    const engine::ValueMap data = RPGData::read(memberFile(chara));
    // One bound per row serves five separate draws: a bound of 3 adds 0 to 3 to each stat on its
    // own. Swapping the lines below would hand the draws to other stats.
    const int bound = RPGData::integer(data, RPGData::key("offset", k));
    attack = RPGData::stat(data, RPGData::key("atk", k)) + bonus(bound);
    defence = RPGData::stat(data, RPGData::key("def", k)) + bonus(bound);
    speed = RPGData::stat(data, RPGData::key("spd", k)) + bonus(bound);
    luck = RPGData::stat(data, RPGData::key("luck", k)) + bonus(bound);
    maxHP = RPGData::number(data, RPGData::key("hp", k)) + bonus(bound);
    hp = maxHP;
}

void ParamInfo::initEnemyParams(int monsterId) {
    const engine::ValueMap data = RPGData::read(kMonsterFile);
    const int entries = RPGData::count(data);
    int n = 0;
    for (int i = 0; i < entries; ++i) {
        if (RPGData::integer(data, RPGData::key("monster", i)) == monsterId) {
            n = i;
            break;
        }
    }
    // For a monster this is the row, not the id: an id found at row 3 leaves unique at 3.
    unique = n;
    attack = RPGData::stat(data, RPGData::key("atk", n));
    defence = RPGData::stat(data, RPGData::key("def", n));
    speed = RPGData::stat(data, RPGData::key("spd", n));
    luck = RPGData::stat(data, RPGData::key("luck", n));
    hp = RPGData::number(data, RPGData::key("hp", n));
    exp = RPGData::number(data, RPGData::key("exp", n));
    gold = RPGData::number(data, RPGData::key("gold", n));
    const int bound = RPGData::integer(data, RPGData::key("offset", n));
    hp += bonus(bound);
    // Copied after the bonus is added, so the monster starts at full health.
    maxHP = hp;
    attack += bonus(bound);
    defence += bonus(bound);
    speed += bonus(bound);
    luck += bonus(bound);
}

void ParamInfo::writeCharaParams() const {
    // The numbers go by position. Gold, the level limit and the dead flag are not among them; the
    // flag is worked out again from HP on load.
    FileController::writeRPGParams(unique, {level, attack, defence, speed, luck, hp, maxHP, mp, exp});
}

// Values are replaced, not added, so `from` must hold full stats and not the gains of diff(). The
// dead flag stays as it was until isDead() or setDead().
void ParamInfo::levelUp(const ParamInfo& from) {
    hp = from.hp;
    maxHP = from.maxHP;
    attack = from.attack;
    defence = from.defence;
    speed = from.speed;
    luck = from.luck;
}

void ParamInfo::diff(const ParamInfo& before, const ParamInfo& after) {
    // The numbers are unsigned, so a drop has to be caught before subtracting: 12 to 15 gives 3,
    // 15 to 12 gives 0 and not a huge wrapped value.
    auto gain = [](auto from, auto to) { return to > from ? to - from : decltype(to - from){0}; };
    // Built apart, so that either argument may be this record.
    ParamInfo gains;
    gains.maxHP = gain(before.maxHP, after.maxHP);
    // HP shows the gain of the maximum, whatever the current HP of the two records.
    gains.hp = gains.maxHP;
    gains.attack = gain(before.attack, after.attack);
    gains.defence = gain(before.defence, after.defence);
    gains.speed = gain(before.speed, after.speed);
    gains.luck = gain(before.luck, after.luck);
    *this = std::move(gains);
}

bool ParamInfo::isDead() {
    // setHP() leaves the flag alone, so getDead() may lag behind until this runs.
    dead = hp == 0;
    return dead;
}
