#pragma once
// The stat record of one party member (Zud, Darur, Vod) or of one monster. It is small and
// travels by value: every owner keeps its own copy.
//
// A member is loaded from the save file and its "charactor_param%03d.plist", a monster from
// "monster_param.plist"; a member goes back to the save file with writeCharaParams(). Numbers
// that may pass 32 bits (HP, experience, gold) read the same from the data files whether they
// are stored as integers or as decimal texts.

#include <cstdint>
#include <vector>

class ParamInfo {
public:
    // Every member's SP ceiling.
    static constexpr uint32_t kMaxMP = 100;

    // As initialize() leaves it.
    ParamInfo() = default;

    // Every number 0, MaxMP 100, both flags cleared, the next-exp table emptied.
    void initialize();

    // Member `chara` (0 Zud, 1 Darur, 2 Vod) as saved. The next-exp table is appended to, so
    // this runs once per fresh record.
    void initCharaParams(int chara);
    // The monster of id `monsterId` (the first entry of the monster file that has it; entry 0
    // when none does), with its random bonuses.
    void initEnemyParams(int monsterId);
    // A member's stats for `level` with random bonuses, healed to the new maximum: the target
    // of a level-up.
    void initLevelUpParams(int chara, int level);
    // Level, attack, defence, speed, luck, HP, max HP, SP and experience of member Unique to
    // the save file, in one rewrite.
    void writeCharaParams() const;

    // Takes HP, MaxHP, Attack, Defence, Speed and Luck from `from`; SP, Level, Exp and the rest
    // stay.
    void levelUp(const ParamInfo& from);
    // This record becomes the gains from `before` to `after` (0 where `after` is not higher).
    void diff(const ParamInfo& before, const ParamInfo& after);

    bool isMaxLevel() const { return level >= maxLevel; }
    // The dead flag := (HP == 0), returned.
    bool isDead();

    int getUnique() const { return unique; }
    void setUnique(int v) { unique = v; }
    uint32_t getLevel() const { return level; }
    void setLevel(uint32_t v) { level = v; }
    uint32_t getAttack() const { return attack; }
    void setAttack(uint32_t v) { attack = v; }
    uint32_t getDefence() const { return defence; }
    void setDefence(uint32_t v) { defence = v; }
    uint32_t getSpeed() const { return speed; }
    void setSpeed(uint32_t v) { speed = v; }
    uint32_t getLuck() const { return luck; }
    void setLuck(uint32_t v) { luck = v; }
    uint64_t getMaxHP() const { return maxHP; }
    void setMaxHP(uint64_t v) { maxHP = v; }
    uint32_t getMaxMP() const { return maxMP; }
    void setMaxMP(uint32_t v) { maxMP = v; }
    uint64_t getHP() const { return hp; }
    void setHP(uint64_t v) { hp = v; }
    uint32_t getMP() const { return mp; }
    void setMP(uint32_t v) { mp = v; }
    uint64_t getExp() const { return exp; }
    void setExp(uint64_t v) { exp = v; }
    uint64_t getGold() const { return gold; }
    void setGold(uint64_t v) { gold = v; }
    uint64_t getNextExp() const { return nextExp; }
    void setNextExp(uint64_t v) { nextExp = v; }

    // Threshold i is the total experience needed for level i + 2.
    const std::vector<uint64_t>& getNextExpTable() const { return nextExpTable; }
    uint32_t getMaxLevel() const { return maxLevel; }
    // The dead flag as last set (on load, by isDead() or by setDead()).
    bool getDead() const { return dead; }
    void setDead(bool v) { dead = v; }
    // Set on the working copy of a victory's computation only; never saved.
    bool isLevelUp() const { return levelledUp; }
    void setLevelUp(bool v) { levelledUp = v; }

private:
    int32_t unique = 0;
    uint32_t level = 0;
    uint32_t attack = 0;
    uint32_t defence = 0;
    uint32_t speed = 0;
    uint32_t luck = 0;
    uint64_t maxHP = 0;
    uint32_t maxMP = kMaxMP;
    uint64_t hp = 0;
    uint32_t mp = 0;
    uint64_t exp = 0;
    uint64_t gold = 0;
    uint64_t nextExp = 0;
    std::vector<uint64_t> nextExpTable;
    bool dead = false;
    bool levelledUp = false;
    uint32_t maxLevel = 0;
};
