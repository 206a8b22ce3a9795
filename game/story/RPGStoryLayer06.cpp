#include "story/RPGStoryLayer06.h"

#include "core/SoundController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FadeTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace chapter;

namespace {

// Closing stands between Black and Zud, so Zud is kFirstSlot + 2 here but kFirstSlot + 1 in
// chapter 05. The slot numbers hold within one chapter only.
enum : int { Black = kFirstSlot, Closing, Zud, Darur, Vod, Monster };

using S = SoundController;

// The monster stays a second after its fade-in before the line unlocks.
constexpr float kMonsterShown = kFade + 1.0f;
// The joining's pause.
constexpr float kJoining = 4.0f;
// The card's lower right corner.
const engine::Vec2 kCardCorner(310.0f, 70.0f);

} // namespace

// There are two blacks: Black at z 5 serves the rows, while Closing at z 19 lies over everything
// else in this table and is used by finishGame() alone.
const SceneryTable RPGStoryLayer06::kScenery = {
    background("back420").z(-10),
    black(Black).z(5).opacity(0),
    black(Closing).z(kClosingZ).opacity(0),
    member(Zud, 0).z(2).opacity(0),
    member(Darur, 1).z(1).opacity(0),
    member(Vod, 2).z(3).opacity(0),
    sprite(Monster, "enemy025").z(4).opacity(0),
};

const HookTable RPGStoryLayer06::kHooks = {
    {{0}, {L, sound(&S::startSeMonster), off(Monster), in(Monster).noU(), hold(kMonsterShown)}},
    {{1}, {off(Black)}},
    {{2}, {L, off(Black), on(Monster), in(Black)}},
    {{3}, {L, off(Vod), off(Monster), on(Black), out(Black)}},
    {{4}, {L, off(Vod), in(Vod)}},
    {{5}, {on(Vod), off(Darur)}},
    {{6}, {L, off(Vod), at(Darur, 0.5f), face(Darur, 2), lit(Darur), off(Darur), off(Zud), at(Zud, 0.7f), in(Darur)}},
    {{7}, {L, face(Vod, 0), off(Vod), face(Darur, 2), dark(Darur), on(Darur), slideLeft(Darur), in(Zud, 0.25f)}},
    {{8}, {L, off(Darur), off(Zud), face(Vod, 7), off(Vod), in(Vod)}},
    {{11}, {L, on(Vod), off(Zud), off(Darur), dark(Darur), lit(Zud), faceFade(Vod, 7), hold(0.5f)}},
    {{12}, {L, off(Vod), lit(Darur), face(Darur, 4), off(Darur), dark(Zud), off(Zud), in(Zud), in(Darur).noU()}},
    {{13}, {dark(Zud), lit(Darur), face(Darur, 4)}},
    {{14}, {lit(Zud), face(Darur, 0), dark(Darur), on(Darur), on(Zud), off(Vod)}},
    {{15}, {L, off(Zud), off(Darur), face(Vod, 7), off(Vod), in(Vod)}},
    {{16}, {face(Vod, 2), on(Vod), face(Darur, 0), off(Darur), off(Zud)}},
    {{17}, {L, off(Zud), dark(Zud), face(Darur, 4), off(Darur), lit(Darur), off(Vod), in(Darur), in(Zud).noU()}},
    {{18}, {L, off(Zud), off(Darur), face(Vod, 0), off(Vod), in(Vod)}},
    {{19}, {L, on(Vod), faceFade(Vod, 2), face(Darur, 0), off(Darur), face(Zud, 0), off(Zud), hold(0.5f)}},
    {{20},
     {L, off(Darur), dark(Darur), face(Zud, 2), off(Zud), lit(Zud), off(Vod), in(Darur, 0.2f), in(Zud, 0.2f).noU()}},
    {{21}, {call(&RPGStoryLayer06::storyMusicIfSilent), L, off(Zud), off(Darur), in(Vod)}},
    {{25},
     {call(&RPGStoryLayer06::stopMusicIfPlaying), sound(&S::startSeJoin), L, face(Darur, 0), off(Darur),
      face(Zud, 2), off(Zud), on(Vod), hold(kJoining)}},
    {{26},
     {call(&RPGStoryLayer06::storyMusicIfSilent), L, face(Darur, 4), off(Darur), lit(Darur), face(Zud, 0), off(Zud),
      dark(Zud), off(Vod), in(Darur), in(Zud).noU()}},
    {{27}, {L, faceFade(Zud, 2), lit(Zud), dark(Darur), hold(0.5f)}},
};

void RPGStoryLayer06::setHUD() {
    // The sheet's frames must be in the cache before the scenery is built, because the Monster
    // entry asks for its picture by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMonsterSheet);
    RPGStoryChapter::setHUD();
}

void RPGStoryLayer06::storyMusicIfSilent() {
    // Goes by the music actually playing, not by musicState as chapter 05 does. If music is
    // already on, nothing changes, musicState included.
    if (!SoundController::isBGMPlaying()) {
        SoundController::startRPGStoryBGM();
        musicState = kFirstMusic;
    }
}

void RPGStoryLayer06::stopMusicIfPlaying() {
    if (SoundController::isBGMPlaying()) {
        SoundController::stopBackgroundMusic();
        musicState = kNoMusic;
    }
}

// The closing black, then the card, each in its time; a missing one leaves the time as it was.
void RPGStoryLayer06::finishGame() {
    // A second call during the closing would run a second sequence beside the first, and the
    // chapter would be finished twice.
    if (closing) {
        return;
    }
    closing = true;
    if (engine::Node* black = getNode(Closing)) {
        black->setOpacity(0);
        black->setVisible(true);
        black->runAction(engine::FadeIn::create(kClosingFadeIn));
    }
    // Counted from the call, the card comes at 1 + 1 = 2 s and the exit at 2 + 1 + 3 = 6 s. The
    // exit names RPGStoryChapter because a plain finishGame() would come back to this override,
    // return at the closing test and never leave the chapter.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kClosingFadeIn + kClosingHold), engine::CallFunc::create([this] { showCard(); }),
        engine::DelayTime::create(kCardFadeIn + kCardHold),
        engine::CallFunc::create([this] { RPGStoryChapter::finishGame(); }), nullptr));
}

void RPGStoryLayer06::showCard() {
    card = engine::Sprite::createWithSpriteFrameName(kCardFrame);
    if (card == nullptr) {
        return;
    }
    // With the anchor at the lower right, the position names that corner, and the scale of 0.5
    // shrinks the card towards it.
    card->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    card->setPosition(kCardCorner);
    card->setOpacity(0);
    card->setScale(kCardScale);
    // The card has the same z as the closing black, but it is added later and so is drawn over it.
    addChild(card, kClosingZ);
    card->runAction(engine::FadeIn::create(kCardFadeIn));
}
