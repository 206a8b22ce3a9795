// The starters of the effect kinds: which children each starts (by their codes), the sound
// timeline it plays, and when and how it ends. The timeline is one action sequence on the node;
// sounds at 0 play at once.

#include "rpg/BattleParticle.h"

#include "rpg/BattleAttackBase.h"
#include "rpg/BattleCircleParticle.h"

#include "core/SoundController.h"

#include <algorithm>
#include <vector>

using namespace effect;

namespace {

// Must equal the code that makeWindAttack() gives its swirls, or they won't be started.
constexpr int kWindCode = 4090;

// A sound with its argument, held as a plain function pointer. In a starter's list the times must
// not decrease, since run() walks the list once and can't go back in time.
struct Cue {
    float at; // seconds from the start
    void (*play)(int);
    int n;
};

// Wraps a sound function without parameters so that it fits Cue::play. The number is ignored,
// which is why such rows pass 0.
template <void (*Play)()> void alone(int) {
    Play();
}

} // namespace

// What run() needs for one kind. codes is only searched for membership, so its order has no effect
// on the order in which children start. end counts from the start of the effect, not from the last
// sound, and finish is the method called then.
struct BattleParticle::Starter {
    std::vector<int> codes;
    std::vector<Cue> sounds;
    float end;
    void (BattleParticle::*finish)();
};

namespace {

using SC = SoundController;
using BP = BattleParticle;

// The sound at 1 s falls on the delay that makeStars() gives stars and balls.
const BP::Starter kZudAttack{{200, 220, 210}, {{1.0f, SC::startSeAttack, 0}}, 1.6f, &BP::finishParticle};
const BP::Starter kDarurAttack{{300}, {{0.12f, SC::startSeAttack, 1}}, 1.0f, &BP::finishParticle};
const BP::Starter kVodAttack{{400, 410, 420}, {{0.21f, SC::startSeAttack, 2}}, 1.0f, &BP::finishParticle};
const BP::Starter kSlashAttack{{4000}, {{0.0f, SC::startSeSlash, 0}}, 0.6f, &BP::finishParticle};
const BP::Starter kRanceAttack{{4010}, {{0.0f, SC::startSeSlash, 1}}, 1.0f, &BP::finishParticle};
const BP::Starter kHitAttack{{4020, 4030}, {{0.0f, SC::startSeImpact, 0}}, 1.0f, &BP::finishParticle};
// The impact sounds as the effect ends; its ring and shock are cut off by the hide.
const BP::Starter kMagicAttack{{4040, 4050, 4060}, {{1.0f, SC::startSeImpact, 0}}, 1.0f, &BP::finishParticle};
// Ends through finishCureParticle() instead of finishParticle(); the row fits both cure colours,
// as their sprites carry the same codes.
const BP::Starter kCureAttack{{4080, 4070}, {{0.0f, alone<SC::startSeCure>, 0}}, 1.0f, &BP::finishCureParticle};
const BP::Starter kWindAttack{{kWindCode}, {{0.0f, alone<SC::startSeWind>, 0}}, 2.6f, &BP::finishParticle};
const BP::Starter kStoneAttack{{4110, 4100}, {{0.5f, alone<SC::startSeStone>, 0}}, 1.0f, &BP::finishParticle};
const BP::Starter kFireAttack{{4120}, {{0.0f, alone<SC::startSeFire>, 0}}, 2.0f, &BP::finishParticle};
const BP::Starter kVoiceAttack{{4130}, {{0.0f, SC::startSeImpact, 1}}, 2.0f, &BP::finishParticle};
const BP::Starter kBubbleAttack{{4140}, {{0.0f, alone<SC::startSeBubble>, 0}}, 2.0f, &BP::finishParticle};
const BP::Starter kBigban{{1040, 1020, 1030, 1010},
                          {{0.0f, SC::startSeOugiZud, 0}, {4.2f, SC::startSeOugiZud, 1}},
                          5.5f,
                          &BP::finishOugiParticle};
// The first five sounds each come 0.1 s after the delay of an impact in makeGigantHummer(), so a
// change to one table needs the other.
const BP::Starter kGigantHummer{{3010, 3040, 3030, 3000},
                                {{0.1f, SC::startSeImpact, 0},
                                 {0.2f, SC::startSeImpact, 0},
                                 {0.3f, SC::startSeImpact, 0},
                                 {0.4f, SC::startSeImpact, 0},
                                 {0.5f, SC::startSeImpact, 0},
                                 {0.8f, SC::startSeOugiVod, 1},
                                 {2.0f, SC::startSeOugiVod, 2}},
                                5.3f,
                                &BP::finishOugiParticle};
// The times repeat the delays in makeRaijin(): five spots 0.3 s apart, four rows 0.1 s apart from
// 1.6 s, and the impact at 2 s.
const BP::Starter kRaijin{{5000, 5020, 5010},
                          {{0.0f, SC::startSeOugiDarur, 0},
                           {0.3f, SC::startSeOugiDarur, 0},
                           {0.6f, SC::startSeOugiDarur, 0},
                           {0.9f, SC::startSeOugiDarur, 0},
                           {1.2f, SC::startSeOugiDarur, 0},
                           {1.6f, SC::startSeOugiDarur, 0},
                           {1.7f, SC::startSeOugiDarur, 0},
                           {1.8f, SC::startSeOugiDarur, 0},
                           {1.9f, SC::startSeOugiDarur, 0},
                           {2.0f, SC::startSeOugiDarur, 1}},
                          2.5f,
                          &BP::finishOugiParticle};

} // namespace

// Sets the listed children moving, then plays the sounds on a timeline of this node whose last
// step calls the finish method. Children without a listed code are left alone.
void BattleParticle::run(const Starter& starter) {
    const auto listed = [&starter](int code) {
        return std::find(starter.codes.begin(), starter.codes.end(), code) != starter.codes.end();
    };
    for (engine::Node* child : childrenInCreationOrder(this, childCount_)) {
        if (auto* sprite = dynamic_cast<BattleAttackBase*>(child)) {
            const BattleAttackBase::Motion motion = BattleAttackBase::motionForCode(sprite->getUnique());
            // A code for which there is no motion gives null, and calling through a null member
            // pointer is undefined, so both tests come before the call.
            if (motion && listed(sprite->getUnique())) {
                (sprite->*motion)(false);
            }
        } else if (auto* swirl = dynamic_cast<BattleCircleParticle*>(child)) {
            if (swirl->getUnique() == kWindCode && listed(kWindCode)) {
                swirl->startWindMove();
            }
        }
    }

    // A start while the last one still runs begins its timeline afresh: one end per start.
    stopAllActions();
    Steps timeline;
    // The time reached by the waits so far. Waits are gaps, while the table holds times from the
    // start: for kGigantHummer the cues at 0.5, 0.8 and 2 s give waits of 0.3 and 1.2 s, and the
    // end at 5.3 s adds 3.3 s.
    float now = 0.0f;
    for (const Cue& cue : starter.sounds) {
        // These sounds play during this call, ahead of the timeline, and leave now at 0.
        if (cue.at <= 0.0f) {
            cue.play(cue.n);
            continue;
        }
        // Cues with the same time share one wait and follow each other directly.
        if (cue.at > now) {
            timeline.push_back(wait(cue.at - now));
            now = cue.at;
        }
        timeline.push_back(then([cue] { cue.play(cue.n); }));
    }
    // When the end falls on the last sound, as in kMagicAttack with 1 s for both, no wait is added
    // and the finish comes right after the sound.
    if (starter.end > now) {
        timeline.push_back(wait(starter.end - now));
    }
    const auto finish = starter.finish;
    // The finish is an ordinary step of the node's sequence, so stopping the node's actions also
    // drops it and nothing is reported. BattlePlayerController::end() relies on this.
    timeline.push_back(then([this, finish] { (this->*finish)(); }));
    play(this, std::move(timeline), false);
}

void BattleParticle::startZudAttack() {
    run(kZudAttack);
}

void BattleParticle::startDarurAttack() {
    run(kDarurAttack);
}

void BattleParticle::startVodAttack() {
    run(kVodAttack);
}

void BattleParticle::startSlashAttack() {
    run(kSlashAttack);
}

void BattleParticle::startRanceAttack() {
    run(kRanceAttack);
}

void BattleParticle::startHitAttack() {
    run(kHitAttack);
}

void BattleParticle::startMagicAttack() {
    run(kMagicAttack);
}

void BattleParticle::startCureAttack() {
    run(kCureAttack);
}

void BattleParticle::startWindAttack() {
    run(kWindAttack);
}

void BattleParticle::startStoneAttack() {
    run(kStoneAttack);
}

void BattleParticle::startFireAttack() {
    run(kFireAttack);
}

void BattleParticle::startVoiceAttack() {
    run(kVoiceAttack);
}

void BattleParticle::startBubbleAttack() {
    run(kBubbleAttack);
}

void BattleParticle::startBigban() {
    run(kBigban);
}

void BattleParticle::startGigantHummer() {
    run(kGigantHummer);
}

void BattleParticle::startRaijin() {
    run(kRaijin);
}
