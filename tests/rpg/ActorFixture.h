#pragma once
// The battle's actors under test: a running scene whose main layer, under the battle's tag 33,
// is a fake battle that records what the actors ask of it and when; the frames of the actors,
// their gauges, buttons and effects registered at their sample sizes; members and monsters
// saved and listed as a test needs them.
//
//   saveMember(0, /*hp*/ 5, /*maxHp*/ 100, /*sp*/ 40);
//   BattlePlayerController* zud = memberInBattle(0);
//   zud->startDamageAnimation(7);
//   advance(2.0);
//   EXPECT_EQ(battle->calls(), (Calls{"attackDone(true, 0)"}));

#include "RPGWidgetFixture.h"

#include "rpg/BattleActorOwner.h"

#include <cstdint>
#include <string>
#include <vector>

class BattleMonsterController;
class BattlePlayerController;
class NumberLabel;

namespace rpgwidget {

// A call the battle received and the time of its frame.
struct Heard {
    double time;
    std::string call;
};

class RecordingBattle : public engine::Layer, public BattleActorOwner {
public:
    CREATE_FUNC(RecordingBattle);
    bool isBusy() const override { return busy; }
    bool isMemberMenuShown() const override { return menuShown; }
    void menuShownAnimation(int member) override;
    void cutinTapped(int member) override;
    void movieTapped(int member) override;
    void itemTapped(int member) override;
    void cureAnimationDone(int member) override;
    void attackDone(bool flag, int member) override;
    void monsterDamgeAnimationDone(bool normal) override;
    void ougiAttackDone(bool flag, int member) override;
    void monsterDead(int index) override;

    // The calls alone, in order.
    Calls calls() const;
    bool busy = false;
    bool menuShown = false;
    std::vector<Heard> heard;
};

class ActorFixture : public RPGWidgetFixture {
protected:
    void SetUp() override;

    // Member `member`'s saved record (level 1, every stat 10, no experience).
    static void saveMember(int member, uint64_t hp, uint64_t maxHp, uint32_t sp);
    // "monster_param.plist" with one entry per id: its HP and no random bonus.
    void listMonsters(const std::vector<std::pair<int, uint64_t>>& idAndHP);

    // A new member actor standing at `at` in the running battle (made on first use).
    BattlePlayerController* memberInBattle(int member, int hitKind = 5, engine::Vec2 at = {100, 200});
    BattleMonsterController* monsterInBattle(int id);

    // The digits an actor's newest hit number shows; "" without one.
    static std::string shownNumber(const engine::Node* actor);
    static std::string digitsOf(const NumberLabel* label);
    static double now();

    RecordingBattle* battle = nullptr;
};

} // namespace rpgwidget
