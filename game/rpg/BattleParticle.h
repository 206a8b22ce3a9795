#pragma once
// One battle effect: a fixed composition of effect sprites (or wind swirls) for one of the 17
// kinds, built once with all its random draws when its owner is set up, hidden while idle and
// replayed on every hit or cure. A start plays the kind's motions and sound timeline; at the
// kind's end time the node hides and tells its owner (MonsterEffectOwner, PlayerEffectOwner).

#include "rpg/EffectKit.h"

#include "engine/Node.h"

#include <string>

class BattleAttackBase;

class BattleParticle : public engine::Node {
public:
    // Kinds 0-16; any other kind makes an empty node that a start only shows.
    static BattleParticle* create(int kind);
    void setInit(int kind);

    virtual int getUnique() const { return unique_; }
    virtual BattleParticle* setUnique(int kind);
    // Children made so far; they carry the tags 100 to 100 + count - 1.
    int getChildCount() const { return childCount_; }

    // Shows the node and runs the kind's starter.
    void startPartcile();

    // End routines: each hides the node and tells the owner, when the parent is that owner;
    // under a parent of another class they do nothing and the node stays visible.
    void finishParticle();
    void finishOugiParticle();
    void finishCureParticle();

    // ---- Starters (BattleParticleStarters.cpp), kinds 0 to 16 in order ----
    void startZudAttack();
    void startDarurAttack();
    void startVodAttack();
    void startSlashAttack();
    void startRanceAttack();
    void startHitAttack();
    void startMagicAttack();
    void startCureAttack(); // kinds 7 and 15
    void startWindAttack();
    void startStoneAttack();
    void startFireAttack();
    void startVoiceAttack();
    void startBubbleAttack();
    void startBigban();
    void startGigantHummer();
    void startRaijin();

    // ---- Builders (BattleParticleBuilders.cpp) ----
    void makeZudAttack();
    void makeStars();
    void makeDarurAttack();
    void makeVodAttack();
    void makeHit();
    void makeSlashAttack();
    void makeRanceAttack();
    void makeHitAttack();
    void makeMagicAttack();
    void makeCureAttack(const engine::Color3B& colour);
    void makeWindAttack();
    void makeStoneAttack();
    void makeFireAttack();
    void makeVoiceAttack();
    void makeBubbleAttack();
    void makeBigban();
    void makeGigantHummer();
    void startGigantHum();   // builds the hammer of kind 14
    void startGigantArrow(); // builds the arrows of kind 14
    void makeRaijin();

    // A starter's codes, sound timeline and end (BattleParticleStarters.cpp).
    struct Starter;

private:
    BattleParticle() = default;

    // Makes a sprite of `look` with its record and code and adds it under the next tag; a frame
    // that is missing leaves it out (null) and takes no tag.
    BattleAttackBase* add(const effect::Look& look, const effect::Pose& start, const effect::Pose& end,
                          const effect::Timing& timing, int code, int z = 1, int rotation = 0);
    void adopt(engine::Node* child, int z);

    void run(const Starter& starter);

    int unique_ = 0;
    int childCount_ = 0;
};
