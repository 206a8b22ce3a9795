#pragma once
// One party member as an actor: in battle, and in the party rows of the RPG map and shop (with
// the buttons hidden). It stands on its pulsing backdrop (`BattlePlayerBack`) with its body
// (`BattlePlayerSprite`), an HP and an SP gauge (`BattleStatusLabel`), the special-attack and
// item buttons (`BattleItemButton`), the reward-video button, a name plate, the effect of the
// monster's attack and the two cure effects (`BattleParticle`), and its own copy of the member's
// record (`ParamInfo`).
//
// A hit or a cure first plays its effect; when the effect ends the actor changes the record at
// once (HP in whole numbers, 0 to MaxHP; SP 0 to 100), moves the gauges over 0.5 s and pops the
// number. In battle (the parent is a BattleActorOwner) it then reports to the battle:
//   hit      the body's hurt shake ends           attackDone(true, member)
//   cure     the number has faded                 cureAnimationDone(member)
//   taps     body menuShownAnimation, SP button cutinTapped, movie button movieTapped, item
//            button itemTapped (the item button asks the battle itself)
// Under the map or the shop nothing is reported.

#include "rpg/ParamInfo.h"
#include "rpg/PlayerBodyOwner.h"
#include "rpg/PlayerEffectOwner.h"

#include "engine/Node.h"
#include "engine/Vec2.h"

#include <cstdint>

class BattleActorOwner;
class BattleItemButton;
class BattleParticle;
class BattlePlayerBack;
class BattlePlayerSprite;
class BattleStatusLabel;

namespace engine {
class Label;
class Menu;
class Ref;
class Sprite;
} // namespace engine

class BattlePlayerController : public engine::Node, public PlayerBodyOwner, public PlayerEffectOwner {
public:
    // The attack kind the map and the shop pass: their members are never hit.
    static constexpr int kNoBattleHitKind = 4;
    static constexpr int kHPCureKind = 7;
    static constexpr int kSPCureKind = 15;
    // Gauges move over this time.
    static constexpr float kGaugeTime = 0.5f;
    // Stepping forward to attack and back.
    static constexpr float kStepTime = 0.1f;
    static constexpr float kStepHeight = 10.0f;
    static constexpr float kNumberScale = 0.5f;

    // Member 0 Zud, 1 Darur, 2 Vod, with `face` shown, hit by effects of `hitKind` (the
    // monster's attack kind). The float is not used. Null only when memory runs out; a missing
    // picture leaves that child out.
    static BattlePlayerController* create(int member, int face, float unused, int hitKind);

    // The base position becomes the current one; the body tests its touches around it.
    void setBasePosition();
    void resetBasePosition();
    const engine::Vec2& getBasePosition() const { return basePosition; }
    // Where the battle shows a member whose menu is open.
    void setMenuPosition(const engine::Vec2& position) { menuPosition = position; }
    const engine::Vec2& getMenuPosition() const { return menuPosition; }

    // HP set at once, without an animation (the inn).
    void updateHP(uint64_t hp);
    // The SP button takes touches and shows its colours (on), or is greyed (off).
    void setSPButtonEnabled(bool on);
    void setButtonUIVisible(bool on);
    // Shows or hides the movie and item buttons; the item button's touch is removed either way
    // (checkItemButtonEnable gives it back).
    void setItemButtonVisible(bool on);
    // Item button greyed with the turns left while the cooldown runs, else usable.
    void checkItemButtonEnable();

    // ---- PlayerBodyOwner ----
    // The battle is busy; false outside a battle.
    bool isAttacking() const override;
    bool isHPGaugeDead() const override;
    // In battle, a living member's body tapped while no member's menu is open opens its menu.
    void moveLeftAnimation() override;
    // The body's hit is over: the battle goes on.
    void damageAnimationDone() override;

    void moveFrontAnimation();
    void moveBackAnimation();

    // The effect plays; the amount is applied when it ends.
    void startDamageAnimation(double damage);
    void startCureAnimation(double amount);
    void startCureMPAnimation(double amount);

    // ---- PlayerEffectOwner ----
    void damageParticleAnimationDone() override;
    void cureParticleAnimationDone() override;
    void cureMPParticleAnimationDone() override;

    // A hit of |amount|: HP down to no less than 0, SP up by the damage while the member lives
    // (to 0 when it dies), a red number.
    void damage(double amount);
    // |amount| of HP back, up to MaxHP (a dead member lives again), a green number.
    void cure(double amount);
    // |amount| of SP back, up to MaxMP, a yellow number.
    void cureMP(double amount);
    // SP becomes `sp` (the battle's pending SP after an own hit).
    void attackMP(double sp);

    void setLabelScale(float scale);
    void addTouch();
    void removeTouch();
    // The SP button was released on: the special attack.
    void specialTapped();
    void movieTapped(engine::Ref* item);
    void writeCharaParam();
    // Stops the actor and its pieces; nothing reports after it.
    void end();

    int getMember() const { return member; }
    ParamInfo& getParam() { return record; }
    const ParamInfo& getParam() const { return record; }
    BattlePlayerSprite* getBody() const { return body; }
    BattlePlayerBack* getBack() const { return back; }
    BattleStatusLabel* getHPGauge() const { return hpGauge; }
    BattleStatusLabel* getSPGauge() const { return spGauge; }
    BattleItemButton* getSPButton() const { return spButton; }
    BattleItemButton* getItemButton() const { return itemButton; }
    engine::Menu* getMovieMenu() const { return movieMenu; }
    engine::Label* getCooldownLabel() const { return cooldownLabel; }
    engine::Sprite* getNamePlate() const { return namePlate; }
    BattleParticle* getHitEffect() const { return hitEffect; }
    BattleParticle* getCureEffect() const { return cureEffect; }
    BattleParticle* getCureMPEffect() const { return cureMPEffect; }
    int getItemCooldown() const { return itemCooldown; }
    void setItemCooldown(int turns) { itemCooldown = turns; }
    // Whether a cure makes the member say its cure voice.
    bool isVoice() const { return voice; }
    void setVoice(bool on) { voice = on; }

protected:
    BattlePlayerController() = default;

private:
    bool setInit(int member, int face, int hitKind);
    void buildButtons();
    // The parent when it is a battle.
    BattleActorOwner* battle() const;
    // The HP gauge follows the record, and its colour.
    void showHP(bool animated);
    void setSP(uint64_t sp);

    int member = 0;
    BattlePlayerSprite* body = nullptr;
    BattleStatusLabel* hpGauge = nullptr;
    BattleStatusLabel* spGauge = nullptr;
    BattlePlayerBack* back = nullptr;
    BattleParticle* hitEffect = nullptr;
    BattleParticle* cureEffect = nullptr;
    BattleParticle* cureMPEffect = nullptr;
    engine::Label* cooldownLabel = nullptr;
    ParamInfo record;
    engine::Sprite* namePlate = nullptr;
    BattleItemButton* spButton = nullptr;
    engine::Vec2 basePosition;
    engine::Vec2 menuPosition;
    double pendingDamage = 0.0;
    double pendingCure = 0.0;
    double pendingCureMP = 0.0;
    BattleItemButton* itemButton = nullptr;
    engine::Menu* movieMenu = nullptr;
    int itemCooldown = 0;
    bool voice = true;
};
