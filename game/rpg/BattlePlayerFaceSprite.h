#pragma once
// A party member's face, drawn over the body (`BattlePlayerSprite`): face 0 normal, 1 hurt, in
// frames "rpg_player_face%03d_%03d" (member, face). A hit shows the hurt face for a while; then
// a living member looks normal again and a dead one tells the body.

#include "engine/Sprite.h"

#include <string>

class BattlePlayerFaceSprite : public engine::Sprite {
public:
    static constexpr int kNormalFace = 0;
    static constexpr int kHurtFace = 1;

    // Null when the frame is missing.
    static BattlePlayerFaceSprite* create(int member, int face);
    static std::string frameName(int member, int face);

    // Shows `face`; a face without a frame keeps the picture shown.
    void changeFaceSprite(int face);
    // Shows `face`, and after `delay` seconds `backFace` again, or, for a dead member, the
    // parent body's damageAnimationDone().
    void damage(int backFace, int face, float delay, bool dead);

    int getFace() const { return face; }
    int getMember() const { return member; }

protected:
    BattlePlayerFaceSprite() = default;

private:
    int face = 0;
    int member = 0;
};
