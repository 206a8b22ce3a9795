#pragma once
// The RPG skin's section of the chapter vocabulary (story/ChapterKit.h): the party members on
// stage, as the RPG chapters' tables write them. Members are 0 Zud, 1 Darur, 2 Vod; each stands
// on the bottom edge of the screen, at its middle unless a step moves it.
//
//   enum : int { Black = kFirstSlot, Zud, Darur };
//   const chapter::SceneryTable RPGStoryLayer00::kScenery = {
//       background("back400").z(-10),
//       black(Black).z(5),
//       member(Zud, 0, 5).z(2),
//       member(Darur, 1, 3).z(1).opacity(0),
//   };
//   const chapter::HookTable RPGStoryLayer00::kHooks = {
//       {{36}, {L, faceFade(Darur, 7), at(Zud, 0.5f)}},
//       {{38}, {L, dark(Darur), slideLeft(Darur), off(Zud), at(Zud, 0.7f), in(Zud, 0.25f).noU()}},
//   };
//
// A member's face fade and slide end with its own notice, their U, only in a chapter whose
// members notify (its descriptor row says so); elsewhere they clear no lock and the row ends
// with a pause or a fade of its own. The other steps are the shared ones ("X in d", "shake",
// "pause d", "bg"); the RPG skin's bump rests 0.3 s before its U.

#include "story/ChapterKit.h"
#include "story/RPGStoryCharaFace.h"
#include "story/RPGStoryCharaSprite.h"

namespace chapter {

// Party member `number` showing face `face`.
constexpr Scenery member(int slot, int number, int face = 0) {
    Scenery s = detail::scenery(Kind::Member, slot, nullptr, Scenery::At::Window);
    s.fx = 0.5f;
    s.fy = 0.0f;
    s.member = number;
    s.memberFace = face;
    return s;
}

// X face n, X face n fade.
constexpr Step face(int slot, int n) {
    Step s = detail::step(Op::MemberFace, slot);
    s.face = n;
    return s;
}
constexpr Step faceFade(int slot, int n) {
    Step s = detail::timed(Op::MemberFaceFade, slot, RPGStoryCharaFace::kFaceFade);
    s.face = n;
    return s;
}

// X dark (its colour at 70 %), X lit.
constexpr Step dark(int slot) {
    Step s = detail::step(Op::Dim, slot);
    s.value = 1.0f;
    return s;
}
constexpr Step lit(int slot) {
    return detail::step(Op::Dim, slot);
}

// X at f: at f of the window's width, at its own height.
constexpr Step at(int slot, float part) {
    Step s = detail::step(Op::Across, slot);
    s.x = part;
    return s;
}

// X slide left, X slide right: to 0.2 or 0.7 of the width in 0.25 s.
constexpr Step slideLeft(int slot) {
    return detail::timed(Op::SlideLeft, slot, RPGStoryCharaSprite::kSlide);
}
constexpr Step slideRight(int slot) {
    return detail::timed(Op::SlideRight, slot, RPGStoryCharaSprite::kSlide);
}

} // namespace chapter
