/*
 * Maps an effect kind to its builder and starter through one table and reports the end of the
 * effect to the parent. create() runs the builder once, which adds children through adopt();
 * startPartcile() shows the node and runs the starter for the current kind. The three finish
 * routines hide the node and call the parent through whichever owner interface it implements.
 */
#include "rpg/BattleParticle.h"

#include "rpg/BattleAttackBase.h"
#include "rpg/MonsterEffectOwner.h"
#include "rpg/PlayerEffectOwner.h"

#include <new>

namespace {

// Both cure kinds share one builder and one starter, so finishCureParticle() tells them apart by
// these numbers. They must match the positions of the two makeCureAttack rows in the table.
constexpr int kHpCureKind = 7;
constexpr int kSpCureKind = 15;

using Builder = void (*)(BattleParticle*);
using StarterCall = void (BattleParticle::*)();

// The builder is a plain function pointer, so a table row can pass an argument such as the cure's
// colour; the starter takes none and is a member pointer.
struct KindEntry {
    Builder build;
    StarterCall start;
};

// By kind, 0 to 16.
const KindEntry kKinds[] = {
    {[](BattleParticle* p) { p->makeZudAttack(); }, &BattleParticle::startZudAttack},
    {[](BattleParticle* p) { p->makeDarurAttack(); }, &BattleParticle::startDarurAttack},
    {[](BattleParticle* p) { p->makeVodAttack(); }, &BattleParticle::startVodAttack},
    {[](BattleParticle* p) { p->makeSlashAttack(); }, &BattleParticle::startSlashAttack},
    {[](BattleParticle* p) { p->makeRanceAttack(); }, &BattleParticle::startRanceAttack},
    {[](BattleParticle* p) { p->makeHitAttack(); }, &BattleParticle::startHitAttack},
    {[](BattleParticle* p) { p->makeMagicAttack(); }, &BattleParticle::startMagicAttack},
    {[](BattleParticle* p) { p->makeCureAttack(engine::Color3B::GREEN); }, &BattleParticle::startCureAttack},
    {[](BattleParticle* p) { p->makeWindAttack(); }, &BattleParticle::startWindAttack},
    {[](BattleParticle* p) { p->makeStoneAttack(); }, &BattleParticle::startStoneAttack},
    {[](BattleParticle* p) { p->makeFireAttack(); }, &BattleParticle::startFireAttack},
    {[](BattleParticle* p) { p->makeVoiceAttack(); }, &BattleParticle::startVoiceAttack},
    {[](BattleParticle* p) { p->makeBubbleAttack(); }, &BattleParticle::startBubbleAttack},
    {[](BattleParticle* p) { p->makeBigban(); }, &BattleParticle::startBigban},
    {[](BattleParticle* p) { p->makeGigantHummer(); }, &BattleParticle::startGigantHummer},
    {[](BattleParticle* p) { p->makeCureAttack(engine::Color3B::YELLOW); }, &BattleParticle::startCureAttack},
    {[](BattleParticle* p) { p->makeRaijin(); }, &BattleParticle::startRaijin},
};

// Null for a kind outside the table, which the callers test: 16 finds the last row, 17 and -1 find
// nothing.
const KindEntry* entryOf(int kind) {
    constexpr int kKindCount = static_cast<int>(sizeof(kKinds) / sizeof(kKinds[0]));
    return kind >= 0 && kind < kKindCount ? &kKinds[kind] : nullptr;
}

} // namespace

BattleParticle* BattleParticle::create(int kind) {
    BattleParticle* node = new (std::nothrow) BattleParticle();
    if (!node || !node->init()) {
        delete node;
        return nullptr;
    }
    node->setInit(kind);
    return engine::autoreleased(node);
}

void BattleParticle::setInit(int kind) {
    unique_ = kind;
    // Reset before the builder runs, since adopt() derives the tags from this count.
    childCount_ = 0;
    if (const KindEntry* entry = entryOf(kind)) {
        entry->build(this);
    }
}

// Changes the number alone and rebuilds nothing: the next start runs the new kind's starter on the
// children already there.
BattleParticle* BattleParticle::setUnique(int kind) {
    unique_ = kind;
    return this;
}

void BattleParticle::startPartcile() {
    setVisible(true);
    if (const KindEntry* entry = entryOf(unique_)) {
        (this->*entry->start)();
    }
}

void BattleParticle::adopt(engine::Node* child, int z) {
    // Tags follow the order of adding, so the third child gets the first tag plus 2, 102. A
    // builder's order of calls therefore fixes its children's tags.
    addChild(child, z, effect::kFirstChildTag + childCount_);
    ++childCount_;
}

// The monster interface is tried first, then the member's. Hiding comes before the call, so an
// effect started again from inside the callback is not hidden afterwards.
void BattleParticle::finishParticle() {
    if (auto* monster = dynamic_cast<MonsterEffectOwner*>(getParent())) {
        setVisible(false);
        monster->particleAnimationDone();
    } else if (auto* member = dynamic_cast<PlayerEffectOwner*>(getParent())) {
        setVisible(false);
        member->damageParticleAnimationDone();
    }
}

// Has no branch for a party member: under a PlayerEffectOwner it neither hides nor reports.
void BattleParticle::finishOugiParticle() {
    if (auto* monster = dynamic_cast<MonsterEffectOwner*>(getParent())) {
        setVisible(false);
        monster->particleOugiAnimationDone();
    }
}

void BattleParticle::finishCureParticle() {
    auto* member = dynamic_cast<PlayerEffectOwner*>(getParent());
    if (!member) {
        return;
    }
    setVisible(false);
    // Kind 7 reports the HP cure and kind 15 the MP cure; with another kind the node is hidden and
    // no report follows.
    if (unique_ == kHpCureKind) {
        member->cureParticleAnimationDone();
    } else if (unique_ == kSpCureKind) {
        member->cureMPParticleAnimationDone();
    }
}
