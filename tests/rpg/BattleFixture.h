#pragma once
// The battle scene under test: the party's and the monsters' files written as a test needs them,
// every frame the battle and its actors name registered by size, and the battle run as a spy
// that hears, with their times, the calls its actors, cut-ins and the core make on it before
// it acts on them.
//
//   saveParty({withSpeed(5), withSpeed(9)});
//   writeMonsters({Monster()});
//   SpyBattle* battle = runBattle();
//   advance(1.7);
//   battle->attackTapped(nullptr);
//   const double done = runUntilHeard(battle, "attackDone(true, 0)");

#include "ActorFixture.h"

#include "rpg/BattleLayer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BattlePlayerController;
class NumberLabel;

namespace battletest {

using rpgwidget::Calls;
using rpgwidget::Heard;

class SpyBattle : public BattleLayer {
public:
    CREATE_FUNC(SpyBattle);

    void menuShownAnimation(int member) override;
    void cutinTapped(int member) override;
    void cureAnimationDone(int member) override;
    void attackDone(bool flag, int member) override;
    void monsterDamgeAnimationDone(bool normal) override;
    void ougiAttackDone(bool flag, int member) override;
    void monsterDead(int index) override;
    void cutinDone(bool flag, int member) override;

    // The calls alone, in order.
    Calls calls() const;
    // The time of the nth (from 0) such call; -1 when it has not come.
    double timeOf(const std::string& call, int nth = 0) const;
    std::vector<Heard> heard;

private:
    void hear(const std::string& call);
};

// A member as saved.
struct Member {
    uint32_t level = 1;
    uint32_t attack = 10;
    uint32_t defence = 10;
    uint32_t speed = 10;
    uint32_t luck = 10;
    uint64_t hp = 100;
    uint64_t maxHp = 100;
    uint32_t sp = 0;
    uint64_t exp = 0;
};

// A monster entry of "monster_param.plist" (no random bonus).
struct Monster {
    int stage = 0;
    int id = 0;
    std::string back = "back510";
    int kind = 5;
    int appear = 10;
    uint32_t attack = 10;
    uint32_t defence = 8;
    uint32_t luck = 0;
    uint64_t hp = 1000;
    uint64_t exp = 10;
    uint64_t gold = 20;
};

class BattleFixture : public rpgwidget::ActorFixture {
protected:
    // Level thresholds of every member: level 2 at 30, 3 at 90, 4 at 200, 5 (the top) at 400.
    static constexpr int kLevels = 5;
    // Points of the screen.
    static constexpr float kAttackX = 250.0f;
    static constexpr float kCommandY = 190.0f;

    void SetUp() override;

    // Members 0, 1, ... as saved; the party size becomes their number.
    static void saveParty(const std::vector<Member>& party);
    static void saveMember(int member, const Member& m);
    void writeMonsters(const std::vector<Monster>& monsters);
    // The item counts held, by item index (the items: 0 an HP herb of 30, 1 SP water of 20, 2 a
    // charm of type 2).
    static void holdItems(const std::vector<int>& counts);

    // The battle as the map opens it, entered; its opening runs from now.
    SpyBattle* runBattle();
    // Up to the end of the player-turn label: the commands are there.
    void openCommands() { advance(BattleLayer::kLabelSlide * 2 + BattleLayer::kLabelHold + 0.02); }
    // Frames until `done` holds, at most `limit` seconds; the time it came, -1 when it did not.
    double runUntil(const std::function<bool()>& done, double limit = 20.0);
    double runUntilHeard(const SpyBattle* battle, const std::string& call, int nth = 0, double limit = 20.0);

    static BattlePlayerController* member(const BattleLayer* battle, int index);
    // The save file's values of a member, in the order of FileController::RPGStat.
    static std::vector<uint64_t> saved(int member);
    static bool shown(const engine::Node* node);
    // What a number label shows ("" for none).
    static std::string textOf(const NumberLabel* label);
    static bool showsFrame(const engine::Node* node, const std::string& frame);
};

} // namespace battletest
