#include "story/StoryLayer00.h"

#include "core/SoundController.h"
#include "engine/ParticleSystem.h"

using namespace chapter;

namespace {

// Slots count up from kFirstSlot and tie the two tables together: a hook finds its node by the
// slot the scenery gave it.
enum : int { CG = kFirstSlot, CGOverlay0, CGOverlay1, Landlady, Black, Sakura };

using S = SoundController;

} // namespace

const SceneryTable StoryLayer00::kScenery = {
    background("back000").z(-10),
    heroine().z(1).opacity(0),
    sprite(CG, "vod_cg_picture02").placed(0.5f, 0.7f).z(2).scale(0).cascade(),
    child(CGOverlay0, CG, "vod_cg_picture02_00").z(1).opacity(0),
    child(CGOverlay1, CG, "vod_cg_picture02_01").z(1).opacity(0),
    character(Landlady, "ooya_body", "ooya_face000").z(3).opacity(0),
    black(Black).z(4).opacity(0),
    particles(Sakura, "particle_sakura.plist").z(-5),
};

const HookTable StoryLayer00::kHooks = {
    {{13}, {call(&StoryLayer00::showSakura), bg("back000")}},
    {{14}, {call(&StoryLayer00::stopSakura), L, bgTo("back000", "back010")}},
    {{18}, {bg("back010")}},
    {{19}, {stopSE, sound(&S::startSePingPong), L, bgTo("back010", "back020")}},
    {{20}, {off(Landlady)}},
    {{21}, {L, off(Landlady), in(Landlady)}},
    {{23}, {face(Landlady, "ooya_face000")}},
    {{24}, {L, faceFade(Landlady, "ooya_face003")}},
    {{25}, {L, faceFade(Landlady, "ooya_face002")}},
    {{26}, {face(Landlady, "ooya_face001")}},
    {{28}, {bg("back020"), off(Black)}},
    {{29}, {L, bg("back020"), off(Black), on(Landlady), in(Black)}},
    {{30}, {L, bg("back400"), on(Black), off(Landlady), out(Black)}},
    {{34}, {scale(CG, 0)}},
    {{35}, {L, scale(CG, 0), grows(CG, 0.6f, 0.5f)}},
    {{36}, {sound(&S::startStory00BGM)}},
    {{37}, {sound(&S::stopBackgroundMusic), L, shake(), buzz}},
    {{42}, {off(CGOverlay0)}},
    {{43}, {L, off(CGOverlay0), shake().noU(), in(CGOverlay0), buzz}},
    {{44}, {on(CGOverlay0), off(CGOverlay1)}},
    {{45}, {sound(&S::stopBackgroundMusic), L, heroOff, idle, off(CGOverlay0), off(CGOverlay1), on(CG), in(CGOverlay1)}},
    {{46}, {call(&StoryLayer00::startTitleMusic), L, on(CG), out(CG).noU(), heroIn("sample_00")}},
    {{47}, {idle}},
    {{49}, {idle}},
    {{50}, {play("sample_02")}},
    {{51}, {once("ki00")}},
    {{52}, {once("ki00")}},
    {{53}, {idle}},
};

void StoryLayer00::startStory() {
    StoryChapter::startStory();
    musicState = kStoryMusic;
}

// Needed because row 00 names no switch music. In kNoMusic neither branch applies and the switch
// starts nothing.
void StoryLayer00::switchMusic() {
    if (musicState == kStoryMusic) {
        SoundController::startStory00BGM();
    } else if (musicState == kTitleMusic) {
        SoundController::startTitleBGM();
    }
}

void StoryLayer00::showSakura() {
    auto* sakura = getNodeAs<engine::ParticleSystem>(Sakura);
    // Blossoms that are already showing are left alone, since a reset would start them over in
    // mid-flight.
    if (sakura && !sakura->isVisible()) {
        sakura->setVisible(true);
        sakura->resetSystem();
    }
}

void StoryLayer00::stopSakura() {
    if (auto* sakura = getNodeAs<engine::ParticleSystem>(Sakura)) {
        // showSakura() tests this flag to know that it has to start them again.
        sakura->setVisible(false);
        sakura->stopSystem();
    }
}

// Sound and state change together: with the music started but musicState left alone, switching the
// sound off and on would bring back the story music.
void StoryLayer00::startTitleMusic() {
    SoundController::startTitleBGM();
    musicState = kTitleMusic;
}
