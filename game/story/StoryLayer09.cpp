/*
 * Stages the chapter by tables alone, with three characters, a black cover and a backdrop that
 * changes. Each entry sets the faces and opacities its line relies on, often repeating those of a
 * neighbour, so that the line doesn't depend on which one was shown before it.
 */
#include "story/StoryLayer09.h"

using namespace chapter;

namespace {

enum : int { Zud = kFirstSlot, Landlady, Black };

} // namespace

// At equal z the order of the entries decides who covers whom, not the slot numbers, so moving one
// of the first three changes the picture. The backdrop can stand last because z -5 puts it behind.
const SceneryTable StoryLayer09::kScenery = {
    character(Zud, "zud_body", "zud_face00").z(1).opacity(0),
    heroine().z(1).opacity(255),
    character(Landlady, "ooya_body", "ooya_face001").z(1).opacity(0),
    black(Black).z(3).opacity(0),
    background("back103").z(-5),
};

const HookTable StoryLayer09::kHooks = {
    {{0, 2}, {idle}},
    {{1}, {play("sample_00")}},
    {{3}, {off(Landlady), heroOn}},
    {{4}, {L, heroOff, face(Landlady, "ooya_face001"), off(Landlady), in(Landlady)}},
    {{5}, {face(Landlady, "ooya_face002")}},
    {{6}, {face(Landlady, "ooya_face001")}},
    {{7}, {idle, face(Landlady, "ooya_face002"), on(Landlady), heroOff}},
    {{8}, {off(Landlady), heroOn, once("sample_04")}},
    {{12}, {bg("back103"), once("sample_04"), off(Black)}},
    // The room changes behind the black, as it ends.
    {{13}, {bg("back103"), off(Black), L, heroOn, in(Black), bg("back200").after(kFade)}},
    {{14}, {on(Black), heroOff, L, out(Black)}},
    {{16}, {off(Zud)}},
    {{17}, {L, off(Zud), face(Zud, "zud_face00"), in(Zud)}},
    {{18}, {face(Zud, "zud_face00")}},
    {{19}, {L, faceFade(Zud, "zud_face02")}},
    {{20}, {face(Zud, "zud_face00"), off(Black)}},
    {{21}, {off(Black), L, in(Black)}},
    {{22}, {on(Black), L, face(Zud, "zud_face00"), out(Black)}},
    {{23, 25}, {face(Zud, "zud_face01")}},
    {{26}, {L, on(Zud), faceFade(Zud, "zud_face02")}},
    {{27}, {L, fadeOut(Zud)}},
    {{31}, {off(Landlady)}},
    {{32}, {L, face(Landlady, "ooya_face002"), fadeIn(Landlady)}},
    {{34, 37, 39, 49, 51, 58}, {face(Landlady, "ooya_face002")}},
    {{35, 36, 40, 47, 52, 53, 59}, {face(Landlady, "ooya_face001")}},
    {{48, 54}, {L, faceFade(Landlady, "ooya_face003")}},
    {{57}, {face(Landlady, "ooya_face003")}},
};
