#pragma once
// A party member's face on its story picture (RPGStoryCharaSprite): frame "minigame_%03d_%03d"
// of (member, face). A face changes at once, or the old picture fades out over the new one.

#include "engine/Sprite.h"

#include <string>

class RPGStoryCharaFace : public engine::Sprite {
public:
    static constexpr float kFaceFade = 0.2f;

    // Null when the frame is missing.
    static RPGStoryCharaFace* create(int member, int face);
    static std::string frameName(int member, int face);

    // Shows face `face` at once.
    void changeFace(int face);
    // Shows face `face` under the old one, which fades out in 0.2 s; then the member is asked
    // to send the notice.
    void changeFaceWithFade(int face);

    virtual int getFaceNumber() const { return faceNumber; }
    virtual void setFaceNumber(int face) { faceNumber = face; }
    virtual int getCharaNumber() const { return charaNumber; }
    virtual void setCharaNumber(int member) { charaNumber = member; }

private:
    RPGStoryCharaFace() = default;
    void tellMember();

    int faceNumber = 0;
    int charaNumber = 0;
};
