#include "story/RPGStoryLayer03.h"

#include "core/SoundController.h"
#include "engine/ActionInstant.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "story/RPGStoryCharaSprite.h"

using namespace chapter;

namespace {

enum : int { Black = kFirstSlot, Zud, Darur };

using S = SoundController;

} // namespace

const SceneryTable RPGStoryLayer03::kScenery = {
    background("back520").z(-10),
    black(Black).z(5).opacity(0),
    member(Zud, 0, 0).z(2),
    member(Darur, 1, 4).z(1).opacity(0),
};

const HookTable RPGStoryLayer03::kHooks = {
    {{0}, {face(Zud, 0)}},
    {{1}, {faceFade(Zud, 3)}},
    {{2}, {on(Zud), off(Darur)}},
    {{3}, {L, off(Zud), in(Darur)}},
    {{5}, {face(Darur, 4)}},
    {{6}, {L, faceFade(Darur, 8), at(Darur, 0.5f), on(Darur)}},
    {{7}, {sound(&S::startSeDash), L, call(&RPGStoryLayer03::dashAway)}},
    {{8}, {L, shake(), buzz}},
    {{9}, {face(Zud, 3), off(Zud)}},
    {{10}, {face(Zud, 3), off(Zud), L, in(Zud)}},
    {{13}, {face(Zud, 3)}},
    {{14}, {faceFade(Zud, 2)}},
    {{15}, {face(Zud, 2)}},
    {{16}, {face(Zud, 0), on(Zud), face(Darur, 8), off(Darur)}},
    {{17}, {L, off(Zud), off(Black), face(Darur, 4), at(Darur, 0.5f), in(Darur)}},
    {{18}, {L, off(Darur), off(Black), in(Black)}},
    {{19}, {L, on(Black), out(Black)}},
    {{20}, {face(Zud, 2), off(Zud), off(Darur), at(Zud, 0.5f)}},
    {{21}, {L, off(Darur), at(Darur, 0.2f), face(Zud, 6), off(Zud), lit(Zud), at(Zud, 0.5f), in(Zud)}},
    {{22}, {L, dark(Zud), slideRight(Zud), in(Darur, 0.25f).noU()}},
    {{23}, {face(Zud, 6), dark(Zud), lit(Darur)}},
    {{24}, {L, lit(Zud), faceFade(Zud, 2), face(Darur, 4), dark(Darur)}},
    {{25}, {L, dark(Zud), lit(Darur), faceFade(Darur, 2)}},
    {{26}, {face(Darur, 2)}},
    {{27}, {face(Zud, 2), dark(Zud), face(Darur, 1), lit(Darur)}},
    {{28}, {face(Zud, 0), lit(Zud), dark(Darur)}},
};

void RPGStoryLayer03::dashAway() {
    engine::FiniteTimeAction* dash = nullptr;
    if (RPGStoryCharaSprite* darur = getMember(Darur)) {
        // MoveTo takes an absolute target, so the present y goes in again to keep the run level.
        // The bounding box includes the scale: a box 200 wide gives x = -100, which with a centred
        // anchor puts the right edge at 0, just out of view.
        const engine::Vec2 offLeft(-darur->getBoundingBox().size.width / 2, darur->getPositionY());
        dash = engine::Sequence::create(engine::MoveTo::create(kDash, offLeft),
                                        engine::CallFunc::create([darur] { darur->setOpacity(0); }), nullptr);
    }
    // Reached without a Darur sprite too: dash is then null, and runEffect() still gets the 0.5 s.
    runEffect(Darur, dash, kDash);
}
