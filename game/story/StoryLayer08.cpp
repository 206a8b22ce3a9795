#include "story/StoryLayer08.h"

#include "core/SoundController.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FadeTo.h"
#include "engine/ParticleSystem.h"
#include "engine/Sequence.h"
#include "story/NovelCharaSprite.h"

#include <vector>

using namespace chapter;

namespace {

// The CG character is the picture of the heroine: a body, and its faces for her expressions.
enum : int { Black = kFirstSlot, CGChara, CG, Flash, White, Sparkles };

// Where the picture's zooms take it.
constexpr float kNear = 0.75f;
constexpr float kNearX = 240.0f;
constexpr float kNearY = 120.0f;
constexpr float kClose = 1.0f;
constexpr float kCloseX = 270.0f;
constexpr float kCloseY = 50.0f;
// Line 49: the blow comes this long after the black.
constexpr float kBlowAfter = 1.0f;
// The entrance's argument (it has no use for it).
constexpr float kEntrance = 0.5f;

using C = StoryLayer08;

} // namespace

// The white, the flash and the sparkles at z 3 lie over the picture at z 2, and the black at z 4
// covers them all.
const SceneryTable StoryLayer08::kScenery = {
    heroine().z(1).opacity(255),
    background("back020").z(-5),
    black(Black).z(4).opacity(0),
    character(CGChara, "vod_cg_back01", "vod_cg_face01_00").z(2).opacity(0),
    sprite(CG, "vod_cg_picture02").placed(0.5f, 0.7f).z(2).scale(0),
    flash(Flash).z(3).hidden(),
    white(White).z(3).opacity(0),
    particles(Sparkles, "particle_kirakira.plist").z(3).stopped(),
};

const HookTable StoryLayer08::kHooks = {
    {{0, 2}, {play("ki00")}},
    {{1, 3, 5}, {play("ki02")}},
    {{4}, {play("ki03")}},
    {{6, 8, 10}, {idle}},
    {{7}, {play("ki04")}},
    {{11}, {play("ai01")}},
    {{12}, {off(Black), play("ai04"), bg("back020")}},
    {{13}, {L, off(Black), in(Black)}},
    {{14}, {L, on(Black), bg("back500"), out(Black), idle}},
    {{15}, {play("odoroki00")}},
    {{16}, {idle}},
    {{18}, {off(Black), heroOn}},
    {{19}, {L, off(Black), in(Black)}},
    {{20}, {L, on(Black), heroOff, out(Black)}},
    {{31}, {scale(CG, 0)}},
    {{32}, {L, scale(CG, 0), grows(CG, 0.6f, 0.5f)}},
    {{33}, {scale(CG, 0.6f)}},
    {{34}, {L, scale(CG, 0.6f), grows(CG, 0, 0.5f)}},
    {{36}, {call(&C::storyIfSilent), off(CGChara)}},
    {{37},
     {call(&C::stopMusic), L, face(CGChara, "vod_cg_face01_00"), bgOn, call(&C::makeWhiteSprite), holdLine}},
    {{38}, {bgOff}},
    {{42}, {call(&C::stopMusic)}},
    {{43}, {call(&C::sadIfSilent)}},
    {{45}, {centred(CGChara), scale(CGChara, 0.5f)}},
    {{46}, {L, scale(CGChara, 0.5f), centred(CGChara), zoom(CGChara, kNear, kNearX, kNearY)}},
    {{47},
     {L, off(Black), scale(CGChara, kNear), at(CGChara, kNearX, kNearY), zoom(CGChara, kClose, kCloseX, kCloseY)}},
    {{48}, {call(&C::sadIfSilent), L, off(Black), in(Black)}},
    {{49},
     {call(&C::stopMusic), L, scale(CGChara, kClose), at(CGChara, kCloseX, kCloseY),
      zoom(CGChara, kNear, kNearX, kNearY), on(Black), out(Black).noU(), shake(0.5f, 3.0f).after(kBlowAfter),
      buzz}},
    {{52}, {face(CGChara, "vod_cg_face01_00")}},
    {{53}, {L, faceFade(CGChara, "vod_cg_face01_01")}},
    {{57}, {face(CGChara, "vod_cg_face01_01")}},
    {{58}, {call(&C::stopMusic), L, face(CGChara, "vod_cg_face01_02"), shakes(CGChara, 0.5f, 5.0f), buzz}},
    {{59}, {call(&C::troubleIfSilent), face(CGChara, "vod_cg_face01_02")}},
    {{61}, {off(Black)}},
    {{62}, {call(&C::troubleIfSilent), L, off(Black), face(CGChara, "vod_cg_face01_02"), in(Black)}},
    {{63}, {call(&C::stopMusic), L, face(CGChara, "vod_cg_face01_03"), on(Black), out(Black)}},
    {{66}, {call(&C::stopMusic), face(CGChara, "vod_cg_face01_03")}},
    {{67}, {call(&C::sadIfSilent), L, faceFade(CGChara, "vod_cg_face01_04")}},
    {{71}, {scale(CGChara, kNear), at(CGChara, kNearX, kNearY)}},
    {{72},
     {L, off(Black), scale(CGChara, kNear), at(CGChara, kNearX, kNearY), zoom(CGChara, kClose, kCloseX, kCloseY)}},
    {{73}, {call(&C::sadIfSilent), L, off(Black), in(Black)}},
    {{74}, {call(&C::stopMusic), L, shake(1.0f, 3.0f, 0.0f), buzz}},
    {{75}, {shown(CGChara), on(Black), heroOff}},
    {{76}, {L, bgOn, hidden(CGChara), on(Black), heroOn, idle, out(Black)}},
    {{77}, {call(&C::stopMusic), once("ki04")}},
    {{78}, {call(&C::storyIfSilent)}},
    {{81}, {once("ki04")}},
    {{82, 84}, {once("ki01")}},
    {{85}, {idle}},
};

// ---- Music ----

void StoryLayer08::switchMusic() {
    switch (musicState) {
    case kStoryMusic:
        SoundController::startStory08BGM();
        return;
    case kSadMusic:
        SoundController::startSadBGM();
        return;
    case kTroubleMusic:
        SoundController::startTroubleBGM();
        return;
    default:
        return;
    }
}

void StoryLayer08::stopMusic() {
    SoundController::stopBackgroundMusic();
    // Without this, switchMusic would start the stopped piece again.
    musicState = kSilence;
}

void StoryLayer08::sadIfSilent() {
    startIfSilent(&SoundController::startSadBGM, kSadMusic);
}

void StoryLayer08::troubleIfSilent() {
    startIfSilent(&SoundController::startTroubleBGM, kTroubleMusic);
}

void StoryLayer08::storyIfSilent() {
    startIfSilent(&SoundController::startStory08BGM, kStoryMusic);
}

// The test asks the player of the music, not musicState. If the sad music plays, storyIfSilent
// leaves both the music and kSadMusic as they are.
void StoryLayer08::startIfSilent(void (*music)(), MusicState state) {
    if (!SoundController::isBGMPlaying()) {
        music();
        musicState = state;
    }
}

// ---- The white flash ----

void StoryLayer08::makeWhiteSprite() {
    // Both stay in force for the whole chain, 1.0 + 4.5 + 1.0 = 6.5 s, until endWhiteSprite undoes
    // them.
    setLocks(true);
    showTalk(false);
    // Flash needs both on and shown, since a finished run leaves it faded out and hidden. The
    // picture is turned on in the same go as the white above it.
    runSteps({on(White), on(CGChara), on(Flash), shown(Flash)});
    if (auto* picture = getNodeAs<NovelCharaSprite>(CGChara)) {
        picture->setZoomInAnimation(kEntrance);
    }
    SoundController::startSeShine();
    fadeOutThen(White, 0.0f, kWhiteFade, [this] {
        // The sparkles go on to the end of the chapter.
        if (auto* sparkles = getNodeAs<engine::ParticleSystem>(Sparkles)) {
            sparkles->resetSystem();
        }
        // Started from the callback of the white's fade, so the hold counts from there: the flash
        // begins to fade at 5.5 s and is gone at 6.5 s.
        fadeOutThen(Flash, kFlashHold, kFlashFade, [this] { endWhiteSprite(); });
    });
}

// The line the flash held back, without its hook (it ran) and without the test for the end.
void StoryLayer08::endWhiteSprite() {
    runSteps({hidden(Flash)});
    NovelBaseLayer::updateLabel();
    showTalk(true);
    setLocks(false);
}

void StoryLayer08::fadeOutThen(int slot, float wait, float fade, const std::function<void()>& then) {
    engine::Node* target = getNode(slot);
    std::vector<engine::FiniteTimeAction*> steps;
    if (wait > 0.0f) {
        steps.push_back(engine::DelayTime::create(wait));
    }
    // Without a target the sequence runs on this layer, so a delay of the same length stands in
    // for the fade, which would otherwise fade the layer itself. The cast gives both branches one
    // pointer type.
    steps.push_back(target ? static_cast<engine::FiniteTimeAction*>(engine::FadeOut::create(fade))
                           : engine::DelayTime::create(fade));
    steps.push_back(engine::CallFunc::create(then));
    (target ? target : this)->runAction(engine::Sequence::create(steps));
}
