#include "story/RPGStoryLayer04.h"

#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/MoveBy.h"
#include "engine/Sequence.h"
#include "story/RPGStoryCharaSprite.h"

using namespace chapter;

namespace {

enum : int { Black = kFirstSlot, Zud, Darur };

// The ground's shakes here are gentler than the usual.
constexpr float kTremor = 3.0f;

} // namespace

const SceneryTable RPGStoryLayer04::kScenery = {
    background("back550").z(-10),
    black(Black).z(5).opacity(0),
    member(Zud, 0).z(2).opacity(0),
    member(Darur, 1, 3).z(1).opacity(0),
};

const HookTable RPGStoryLayer04::kHooks = {
    {{3}, {off(Darur), off(Zud)}},
    {{4}, {L, off(Zud), off(Darur), in(Zud)}},
    {{5}, {off(Darur), on(Zud)}},
    {{6}, {L, face(Darur, 3), off(Darur), off(Zud), in(Darur)}},
    {{7}, {L, faceFade(Darur, 7), hold(0.5f)}},
    {{8}, {L, shake(0.5f, kTremor), buzz}},
    {{9}, {L, bump}},
    {{10}, {L, face(Darur, 7), off(Zud), shake(0.5f, kTremor), buzz}},
    {{11}, {at(Zud, 0.5f), off(Zud), faceFade(Darur, 0), lit(Darur), at(Darur, 0.5f)}},
    {{12},
     {L, face(Zud, 0), lit(Zud), face(Darur, 0), dark(Darur), call(&RPGStoryLayer04::stepAside), at(Zud, 0.7f),
      in(Zud, 0.3f).noU()}},
    {{13}, {L, face(Zud, 1), dark(Zud), faceFade(Darur, 4), lit(Darur), hold(0.5f)}},
    {{14}, {L, faceFade(Zud, 6), lit(Zud), dark(Darur), hold(0.5f)}},
    {{15}, {L, faceFade(Zud, 0), hold(0.5f)}},
    {{16}, {lit(Zud), face(Darur, 4), dark(Darur)}},
    {{17}, {L, dark(Zud), faceFade(Darur, 3), lit(Darur), hold(0.5f)}},
    {{18},
     {dark(Zud), at(Zud, 0.7f), face(Zud, 0), on(Zud), lit(Darur), at(Darur, 0.2f), face(Darur, 3), on(Darur),
      off(Black)}},
    {{19}, {L, off(Zud), lit(Zud), off(Darur), lit(Darur), off(Black), in(Black)}},
    {{20}, {L, on(Black), out(Black)}},
    {{21}, {off(Zud), at(Zud, 0.5f), at(Darur, 0.5f)}},
    {{22}, {L, off(Zud), at(Zud, 0.5f), face(Darur, 4), off(Darur), in(Zud)}},
    {{23}, {L, off(Zud), in(Darur)}},
    {{25}, {off(Zud), at(Zud, 0.7f), lit(Darur), at(Darur, 0.5f)}},
    {{26}, {L, lit(Zud), dark(Darur), slideLeft(Darur), off(Zud), in(Zud)}},
    {{27, 30}, {dark(Zud), lit(Darur)}},
    {{31}, {lit(Zud), dark(Darur)}},
};

void RPGStoryLayer04::stepAside() {
    engine::FiniteTimeAction* move = nullptr;
    if (RPGStoryCharaSprite* darur = getMember(Darur)) {
        // A share of the window's width, so the place follows the screen: a window 640 wide gives
        // x = 128.
        const float x = engine::Director::getInstance()->getWinSize().width * kAside;
        move = engine::Sequence::create(engine::MoveTo::create(kStepAside, engine::Vec2(x, darur->getPositionY())),
                                        engine::DelayTime::create(kStepAsideRest), nullptr);
    }
    // 0.2 s of moving and 0.3 s of rest make 0.5 s, the length of the sequence above. The same sum
    // is passed when Darur is missing and move is null.
    runEffect(Darur, move, kStepAside + kStepAsideRest);
}
